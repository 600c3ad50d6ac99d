#pragma once

#include "frame/services/IUserConsentManager.h"

namespace stopgo::frame {

// A consent flow with nothing to ask: finishes at once; the GDPR window was never accepted.
class StandInUserConsentManager final : public IUserConsentManager {
public:
    void StartFlow(std::function<void()> onFlowFinished, bool isGpp) override {
        _isGpp = isGpp;
        if (onFlowFinished) {
            onFlowFinished();
        }
    }
    bool GdprConsent() const override { return false; }
    bool NeedShowCmpButton() override { return false; }
    void OpenPrivacyOptions(std::function<void(bool)> onDone) override {
        if (onDone) {
            onDone(false);
        }
    }
    void OpenGdprWindowFromSettings() override {}
    bool IsGpp() const { return _isGpp; }

private:
    bool _isGpp = false;
};

} // namespace stopgo::frame
