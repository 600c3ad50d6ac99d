/*
 * Converts the record's three event times between their saved text and LocalDateTime. Each getter
 * parses its text field anew and each setter overwrites it, through the same two helpers, so both
 * directions use the device locale as it is at the moment of the call.
 */
#include "frame/records/PlayerData.h"

#include "frame/records/CultureDateTimeText.h"
#include "platform/device/Device.h"

namespace stopgo::frame::Data::Progress {

namespace {
LocalDateTime ReadTime(const std::string& text) {
    if (text.empty()) {
        return LocalDateTime::MinValue();
    }
    // The locale is not stored with the text, so a text is parsed under the locale of the read,
    // whichever one wrote it.
    return CultureDateTimeText::Parse(text, platform::Device::Locale()).value_or(LocalDateTime::MinValue());
}

std::string WriteTime(LocalDateTime value) {
    return CultureDateTimeText::Format(value, platform::Device::Locale());
}
} // namespace

LocalDateTime PlayerData::RainbowPathFailedTime() const {
    return ReadTime(rainbowPathFailedTime);
}
void PlayerData::SetRainbowPathFailedTime(LocalDateTime value) {
    rainbowPathFailedTime = WriteTime(value);
}
LocalDateTime PlayerData::RainbowPathInvitedTime() const {
    return ReadTime(rainbowPathInvitedTime);
}
void PlayerData::SetRainbowPathInvitedTime(LocalDateTime value) {
    rainbowPathInvitedTime = WriteTime(value);
}
LocalDateTime PlayerData::RainbowPathCompletedTime() const {
    return ReadTime(rainbowPathCompletedTime);
}
void PlayerData::SetRainbowPathCompletedTime(LocalDateTime value) {
    rainbowPathCompletedTime = WriteTime(value);
}

} // namespace stopgo::frame::Data::Progress
