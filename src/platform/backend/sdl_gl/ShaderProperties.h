#pragma once

#include "platform/render/PropertyId.h"

namespace stopgo::platform {

// The material and property-block values the scene shaders read, besides the base colour
// (PropertyId::Color) and the emission (PropertyId::EmissionColor). Other properties are kept by
// materials but not drawn.
namespace ShaderProperties {
// 0..1: from matte to a small bright highlight.
constexpr PropertyId Glossiness{"_Glossiness"};
constexpr float kDefaultGlossiness = 0.2f;
// 0..1: a soft sky-coloured light on edges facing away from the camera, the casual-game outline.
constexpr PropertyId Rim{"_Rim"};
constexpr float kDefaultRim = 0.15f;
} // namespace ShaderProperties

} // namespace stopgo::platform
