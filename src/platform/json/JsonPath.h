#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stopgo::platform {

// Where a value sits in a record ("save.json: Items[2].Name"), for error lines. Built on the stack
// while a record is read and rendered only when an error is logged; transient, do not store (a child
// refers to its parent and to the key text it was given).
class JsonPath {
public:
    JsonPath() = default;
    explicit JsonPath(std::string_view context) : _context(context) {}

    JsonPath Key(std::string_view key) const { return JsonPath(this, key, 0, false); }
    JsonPath Index(std::size_t index) const { return JsonPath(this, {}, index, true); }

    // "context: A.B[2].C"; the parts that are empty are left out.
    std::string ToString() const;

private:
    JsonPath(const JsonPath* parent, std::string_view key, std::size_t index, bool isIndex)
        : _parent(parent), _key(key), _index(index), _isIndex(isIndex) {}

    const JsonPath* _parent = nullptr;
    std::string_view _context; // set on the root only
    std::string_view _key;
    std::size_t _index = 0;
    bool _isIndex = false;
};

} // namespace stopgo::platform
