#pragma once

#include <optional>
#include <string>

namespace stopgo::frame {

// A remote text's default: Value, or the text of the asset TextFile names when it is set (a path
// under the assets folder, loaded with the static data).
struct StringConfigValue {
    std::string Name;
    std::string Value;
    std::string TextFile;

    // TextFile's text once loaded (RemoteConfigValues::LoadTextFiles); not part of the asset.
    std::optional<std::string> TextFileText;

    const std::string& DefaultText() const { return TextFileText ? *TextFileText : Value; }

    bool operator==(const StringConfigValue&) const = default;

    template <class V> void Fields(V& v) {
        v("Name", Name);
        v("Value", Value);
        v("TextFile", TextFile);
    }
};

} // namespace stopgo::frame
