#pragma once

#include "frame/records/PlayerData.h"
#include "frame/saveload/CloudAnswerWatch.h"
#include "frame/saveload/ISaveLoadCoordinator.h"
#include "frame/state/ISaveRequestHandler.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stopgo::frame {

class CloudSaveLoadService;
class IPlatformAuthService;
class ISaveConflictOverlayService;
class LocalSaveLoadService;

// Keeps the saved record: synchronises the local and cloud copies into GameValues, then writes
// every save locally at once and uploads it, one upload at a time. Game code only requests saves;
// the scene's SaveLoadRunner performs them. Main thread only.
//
// Uploads wait for the cloud: until the latest synchronisation has loaded the cloud copy, saves are
// written locally only, so a copy that could not be compared is never uploaded over a newer one;
// the next synchronisation decides between them. A cloud request that never answers times out
// after kCloudAnswerTimeoutSeconds of real time (logged) and counts as failed.
class SaveLoadCoordinator final : public ISaveLoadCoordinator, public ISaveRequestHandler {
public:
    using Callback = std::function<void()>;
    static constexpr float kCloudAnswerTimeoutSeconds = 30.f;

    SaveLoadCoordinator(LocalSaveLoadService& localSaveLoadService,
                        CloudSaveLoadService& cloudSaveLoadService, IPlatformAuthService& platformAuthService,
                        ISaveConflictOverlayService& saveConflictOverlayService);
    ~SaveLoadCoordinator() override;
    SaveLoadCoordinator(const SaveLoadCoordinator&) = delete;
    SaveLoadCoordinator& operator=(const SaveLoadCoordinator&) = delete;

    // Loads both copies, picks one (asking the player when they conflict), installs it in
    // GameValues and then calls onSynchronized. Saves are refused from here until then. While one
    // runs (its conflict open too), another is refused (logged) and its callback runs when the
    // running one completes.
    void Synchronize(std::function<void()> onSynchronized) override;

    // Asks the runner for one save at the end of the frame; any number of requests make one save.
    void RequestSave() override { _isSaveRequested = true; }
    bool IsSaveRequested() const { return _isSaveRequested; }

    // Stamps the current record (owner while signed in, version + 1, time now), writes it locally and
    // uploads it. callback runs once this save's uploads have settled, or at once when nothing is
    // written because the synchronisation has not ended. Callbacks are guarded: one that throws is
    // logged and the others still run.
    void Save(Callback callback);
    // Drops a pending request, then saves.
    void ForceSave(Callback callback);
    // Debug options: deletes the local copy and the cloud copy; the record in memory stays.
    void ClearAll();

    // The record GameValues holds.
    Data::Progress::PlayerData& GetPlayerData();

    bool IsSynchronized() const { return _isSynchronized; }
    bool IsSynchronizing() const { return _isSynchronizing; }
    bool IsCloudSaving() const { return _isCloudSaving; }
    // Whether saves upload: the latest synchronisation loaded the cloud copy.
    bool IsCloudLoaded() const { return _isCloudLoaded; }

    // Whether the two copies disagree in a way the player must settle: different owners, the newer
    // version carrying the older time, or the newer version having the lower level.
    static bool IsConflicting(const Data::Progress::PlayerData& cloud,
                              const Data::Progress::PlayerData& local);

private:
    struct Conflict {
        Data::Progress::PlayerData cloud;
        Data::Progress::PlayerData local;
    };

    void OnCloudLoaded(bool success, std::optional<Data::Progress::PlayerData> cloud);
    void OnConflictChosen(std::uint64_t synchronization, bool chooseCloud);
    void CompleteSynchronization();
    // Uploads text under watch: onSettled runs once, on the answer (whatever it says) or on the
    // time-out, which logs timeoutProblem; an answer after the time-out is ignored.
    void UploadWithWatch(const std::string& text, CloudAnswerWatch& watch, const char* timeoutProblem,
                         void (SaveLoadCoordinator::*onSettled)());
    void OnUploadSettled();
    void RunPendingCallbacks();
    static void Invoke(const Callback& callback, const char* what);

    LocalSaveLoadService& _localSaveLoadService;
    CloudSaveLoadService& _cloudSaveLoadService;
    IPlatformAuthService& _platformAuthService;
    ISaveConflictOverlayService& _saveConflictOverlayService;

    bool _isSaveRequested = false;
    bool _isSynchronized = false;
    bool _isSynchronizing = false; // from Synchronize until it completes
    bool _isCloudLoaded = false;
    bool _isCloudSaving = false;
    bool _isCloudSavePending = false;
    bool _isCloudClearing = false;
    std::vector<Callback> _onSynchronized; // the running synchronisation's callbacks
    std::vector<Callback> _pendingSaveCallbacks;
    std::uint64_t _synchronization = 0;  // which Synchronize an answer belongs to
    std::unique_ptr<Conflict> _conflict; // both copies, kept while the player chooses

    CloudAnswerWatch _syncWatch{kCloudAnswerTimeoutSeconds};
    CloudAnswerWatch _uploadWatch{kCloudAnswerTimeoutSeconds};
    CloudAnswerWatch _clearWatch{kCloudAnswerTimeoutSeconds};
    // The platform may answer after the coordinator is gone (the root scope is torn down first).
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace stopgo::frame
