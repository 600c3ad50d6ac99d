#pragma once

#include "platform/ui/UiBehaviour.h"

namespace stopgo::platform {

class GameObject;

// Fades and gates a whole subtree: alpha multiplies every graphic below, interactable false makes
// the selectables below ignore touches, blocksRaycasts false lets touches pass through. Groups
// multiply down the hierarchy unless one ignores its parents'.
class CanvasGroup final : public UiBehaviour {
public:
    struct Effective {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha); // clamped to [0, 1]
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

    // Folds this group into what the groups above allow (or starts afresh when it ignores them).
    void Apply(Effective& inherited) const;
    // What the enabled groups on object and its ancestors allow together.
    static Effective For(const GameObject& object);

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace stopgo::platform
