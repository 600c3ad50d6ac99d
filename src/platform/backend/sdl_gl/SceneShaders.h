#pragma once

#include <string>

namespace stopgo::platform {

// GLSL 330 core sources of the scene, written to the GLES 3 subset (explicit locations, precision
// qualifiers). Every fragment shader shares the fog block: linear distance fog toward the fog colour,
// or toward the sky gradient behind the pixel when the camera clears with one, so distant things
// melt into the sky. Blended shaders output premultiplied colour (additive ones with alpha 0), so
// one blend function serves transparent and additive draws alike.
namespace SceneShaders {
// Instanced meshes: hemispheric ambient, one wrapped directional light, a soft highlight and rim.
std::string MeshVertex();
std::string MeshFragment();
// Blob shadows: soft dark discs on the ground.
std::string ShadowVertex();
std::string ShadowFragment();
// Particles, ribbons and glyphs: world-space vertices with a colour.
std::string DynamicVertex();
std::string DynamicFragment();
} // namespace SceneShaders

} // namespace stopgo::platform
