#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {

class Text;
class Toggle;

// The consent form the consent-form SDK draws over the game: one switch per purpose and the
// buttons "Accept all", "Reject all" and "Save choices". It answers once, with a text of "0"/"1"
// per purpose, then its object is destroyed. The developer settings may answer it by themselves
// after some frames (ConsentFormSettings); a tap comes first.
class ConsentFormView final : public Component {
public:
    using AnswerFn = std::function<void(const std::string& purposes)>;

    static constexpr int kSortingOrder = 950;
    static constexpr const char* kObjectName = "ConsentForm";

    // The ten purposes of the consent framework, in purpose order.
    static const std::vector<std::string_view>& PurposeNames();

    // Builds the form on a new object kept across scene loads; privacyOptions titles it as the
    // change of an earlier answer. current: the switches' starting state (shorter texts count the
    // missing purposes as refused).
    static ConsentFormView& Open(bool privacyOptions, std::string_view current, AnswerFn onAnswer);

    // What the switches say now.
    std::string SwitchesText() const;
    // Answers with purposes (as a tap would) unless it already answered.
    void Answer(const std::string& purposes);

    void Update() override;

private:
    void Build(bool privacyOptions, std::string_view current);

    AnswerFn _onAnswer;
    SubscriptionBag _subscriptions;
    std::vector<Toggle*> _switches;
    bool _answered = false;
    int _frames = 0;
};

} // namespace stopgo::platform
