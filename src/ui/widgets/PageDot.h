#pragma once

#include "platform/scene/Object.h"
#include "toolkit/pooling/GenericPoolElement.h"

namespace stopgo::platform {
class Image;
class Transform;
} // namespace stopgo::platform

namespace stopgo::ui {

// One dot of a page indicator, taken from the pool and given back when the page count changes.
class PageDot final : public toolkit::GenericPoolElement {
public:
    explicit PageDot(platform::Image& image);

    // Under parent with zero position, no rotation and unit scale.
    void AttachTo(platform::Transform& parent);
    // The dot's colour is kept; only its alpha changes.
    void SetDotAlpha(float alpha);
    float DotAlpha() const;

    void Commission() override;
    void Decommission() override;

private:
    platform::Ref<platform::Image> _image;
};

} // namespace stopgo::ui
