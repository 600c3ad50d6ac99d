#pragma once

#include "features/characters/SkinLook.h"
#include "platform/json/Json.h"
#include "platform/json/JsonPath.h"

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::features {

// Reads the skins' looks from the skin catalogue, where each entry carries its "Look" beside the
// fields the static data reads:
//     "Look": {"Body": "Cube", "BodyScale": [0.95, 0.95, 0.8], "BodyColor": "#E63946",
//              "LimbColor": "#B42834", "EyeColor": "#141419",
//              "Accessory": [{"Shape": "Cone", "Position": [0, 0.78, 0], "Scale": [0.6, 0.5, 0.6],
//                             "Euler": [0, 0, 0], "Color": "#FFD166"}]}
// Every key may be left out (the plain model's value). Shapes are PrimitiveType names, vectors
// [x, y, z], colours "#RRGGBB" or "#RRGGBBAA".
class SkinLookReader {
public:
    struct Entry {
        std::string SkinId;
        std::string ModelTemplate;
        SkinLook Look;
    };

    // The default skin's entry, then the other skins' in catalogue order (empty entries skipped).
    // Each problem is an error line naming the file and field: text that is not a catalogue gives
    // no entries, an entry without a ModelTemplate is left out, an entry without a Look gets the
    // plain one.
    static std::vector<Entry> ReadCatalogue(std::string_view text, std::string_view file);

    // One look object. A body field of the wrong form keeps the plain model's value; an accessory
    // part with a field of the wrong form is left out.
    static SkinLook ReadLook(const platform::Json& look, const platform::JsonPath& at);
};

} // namespace stopgo::features
