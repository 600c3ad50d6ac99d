/*
 * Simulates a pool of short-lived sprites on the CPU and turns them into quads. Emit appends
 * particles with randomised start values, Update ages and moves them and drops the expired, and
 * Populate derives size and colour from age over lifetime. Positions stay in the emitter's own
 * space until Populate maps them to the screen, so live particles follow an emitter that moves.
 */
#include "platform/ui/UiParticleBurst.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stopgo::platform {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
}

UiParticleBurst::UiParticleBurst() {
    SetRaycastTarget(false);
    _particles.reserve(static_cast<std::size_t>(_settings.maxParticles));
}

void UiParticleBurst::SetSettings(UiParticleSettings settings) {
    _settings = std::move(settings);
    _settings.maxParticles = std::max(0, _settings.maxParticles);
    // reserve never shrinks and live particles are kept; after lowering the limit, Emit adds
    // nothing until enough have expired.
    _particles.reserve(static_cast<std::size_t>(_settings.maxParticles));
    SetDirty();
}

void UiParticleBurst::Emit(int count, glm::vec2 localPosition) {
    // Negative when the limit was lowered below the live count; the loop then does not run.
    const int room = _settings.maxParticles - static_cast<int>(_particles.size());
    for (int i = 0; i < std::min(count, room); ++i) {
        // Spread is centred on direction: 90 with a spread of 60 gives angles from 60 to 120
        // degrees.
        const float angle = (_settings.direction + Random::Cosmetic().Range(-0.5f, 0.5f) * _settings.spread) * kDegToRad;
        const float speed = _settings.speed.Pick();
        Particle p{};
        p.position = localPosition;
        p.velocity = speed * glm::vec2(std::cos(angle), std::sin(angle));
        // The floor keeps the division by lifetime in Populate away from zero.
        p.lifetime = std::max(0.01f, _settings.lifetime.Pick());
        p.size = _settings.startSize.Pick();
        p.rotation = Random::Cosmetic().Range(0.f, 360.f);
        p.spin = _settings.spin.Pick();
        _particles.push_back(p);
    }
    SetDirty();
}

void UiParticleBurst::Clear() {
    _particles.clear();
    SetDirty();
}

void UiParticleBurst::Update() {
    if (_particles.empty()) {
        return;
    }
    const float dt = _settings.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Clamped so that a long frame stops a particle instead of reversing it: drag 2 over 0.6 s
    // would give -0.2.
    const float keep = std::max(0.f, 1.f - _settings.drag * dt);
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity = (p.velocity + _settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    SetDirty();
}

void UiParticleBurst::Populate(UiDrawList& list, const UiGraphicContext& ctx) const {
    const Sprite* sprite = SpriteAtlas::Find(_settings.sprite);
    const Sprite& picture = sprite ? *sprite : SpriteAtlas::White();
    // Without the sprite, all corners sample the centre of the white picture, giving a plain
    // coloured square.
    const glm::vec2 uvMin = sprite ? picture.uvMin : (picture.uvMin + picture.uvMax) * 0.5f;
    const glm::vec2 uvMax = sprite ? picture.uvMax : uvMin;
    list.SetState(UiTexture{UiTextureKind::Sprites, 0}, ctx.clip);
    for (const auto& p : _particles) {
        const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        glm::vec4 color = (_settings.startColor + (_settings.endColor - _settings.startColor) * t) * Color() *
                          TransitionColor();
        color.w *= ctx.groupAlpha;
        // Size 20 with an end factor of 0 has a half extent of 5 at mid-life.
        const float half = 0.5f * p.size * (1.f + (_settings.endSizeFactor - 1.f) * t);
        if (color.w <= 0.f || half <= 0.f) {
            continue;
        }
        const float c = std::cos(p.rotation * kDegToRad) * half;
        const float s = std::sin(p.rotation * kDegToRad) * half;
        const glm::vec2 ax(c, s);
        const glm::vec2 ay(-s, c);
        list.AddQuad({ctx.ToScreen(p.position - ax - ay), ctx.ToScreen(p.position - ax + ay),
                      ctx.ToScreen(p.position + ax + ay), ctx.ToScreen(p.position + ax - ay)},
                     uvMin, uvMax, color);
    }
}

} // namespace stopgo::platform
