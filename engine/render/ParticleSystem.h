#pragma once
#include "engine/core/Color.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Vec3.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velmo {

enum class ParticleSimulationSpace { Local, World };
template <> struct EnumInfo<ParticleSimulationSpace> {
    static constexpr std::pair<ParticleSimulationSpace, const char*> values[] = {
        {ParticleSimulationSpace::Local, "Local"}, {ParticleSimulationSpace::World, "World"}};
};

// What Stop does with the particles alive: 0 removes them, 1 lets them finish.
enum class ParticleStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
template <> struct EnumInfo<ParticleStopBehavior> {
    static constexpr std::pair<ParticleStopBehavior, const char*> values[] = {
        {ParticleStopBehavior::StopEmittingAndClear, "StopEmittingAndClear"},
        {ParticleStopBehavior::StopEmitting, "StopEmitting"}};
};

enum class ParticleShapeType { Point, Circle, Box };
template <> struct EnumInfo<ParticleShapeType> {
    static constexpr std::pair<ParticleShapeType, const char*> values[] = {
        {ParticleShapeType::Point, "Point"},
        {ParticleShapeType::Circle, "Circle"},
        {ParticleShapeType::Box, "Box"}};
};

struct ParticleBurst {
    float time = 0; // seconds into each cycle of the system
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
    template <class V> void Fields(V& v) {
        v("time", time);
        v("count", count);
        v("cycles", cycles);
        v("interval", interval);
    }
};

// Where particles are born, in the system's local space, and the direction they leave in (degrees from
// +x, counter-clockwise, spread evenly over `spread` degrees around it).
struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Point;
    float radius = 0.5f;
    Vec2 size{1, 1};
    Vec3 position{0, 0, 0};
    float angle = 90;
    float spread = 0;
    template <class V> void Fields(V& v) {
        v("type", type);
        v("radius", radius);
        v("size", size);
        v("position", position);
        v("angle", angle);
        v("spread", spread);
    }
};

// Emits particles by rate and bursts while playing; each lives `startLifetime` seconds, moves at
// `startSpeed` under `gravity` and fades from `startColor` to `endColor`. Drawn as `sprite` scaled to the
// particle size, or as squares of that size without one. Random numbers come from the system's own
// generator, seeded from `randomSeed` or (0) from the game's Random at the first play, so runs repeat.
class ParticleSystem : public Drawable {
public:
    struct Particle {
        Vec2 position; // in the simulation space
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
    };

    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;
    Vec2 startLifetime{1, 1}; // [min, max]
    Vec2 startSpeed{1, 1};
    Vec2 startSize{0.1f, 0.1f};
    Color startColor;
    std::optional<Color> endColor;
    Vec2 gravity{0, 0};
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    ParticleShape shape;
    std::shared_ptr<Sprite> sprite;
    int64_t randomSeed = 0;
    bool useUnscaledTime = false;

    template <class V> void Fields(V& v) {
        Drawable::Fields(v);
        v("playOnAwake", playOnAwake);
        v("looping", looping);
        v("duration", duration);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startColor", startColor);
        v("endColor", endColor);
        v("gravity", gravity);
        v("rateOverTime", rateOverTime);
        v("bursts", bursts);
        v("maxParticles", maxParticles);
        v("simulationSpace", simulationSpace);
        v("shape", shape);
        v("sprite", sprite);
        v("randomSeed", randomSeed);
        v("useUnscaledTime", useUnscaledTime);
        if constexpr (requires { v.Where(); }) CheckFields(v.Where());
    }

    // From the start of a cycle unless already playing. withChildren: the systems below it too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits now, playing or not (up to maxParticles).
    void Emit(int count);
    // Advances by dt seconds; the renderer calls it once per frame while the system is active.
    void Simulate(float dt);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // A particle's position in world space.
    Vec2 WorldPosition(const Particle& p) const;

    void Draw(const RenderView& view, FrameBuffer& frame) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckFields(const std::string& where) const;
    void Seed();
    float Random01();
    float RandomIn(Vec2 range);
    void EmitBurstsIn(double from, double to);
    std::vector<ParticleSystem*> Targets(bool withChildren);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool seeded_ = false;
    double time_ = 0;
    double rateCarry_ = 0;
    uint64_t rng_ = 0;
};

} // namespace velmo
