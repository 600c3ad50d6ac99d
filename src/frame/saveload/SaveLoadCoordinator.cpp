/*
 * Decides at start-up which copy of the saved record the game uses, then writes later saves to
 * disk and to the cloud. Synchronize loads the cloud copy first and the local one after it, and
 * installs one record in GameValues, asking the player when the two conflict. Save works on that
 * installed record and is refused until a synchronisation has completed. At most one save upload
 * is awaited at a time, and saves made meanwhile share one follow-up. Cloud requests run under a
 * CloudAnswerWatch, so a missing answer ends as a time-out.
 */
#include "frame/saveload/SaveLoadCoordinator.h"

#include "frame/platformservices/IPlatformAuthService.h"
#include "frame/saveload/CloudSaveLoadService.h"
#include "frame/saveload/ISaveConflictOverlayService.h"
#include "frame/saveload/LocalSaveLoadService.h"
#include "frame/saveload/PlayerDataText.h"
#include "frame/state/GameValues.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <climits>
#include <exception>
#include <utility>

namespace stopgo::frame {

namespace {
using Data::GameValues;
using Data::Progress::PlayerData;
using platform::Log;

std::int64_t UtcNowMs() {
    return platform::Clock::UtcNowMilliseconds();
}

void Install(PlayerData record) {
    GameValues::SetData(std::move(record));
}
} // namespace

SaveLoadCoordinator::SaveLoadCoordinator(LocalSaveLoadService& localSaveLoadService,
                                         CloudSaveLoadService& cloudSaveLoadService,
                                         IPlatformAuthService& platformAuthService,
                                         ISaveConflictOverlayService& saveConflictOverlayService)
    : _localSaveLoadService(localSaveLoadService), _cloudSaveLoadService(cloudSaveLoadService),
      _platformAuthService(platformAuthService), _saveConflictOverlayService(saveConflictOverlayService) {}

SaveLoadCoordinator::~SaveLoadCoordinator() = default;

bool SaveLoadCoordinator::IsConflicting(const PlayerData& cloud, const PlayerData& local) {
    const auto& c = cloud.Metadata;
    const auto& l = local.Metadata;
    // A copy without an owner also conflicts with one that has an owner, whatever their versions
    // and levels.
    if (c.OwnerId != l.OwnerId) {
        return true;
    }
    // Version and time must not point in opposite directions: cloud version 5 saved at 1000
    // against local version 4 saved at 2000 is a conflict.
    if ((c.SaveVersion > l.SaveVersion && c.LastSavedTimeMs < l.LastSavedTimeMs) ||
        (l.SaveVersion > c.SaveVersion && l.LastSavedTimeMs < c.LastSavedTimeMs)) {
        return true;
    }
    // With equal versions the local copy takes the newer role. Local level 3 against cloud level 5
    // is then a conflict, while local 5 against cloud 3 is not.
    const bool cloudIsNewer = c.SaveVersion > l.SaveVersion;
    const PlayerData& newer = cloudIsNewer ? cloud : local;
    const PlayerData& older = cloudIsNewer ? local : cloud;
    return newer.CurrentLevel < older.CurrentLevel;
}

// ---- Synchronisation ----------------------------------------------------------------------------

void SaveLoadCoordinator::Synchronize(std::function<void()> onSynchronized) {
    if (_isSynchronizing) {
        // Starting over would drop the running one's callback and, while the player chooses, the
        // two records the save-conflict overlay shows. The caller hears when the running one ends.
        Log::Error(_conflict
                       ? "[SaveLoadCoordinator] a synchronisation was asked for while the player settles a "
                         "save conflict; refused, its callback runs when the choice is made"
                       : "[SaveLoadCoordinator] a synchronisation was asked for while one runs; refused, its "
                         "callback runs when the running one completes");
        if (onSynchronized) {
            _onSynchronized.push_back(std::move(onSynchronized));
        }
        return;
    }
    _isSynchronizing = true;
    _isSynchronized = false;
    _isCloudLoaded = false;
    _onSynchronized.clear();
    if (onSynchronized) {
        _onSynchronized.push_back(std::move(onSynchronized));
    }
    // Numbers this run, so that a conflict choice belonging to an earlier one can be told apart.
    ++_synchronization;

    // The watch starts before the load, so an answer given during the Load call already finds its
    // ticket watched.
    const std::uint64_t ticket = _syncWatch.Begin([this] {
        Log::Error("[SaveLoadCoordinator] the cloud copy did not load in time; counted as a failed load");
        OnCloudLoaded(false, std::nullopt);
    });
    // The platform may answer after this coordinator is gone; the weak pointer is tested before
    // any member is touched.
    std::weak_ptr<bool> alive = _alive;
    _cloudSaveLoadService.Load([this, alive, ticket](bool success, std::optional<PlayerData> cloud) {
        if (alive.expired()) {
            return;
        }
        if (!_syncWatch.End(ticket)) {
            Log::Warning("[SaveLoadCoordinator] a cloud load answered too late and was ignored");
            return;
        }
        OnCloudLoaded(success, std::move(cloud));
    });
}

void SaveLoadCoordinator::OnCloudLoaded(bool success, std::optional<PlayerData> cloud) {
    std::optional<PlayerData> local = _localSaveLoadService.Load();

    // _isCloudLoaded stays false on this path, which makes Save skip uploads: a cloud copy nobody
    // has seen is not overwritten.
    if (!success) {
        Log::Warning("[SaveLoadCoordinator] the cloud copy could not be loaded: saving locally only until "
                     "the next synchronisation");
        Install(local ? std::move(*local) : PlayerData{});
        CompleteSynchronization();
        return;
    }
    _isCloudLoaded = true;

    if (cloud && !local) {
        // Saved before Install, which moves the record out of cloud.
        _localSaveLoadService.Save(*cloud);
        Install(std::move(*cloud));
        CompleteSynchronization();
    } else if (!cloud && local) {
        const bool signedIn = _platformAuthService.IsAuthenticated();
        if (signedIn) {
            // Claims the local record for the signed-in user before it is serialised, so the disk
            // and the cloud get the same owner.
            local->Metadata.OwnerId = _platformAuthService.GetUserId();
        }
        // Serialised before Install moves the record away; the upload below still needs the text.
        const std::string text = PlayerDataText::Write(*local);
        if (signedIn) {
            _localSaveLoadService.SaveText(text);
        }
        Install(std::move(*local));
        // The synchronisation ends with this first upload, whatever it answers.
        UploadWithWatch(text, _syncWatch, "the first upload did not answer in time; going on",
                        &SaveLoadCoordinator::CompleteSynchronization);
    } else if (!cloud && !local) {
        Install(PlayerData{}); // nothing is written before the first save
        CompleteSynchronization();
    } else if (IsConflicting(*cloud, *local)) {
        // The overlay receives references to these records, so they are held in _conflict until
        // the choice. It is set before ShowOverlay, because a choice made during that call must
        // find it. The synchronisation stays open meanwhile, and saves are refused.
        _conflict = std::make_unique<Conflict>(Conflict{std::move(*cloud), std::move(*local)});
        std::weak_ptr<bool> alive = _alive;
        _saveConflictOverlayService.ShowOverlay(
            _conflict->cloud, _conflict->local,
            [this, alive, synchronization = _synchronization](SaveConflictChoice choice) {
                if (!alive.expired()) {
                    OnConflictChosen(synchronization, choice == SaveConflictChoice::Cloud);
                }
            });
    } else {
        // Equal versions keep the local copy.
        Install(cloud->Metadata.SaveVersion > local->Metadata.SaveVersion ? std::move(*cloud)
                                                                          : std::move(*local));
        // Neither stored copy is written on this path: if cloud version 7 beats local version 6,
        // the disk keeps 6 until the next save.
        CompleteSynchronization();
    }
}

void SaveLoadCoordinator::OnConflictChosen(std::uint64_t synchronization, bool chooseCloud) {
    if (synchronization != _synchronization || !_conflict) {
        Log::Error("[SaveLoadCoordinator] a save-conflict choice came for no open conflict; ignored");
        return;
    }
    // Moving the pointer empties _conflict, so a second choice is refused, while the two record
    // objects the overlay refers to live until this function returns.
    const std::unique_ptr<Conflict> conflict = std::move(_conflict);
    Install(chooseCloud ? std::move(conflict->cloud) : std::move(conflict->local));
    CompleteSynchronization(); // nothing is written until the next save
}

void SaveLoadCoordinator::CompleteSynchronization() {
    // Both flags change before the callbacks run, so a callback may call Save or start a new
    // synchronisation.
    _isSynchronizing = false;
    _isSynchronized = true;
    // The list is taken out first, because a callback that synchronises again clears and refills
    // _onSynchronized.
    const std::vector<Callback> callbacks = std::exchange(_onSynchronized, {});
    for (const Callback& callback : callbacks) {
        Invoke(callback, "synchronisation");
    }
}

// ---- Saving -------------------------------------------------------------------------------------

void SaveLoadCoordinator::Save(Callback callback) {
    if (!_isSynchronized) {
        Log::Warning("[SaveLoadCoordinator] save skipped: the record is not synchronised yet, nothing was "
                     "written");
        // The callback runs even though nothing was saved, so a caller waiting for it is not left
        // hanging; it cannot tell the two cases apart.
        Invoke(callback, "save");
        return;
    }
    if (callback) {
        _pendingSaveCallbacks.push_back(std::move(callback));
    }

    // A reference to the live record: the new owner, version and time stay in it, and the next
    // save counts on from there.
    PlayerData& record = GameValues::Data();
    if (_platformAuthService.IsAuthenticated()) {
        record.Metadata.OwnerId = _platformAuthService.GetUserId();
    }
    if (record.Metadata.SaveVersion < INT_MAX) { // a damaged record must not overflow
        ++record.Metadata.SaveVersion;
    }
    record.Metadata.LastSavedTimeMs = UtcNowMs();
    const std::string text = PlayerDataText::Write(record);
    // The disk is written before the cloud is considered. A failed write is reported by the local
    // service and does not stop the upload.
    _localSaveLoadService.SaveText(text);

    if (!_isCloudLoaded) {
        // An upload begun before a later synchronisation lost the cloud may still be out; in that
        // case OnUploadSettled runs the callbacks.
        if (!_isCloudSaving) {
            RunPendingCallbacks();
        }
        return;
    }
    if (_isCloudSaving) {
        _isCloudSavePending = true; // one follow-up upload covers every save until then
        return;
    }
    _isCloudSaving = true;
    // A failed upload is not retried: the next save uploads again.
    UploadWithWatch(text, _uploadWatch, "a cloud upload did not answer in time; going on without it",
                    &SaveLoadCoordinator::OnUploadSettled);
}

// Takes the same path as Save, so it is also refused before synchronisation and also waits behind
// a running upload.
void SaveLoadCoordinator::ForceSave(Callback callback) {
    _isSaveRequested = false;
    Save(std::move(callback));
}

// Calls onSettled when the upload answers or times out, whichever is first, and ignores whether it
// succeeded. The text behind timeoutProblem must outlive the wait; the callers pass literals.
void SaveLoadCoordinator::UploadWithWatch(const std::string& text, CloudAnswerWatch& watch,
                                          const char* timeoutProblem, void (SaveLoadCoordinator::*onSettled)()) {
    const std::uint64_t ticket = watch.Begin([this, timeoutProblem, onSettled] {
        Log::Error(std::string("[SaveLoadCoordinator] ") + timeoutProblem);
        (this->*onSettled)();
    });
    std::weak_ptr<bool> alive = _alive;
    _cloudSaveLoadService.SaveText(text, [this, alive, &watch, ticket, onSettled](bool) {
        // The order matters: watch is a member of this coordinator, so it may be used only after
        // the alive test.
        if (!alive.expired() && watch.End(ticket)) {
            (this->*onSettled)();
        }
    });
}

void SaveLoadCoordinator::OnUploadSettled() {
    _isCloudSaving = false;
    // Suppose version 7 is uploading while saves write 8 and 9 to disk. This one call then saves
    // and uploads version 10, and the callbacks of all three saves wait for it. If a new
    // synchronisation has begun, the follow-up is dropped and the callbacks run now.
    if (std::exchange(_isCloudSavePending, false) && _isSynchronized) {
        Save(nullptr); // a new version of the current record, written and uploaded
        return;
    }
    RunPendingCallbacks();
}

void SaveLoadCoordinator::RunPendingCallbacks() {
    // Taken out first, so a callback that saves again adds to a fresh list and not to the one
    // being walked.
    const std::vector<Callback> callbacks = std::exchange(_pendingSaveCallbacks, {});
    for (const Callback& callback : callbacks) {
        Invoke(callback, "save");
    }
}

void SaveLoadCoordinator::Invoke(const Callback& callback, const char* what) {
    if (!callback) {
        return;
    }
    // An exception stops here, so the remaining callbacks still run and nothing is thrown into the
    // timer or the platform's answer.
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("[SaveLoadCoordinator] a ") + what + " callback threw: " + e.what());
    } catch (...) {
        Log::Error(std::string("[SaveLoadCoordinator] a ") + what + " callback threw");
    }
}

// ---- The rest -----------------------------------------------------------------------------------

void SaveLoadCoordinator::ClearAll() {
    if (!_isSynchronized) {
        Log::Warning("[SaveLoadCoordinator] clear skipped: the record is not synchronised yet");
        return;
    }
    // Deletes the stored copy; the record in GameValues is left as it is, and a later Save writes
    // it out again.
    _localSaveLoadService.Clear();
    // While a cloud delete is unanswered, a repeated call clears the local copy and sends no
    // second request.
    if (_isCloudClearing) {
        return;
    }
    _isCloudClearing = true;
    const std::uint64_t ticket = _clearWatch.Begin([this] {
        Log::Error("[SaveLoadCoordinator] the cloud delete did not answer in time");
        // Without this reset, one unanswered delete would block later cloud deletes for the rest
        // of the run.
        _isCloudClearing = false;
    });
    std::weak_ptr<bool> alive = _alive;
    _cloudSaveLoadService.Clear([this, alive, ticket](bool success) {
        if (!alive.expired() && _clearWatch.End(ticket)) {
            _isCloudClearing = false;
            if (!success) {
                Log::Warning("[SaveLoadCoordinator] the cloud copy could not be deleted");
            }
        }
    });
}

// Hands out the live record itself, so changes made through the reference are part of the next
// save.
PlayerData& SaveLoadCoordinator::GetPlayerData() {
    return GameValues::Data();
}

} // namespace stopgo::frame
