/*
 * Shows an attraction as boxed, unpacking or standing free, by comparing its unlock level with the
 * player's. OnEnable settles attractions already passed, while the UpdateBoxes signal from
 * WorldMapManager hides later ones and starts Unpack for the one just reached. Unpack runs a tween
 * sequence that waits, triggers the box animation and particles, grows the attraction and finally
 * hides the box. Disabling the component kills that sequence.
 */
#include "gameplay/worldmap/WorldMapAttraction.h"

#include "frame/state/GameValues.h"
#include "gameplay/worldmap/WorldMapManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/tween/EaseType.h"
#include "platform/tween/Tweens.h"

namespace stopgo::gameplay {

using namespace platform;
using frame::Data::GameValues;

namespace {

void SetActive(const Ref<Transform>& t, bool active) {
    if (auto* transform = t.Get()) {
        transform->GetGameObject().SetActive(active);
    }
}

} // namespace

WorldMapAttraction::WorldMapAttraction(Transform& attractionReference, Transform& box, int unlockLevel)
    : _attractionReference(attractionReference), _box(box), _unlockLevel(unlockLevel) {}

void WorldMapAttraction::Awake() {
    if (auto* attraction = _attractionReference.Get()) {
        // Read before Unpack shrinks the attraction; both OnEnable and the growth tween return to
        // this scale.
        _attractionOriginalScale = attraction->LocalScale();
    }
    _updateBoxes = WorldMapManager::UpdateBoxes().Subscribe([this](int level) { OnUpdateBoxes(level); });
}

void WorldMapAttraction::OnEnable() {
    // Strictly below: an attraction whose unlock level equals the current level is left alone
    // here, since the signal will unpack it.
    if (_unlockLevel < GameValues::CurrentLevel()) {
        SetActive(_box, false);
        SetActive(_attractionReference, true);
        if (auto* attraction = _attractionReference.Get()) {
            attraction->SetLocalScale(_attractionOriginalScale);
        }
    }
}

void WorldMapAttraction::OnDisable() {
    _animationSequence.Kill();
    // Dropping the handle as well leaves IsUnpacking with no old sequence to ask.
    _animationSequence = {};
}

void WorldMapAttraction::OnDestroy() {
    _updateBoxes.Dispose();
}

void WorldMapAttraction::OnUpdateBoxes(int level) {
    // With level 5, an unlock level of 3 returns here, 8 hides the attraction, and 5 goes on to
    // Unpack.
    if (_unlockLevel < level) {
        return;
    }
    if (_unlockLevel > level) {
        SetActive(_attractionReference, false);
        return;
    }
    Unpack();
}

void WorldMapAttraction::Unpack() {
    auto* attraction = _attractionReference.Get();
    if (!attraction) {
        return;
    }
    // A repeated signal restarts the animation; without the kill two sequences would drive the
    // same scale.
    _animationSequence.Kill();
    attraction->GetGameObject().SetActive(true);
    // Shrunk at once, before the delay, so the attraction does not show at full size while the box
    // is still closed.
    attraction->SetLocalScale(glm::vec3(kStartScale));
    const WorldMapManager* map = WorldMapManager::Instance();
    const float delay = map ? map->AttractionAnimationStartDelay() : 0.f;
    // The callbacks hold a Ref instead of this and check it, because they run later, when the
    // component may be gone.
    const Ref<WorldMapAttraction> self(this);
    _animationSequence = Tweens::CreateSequence();
    _animationSequence.AppendInterval(delay);
    _animationSequence.AppendCallback([self] {
        auto* me = self.Get();
        if (!me) {
            return;
        }
        if (auto* box = me->_box.Get()) {
            if (auto* animator = box->GetGameObject().GetComponentInChildren<Animator>()) {
                animator->SetTrigger("Unpack");
            }
        }
        const WorldMapManager* manager = WorldMapManager::Instance();
        auto* target = me->_attractionReference.Get();
        // Particles are optional: an empty prefab name, a missing map or a failed instantiate
        // skips them and the growth still follows.
        if (manager && target && !manager->AttractionParticlesPrefab().empty()) {
            if (GameObject* fx = Templates::Instantiate(manager->AttractionParticlesPrefab(), target)) {
                fx->GetTransform().SetPosition(target->Position());
                if (auto* particles = fx->GetComponentInChildren<ParticleSystem>()) {
                    particles->Play();
                }
            }
        }
    });
    _animationSequence.Append(Tweens::Scale(_attractionReference, _attractionOriginalScale, kGrowSeconds)
                                  .SetEase(EaseType::OutBounce));
    // The box goes only after the growth has ended, so it stays visible while the attraction comes
    // out.
    _animationSequence.AppendCallback([self] {
        if (auto* me = self.Get()) {
            SetActive(me->_box, false);
        }
    });
    // Ties the sequence to this object.
    _animationSequence.SetTarget(GetGameObject());
}

} // namespace stopgo::gameplay
