// Any text handed to the record reader must give a record or the fallback, never a crash.
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {
// Turns the fuzzer's bytes into text and puts it through two paths: the typed record reader,
// checked by a round trip, and the plain JSON parser. The two structs exist only to give the
// record reader a shape to fill, each listing its keys and members in Fields.
struct Item {
    int Count = 0;
    std::string Name;
    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Name", Name);
    }
};

// Mixes scalars, a vector, lists, an optional and a map of nested records, so one input can reach
// many kinds of field.
struct Sample {
    int Coins = 5;
    float Speed = 1.5f;
    double Precise = 0.25;
    bool Flag = false;
    std::string Name;
    glm::vec3 Position{0.f};
    std::vector<Item> Items;
    std::vector<float> Values;
    std::optional<std::string> Maybe;
    std::map<std::string, Item> ById;
    template <class V>
    void Fields(V& v) {
        v("Coins", Coins);
        v("Speed", Speed);
        v("Precise", Precise);
        v("Flag", Flag);
        v("Name", Name);
        v("Position", Position);
        v("Items", Items);
        v("Values", Values);
        v("Maybe", Maybe);
        v("ById", ById);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    stopgo::platform::Log::SetEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The default Sample is the fallback, so even unreadable text yields a record to write.
    const Sample record = stopgo::platform::JsonRecord::Read<Sample>(text, Sample{}, "fuzz");
    // What was read must write and read back to the same text.
    const std::string once = stopgo::platform::JsonRecord::Write(record);
    // Compares two written texts, not the input, whose spacing or unknown keys need not survive.
    const std::string twice =
        stopgo::platform::JsonRecord::Write(stopgo::platform::JsonRecord::Read<Sample>(once, Sample{}, "fuzz"));
    if (once != twice) {
        // Stops the process, so the fuzzer keeps the input as a crash.
        __builtin_trap();
    }
    // Parses without any record shape, so values that Sample has no field for are written too.
    if (auto json = stopgo::platform::JsonText::Parse(text)) {
        (void)stopgo::platform::JsonText::Write(*json);
    }
    return 0;
}
