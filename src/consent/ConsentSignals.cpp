/*
 * Renders the four signals as one line of name=value pairs in a fixed order, each value reading
 * "granted" or "denied".
 */
#include "consent/ConsentSignals.h"

namespace stopgo::consent {

namespace {
const char* Word(bool granted) {
    return granted ? "granted" : "denied";
}
} // namespace

std::string ConsentSignals::Text() const {
    return std::string("analytics_storage=") + Word(analyticsStorage) + " ad_storage=" + Word(adStorage) +
           " ad_user_data=" + Word(adUserData) + " ad_personalization=" + Word(adPersonalization);
}

} // namespace stopgo::consent
