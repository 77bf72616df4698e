/*
 * Checks how a sky gradient becomes ambient light. RefreshEnvironmentLight samples the sky
 * material into three stored colours, for above, the side and below, and AmbientAt blends those by
 * the direction a surface faces. The stored colours change only on a refresh, so the tests call it
 * after each change of material.
 */
#include "engine/media/Environment.h"

#include <gtest/gtest.h>

#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

SkyGradient Noon() {
    SkyGradient g;
    g.top = {0.1f, 0.3f, 0.9f, 1};
    g.horizon = {0.8f, 0.9f, 1.0f, 1};
    g.ground = {0.4f, 0.3f, 0.2f, 1};
    return g;
}

SkyGradient Dusk() {
    SkyGradient g;
    g.top = {0.2f, 0.1f, 0.3f, 1};
    g.horizon = {1.0f, 0.5f, 0.2f, 1};
    g.ground = {0.1f, 0.05f, 0.05f, 1};
    return g;
}

TEST(EnvironmentTest, RefreshTakesTheAmbientLightFromTheSkyOfTheTimeOfDay) {
    SceneHarness h;
    Environment& env = h.Create("Environment").AddComponent<Environment>();
    env.skyMaterial = Material::MakeSky("Noon", Noon());
    env.RefreshEnvironmentLight();
    // From above mostly the blue top; from below the brown ground; from the
    // side the pale horizon.
    EXPECT_GT(env.ambientSky.z, env.ambientSky.x);
    EXPECT_GT(env.ambientGround.x, env.ambientGround.z);
    EXPECT_GT(env.ambientEquator.y, 0.6f);
    // Copied by value, because the next refresh overwrites the field.
    const Vec4 noonSky = env.ambientSky;

    env.skyMaterial = Material::MakeSky("Dusk", Dusk());
    env.RefreshEnvironmentLight();
    EXPECT_GT(env.ambientEquator.x, env.ambientEquator.z);
    EXPECT_LT(glm::length(Vec3(env.ambientSky)), glm::length(Vec3(noonSky)));

    // Tint and intensity scale what is taken; no sky keeps the colours.
    env.skyMaterial->colour = Vec4(0.5f, 0.5f, 0.5f, 1.0f);
    // The tint is already set on the material, but the field still holds the colour from the last
    // refresh. After the next one it must be half as large.
    const Vec4 untinted = env.ambientEquator;
    env.RefreshEnvironmentLight();
    EXPECT_NEAR(env.ambientEquator.x, untinted.x * 0.5f, 1e-5f);
    env.skyMaterial = nullptr;
    // Without a sky, a refresh leaves the colours alone, so ones set by hand survive.
    const Vec4 kept = env.ambientSky;
    env.RefreshEnvironmentLight();
    EXPECT_EQ(env.ambientSky, kept);
}

TEST(EnvironmentTest, SkyColourRunsFromGroundThroughHorizonToTop) {
    auto sky = Material::MakeSky("Noon", Noon());
    EXPECT_EQ(sky->SkyColour({0, 1, 0}), Noon().top);
    EXPECT_EQ(sky->SkyColour({1, 0, 0}), Noon().horizon);
    // The length of 5 shows that only the direction matters.
    EXPECT_EQ(sky->SkyColour({0, -5, 0}), Noon().ground);
    // 45 degrees up lies between horizon and top, so red falls below the horizon's 0.8 while blue
    // stays near 0.9 to 1.
    const Vec4 up = sky->SkyColour({1, 1, 0});
    EXPECT_GT(up.z, Noon().horizon.z - 0.2f);
    EXPECT_LT(up.x, Noon().horizon.x);
}

TEST(EnvironmentTest, AmbientOnASurfaceBlendsByWhereItFaces) {
    SceneHarness h;
    Environment& env = h.Create("Environment").AddComponent<Environment>();
    // One pure channel for each colour, so any unwanted blend at the three main directions would
    // show.
    env.ambientSky = {1, 0, 0, 1};
    env.ambientEquator = {0, 1, 0, 1};
    env.ambientGround = {0, 0, 1, 1};
    EXPECT_EQ(env.AmbientAt({0, 1, 0}), env.ambientSky);
    EXPECT_EQ(env.AmbientAt({0, 0, 1}), env.ambientEquator);
    EXPECT_EQ(env.AmbientAt({0, -1, 0}), env.ambientGround);
    EXPECT_EQ(Environment::Current(), &env);
    // A disabled environment is no longer the current one, and with no other in the scene the
    // result is null.
    env.SetEnabled(false);
    EXPECT_EQ(Environment::Current(), nullptr);
}

}  // namespace
}  // namespace engine::test
