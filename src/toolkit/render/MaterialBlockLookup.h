#pragma once

#include "platform/render/PropertyId.h"

#include <glm/vec4.hpp>

#include <cstddef>
#include <span>

namespace stopgo::platform {
class Engine;
class Renderer;
} // namespace stopgo::platform

namespace stopgo::toolkit {

// Per-renderer colour and float overrides, kept per renderer and applied once per frame: every
// change of a frame lands in the renderer's kept block, and the frame's pass (Apply) hands each
// changed renderer its block once, however many changes it had. Renderers are keyed by their weak
// reference, so a renderer created later never inherits the overrides of a destroyed one.
// Class-level, survives scene loads; main thread only. Null renderers are ignored.
class MaterialBlockLookup {
public:
    // Runs Apply once per frame in the engine's UI phase, after the frame's game logic, tweens and UI
    // events and before drawing (replacing an earlier Init's hook). Called once at application load.
    static void Init(platform::Engine& engine);

    static void SetColor(platform::Renderer* renderer, platform::PropertyId id, glm::vec4 color);
    static void SetColor(std::span<platform::Renderer* const> renderers, platform::PropertyId id,
                         glm::vec4 color);
    static void SetFloat(platform::Renderer* renderer, platform::PropertyId id, float value);
    static void SetFloat(std::span<platform::Renderer* const> renderers, platform::PropertyId id,
                         float value);

    // Takes the overrides off each renderer at once (its material shows its own values again) and
    // drops its pending change. The kept block stays: a later Set brings back the earlier values
    // together with the new one.
    static void ResetBlock(std::span<platform::Renderer* const> renderers);

    // The per-frame pass: each renderer changed since the last pass gets its kept block; one destroyed
    // meanwhile has its block dropped. Does not allocate.
    static void Apply();

    // Renderers waiting for the next pass.
    static std::size_t PendingCount();
    // Renderers with a kept block (destroyed ones included until they are swept).
    static std::size_t KeptCount();
};

} // namespace stopgo::toolkit
