/*
 * Answers small questions about engine objects and converts rotations, masks, colours and type
 * names. Ids come in two kinds: GenerateUniqueId builds a GUID text from 128 random bits, while
 * GenerateUniqueIdByName adds a random int to the object's id index. ComponentName joins the short
 * class name with the object's name, and ComponentNotAssigned uses that as the prefix of its error
 * line.
 */
#include "toolkit/extensions/EngineExt.h"

#include "platform/core/Log.h"
#include "platform/routine/RoutineRunner.h"

#include <cxxabi.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace stopgo::toolkit {

namespace {
// Returns -1 for a character that is not a hex digit, which HexToColor relies on to reject the
// text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

float MoveChannel(float current, float target, float step) {
    // Within one step the target itself is returned, so the channel lands exactly: 0.9 toward 1 by
    // 0.25 gives 1, not 1.15.
    if (std::fabs(target - current) <= step) {
        return target;
    }
    return current + (target > current ? step : -step);
}

std::string UniqueIdByName(const std::string& name, platform::ObjectId id) {
    // Added as unsigned because a signed overflow would be undefined. Index 2 plus 2147483646 is
    // 2147483648, which the cast below turns into -2147483648.
    const auto sum = static_cast<std::uint32_t>(id.index) +
                     static_cast<std::uint32_t>(platform::Random::Range(0, 2147483647));
    return name + "_" + std::to_string(static_cast<std::int32_t>(sum));
}
} // namespace

bool EngineExt::IsActive(const platform::Component* component) {
    return component && component->IsActiveAndEnabled();
}

bool EngineExt::IsActive(const platform::GameObject* object) {
    return object && object->ActiveInHierarchy();
}

glm::quat EngineExt::ClampXAxis(glm::quat rotation, float minX, float maxX) {
    // The divisions below need a non-zero w.
    if (rotation.w == 0.f) {
        return rotation;
    }
    glm::quat q = rotation;
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1.f;
    // After the division x is the tangent of half the X angle, so x = 1 means 90 degrees; a maxX
    // of 60 turns it into tan(30 degrees), about 0.577. std::clamp requires minX <= maxX.
    const float angleX = std::clamp(glm::degrees(2.f * std::atan(q.x)), minX, maxX);
    q.x = std::tan(0.5f * glm::radians(angleX));
    return q;
}

int EngineExt::MaskToLayer(platform::LayerMask mask) {
    if (mask.value == 0) {
        return -1;
    }
    // bit_width is one more than the index of the highest set bit: mask 8 has width 4, so layer 3.
    return std::bit_width(mask.value) - 1;
}

glm::vec4 EngineExt::HexToColor(std::string_view hex) {
    int channels[3] = {};
    bool valid = hex.size() == 6;
    // The length test comes first, so the pair reads stay inside the text, and the first bad pair
    // ends the loop. "ff8000" gives 255, 128, 0.
    for (std::size_t i = 0; valid && i < 6; i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        valid = high >= 0 && low >= 0;
        channels[i / 2] = high * 16 + low;
    }
    if (!valid) {
        platform::Log::Error("[EngineExt] HexToColor: \"" + std::string(hex) +
                             "\" is not six hex digits; using white");
        return glm::vec4(1.f);
    }
    return {channels[0] / 255.f, channels[1] / 255.f, channels[2] / 255.f, 1.f};
}

glm::vec4 EngineExt::MoveTowards(glm::vec4 color, glm::vec4 target, float step) {
    return {MoveChannel(color.x, target.x, step), MoveChannel(color.y, target.y, step),
            MoveChannel(color.z, target.z, step), MoveChannel(color.w, target.w, step)};
}

void EngineExt::Stop(platform::RoutineHandle& routine, platform::Component* owner) {
    if (owner) {
        owner->StopRoutine(routine);
    }
}

std::string EngineExt::GenerateUniqueId(std::string_view name) {
    // The order of the two draws matters for replay: the first fills bytes 0 to 7, the second
    // bytes 8 to 15.
    const std::uint64_t high = platform::Random::NextBits();
    const std::uint64_t low = platform::Random::NextBits();
    std::uint8_t bytes[16];
    for (int i = 0; i < 8; ++i) {
        // Most significant byte first: i = 0 shifts by 56, i = 7 by 0.
        bytes[i] = static_cast<std::uint8_t>(high >> (56 - 8 * i));
        bytes[8 + i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant

    static constexpr char kHex[] = "0123456789abcdef";
    std::string id(name);
    id += '_';
    for (int i = 0; i < 16; ++i) {
        // Each byte prints two digits, so dashes before bytes 4, 6, 8 and 10 make the GUID groups.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            id += '-';
        }
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0F];
    }
    return id;
}

std::string EngineExt::GenerateUniqueIdByName(const platform::GameObject& object) {
    return UniqueIdByName(object.Name(), object.Id());
}

std::string EngineExt::GenerateUniqueIdByName(const platform::Component& component) {
    return UniqueIdByName(component.Name(), component.Id());
}

std::string EngineExt::ComponentName(const platform::Component& component) {
    // typeid on a reference to a polymorphic object gives its dynamic type, so the text names the
    // derived class.
    return ComponentName(ShortTypeName(typeid(component)), component.Name());
}

std::string EngineExt::ComponentName(std::string_view typeName, std::string_view objectName) {
    std::string text(typeName);
    text += ":: (";
    text += objectName;
    text += ") ";
    return text;
}

void EngineExt::ComponentNotAssigned(const platform::Component& component) {
    platform::Log::Error(ComponentName(component) + "Component not assigned in the inspector");
}

std::string EngineExt::ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free. The view below points into this
    // buffer, so the result is copied out before returning.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the mangled name is used instead.
    const std::string_view full = status == 0 && demangled ? std::string_view(demangled.get()) : type.name();
    // Drop the namespaces: the part after the last "::" outside template arguments.
    std::size_t start = 0;
    // Depth counts open angle brackets: in "a::Box<b::Item>" only the first "::" is at depth 0, so
    // the result is "Box<b::Item>".
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') {
            ++depth;
        } else if (full[i] == '>') {
            --depth;
        } else if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return std::string(full.substr(start));
}

} // namespace stopgo::toolkit
