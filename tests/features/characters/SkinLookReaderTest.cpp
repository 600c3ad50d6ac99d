/*
 * Checks how a skin's look is read from JSON, one look at a time and as a whole catalogue. The
 * tests feed in short texts, compare the result with a default SkinLook, which is the plain model,
 * and use a log sink to see which errors were reported. The rule behind them is that bad input
 * costs only the field, part or entry concerned and leaves an error line saying where it was.
 */
#include "features/characters/SkinLookReader.h"
#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stopgo::features {
namespace {

using platform::PrimitiveType;

// The sink captures this object's address, so it has to be removed when the object goes.
struct ErrorLines {
    ErrorLines() {
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error) {
                lines.emplace_back(line);
            }
        });
    }
    ~ErrorLines() { platform::Log::SetSink(nullptr); }
    std::vector<std::string> lines;
};

// Text that does not parse fails the check and is replaced by an empty value, so that ReadLook
// still has something to read.
SkinLook Read(std::string_view text) {
    const auto json = platform::JsonText::Parse(text);
    EXPECT_TRUE(json.has_value()) << text;
    return SkinLookReader::ReadLook(json.value_or(platform::Json()), platform::JsonPath("skins.json"));
}

TEST(SkinLookReaderTest, ReadsEveryFieldOfALook) {
    ErrorLines errors;
    const SkinLook look = Read(R"({"Body": "Capsule", "BodyScale": [0.8, 0.6, 0.75], "BodyColor": "#FF8000",
        "LimbColor": "#00000080", "EyeColor": "#FFFFFF",
        "Accessory": [{"Shape": "Torus", "Position": [0, 0.35, 0], "Scale": [1.1, 1.6, 1.1],
                       "Euler": [90, 0, -30], "Color": "#D00000"},
                      {"Shape": "Cone"}]})");
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_EQ(look.Body, PrimitiveType::Capsule);
    EXPECT_EQ(look.BodyScale, glm::vec3(0.8f, 0.6f, 0.75f));
    // Each pair of hex digits is divided by 255: 80 is 128 and D0 is 208. Six digits mean full
    // alpha, while eight carry it last, so #00000080 is black at 128/255.
    EXPECT_EQ(look.BodyColor, glm::vec4(1.f, 128 / 255.f, 0.f, 1.f));
    EXPECT_EQ(look.LimbColor, glm::vec4(0.f, 0.f, 0.f, 128 / 255.f));
    EXPECT_EQ(look.EyeColor, glm::vec4(1.f));
    ASSERT_EQ(look.Accessory.size(), 2u);
    EXPECT_EQ(look.Accessory[0], (SkinLook::Part{PrimitiveType::Torus,
                                                 {0.f, 0.35f, 0.f},
                                                 {1.1f, 1.6f, 1.1f},
                                                 {90.f, 0.f, -30.f},
                                                 {208 / 255.f, 0.f, 0.f, 1.f}}));
    EXPECT_EQ(look.Accessory[1], (SkinLook::Part{PrimitiveType::Cone}));
    EXPECT_EQ(Read("{}"), SkinLook{}); // every key left out: the plain model
}

TEST(SkinLookReaderTest, AWrongFieldIsLoggedAndKeepsThePlainValueOrDropsItsPart) {
    struct Case {
        const char* text;
        const char* field; // named in the error line
        std::size_t parts;
    };
    // In the last row 7 is no object and {} has no shape, so both are dropped. The cone stays
    // despite its wrong scale, which leaves one part.
    const Case cases[] = {
        {R"({"Body": "Pyramid"})", "Look.Body", 0},
        {R"({"Body": 3})", "Look.Body", 0},
        {R"({"BodyScale": [1, 2]})", "Look.BodyScale", 0},
        {R"({"BodyColor": "#12345"})", "Look.BodyColor", 0},
        {R"({"LimbColor": "#GG0000"})", "Look.LimbColor", 0},
        {R"({"Accessory": {"Shape": "Cone"}})", "Look.Accessory", 0},
        {R"({"Accessory": [{"Shape": "Cone"}, {"Shape": "Star"}]})", "Look.Accessory[1].Shape", 1},
        {R"({"Accessory": [7, {"Shape": "Cone", "Scale": "big"}, {}]})", "Look.Accessory[1].Scale", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ErrorLines errors;
        const auto json = platform::JsonText::Parse(c.text);
        ASSERT_TRUE(json.has_value());
        const SkinLook look = SkinLookReader::ReadLook(*json, platform::JsonPath("skins.json").Key("Look"));
        ASSERT_FALSE(errors.lines.empty());
        bool named = false;
        // A row may log several lines, so it is enough that one of them gives the full path of the
        // field.
        for (const std::string& line : errors.lines) {
            named = named || line.find(std::string("skins.json: ") + c.field) != std::string::npos;
        }
        EXPECT_TRUE(named) << errors.lines.front();
        EXPECT_EQ(look.Accessory.size(), c.parts);
        // With the parts taken out, the look must equal the plain one, which shows that the wrong
        // value did not reach its field.
        SkinLook plainBody = look;
        plainBody.Accessory.clear();
        EXPECT_EQ(plainBody, SkinLook{});
    }
}

TEST(SkinLookReaderTest, ACatalogueGivesOneEntryPerSkinThatNamesATemplate) {
    ErrorLines errors;
    const auto entries = SkinLookReader::ReadCatalogue(R"({"_characterList": {
        "DefaultCharacter": {"Id": "default", "ModelTemplate": "Skin_default", "Look": {}},
        "Characters": [
            {"Id": "ruby", "ModelTemplate": "Skin_ruby", "Look": {"Body": "Cube"}},
            null,
            {"Id": "nameless", "Look": {"Body": "Cube"}},
            {"Id": "bare", "ModelTemplate": "Skin_bare"}]}})",
                                                       "skins.json");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].ModelTemplate, "Skin_default");
    EXPECT_EQ(entries[1].SkinId, "ruby");
    EXPECT_EQ(entries[1].Look.Body, PrimitiveType::Cube);
    EXPECT_EQ(entries[2].ModelTemplate, "Skin_bare");
    EXPECT_EQ(entries[2].Look, SkinLook{});
    ASSERT_EQ(errors.lines.size(), 2u); // the skin without a template, the one without a look
    // The null entry is skipped without an error but keeps its index: ruby is 0 and null is 1, so
    // the nameless skin is reported as 2.
    EXPECT_NE(errors.lines[0].find("Characters[2]"), std::string::npos) << errors.lines[0];
    EXPECT_NE(errors.lines[1].find("'bare'"), std::string::npos) << errors.lines[1];

    for (const char* text : {"not json", "[]", R"({"_characterList": 5})"}) {
        // Takes over the sink from errors, whose checks are done by now. The texts fail at
        // different depths: no JSON, no object at the top, a list of the wrong type.
        ErrorLines bad;
        EXPECT_TRUE(SkinLookReader::ReadCatalogue(text, "skins.json").empty()) << text;
        EXPECT_EQ(bad.lines.size(), 1u) << text;
    }
}

} // namespace
} // namespace stopgo::features
