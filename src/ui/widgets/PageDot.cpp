/*
 * Runs a pooled dot through its life: Commission shows it, AttachTo places it, SetDotAlpha fades
 * it, and Decommission hides it and hands it back to the pool.
 */
#include "ui/widgets/PageDot.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "toolkit/pooling/PoolingExt.h"

#include <glm/gtc/quaternion.hpp>

namespace stopgo::ui {

using namespace platform;

PageDot::PageDot(Image& image) : _image(image) {}

void PageDot::AttachTo(Transform& parent) {
    // A reused dot may still carry the pose of its last parent, so position, rotation and scale
    // are all reset.
    Transform& t = GetTransform();
    t.SetParent(&parent, false);
    t.SetLocalPosition(glm::vec3(0.f));
    t.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    t.SetLocalScale(glm::vec3(1.f));
}

void PageDot::SetDotAlpha(float alpha) {
    if (auto* image = _image.Get()) {
        glm::vec4 color = image->Color();
        color.w = alpha;
        image->SetColor(color);
    }
}

float PageDot::DotAlpha() const {
    const auto* image = _image.Get();
    return image ? image->Color().w : 0.f;
}

void PageDot::Commission() {
    GetGameObject().SetActive(true);
}

void PageDot::Decommission() {
    // A dot that is not commissioned is not returned to the pool.
    if (!IsCommissioned()) {
        return;
    }
    GetGameObject().SetActive(false);
    toolkit::PoolingExt::ReturnToPool(*this);
}

} // namespace stopgo::ui
