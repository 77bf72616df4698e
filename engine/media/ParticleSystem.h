#pragma once
// A simple particle effect: sparks, dust, splashes. While playing it emits
// emissionRate particles a second (plus any Emit bursts) from a cone or a
// sphere around its object; each flies with its start velocity under
// gravity for its lifetime, its size and colour going from the start to the
// end values. Steps in OnFrame with game time. The front end draws each
// particle as a camera-facing square with the material (unlit, blended).
// The particle storage is made once per maxParticles, so running allocates
// nothing.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/Renderer.h"

namespace engine {

struct Particle {
    Vec3 position{0.0f};    // world space (local when simulateInWorldSpace is false)
    Vec3 velocity{0.0f};    // metres per second
    float age = 0.0f;       // seconds
    float lifetime = 1.0f;  // seconds
    float rotation = 0.0f;  // degrees about the view direction
};

enum class ParticleShape { Cone, Sphere };

class ParticleSystem : public Renderer {
public:
    bool playOnEnable = true;
    bool looping = true;
    float duration = 5.0f;        // seconds of emission per play (per loop when looping)
    float emissionRate = 10.0f;   // particles per second while emitting
    float startLifetime = 2.0f;   // seconds
    float lifetimeSpread = 0.0f;  // +- seconds of random extra lifetime
    float startSpeed = 2.0f;      // metres per second
    float speedSpread = 0.0f;     // +- metres per second
    float startSize = 0.3f;       // metres across
    float endSize = 0.3f;         // metres across at the end of a lifetime
    Vec4 startColour{1.0f};
    Vec4 endColour{1.0f, 1.0f, 1.0f, 0.0f};
    Vec3 gravity{0.0f};  // metres per second squared, world space
    ParticleShape shape = ParticleShape::Cone;
    float coneAngle = 25.0f;   // degrees off the object's forward
    float shapeRadius = 0.1f;  // metres: start disc of the cone, or the sphere
    int maxParticles = 200;
    bool simulateInWorldSpace = true;  // false: particles move with the object

    ParticleSystem();
    ~ParticleSystem() override;

    void Play();
    // Stops emitting; the living particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // Emits `count` particles now (a burst), playing or not.
    void Emit(int count);
    bool isPlaying() const { return playing; }
    bool isEmitting() const;
    bool IsAlive() const { return playing || !alive.empty(); }
    int particleCount() const { return static_cast<int>(alive.size()); }
    std::span<const Particle> particles() const { return alive; }
    float SizeOf(const Particle& p) const;
    Vec4 ColourOf(const Particle& p) const;
    // The particle's world position, whichever space it lives in.
    Vec3 WorldPositionOf(const Particle& p) const;

    static const std::vector<ParticleSystem*>& Enabled();

private:
    std::vector<Particle> alive;
    bool playing = false;
    float playTime = 0.0f;  // seconds since Play (within this loop)
    float emitDebt = 0.0f;  // fractional particles owed to the emission rate
    uint64_t rng;

    float NextFloat();  // [0, 1)
    float Spread(float amount) { return (NextFloat() * 2.0f - 1.0f) * amount; }
    void Reserve();
    void EmitOne();
    // Lifecycle
    void OnEnable() override;
    void OnFrame(const FrameTime& t) override;
    void OnDisable() override;
};

}  // namespace engine
