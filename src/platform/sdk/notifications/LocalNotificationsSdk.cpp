/*
 * Simulates a notification centre around one record of channels, permission, scheduled and
 * delivered notifications. The calls that change the record write it back through Save, and Open
 * loads it. Each Tick refreshes the developer settings, moves due notifications on through PassDue
 * and then runs the queued answers, so callbacks see a schedule that is already up to date.
 * Permission requests and opening queries take their outcome from the settings when called and
 * deliver it through that queue. Schedule needs Initialize first in each run, because the
 * initialised flag is not part of the saved record.
 */
#include "platform/sdk/notifications/LocalNotificationsSdk.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/engine/Engine.h"
#include "platform/json/JsonRead.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonWrite.h"
#include "platform/sdk/dev/AnswerQueue.h"
#include "platform/sdk/dev/AtomicFile.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/notifications/NotificationsRecord.h"
#include "platform/sdk/notifications/NotificationsSettings.h"

#include <algorithm>

namespace stopgo::platform {

namespace {

struct SdkState {
    NotificationsRecord record;
    // Set by Open; while it is empty, Save does nothing.
    std::filesystem::path file; // empty: in memory
    bool initialized = false;
    AnswerQueue answers;
    std::uint64_t settingsRevision = 0;
    NotificationsSettings settings;
    CallbackList<const LocalNotification&> onScheduled;
    CallbackList<int> onCancelled;
};

// The reset hook puts the fields back one by one, dropping listeners and queued answers along with
// the record. Clearing the file path also means that later changes stay in memory until the next
// Open.
SdkState& State() {
    static SdkState state;
    static StaticResetHook hook{[] {
        State().onScheduled.Clear();
        State().onCancelled.Clear();
        State().record = NotificationsRecord{};
        State().file.clear();
        State().initialized = false;
        State().answers.Clear();
        State().settingsRevision = 0;
        State().settings = NotificationsSettings{};
    }};
    return state;
}

// Caches the section and reads it again when the settings revision moves. An unknown permission is
// corrected in the cached copy, so its error is logged once per revision and not on each call.
const NotificationsSettings& Settings() {
    auto& state = State();
    if (const std::uint64_t revision = DevSettings::Revision(); revision != state.settingsRevision) {
        state.settingsRevision = revision;
        state.settings = DevSettings::Read<NotificationsSettings>("notifications");
        if (state.settings.permission != "allowed" && state.settings.permission != "denied") {
            Log::Error("[Notifications] dev_settings.json notifications.permission \"" +
                       state.settings.permission +
                       "\" is neither \"allowed\" nor \"denied\"; allowed is used");
            state.settings.permission = "allowed";
        }
    }
    return state.settings;
}

void Save() {
    auto& state = State();
    if (!state.file.empty()) {
        AtomicFile::Write(state.file, JsonText::Write(JsonWrite::Value(state.record)));
    }
}

// Gives end() when no scheduled notification has the id. Adding to or erasing from the list can
// invalidate the iterator, so use it at once.
std::vector<LocalNotification>::iterator FindScheduled(int id) {
    auto& scheduled = State().record.scheduled;
    return std::find_if(scheduled.begin(), scheduled.end(), [id](const auto& n) { return n.id == id; });
}

bool HasChannel(std::string_view id) {
    const auto& channels = State().record.channels;
    return std::any_of(channels.begin(), channels.end(), [id](const auto& c) { return c.id == id; });
}

// Lets every notification due by now pass: into the shade when it may be shown, then out of the
// schedule (once) or on to its next time after now (repeating). Whether anything changed.
bool PassDue(bool gameInForeground) {
    auto& record = State().record;
    const std::int64_t now = Clock::UtcNowSeconds();
    bool changed = false;
    for (auto it = record.scheduled.begin(); it != record.scheduled.end();) {
        // A fire time equal to now counts as due.
        if (it->fireTime > now) {
            ++it;
            continue;
        }
        changed = true;
        if (!gameInForeground || it->showInForeground) {
            // An older delivered entry with the same id goes first, so the shade holds one entry
            // per id, the latest.
            std::erase_if(record.delivered, [id = it->id](const auto& n) { return n.id == id; });
            record.delivered.push_back(*it);
        }
        if (it->repeatSeconds > 0) {
            // Skips the missed times in one step, leaving a single entry in the shade however many
            // there were. With fireTime 100, an interval of 60 and now 250, missed is 150 / 60 + 1
            // = 3 and the next time is 280. The + 1 keeps the result after now even on an exact
            // hit: at now 220 it is again 280.
            const std::int64_t missed = (now - it->fireTime) / it->repeatSeconds + 1;
            it->fireTime += missed * it->repeatSeconds;
            ++it;
        } else {
            it = record.scheduled.erase(it);
        }
    }
    return changed;
}

// Text other than the two known words, such as a record without an answer yet, reads as not
// determined.
NotificationPermission PermissionFrom(std::string_view text) {
    return text == "allowed"  ? NotificationPermission::Allowed
           : text == "denied" ? NotificationPermission::Denied
                              : NotificationPermission::NotDetermined;
}

} // namespace

LocalNotificationsSdk& LocalNotificationsSdk::Instance() {
    static LocalNotificationsSdk instance;
    return instance;
}

void LocalNotificationsSdk::Open(const std::filesystem::path& dataDir) {
    auto& state = State();
    state.file = dataDir / kFileName;
    // Start from an empty record, so nothing from an earlier directory or from memory mixes with
    // what the file holds.
    state.record = NotificationsRecord{};
    if (const auto text = AtomicFile::Read(state.file)) {
        const auto json = JsonText::Parse(*text);
        if (!json || !json->is_object()) {
            Log::Error("[Notifications] " + state.file.string() +
                       " is not a JSON object; the device starts with no notifications");
        } else {
            JsonRead::Value(*json, state.record, JsonPath(kFileName));
        }
    }
    // The game was closed until now, so it does not count as being in the foreground and each due
    // notification reaches the shade, whatever its showInForeground says.
    if (PassDue(false)) {
        Save();
    }
}

namespace {
// Notifications come due at the start of a frame, after the clock has moved.
[[maybe_unused]] const bool g_ticksWithTheEngine =
    Engine::AddProcessHook(EnginePhase::Input, 80, &LocalNotificationsSdk::Tick);
} // namespace

void LocalNotificationsSdk::Tick() {
    DevSettings::Refresh();
    if (PassDue(true)) {
        Save();
    }
    State().answers.Tick();
}

std::size_t LocalNotificationsSdk::PendingAnswers() {
    return State().answers.Pending();
}

// Returns a copy, which stays valid while later calls or ticks change the schedule.
std::vector<LocalNotification> LocalNotificationsSdk::ScheduledNotifications() {
    return State().record.scheduled;
}

std::vector<LocalNotification> LocalNotificationsSdk::DeliveredNotifications() {
    return State().record.delivered;
}

std::optional<NotificationChannel> LocalNotificationsSdk::Channel(std::string_view id) {
    for (const auto& channel : State().record.channels) {
        if (channel.id == id) {
            return channel;
        }
    }
    return std::nullopt;
}

CallbackList<const LocalNotification&>& LocalNotificationsSdk::OnScheduled() {
    return State().onScheduled;
}

CallbackList<int>& LocalNotificationsSdk::OnCancelled() {
    return State().onCancelled;
}

// Checks the entry key by key and gives up on the first problem. A missing or null entry is the
// normal case and is not logged.
std::optional<OpenedNotification> LocalNotificationsSdk::ReadOpened(const Json& section) {
    if (!section.is_object()) {
        return std::nullopt;
    }
    const auto it = section.find("opened");
    if (it == section.end() || it->is_null()) {
        return std::nullopt;
    }
    const auto refuse = [](const std::string& why) -> std::optional<OpenedNotification> {
        Log::Error("[Notifications] dev_settings.json notifications.opened " + why +
                   "; the game was not opened from a notification");
        return std::nullopt;
    };
    if (!it->is_object()) {
        return refuse("is not an object");
    }
    OpenedNotification opened;
    bool hasId = false;
    for (const auto& [key, value] : it->items()) {
        if (key == "id") {
            if (!value.is_number_integer()) {
                return refuse("id is not a whole number");
            }
            const auto id = value.get<std::int64_t>();
            // Checked in 64 bits before narrowing, so an id of 3000000000 is refused instead of
            // wrapping to another number.
            if (!std::in_range<int>(id)) {
                return refuse("id is out of range");
            }
            opened.id = static_cast<int>(id);
            hasId = true;
        } else if (key == "data") {
            if (!value.is_string()) {
                return refuse("data is not a string");
            }
            opened.data = value.get<std::string>();
        } else {
            return refuse("has the unknown key \"" + key + "\"");
        }
    }
    // Needed because opened.id has a value even when the key is absent; {"data":"x"} is refused
    // here.
    if (!hasId) {
        return refuse("has no id");
    }
    return opened;
}

void LocalNotificationsSdk::Initialize(const NotificationChannel& defaultChannel) {
    State().initialized = true;
    RegisterChannel(defaultChannel);
}

// The answer is copied now, so settings changed during the wait do not alter it. The record
// changes when the answer is delivered; until then Permission reports the earlier state.
void LocalNotificationsSdk::RequestPermission(PermissionCallback callback) {
    const auto& settings = Settings();
    const std::string answer = settings.permission;
    State().answers.Post(settings.latencyFrames, [answer, callback = std::move(callback)] {
        // Recorded and saved before the callback runs, so a callback that asks Permission gets the
        // new answer. This also happens when no callback was given.
        State().record.permission = answer;
        Save();
        if (callback) {
            callback(PermissionFrom(answer));
        }
    });
}

NotificationPermission LocalNotificationsSdk::Permission() const {
    return PermissionFrom(State().record.permission);
}

// A channel with the same id is replaced, not duplicated, so registering the channels again at
// each start is harmless to the list.
void LocalNotificationsSdk::RegisterChannel(const NotificationChannel& channel) {
    auto& channels = State().record.channels;
    std::erase_if(channels, [&](const auto& c) { return c.id == channel.id; });
    channels.push_back(channel);
    Save();
}

// The checks come before any change: a refused notification leaves an existing one with the same
// id in place. A fire time in the past is accepted and falls due on the next Tick.
bool LocalNotificationsSdk::Schedule(const LocalNotification& notification) {
    if (!State().initialized) {
        Log::Error("[Notifications] notification " + std::to_string(notification.id) +
                   " was scheduled before the centre was initialised; it is dropped");
        return false;
    }
    if (!HasChannel(notification.channel)) {
        Log::Error("[Notifications] notification " + std::to_string(notification.id) +
                   " names the channel \"" + notification.channel +
                   "\", which is not registered; it is dropped");
        return false;
    }
    if (notification.repeatSeconds < 0) {
        Log::Error("[Notifications] notification " + std::to_string(notification.id) +
                   " repeats at a negative interval; it is dropped");
        return false;
    }
    auto& scheduled = State().record.scheduled;
    if (const auto it = FindScheduled(notification.id); it != scheduled.end()) {
        *it = notification;
    } else {
        scheduled.push_back(notification);
    }
    Save();
    // Listeners run after the save and get the caller's object, not the stored element, so one
    // that schedules or cancels in turn cannot invalidate the reference through the list.
    State().onScheduled.Invoke(notification);
    return true;
}

// An id that is not scheduled is ignored: no save and no event. Otherwise listeners hear of it
// after the entry is gone.
void LocalNotificationsSdk::CancelScheduled(int id) {
    auto& scheduled = State().record.scheduled;
    const auto it = FindScheduled(id);
    if (it == scheduled.end()) {
        return;
    }
    scheduled.erase(it);
    Save();
    State().onCancelled.Invoke(id);
}

// Clears the shade entry alone; a repeating notification with this id stays scheduled, and
// OnCancelled is not raised.
void LocalNotificationsSdk::CancelDelivered(int id) {
    if (std::erase_if(State().record.delivered, [id](const auto& n) { return n.id == id; }) > 0) {
        Save();
    }
}

void LocalNotificationsSdk::QueryLastRespondedNotification(OpenedCallback callback) {
    const auto& settings = Settings();
    const bool fail = settings.failQuery;
    // Read at the time of the call and not used up by it, so a second query gives the same
    // notification while the settings stay as they are. A failed query skips the entry and reports
    // false with no notification.
    const auto opened = fail ? std::nullopt : ReadOpened(DevSettings::Section("notifications"));
    State().answers.Post(settings.latencyFrames, [fail, opened, callback = std::move(callback)] {
        if (callback) {
            callback(!fail, opened);
        }
    });
}

} // namespace stopgo::platform
