#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace stopgo::platform {
class Transform;
}

namespace stopgo::gameplay {

// Puts a model's bones back into their rest pose, so a still preview does not freeze mid-stride.
class BoneRestorator final : public platform::Component {
public:
    // Records the current local pose of every transform under pickFrom (itself excluded) as the rest pose.
    void CaptureRestPose(platform::Transform& pickFrom);
    void RestoreInitialState();
    std::size_t BoneCount() const { return _transforms.size(); }

private:
    std::vector<platform::Ref<platform::Transform>> _transforms;
    std::vector<glm::vec3> _localPos;
    std::vector<glm::quat> _localRot;
    std::vector<glm::vec3> _localScale;
};

} // namespace stopgo::gameplay
