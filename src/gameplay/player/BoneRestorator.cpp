/*
 * Stores the local poses of a model's transforms and writes them back on request. The four vectors
 * run in parallel, with one index meaning one transform, so they must be cleared and filled
 * together. A new capture replaces the previous one, and a restore before any capture does
 * nothing.
 */
#include "gameplay/player/BoneRestorator.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace stopgo::gameplay {

void BoneRestorator::CaptureRestPose(platform::Transform& pickFrom) {
    _transforms.clear();
    _localPos.clear();
    _localRot.clear();
    _localScale.clear();
    std::vector<platform::Transform*> all;
    pickFrom.GetGameObject().GetComponentsInChildren(all, true);
    for (platform::Transform* t : all) {
        // The root's own pose is left out so that a restore does not undo where the model has been
        // placed.
        if (t == &pickFrom) {
            continue;
        }
        _transforms.emplace_back(t);
        _localPos.push_back(t->LocalPosition());
        _localRot.push_back(t->LocalRotation());
        _localScale.push_back(t->LocalScale());
    }
}

void BoneRestorator::RestoreInitialState() {
    for (std::size_t i = 0; i < _transforms.size(); ++i) {
        // A transform that is gone is skipped; its entries stay, so the other indices still match.
        if (platform::Transform* t = _transforms[i].Get()) {
            t->SetLocalPosition(_localPos[i]);
            t->SetLocalRotation(_localRot[i]);
            t->SetLocalScale(_localScale[i]);
        }
    }
}

} // namespace stopgo::gameplay
