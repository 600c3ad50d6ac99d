#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace stopgo::toolkit {

class CRandom;

// Small text and list operations. Texts are UTF-8; the letter and case operations know ASCII only.
class CommonExt {
public:
    enum class MatchCase { Sensitive, Ignore };

    // The text with its first character lowered / raised when it is an upper / lower case letter.
    static std::string ToLowerFirstChar(std::string_view text);
    static std::string ToUpperFirstChar(std::string_view text);
    // A uniform double in [min, max).
    static double NextDouble(CRandom& random, double min, double max);
    // Whether every character is a letter (true for an empty text).
    static bool IsAllLetters(std::string_view text);
    static bool NullEmpty(std::string_view text) { return text.empty(); }

    // The '/'-separated segments after the first segment equal to part, skipping `exclude` more of
    // them, joined with '/'. Empty when part is not a segment or nothing is left.
    static std::string GetRightPartOfPath(std::string_view path, std::string_view part, int exclude = 0);

    // Replaces each whole-word occurrence of word (taken literally, with regex-style \b word
    // boundaries) by replacement, except inside <sprite>...</sprite> tags, whose names must stay.
    // An empty word changes nothing.
    static std::string ReplaceWholeWord(std::string_view text, std::string_view word,
                                        std::string_view replacement,
                                        MatchCase matchCase = MatchCase::Sensitive);

    // Cuts toward zero to that many decimals (1.239, 2 -> 1.23; -1.239, 2 -> -1.23).
    static float Truncate(float value, int digits);

    // Keeps the first of equal entries, in order; with removeNullRefs, also drops null entries
    // (null pointers and references to destroyed objects).
    template <class T> static void RemoveDuplicates(std::vector<T>& list, bool removeNullRefs) {
        std::vector<T> kept;
        kept.reserve(list.size());
        for (auto& item : list) {
            if (removeNullRefs && IsNull(item)) {
                continue;
            }
            if (std::find(kept.begin(), kept.end(), item) == kept.end()) {
                kept.push_back(std::move(item));
            }
        }
        list = std::move(kept);
    }

    // Removes every null entry; returns whether it removed any.
    template <class T> static bool RemoveNullEntries(std::vector<T>& list) {
        return std::erase_if(list, [](const T& item) { return IsNull(item); }) > 0;
    }

private:
    template <class T> static bool IsNull(const T& item) {
        if constexpr (std::is_pointer_v<T>) {
            return item == nullptr;
        } else if constexpr (requires {
                                 item.Get();
                                 item.IsSet();
                             }) {
            return item.Get() == nullptr; // a Ref<T>
        } else {
            return false;
        }
    }
};

} // namespace stopgo::toolkit
