/*
 * Hand-written doubles for the services the start-up calls, tied together by one Journal that the
 * recording fakes hold by reference, so it has to outlive them. A recorded call appends a line
 * such as "Save.Synchronize"; where the real service would answer later, the callback goes to an
 * Answer, which runs it at once or parks it for the test. The SDK loader fake settles the remote
 * config fetch as its Fetch setting says, and the overlay fake ends a hide only when the test
 * calls FinishHide. The list at the end gives the lines expected from a run without failures.
 */
#pragma once

// Recording fakes of everything the start-up reaches: each call is written to one journal, so a test
// can check the order across services. Callbacks can be held back to play slow services.

#include "frame/connectivity/IInternetCheckingService.h"
#include "frame/hub/Hub.h"
#include "frame/notifications/ILocalNotificationService.h"
#include "frame/platformservices/IPlatformAuthService.h"
#include "frame/remoteconfig/RemoteConfigFetchState.h"
#include "frame/saveload/ISaveLoadCoordinator.h"
#include "frame/services/IAdMediationConsent.h"
#include "frame/services/IDailyMissionsNotificationService.h"
#include "frame/services/IDebugOptionsGameService.h"
#include "frame/services/IGameManager.h"
#include "frame/services/ILoadingOverlayService.h"
#include "frame/services/IPromptFlowService.h"
#include "frame/services/IRainbowPathManager.h"
#include "frame/services/ISDKLoaderFactory.h"
#include "frame/services/IUserConsentManager.h"
#include "frame/staticdata/IStaticDataService.h"
#include "platform/core/Time.h"
#include "platform/rx/CallbackList.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace stopgo::frame::testing {

// Entries stay in call order, so two fakes sharing a Journal show which of them was called first.
struct Journal {
    std::vector<std::string> entries;
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
};

// Answers at once, or keeps the callback until Release when held.
struct Answer {
    // Read when Give runs, so it has to be set before the call it should delay. Clearing it later
    // does not run a callback that is already pending.
    bool hold = false;
    std::function<void()> pending;
    // There is one slot: a second Give while held replaces the first callback, which then never
    // runs. An empty callback is skipped in the immediate case because calling an empty
    // std::function throws.
    void Give(std::function<void()> callback) {
        if (hold) {
            pending = std::move(callback);
        } else if (callback) {
            callback();
        }
    }
    // Empties the slot before calling, so a callback that leads to another held Give can park its
    // successor without losing it. With nothing pending this does nothing, and hold keeps its
    // value.
    void Release() {
        if (auto callback = std::exchange(pending, nullptr)) {
            callback();
        }
    }
};

// Stands in for an interface that needs nothing but Init implemented. The name becomes the prefix
// of the entry, so "Ads" is recorded as "Ads.Init".
template <class I> class RecordingInit final : public I {
public:
    RecordingInit(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void Init() override {
        _journal.Add(_name + ".Init");
        // The entry is written before the throw, so the journal still tells an Init that failed
        // from one that was never called.
        if (throwOnInit) {
            throw std::runtime_error(_name + " is down");
        }
    }
    bool throwOnInit = false;

private:
    Journal& _journal;
    std::string _name;
};

class FakeStaticData final : public IStaticDataService {
public:
    explicit FakeStaticData(Journal& journal) : _journal(journal) {}
    void Load() override { _journal.Add("StaticData.Load"); }

private:
    Journal& _journal;
};

class FakeInternet final : public IInternetCheckingService {
public:
    explicit FakeInternet(Journal& journal) : _journal(journal) {}
    void StartChecking() override { _journal.Add("Internet.StartChecking"); }
    // Constant and independent of StartChecking, so a caller sees a connection from its first
    // question on.
    bool InternetAvailable() const override { return true; }

private:
    Journal& _journal;
};

class FakeAuth final : public IPlatformAuthService {
public:
    explicit FakeAuth(Journal& journal) : _journal(journal) {}
    // Handlers are stored but not fired by this fake; the end of an attempt reaches the caller
    // through the callback given to Authenticate.
    platform::Subscription OnAuthenticated(std::function<void()> handler) override {
        return _onAuthenticated.Add(std::move(handler));
    }
    // Stays false even after Authenticate has answered, so the callback means that the attempt
    // ended, not that the player is signed in.
    bool IsAuthenticated() const override { return false; }
    void Authenticate(std::function<void()> callback) override {
        _journal.Add("Auth.Authenticate");
        answer.Give(std::move(callback));
    }
    // Shares the entry and the Answer of Authenticate, so the journal shows "Auth.Authenticate"
    // for both ways in.
    void ManuallyAuthenticate(std::function<void()> callback) override { Authenticate(std::move(callback)); }
    std::string GetUserId() const override { return {}; }
    std::string GetUserDisplayName() const override { return {}; }
    Answer answer;

private:
    Journal& _journal;
    platform::CallbackList<> _onAuthenticated;
};

class FakeSave final : public ISaveLoadCoordinator {
public:
    explicit FakeSave(Journal& journal) : _journal(journal) {}
    void Synchronize(std::function<void()> onSynchronized) override {
        // Recorded before answering: an immediate callback can run further start-up steps inside
        // this call, and their entries have to follow this one.
        _journal.Add("Save.Synchronize");
        answer.Give(std::move(onSynchronized));
    }
    Answer answer;

private:
    Journal& _journal;
};

class FakeConsent final : public IUserConsentManager {
public:
    explicit FakeConsent(Journal& journal) : _journal(journal) {}
    // The kind of flow is part of the entry: false gives "Consent.StartFlow(gdpr)", true gives
    // "Consent.StartFlow(gpp)".
    void StartFlow(std::function<void()> onFlowFinished, bool isGpp) override {
        _journal.Add(std::string("Consent.StartFlow(") + (isGpp ? "gpp" : "gdpr") + ")");
        answer.Give(std::move(onFlowFinished));
    }
    bool GdprConsent() const override { return gdprConsent; }
    bool NeedShowCmpButton() override { return false; }
    // Reports false within the call and does not test onDone, so the caller must pass a callable
    // function.
    void OpenPrivacyOptions(std::function<void(bool)> onDone) override { onDone(false); }
    void OpenGdprWindowFromSettings() override {}
    Answer answer;
    // StartFlow leaves this alone, so a test that wants consent given sets it itself.
    bool gdprConsent = false;

private:
    Journal& _journal;
};

class FakeAdMediation final : public IAdMediationConsent {
public:
    explicit FakeAdMediation(Journal& journal) : _journal(journal) {}
    void SetHasUserConsent(bool hasConsent) override {
        _journal.Add(std::string("AdMediation.SetHasUserConsent(") + (hasConsent ? "true" : "false") + ")");
    }
    void SetDoNotSell(bool doNotSell) override {
        _journal.Add(std::string("AdMediation.SetDoNotSell(") + (doNotSell ? "true" : "false") + ")");
    }

private:
    Journal& _journal;
};

// With Never, Load leaves RemoteConfigFetchState untouched, which plays a fetch that gives no
// answer.
enum class Fetch { Never, CompletesAtOnce, FailsAtOnce };

class FakeSdkLoaderFactory final : public ISDKLoaderFactory {
public:
    explicit FakeSdkLoaderFactory(Journal& journal) : _journal(journal) {}
    // Creating a loader leaves no entry; only its Load does. The loader refers back to this
    // factory, which therefore has to outlive it.
    std::unique_ptr<ISDKLoader> Create(IStaticDataService&) override {
        return std::make_unique<Loader>(*this);
    }
    // Read when Load runs, not in Create, so a test can still change it after the loader exists.
    Fetch fetch = Fetch::CompletesAtOnce;
    // The negative start value marks that Load has not run yet.
    double loadRealTime = -1.0; // real time since start-up when Load ran

private:
    struct Loader final : ISDKLoader {
        explicit Loader(FakeSdkLoaderFactory& factory) : owner(factory) {}
        void Load() override {
            owner._journal.Add("SDKLoader.Load");
            // Taken before the fetch is settled, so it does not include time spent in anything
            // that the completion sets off.
            owner.loadRealTime = platform::Time::RealTimeSinceStartup();
            if (owner.fetch == Fetch::CompletesAtOnce) {
                RemoteConfigFetchState::CompleteFetch();
            } else if (owner.fetch == Fetch::FailsAtOnce) {
                RemoteConfigFetchState::FailFetch();
            }
        }
        FakeSdkLoaderFactory& owner;
    };
    Journal& _journal;
};

// Hiding takes two stages: HideOverlay only stores the callback, and after a ShowOverlay
// IsOverlayHidden stays false until the test calls FinishHide.
class FakeOverlay final : public ILoadingOverlayService {
public:
    explicit FakeOverlay(Journal& journal) : _journal(journal) {}
    void ShowOverlay() override {
        _journal.Add("Overlay.Show");
        _isHidden = false;
    }
    void HideOverlay(std::function<void()> onHide) override {
        _journal.Add("Overlay.Hide");
        // A second HideOverlay before FinishHide replaces this callback, so only the later one
        // runs.
        _onHide = std::move(onHide);
    }
    bool IsOverlayHidden() const override { return _isHidden; }
    // The hide animation ends: the overlay counts as hidden, then the callback runs.
    void FinishHide() {
        _isHidden = true;
        // The slot is emptied first, so a HideOverlay made from within the callback keeps its new
        // callback, and a repeated FinishHide runs nothing.
        if (auto onHide = std::exchange(_onHide, nullptr)) {
            onHide();
        }
    }

private:
    Journal& _journal;
    // True until the first ShowOverlay, so code that asks before then is told that nothing covers
    // the screen.
    bool _isHidden = true;
    std::function<void()> _onHide;
};

class FakeDailyMissionsNotification final : public IDailyMissionsNotificationService {
public:
    explicit FakeDailyMissionsNotification(Journal& journal) : _journal(journal) {}
    void Init() override { _journal.Add("DailyMissionsNotification.Init"); }
    // Runs the action within the call, so whatever it records comes directly after this entry.
    void OnGameReady(std::function<void()> startupAction) override {
        _journal.Add("DailyMissionsNotification.OnGameReady");
        startupAction();
    }

private:
    Journal& _journal;
};

class FakePromptFlow final : public IPromptFlowService {
public:
    explicit FakePromptFlow(Journal& journal) : _journal(journal) {}
    // Declines every start, and IsRunning agrees, so callers go on as if no prompt were shown.
    bool TryStart() override {
        _journal.Add("PromptFlow.TryStart");
        return false;
    }
    bool IsRunning() const override { return false; }

private:
    Journal& _journal;
};

class FakeDebugOptions final : public IDebugOptionsGameService {};

class FakeGameManager final : public platform::Component, public IGameManager {
public:
    explicit FakeGameManager(Journal& journal) : _journal(journal) {}
    void Init() override { _journal.Add("GameManager.Init"); }
    void LoadNextNormalLevel() override { _journal.Add("GameManager.LoadNextNormalLevel"); }

private:
    Journal& _journal;
};

class FakeRainbowPathManager final : public platform::Component, public IRainbowPathManager {
public:
    explicit FakeRainbowPathManager(Journal& journal) : _journal(journal) {}
    // ShowRoot entries can appear only after "RainbowPath.Init", because the hub is subscribed to
    // here. The handler captures this, so the subscription is kept in the same object.
    void Init() override {
        _journal.Add("RainbowPath.Init");
        _subscription = Data::Hub::ShowRainbowPathRoot.Subscribe([this](bool show) {
            _journal.Add(std::string("RainbowPath.ShowRoot(") + (show ? "true" : "false") + ")");
        });
    }

private:
    Journal& _journal;
    platform::Subscription _subscription;
};

// What the fakes record, in order, for a start-up in which every step succeeds at once.
inline const std::vector<std::string> kApplicationStartupJournal{"StaticData.Load",
                                                                 "Internet.StartChecking",
                                                                 "Auth.Authenticate",
                                                                 "Save.Synchronize",
                                                                 "Analytics.Init",
                                                                 "Ads.Init",
                                                                 "Notifications.Init",
                                                                 "Consent.StartFlow(gdpr)",
                                                                 "AdMediation.SetHasUserConsent(false)",
                                                                 "AdMediation.SetDoNotSell(false)",
                                                                 "SDKLoader.Load"};

} // namespace stopgo::frame::testing
