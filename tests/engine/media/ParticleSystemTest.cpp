/*
 * Turns emission rates, lifetimes and motion into exact figures by running a particle system for
 * fixed numbers of frames. The fixture sets rate, lifetime and cap before the first frame; a test
 * then changes what it needs, runs frames or calls Emit, Stop or Play, and reads the particles
 * left. Emission starts without a call to Play.
 */
#include "engine/media/ParticleSystem.h"

#include <gtest/gtest.h>

#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

// Frames of 1/128 s; 64 particles a second, each living half a second.
class ParticleSystemTest : public ::testing::Test {
protected:
    SceneHarness h;
    ParticleSystem& sparks = h.Create("Sparks").AddComponent<ParticleSystem>();

    void SetUp() override {
        sparks.emissionRate = 64.0f;
        sparks.startLifetime = 0.5f;
        sparks.maxParticles = 100;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndEachParticleDiesAtTheEndOfItsLife) {
    // 16 frames are 0.125 s, and 64 a second gives 8. The step of 1/128 is exact in binary, so no
    // rounding error builds up.
    h.RunFrames(16, 1.0 / 128);
    EXPECT_EQ(sparks.particleCount(), 8);
    h.RunFrames(112, 1.0 / 128);  // a second in: births and deaths balance
    EXPECT_EQ(sparks.particleCount(), 32);
    for (const Particle& p : sparks.particles()) EXPECT_LT(p.age, p.lifetime);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanMaxParticlesAndNeverReallocates) {
    sparks.emissionRate = 10000.0f;
    h.RunFrame(1.0 / 128);
    // The first frame creates about 10000 / 128 = 78 particles, so the storage must already have
    // room for all 100.
    const Particle* storage = sparks.particles().data();
    h.RunFrames(50, 1.0 / 128);
    sparks.Emit(500);
    EXPECT_EQ(sparks.particleCount(), 100);
    EXPECT_EQ(sparks.particles().data(), storage);
}

TEST_F(ParticleSystemTest, StopLetsTheLivingFinishAndClearRemovesThem) {
    h.RunFrames(32, 1.0 / 128);
    sparks.Stop();
    const int living = sparks.particleCount();
    EXPECT_GT(living, 0);
    EXPECT_TRUE(sparks.IsAlive());
    // A life of 0.5 s is 64 frames, so after 70 even the last one born is gone.
    h.RunFrames(70, 1.0 / 128);
    EXPECT_EQ(sparks.particleCount(), 0);
    EXPECT_FALSE(sparks.IsAlive());

    sparks.Play();
    h.RunFrames(32, 1.0 / 128);
    sparks.Stop(true);
    EXPECT_EQ(sparks.particleCount(), 0);
}

TEST_F(ParticleSystemTest, OneShotEffectStopsEmittingAfterItsDuration) {
    sparks.looping = false;
    sparks.duration = 0.25f;
    sparks.Play();
    h.RunFrames(128, 1.0 / 128);
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_EQ(sparks.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyOutOfTheConeAndFallUnderGravity) {
    sparks.emissionRate = 0.0f;
    sparks.startSpeed = 4.0f;
    sparks.coneAngle = 10.0f;
    sparks.shapeRadius = 0.0f;
    sparks.startLifetime = 10.0f;
    sparks.gravity = {0, -8, 0};
    sparks.transform().SetPosition({0, 5, 0});
    sparks.transform().SetEulerAngles({-90, 0, 0});  // forward turned to point up
    sparks.Emit(20);
    h.RunFrames(64, 1.0 / 128);  // half a second
    for (const Particle& p : sparks.particles()) {
        // Up at about 4 m/s minus 4 m/s of gravity; sideways at most sin 10 deg.
        EXPECT_LE(p.velocity.y, 1e-4f);
        EXPECT_GE(p.velocity.y, 4.0f * std::cos(10.0f * kDeg2Rad) - 4.0f - 1e-4f);
        EXPECT_LE(std::hypot(p.velocity.x, p.velocity.z),
                  4.0f * std::sin(10.0f * kDeg2Rad) + 1e-4f);
        // The rise is about 4 * 0.5 - 0.5 * 8 * 0.25 = 1 above the start.
        EXPECT_GT(p.position.y, 5.0f);
    }
    EXPECT_EQ(sparks.particleCount(), 20);
}

TEST_F(ParticleSystemTest, SizeAndColourMoveFromStartToEndOverALife) {
    sparks.startSize = 1.0f;
    sparks.endSize = 0.0f;
    sparks.startColour = {1, 1, 1, 1};
    sparks.endColour = {1, 0, 0, 0};
    Particle p;
    p.lifetime = 2.0f;
    p.age = 0.5f;
    // An age of 0.5 out of 2 is a quarter of the way from 1 to 0.
    EXPECT_FLOAT_EQ(sparks.SizeOf(p), 0.75f);
    EXPECT_EQ(sparks.ColourOf(p), Vec4(1, 0.75f, 0.75f, 0.75f));
}

}  // namespace
}  // namespace engine::test
