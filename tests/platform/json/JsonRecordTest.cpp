/*
 * Checks that records turn into JSON text and back without loss. Each record struct lists its
 * members in a Fields template, which hands a visitor the key and a reference to the member, and
 * JsonRecord is driven through it in both directions. Two hand-written texts serve as the fixed
 * point: writing must produce them exactly, and reading them must restore the record. The fixture
 * gathers Error log lines, because a bad field shows up as a log line and a kept default, not as
 * an exception.
 */
#include "platform/core/Log.h"

#include "support/GermanLocale.h"
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {
// Enums travel as their number, so A, B and C are 0, 1 and 2 in the texts below; reordering them
// breaks the goldens.
enum class Kind { A, B, C };

struct Item {
    std::string Id;
    int Count = 1;
    // The strings are the JSON keys, and the order of the calls is the order of the keys in the
    // written text. Renaming or moving a line here changes the format and the goldens with it.
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Count", Count);
    }
    // Compares all members, including one that Fields forgets. Such a member makes the round trip
    // fail as long as FullSample gives it a value other than its default.
    bool operator==(const Item&) const = default;
};

struct Nested {
    bool Flag = false;
    double Ratio = 0.25;
    std::vector<float> Weights;
    template <class V>
    void Fields(V& v) {
        v("Flag", Flag);
        v("Ratio", Ratio);
        v("Weights", Weights);
    }
    bool operator==(const Nested&) const = default;
};

// Covers the supported kinds of field in one record. The initial values are spelled out again in
// kDefaultGolden, so the two must change together.
struct Sample {
    int Coins = 5;
    std::int64_t Big = 0;
    float Speed = 1.5f;
    double Precise = 0.0;
    bool On = true;
    std::string Name;
    glm::vec2 Uv{};
    glm::vec3 Pos{};
    glm::vec4 Tint{1.f};
    glm::quat Rot{1.f, 0.f, 0.f, 0.f}; // identity; glm takes w first
    Kind K = Kind::A;
    std::vector<Item> Items;
    std::vector<int> Scores;
    // An empty optional is written as null, and reading null empties it again without an error.
    std::optional<int> Best;
    // The map sorts its keys, so the text does not depend on insertion order: x inserted before a
    // still comes out as {"a":2,"x":1}.
    std::map<std::string, int> Counts;
    Nested N;

    template <class V>
    void Fields(V& v) {
        v("Coins", Coins);
        v("Big", Big);
        v("Speed", Speed);
        v("Precise", Precise);
        v("On", On);
        v("Name", Name);
        v("Uv", Uv);
        v("Pos", Pos);
        v("Tint", Tint);
        v("Rot", Rot);
        v("K", K);
        v("Items", Items);
        v("Scores", Scores);
        v("Best", Best);
        v("Counts", Counts);
        v("N", N);
    }
    bool operator==(const Sample&) const = default;
};

// Failures show the record as its text rather than as bytes.
void PrintTo(const Sample& sample, std::ostream* out) { *out << JsonRecord::Write(sample); }

// Each field differs from its default in Sample. That makes a field skipped by the writer or the
// reader visible in both directions; keep it so when adding one.
Sample FullSample() {
    Sample s;
    s.Coins = 12;
    s.Big = 9007199254740993; // 2^53 + 1: lost if it ever passed through a double
    s.Speed = 0.1f;
    s.Precise = 0.1;
    s.On = false;
    // C3 AB is the UTF-8 form of ë, which the golden holds unescaped, while the quotes and the
    // newline must be escaped. The space after it also ends the hex escape.
    s.Name = "Zo\xC3\xAB \"Z\"\n";
    s.Uv = {0.5f, 0.25f};
    s.Pos = {1.f, -2.5f, 3.f};
    s.Tint = {0.2f, 0.4f, 0.6f, 1.f};
    // Set by name so that the values do not hang on the constructor's argument order; the text
    // lists x, y, z and then w.
    s.Rot.x = 0.f;
    s.Rot.y = 0.70710677f;
    s.Rot.z = 0.f;
    s.Rot.w = 0.70710677f;
    s.K = Kind::C;
    s.Items = {{"a", 2}, {"b", 1}};
    s.Scores = {3, 1, 2};
    s.Best = 7;
    s.Counts = {{"x", 1}, {"a", 2}};
    s.N = {true, 0.75, {0.1f, 2.f}};
    return s;
}

// Puts a float beside a double to show that each is written with the digits of its own type. It
// has no equality operator, since the float test compares bits.
struct One {
    float V = 0.f;
    double D = 0.0;
    template <class Visitor>
    void Fields(Visitor& v) {
        v("V", V);
        v("D", D);
    }
};

// Written by hand from FullSample above.
constexpr const char* kFullGolden =
    R"({"Coins":12,"Big":9007199254740993,"Speed":0.1,"Precise":0.1,"On":false,"Name":"Zoë \"Z\"\n",)"
    R"("Uv":{"x":0.5,"y":0.25},"Pos":{"x":1.0,"y":-2.5,"z":3.0},"Tint":{"x":0.2,"y":0.4,"z":0.6,"w":1.0},)"
    R"("Rot":{"x":0.0,"y":0.70710677,"z":0.0,"w":0.70710677},"K":2,"Items":[{"Id":"a","Count":2},{"Id":"b","Count":1}],)"
    R"("Scores":[3,1,2],"Best":7,"Counts":{"a":2,"x":1},"N":{"Flag":true,"Ratio":0.75,"Weights":[0.1,2.0]}})";

// Written by hand from Sample's declared defaults.
constexpr const char* kDefaultGolden =
    R"({"Coins":5,"Big":0,"Speed":1.5,"Precise":0.0,"On":true,"Name":"","Uv":{"x":0.0,"y":0.0},)"
    R"("Pos":{"x":0.0,"y":0.0,"z":0.0},"Tint":{"x":1.0,"y":1.0,"z":1.0,"w":1.0},)"
    R"("Rot":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"K":0,"Items":[],"Scores":[],"Best":null,"Counts":{},)"
    R"("N":{"Flag":false,"Ratio":0.25,"Weights":[]}})";

class JsonRecordTest : public testing::Test {
protected:
    void SetUp() override {
        // Lines below or beside Error are dropped, so the counts checked in the tests are of
        // errors alone. GoogleTest builds a new fixture for each test, which starts the list
        // empty.
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    }
    std::vector<std::string> errors;
};

} // namespace

TEST_F(JsonRecordTest, WritesEveryFieldKindCompactlyInDeclarationOrder) {
    EXPECT_EQ(JsonRecord::Write(FullSample()), kFullGolden);
    EXPECT_EQ(JsonRecord::Write(Sample{}), kDefaultGolden);
}

TEST_F(JsonRecordTest, ReadsTheHandWrittenTextBackIntoTheSameRecord) {
    EXPECT_EQ(JsonRecord::Read(kFullGolden, Sample{}, "test.json"), FullSample());
    // Reading over a filled record shows that present keys replace old values: "Items":[] removes
    // both items and "Best":null clears the 7.
    EXPECT_EQ(JsonRecord::Read(kDefaultGolden, FullSample(), "test.json"), Sample{});
    EXPECT_TRUE(errors.empty());
}

// Nested records are merged field by field too. N gives only Flag, so Ratio stays 0.25, and the
// key that no field claims is passed over silently.
TEST_F(JsonRecordTest, MissingKeysKeepTheDefaults) {
    Sample expected;
    expected.Coins = 7;
    expected.N.Flag = true;
    EXPECT_EQ(JsonRecord::Read(R"({"Coins":7,"N":{"Flag":true},"Unknown":[1]})", Sample{}, "test.json"), expected);
    EXPECT_EQ(JsonRecord::Read("{}", Sample{}, "test.json"), Sample{});
    EXPECT_TRUE(errors.empty());
}

TEST_F(JsonRecordTest, WrongTypesKeepTheDefaultAndLogAnErrorNamingTheField) {
    // A bad field costs only itself; its siblings are still read. Whole numbers fit an int even as
    // 12.0, but 5.5 does not, nor does 3000000000, which is above 2147483647. A bad list element
    // is dropped, so [1,"2",3] gives {1, 3}, whereas a record in a list with one bad field stays
    // and keeps that field's default.
    const struct {
        const char* text;
        std::vector<std::string> errorPaths; // each error line must name one, in order
        std::function<void(Sample&)> expect; // the change from the defaults that is read
    } cases[] = {
        {R"({"Coins":"x"})", {"test.json: Coins"}, [](Sample&) {}},
        {R"({"Coins":5.5,"Speed":2})", {"test.json: Coins"}, [](Sample& s) { s.Speed = 2.f; }},
        {R"({"Coins":3000000000})", {"Coins"}, [](Sample&) {}},
        {R"({"Coins":12.0,"Big":-9223372036854775808})", {},
         [](Sample& s) {
             s.Coins = 12;
             // The limit is taken by name because C++ reads -9223372036854775808 as a minus
             // applied to a literal that is one too large for the type.
             s.Big = std::numeric_limits<std::int64_t>::min();
         }},
        {R"({"Big":9223372036854775808})", {"Big"}, [](Sample&) {}},
        {R"({"Speed":1e39})", {"Speed"}, [](Sample&) {}},
        {R"({"On":1})", {"On"}, [](Sample&) {}},
        {R"({"Name":null})", {"Name"}, [](Sample&) {}},
        {R"({"K":"B"})", {"K"}, [](Sample&) {}},
        {R"({"K":1})", {}, [](Sample& s) { s.K = Kind::B; }},
        {R"({"Pos":{"x":"no","y":2}})", {"Pos.x"}, [](Sample& s) { s.Pos.y = 2.f; }},
        {R"({"Pos":[1,2,3]})", {"Pos"}, [](Sample&) {}},
        {R"({"Items":[{"Id":"a"},5,{"Id":"b","Count":"many"}]})", {"Items[1]", "Items[2].Count"},
         [](Sample& s) { s.Items = {{"a", 1}, {"b", 1}}; }},
        {R"({"Scores":{"a":1}})", {"Scores"}, [](Sample&) {}},
        {R"({"Scores":[1,"2",3]})", {"Scores[1]"}, [](Sample& s) { s.Scores = {1, 3}; }},
        {R"({"Counts":{"a":1,"b":"two"}})", {"Counts.b"}, [](Sample& s) { s.Counts = {{"a", 1}}; }},
        {R"({"Best":"x"})", {"Best"}, [](Sample&) {}},
        {R"({"N":{"Ratio":"x","Flag":true}})", {"N.Ratio"}, [](Sample& s) { s.N.Flag = true; }},
        {R"({"N":{"Weights":[0.5,null]}})", {"N.Weights[1]"}, [](Sample& s) { s.N.Weights = {0.5f}; }},
    };
    for (const auto& c : cases) {
        errors.clear();
        Sample expected;
        c.expect(expected);
        EXPECT_EQ(JsonRecord::Read(c.text, Sample{}, "test.json"), expected) << c.text;
        // Must stop the test on a mismatch, as the loop below indexes errorPaths by the position
        // in errors.
        ASSERT_EQ(errors.size(), c.errorPaths.size()) << c.text;
        for (std::size_t i = 0; i < errors.size(); ++i) {
            EXPECT_NE(errors[i].find(c.errorPaths[i]), std::string::npos) << c.text << " -> " << errors[i];
        }
    }
}

// Text that does not parse, or whose top level is no object, yields the whole fallback. The cases
// {"Coins":"x"} and the deep Items chain are well formed, but end the same way because their only
// key cannot be read.
TEST_F(JsonRecordTest, MalformedTextGivesTheFallbackAndOneErrorWithoutThrowing) {
    Sample fallback;
    fallback.Coins = 99;
    fallback.Name = "fallback";
    // Far past the nesting limit, so that a reader taking one stack frame per level would be at
    // risk of running out of stack.
    const std::size_t deep = 100000;
    const std::string cases[] = {
        "",
        "{",
        "[1,2]",
        "null",
        "\"text\"",
        R"({"Coins":"x"})",
        R"({"Coins":1}})",
        R"({"Coins":1} trailing)",
        R"({"Coins":1,})",
        R"({"Speed":NaN})",
        "// comment\n{}",
        "{\"Name\":\"\xFF\"}",        // invalid UTF-8
        "{\"Name\":\"\xE2\x82\"}",    // truncated UTF-8 sequence
        "{\"Name\":\"\xED\xA0\x80\"}", // encoded surrogate
        std::string(deep, '['),
        std::string(deep, '[') + std::string(deep, ']'),
        [&] {
            std::string nested;
            for (std::size_t i = 0; i < deep; ++i) {
                nested += "{\"Items\":";
            }
            return nested + "1" + std::string(deep, '}'); // complete, but Items is no array
        }(),
    };
    for (const auto& text : cases) {
        errors.clear();
        // Keeps failure messages short for the inputs of 100000 levels and more.
        const std::string shown = text.substr(0, 40);
        // Starts with Coins at 5, not the fallback's 99, so the comparison also fails if Read
        // threw and nothing was assigned.
        Sample read;
        EXPECT_NO_THROW(read = JsonRecord::Read(text, fallback, "test.json")) << shown;
        EXPECT_EQ(read, fallback) << shown;
        ASSERT_EQ(errors.size(), 1u) << shown;
        EXPECT_NE(errors[0].find("test.json"), std::string::npos) << errors[0];
    }
}

TEST_F(JsonRecordTest, FloatsAreWrittenInShortestFloatFormAndReadBackExactly) {
    // The text must be the shortest that still names the same float. One third shows why the type
    // matters: as a double, the same value would need 0.3333333432674408. Whole values keep a
    // fraction, as in 100.0.
    const struct {
        float value;
        const char* text;
    } floats[] = {
        {0.1f, "0.1"},          {1.f / 3.f, "0.33333334"},     {100.f, "100.0"},
        {-0.f, "-0.0"},         {1e20f, "1e+20"},              {1e-45f, "1e-45"},
        {3.4028235e38f, "3.4028235e+38"},
        // The double nearest this float's text rounds to a neighbouring float.
        {7.038531e-26f, "7.038531e-26"},
    };
    for (const auto& c : floats) {
        One one;
        one.V = c.value;
        const std::string text = JsonRecord::Write(one);
        EXPECT_EQ(text, std::string(R"({"V":)") + c.text + R"(,"D":0.0})");
        const One back = JsonRecord::Read(text, One{}, "test.json");
        // Bits are compared because -0.0 == 0.0 holds, which would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.V), std::bit_cast<std::uint32_t>(c.value)) << c.text;
    }
    One doubles;
    doubles.V = 2.f;
    doubles.D = 0.1;
    EXPECT_EQ(JsonRecord::Write(doubles), R"({"V":2.0,"D":0.1})");
    doubles.D = 5e-324;
    EXPECT_EQ(JsonRecord::Write(doubles), R"({"V":2.0,"D":5e-324})");
    // This is the smallest positive double, so any rounding on the way would turn it into zero or
    // double it.
    EXPECT_EQ(JsonRecord::Read(R"({"D":5e-324})", One{}, "test.json").D, 5e-324);
    // Below the smallest float reads as zero rather than as an error.
    EXPECT_EQ(JsonRecord::Read(R"({"V":1e-50})", One{}, "test.json").V, 0.f);
    EXPECT_TRUE(errors.empty());

    // JSON has no infinity: it is written as null, which a reader reports and skips.
    One infinite;
    infinite.V = std::numeric_limits<float>::infinity();
    infinite.D = std::numeric_limits<double>::quiet_NaN();
    const std::string text = JsonRecord::Write(infinite);
    EXPECT_EQ(text, R"({"V":null,"D":null})");
    // The null leaves V at its default of 0. V and D each log one error, which makes the two
    // counted below.
    EXPECT_EQ(JsonRecord::Read(text, One{}, "test.json").V, 0.f);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(JsonRecordTest, ValueLevelConversionsWorkForContainersOfRecords) {
    const std::vector<Item> items = {{"a", 2}, {"b", 3}};
    const Json json = JsonRecord::ToJson(items);
    EXPECT_EQ(JsonText::Write(json), R"([{"Id":"a","Count":2},{"Id":"b","Count":3}])");
    // The stale element must vanish: a list is replaced by what is read, not appended to.
    std::vector<Item> back = {{"stale", 0}};
    EXPECT_TRUE(JsonRecord::FromJson(json, back));
    EXPECT_EQ(back, items);

    std::map<std::string, Item> byName;
    // New map entries start from Item's own defaults, so z without a Count gets 1 and a without an
    // Id gets an empty string.
    EXPECT_TRUE(JsonRecord::FromJson(*JsonText::Parse(R"({"z":{"Id":"z"},"a":{"Count":4}})"), byName));
    EXPECT_EQ(byName, (std::map<std::string, Item>{{"a", {"", 4}}, {"z", {"z", 1}}}));

    int untouched = 3;
    // Json("3") is a string holding a digit, not a number, and is not converted. The last argument
    // is the name under which the error is logged.
    EXPECT_FALSE(JsonRecord::FromJson(Json("3"), untouched, "remote value"));
    EXPECT_EQ(untouched, 3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("remote value"), std::string::npos);
}

// German uses a decimal comma, so a conversion that followed the locale would write 0,1 and stop
// reading 0.1 at the point.
TEST_F(JsonRecordTest, GermanLocaleChangesNeitherWritingNorReading) {
    stopgo::test::GermanLocale german;
    if (!german.Active()) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    }
    EXPECT_EQ(JsonRecord::Write(FullSample()), kFullGolden);
    EXPECT_EQ(JsonRecord::Read(kFullGolden, Sample{}, "test.json"), FullSample());
    EXPECT_TRUE(errors.empty());
}
