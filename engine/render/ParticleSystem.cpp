#include "engine/render/ParticleSystem.h"

#include "engine/core/ContentError.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBlitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmo {

namespace {
constexpr int MAX_PARTICLES_LIMIT = 100000;
constexpr int MAX_WRAPS_PER_STEP = 64;

Vec2 Rotate(Vec2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

void ParticleSystem::CheckFields(const std::string& where) const {
    if (maxParticles < 0 || maxParticles > MAX_PARTICLES_LIMIT)
        throw ContentError(where + ": field 'maxParticles' must be 0.." +
                           std::to_string(MAX_PARTICLES_LIMIT));
    if (!(duration > 0)) throw ContentError(where + ": field 'duration' must be above 0");
    if (rateOverTime < 0) throw ContentError(where + ": field 'rateOverTime' must not be negative");
    if (startLifetime.x < 0 || startLifetime.y < 0)
        throw ContentError(where + ": field 'startLifetime' must not be negative");
    for (auto& b : bursts)
        if (b.count < 0 || b.cycles < 1 || b.interval < 0 || b.time < 0)
            throw ContentError(where + ": field 'bursts': a burst needs count >= 0, cycles >= 1, time and "
                                       "interval >= 0");
}

void ParticleSystem::Seed() {
    if (seeded_) return;
    seeded_ = true;
    rng_ = randomSeed != 0 ? static_cast<uint64_t>(randomSeed) : Random::NextU64();
}

float ParticleSystem::Random01() {
    // splitmix64: small, portable, and independent of the game's own random sequence once seeded.
    uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float ParticleSystem::RandomIn(Vec2 range) {
    return range.x + (range.y - range.x) * Random01();
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) {
        p->Seed();
        if (p->playing_ && p->emitting_) continue;
        p->playing_ = true;
        p->emitting_ = true;
        p->time_ = 0;
        p->rateCarry_ = 0;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* p : Targets(withChildren)) {
        p->emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) p->particles_.clear();
        if (p->particles_.empty()) p->playing_ = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) {
        p->particles_.clear();
        if (!p->emitting_) p->playing_ = false;
    }
}

void ParticleSystem::Emit(int count) {
    Seed();
    const Transform* t = gameObject() ? &transform() : nullptr;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vec2 local{shape.position.x, shape.position.y};
        switch (shape.type) {
        case ParticleShapeType::Point:
            break;
        case ParticleShapeType::Circle: {
            const float r = shape.radius * std::sqrt(Random01());
            local += Rotate({r, 0}, Random01() * 360.0f);
            break;
        }
        case ParticleShapeType::Box:
            local += Vec2{(Random01() - 0.5f) * shape.size.x, (Random01() - 0.5f) * shape.size.y};
            break;
        }
        const float angle = shape.angle + (Random01() - 0.5f) * shape.spread;
        Vec2 velocity = Rotate({1, 0}, angle) * RandomIn(startSpeed);
        Particle p;
        p.lifetime = std::max(0.0001f, RandomIn(startLifetime));
        p.size = RandomIn(startSize);
        if (simulationSpace == ParticleSimulationSpace::World && t) {
            p.position = t->TransformPoint(local);
            const Vec3 scale = t->LossyScale();
            velocity = Rotate(velocity, t->Rotation());
            velocity = {scale.x < 0 ? -velocity.x : velocity.x, scale.y < 0 ? -velocity.y : velocity.y};
        } else {
            p.position = local;
        }
        p.velocity = velocity;
        particles_.push_back(p);
    }
}

void ParticleSystem::EmitBurstsIn(double from, double to) {
    for (const ParticleBurst& b : bursts)
        for (int c = 0; c < b.cycles; ++c) {
            const double at = b.time + static_cast<double>(c) * b.interval;
            if (at >= from && at < to) Emit(b.count);
        }
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0)) dt = 0;
    // Age and move the living first, so particles born this step start at their birth place.
    size_t w = 0;
    for (size_t r = 0; r < particles_.size(); ++r) {
        Particle p = particles_[r];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        particles_[w++] = p;
    }
    particles_.resize(w);

    if (emitting_) {
        double from = time_, to = time_ + dt;
        double emitting = dt; // the part of the step spent emitting, for the rate
        int wraps = 0;
        while (to >= duration) {
            EmitBurstsIn(from, duration);
            if (!looping) {
                emitting = std::max(0.0, static_cast<double>(duration) - time_);
                emitting_ = false;
                break;
            }
            to -= duration;
            from = 0;
            if (++wraps >= MAX_WRAPS_PER_STEP) to = 0;
        }
        if (emitting_) EmitBurstsIn(from, to);
        time_ = emitting_ ? to : duration;
        rateCarry_ += rateOverTime * emitting;
        const int n = static_cast<int>(std::floor(rateCarry_));
        rateCarry_ -= n;
        if (n > 0) Emit(n);
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

Vec2 ParticleSystem::WorldPosition(const Particle& p) const {
    if (simulationSpace == ParticleSimulationSpace::World || !gameObject()) return p.position;
    return transform().TransformPoint(p.position);
}

void ParticleSystem::Draw(const RenderView& view, FrameBuffer& frame) {
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const Color c = endColor ? Color::Lerp(startColor, *endColor, t) : startColor;
        Vec2 at = view.WorldToFrame(WorldPosition(p));
        const float px = p.size * view.pixelsPerUnit;
        if (view.pixelSnap) at = {std::round(at.x), std::round(at.y)};
        if (sprite && sprite->texture && sprite->rect.h > 0) {
            const float scale = px / static_cast<float>(sprite->rect.h);
            TexelToFrame m;
            m.dux = scale;
            m.dvy = scale;
            m.ox = at.x - static_cast<float>(sprite->rect.w) * 0.5f * scale;
            m.oy = at.y - static_cast<float>(sprite->rect.h) * 0.5f * scale;
            SpriteBlitter::Blit(frame, *sprite->texture, sprite->rect, m, c);
        } else {
            const float half = std::max(0.5f, px * 0.5f);
            SpriteBlitter::FillRect(frame, at.x - half, at.y - half, at.x + half, at.y + half, c);
        }
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (Renderer* r = Renderer::Get()) r->Add(this);
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    if (Renderer* r = Renderer::Get()) r->Remove(this);
    particles_.clear();
    playing_ = false;
    emitting_ = false;
}

} // namespace velmo
