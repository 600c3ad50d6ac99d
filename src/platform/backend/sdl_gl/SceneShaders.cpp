/*
 * Builds the GLSL source text for three vertex and fragment shader pairs: lit meshes, blob shadows
 * and dynamic geometry. Each function returns a fresh string that starts with the version line,
 * and the fragment shaders insert the shared fog block between the precision statement and their
 * own code. Data flows from the attributes through the vertex stage, which passes on the world
 * position, to the fragment stage, which measures fog from it. Attribute locations and uniform
 * names are the contract with the drawing code, so a change here needs the same change there.
 */
#include "platform/backend/sdl_gl/SceneShaders.h"

namespace stopgo::platform {

namespace {

// GLSL accepts nothing but blanks and comments before the version directive, so this has to come
// first in each source, and the newline ends the directive.
constexpr const char* kHeader = "#version 330 core\n";

// Fog grows linearly between start and end: with start 10 and end 30, a point 20 away gets 0.5.
// The 1e-4 floor avoids a division by zero when both are equal, and a z of 0 switches fog off.
// FogColor counts pixels from the window's bottom, as gl_FragCoord does, so uViewport needs the
// same origin.
constexpr const char* kFog = R"(
uniform vec3 uFog; // start, end, 1 when on
uniform vec3 uFogColor;
uniform int uFogToSky;
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
uniform vec4 uViewport; // window pixels: x, y, width, height
uniform vec3 uCameraPosition;

float FogAmount(vec3 world) {
    float d = distance(world, uCameraPosition);
    return uFog.z * clamp((d - uFog.x) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
}

vec3 FogColor() {
    if (uFogToSky == 0) {
        return uFogColor;
    }
    // The same curve as the sky pass, so a fully fogged pixel is the sky behind it.
    float t = clamp((gl_FragCoord.y - uViewport.y) / uViewport.w, 0.0, 1.0);
    return mix(uSkyBottom, uSkyTop, t * t * (3.0 - 2.0 * t));
}
)";

} // namespace

// The four aModel attributes are the columns of the model matrix. A scale of 2 along x gives a
// squared scale of 4, so a normal's x is divided by 4 and multiplied by 2, ending at half, as an
// inverse transpose would give. The 1e-8 floor covers an axis scaled to zero. The normal's length
// is not restored here; the fragment shader normalises it.
std::string SceneShaders::MeshVertex() {
    return std::string(kHeader) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aEmission;
layout(location = 10) in vec4 aSurface;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform; // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
out vec2 vSurface;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // For a rotation times a scale the inverse transpose is the matrix divided by the squared scale.
    mat3 m = mat3(model);
    vec3 squaredScale = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(squaredScale, vec3(1e-8)));
    vWorld = world.xyz;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor * aTint;
    vEmission = aEmission.rgb;
    vSurface = aSurface.xy;
    gl_Position = uViewProjection * world;
}
)";
}

// The diffuse term is about 0.26 where the surface is edge-on to the light and reaches 0 at a
// facing of -0.35. uLightDirection is used as given, so it must have unit length. Gloss both
// sharpens the highlight and scales it, so gloss 0 shows none. Emission is added after lighting,
// so unlit surfaces get it too. Additive output fades to black in fog, because adding the fog
// colour would brighten the pixels behind it.
std::string SceneShaders::MeshFragment() {
    return std::string(kHeader) + "precision highp float;\n" + kFog + R"(
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uUnlit;
uniform int uBlend; // 0 opaque, 1 transparent, 2 additive
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
in vec2 vSurface;
layout(location = 0) out vec4 outColor;
void main() {
    vec4 base = vColor;
    if (uTextured != 0) {
        // UVs start at the image's bottom row, textures at its top row.
        base *= texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    }
    vec3 color = base.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        vec3 toLight = -uLightDirection;
        vec3 toEye = normalize(uCameraPosition - vWorld);
        float facing = dot(n, toLight);
        // Wrapped diffuse keeps the shaded side soft rather than black.
        float diffuse = clamp((facing + 0.35) / 1.35, 0.0, 1.0);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        float gloss = vSurface.x;
        float highlight = pow(max(dot(n, normalize(toLight + toEye)), 0.0), mix(6.0, 80.0, gloss));
        float edge = 1.0 - max(dot(n, toEye), 0.0);
        float rim = edge * edge * edge * vSurface.y;
        color = base.rgb * (ambient + uLightColor * diffuse) +
                uLightColor * highlight * gloss * 0.5 * step(0.0, facing) + uAmbientSky * rim;
    }
    color += vEmission;
    float fog = FogAmount(vWorld);
    if (uBlend == 2) {
        outColor = vec4(color * base.a * (1.0 - fog), 0.0);
    } else if (uBlend == 1) {
        outColor = vec4(mix(color, FogColor(), fog) * base.a, base.a);
    } else {
        outColor = vec4(mix(color, FogColor(), fog), 1.0);
    }
}
)";
}

// Uses the same locations for the model columns and tint as the mesh shader, and reads only the
// tint's alpha, as darkness. UVs are remapped from 0..1 to -1..1, so their length is the distance
// from the disc's centre.
std::string SceneShaders::ShadowVertex() {
    return std::string(kHeader) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out float vDarkness;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = aUv * 2.0 - 1.0;
    vDarkness = aTint.a;
    gl_Position = uViewProjection * world;
}
)";
}

// Darkness is full up to radius 0.15, half at 0.575 and zero from 1.0 on, so the quad's corners
// stay clear. Fog thins the shadow instead of tinting it.
std::string SceneShaders::ShadowFragment() {
    return std::string(kHeader) + "precision highp float;\n" + kFog + R"(
in vec3 vWorld;
in vec2 vUv;
in float vDarkness;
layout(location = 0) out vec4 outColor;
void main() {
    float r = length(vUv);
    float a = vDarkness * (1.0 - smoothstep(0.15, 1.0, r)) * (1.0 - FogAmount(vWorld));
    // A cool tint reads as shade on bright ground, where plain black looks like a hole.
    outColor = vec4(vec3(0.05, 0.07, 0.16) * a, a);
}
)";
}

// Positions are already in world space, so there is no model matrix and the fog distance comes
// straight from the vertex.
std::string SceneShaders::DynamicVertex() {
    return std::string(kHeader) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
}

// Soft discs and glyphs take precedence over uTextured, which matters only for plain shading. A
// glyph's coverage is the texture's red channel and changes alpha alone. Unlike the mesh shader, v
// is not flipped here.
std::string SceneShaders::DynamicFragment() {
    return std::string(kHeader) + "precision highp float;\n" + kFog + R"(
uniform sampler2D uTexture;
uniform int uShading; // 0 plain, 1 soft disc, 2 glyph
uniform int uTextured;
uniform int uAdditive;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 outColor;
void main() {
    vec4 c = vColor;
    if (uShading == 1) {
        float r = length(vUv * 2.0 - 1.0);
        c.a *= 1.0 - smoothstep(0.35, 1.0, r);
    } else if (uShading == 2) {
        c.a *= texture(uTexture, vUv).r;
    } else if (uTextured != 0) {
        c *= texture(uTexture, vUv);
    }
    float fog = FogAmount(vWorld);
    if (uAdditive != 0) {
        outColor = vec4(c.rgb * c.a * (1.0 - fog), 0.0);
    } else {
        outColor = vec4(mix(c.rgb, FogColor(), fog) * c.a, c.a);
    }
}
)";
}

} // namespace stopgo::platform
