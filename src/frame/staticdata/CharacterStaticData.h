/*
 * Wraps the skin catalogue as a static-data record, visited under the key _characterList.
 */
#pragma once

#include "frame/staticdata/CharacterList.h"

namespace stopgo::frame {

struct CharacterStaticData {
    frame::CharacterList CharacterList;

    bool operator==(const CharacterStaticData&) const = default;

    template <class V> void Fields(V& v) { v("_characterList", CharacterList); }
};

} // namespace stopgo::frame
