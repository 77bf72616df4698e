/*
 * Simulates particles on the CPU. Play resets the clocks, then each frame ages and moves the
 * living particles before emitting new ones, so a newcomer first moves a frame later. Timed
 * emission and bursts both go through EmitOne, which draws its randomness from the system's own
 * generator.
 */
#include "engine/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/media/EnabledList.h"

namespace engine {
namespace {
EnabledList<ParticleSystem>& List() {
    static EnabledList<ParticleSystem> list;
    return list;
}

// Every system gets its own stream, so effects never disturb the game's
// seeded random numbers, and runs repeat in creation order.
uint64_t NextSeed() {
    static uint64_t counter = 0x9E3779B97F4A7C15ull;
    counter += 0x9E3779B97F4A7C15ull;
    uint64_t z = counter;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // The lowest bit is forced on because the xorshift in NextFloat would stay at zero forever
    // from a zero seed.
    return (z ^ (z >> 31)) | 1u;
}
}  // namespace

ParticleSystem::ParticleSystem() : rng(NextSeed()) {}
ParticleSystem::~ParticleSystem() { List().Remove(this); }

float ParticleSystem::NextFloat() {
    rng ^= rng << 13;
    rng ^= rng >> 7;
    rng ^= rng << 17;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and 1 is
    // never returned.
    return static_cast<float>(rng >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Reserve() {
    const size_t cap = static_cast<size_t>(std::max(0, maxParticles));
    if (alive.capacity() < cap) alive.reserve(cap);
}

// Living particles are kept; only the clock and the emission debt start over.
void ParticleSystem::Play() {
    playing = true;
    playTime = 0.0f;
    emitDebt = 0.0f;
    Reserve();
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { alive.clear(); }

bool ParticleSystem::isEmitting() const { return playing && (looping || playTime < duration); }

void ParticleSystem::Emit(int count) {
    Reserve();
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the cap a particle is dropped, not postponed: with 195 alive and a maximum of 200,
    // Emit(10) adds five.
    if (static_cast<int>(alive.size()) >= maxParticles) return;
    Vec3 localPos(0.0f), localDir = axis::kForward;
    if (shape == ParticleShape::Sphere) {
        Vec3 d;
        do {
            // Draws points in a cube until one lies inside the unit ball, which keeps directions
            // even; points near the centre are refused because they normalise badly.
            d = Vec3(NextFloat(), NextFloat(), NextFloat()) * 2.0f - 1.0f;
        } while (glm::dot(d, d) > 1.0f || glm::dot(d, d) < 1e-6f);
        localDir = Normalized(d);
        // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, which
        // encloses an eighth of the ball.
        localPos = localDir * (shapeRadius * std::cbrt(NextFloat()));
    } else {
        const float around = NextFloat() * 2.0f * kPi;
        // The square root does the same for a disc: a draw of 0.25 gives half the radius.
        const float r = shapeRadius * std::sqrt(NextFloat());
        localPos = Vec3(std::cos(around) * r, std::sin(around) * r, 0.0f);
        // Directions spread evenly over the cone's cap.
        const float cosMax = std::cos(Clamp(coneAngle, 0.0f, 180.0f) * kDeg2Rad);
        const float cosA = 1.0f - NextFloat() * (1.0f - cosMax);
        const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
        const float turn = NextFloat() * 2.0f * kPi;
        localDir = Vec3(std::cos(turn) * sinA, std::sin(turn) * sinA, cosA);
    }
    Particle p;
    // The floor keeps the divisions by lifetime in SizeOf and ColourOf valid when the spread
    // exceeds the start lifetime.
    p.lifetime = std::max(0.01f, startLifetime + Spread(lifetimeSpread));
    const float speed = startSpeed + Spread(speedSpread);
    p.rotation = NextFloat() * 360.0f;
    if (simulateInWorldSpace) {
        const Transform& t = transform();
        p.position = t.TransformPoint(localPos);
        p.velocity = t.TransformDirection(localDir) * speed;
    } else {
        p.position = localPos;
        p.velocity = localDir * speed;
    }
    alive.push_back(p);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return glm::mix(startSize, endSize, Clamp01(p.age / p.lifetime));
}

Vec4 ParticleSystem::ColourOf(const Particle& p) const {
    return glm::mix(startColour, endColour, Clamp01(p.age / p.lifetime));
}

Vec3 ParticleSystem::WorldPositionOf(const Particle& p) const {
    return simulateInWorldSpace ? p.position : transform().TransformPoint(p.position);
}

const std::vector<ParticleSystem*>& ParticleSystem::Enabled() { return List().Items(); }

void ParticleSystem::OnEnable() {
    List().Add(this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    List().Remove(this);
    playing = false;
    alive.clear();
}

void ParticleSystem::OnFrame(const FrameTime& t) {
    const float dt = t.deltaTime;
    if (dt <= 0.0f) return;
    // Age and move the living; the dead make room by swapping with the last.
    const Vec3 g = simulateInWorldSpace ? gravity : transform().InverseTransformDirection(gravity);
    for (size_t i = 0; i < alive.size();) {
        Particle& p = alive[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = alive.back();
            alive.pop_back();
            // The index stays put so that the particle just swapped in is aged too.
            continue;
        }
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    // Checked only after the move, so particles left by Stop still fly and die.
    if (!playing) return;
    if (isEmitting()) {
        // At 10 per second and 0.016 s frames the debt grows by 0.16; the seventh frame reaches
        // 1.12, emits one and carries 0.12 over.
        emitDebt += std::max(0.0f, emissionRate) * dt;
        const int due = static_cast<int>(emitDebt);
        emitDebt -= static_cast<float>(due);
        for (int i = 0; i < due; ++i) EmitOne();
    }
    playTime += dt;
    if (looping) {
        if (duration > 0.0f && playTime >= duration) playTime = std::fmod(playTime, duration);
    } else if (playTime >= duration && alive.empty()) {
        // A single run counts as playing until its last particle has died.
        playing = false;
    }
}

}  // namespace engine
