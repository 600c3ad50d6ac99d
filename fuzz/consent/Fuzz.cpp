// The region services' answers come from outside: a geo-IP body and a country-list text must give a
// clean code or nothing, never a crash.
#include "consent/CountryList.h"
#include "consent/GeoIpResponse.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto code = stopgo::consent::GeoIpResponse::CountryFrom(text)) {
        if (code->empty() || code->front() == ' ' || code->back() == ' ') {
            std::abort();
        }
    }
    for (const auto& code : stopgo::consent::CountryList::Split(text)) {
        if (code.empty() || code.find(',') != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
