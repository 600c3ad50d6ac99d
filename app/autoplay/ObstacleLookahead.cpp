#include "app/autoplay/ObstacleLookahead.h"

#include "gameplay/obstacles/ObstacleRef.h"
#include "gameplay/player/PlayerController.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/SplineComputer.h"

namespace stopgo::app {

bool ObstacleLookahead::Probe(const gameplay::PlayerController& player, float range,
                              std::vector<char>& blocked) {
    blocked.clear();
    const platform::SplineComputer* road = player.Road();
    if (!road) {
        return false;
    }
    const platform::Spline& spline = road->GetSpline();
    const float here = player.AbsolutePosition();
    const int samples = static_cast<int>(range / kSampleSpacing) + 1;
    bool any = false;
    for (int i = 0; i < samples; ++i) {
        const platform::SplineSample sample =
            spline.EvaluateAtDistance(here + static_cast<float>(i) * kSampleSpacing);
        const glm::vec3 centre = sample.position + sample.up * kProbeHeight;
        platform::Physics::OverlapSphere(centre, kProbeRadius, platform::Physics::kAllLayers, _hits,
                                         platform::QueryTriggerInteraction::Collide);
        char hit = 0;
        for (platform::Collider* collider : _hits) {
            const auto* ref = collider->GetGameObject().GetComponent<gameplay::ObstacleRef>();
            if (ref && ref->Obstacle()) {
                hit = 1;
                break;
            }
        }
        blocked.push_back(hit);
        any = any || hit;
    }
    return any;
}

float ObstacleLookahead::NearestObstacle(const gameplay::PlayerController& player, float range) {
    Probe(player, range, _scratch);
    for (std::size_t i = 0; i < _scratch.size(); ++i) {
        if (_scratch[i]) {
            return static_cast<float>(i) * kSampleSpacing;
        }
    }
    return -1.f;
}

} // namespace stopgo::app
