// The sky as the scene renderer draws it in a real window (software OpenGL
// under Xvfb): every pixel must show the sky material's colour for its view
// direction, the sun's disc and glow included, also after the sky or the
// sun changes. Skips when there is no display.
#include "app/SceneRenderer.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/media/Camera.h"
#include "engine/media/Environment.h"
#include "engine/media/Input.h"
#include "engine/media/Light.h"
#include "engine/media/Material.h"
#include "tests/support/SceneHarness.h"

namespace app {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

// The colour the sky material gives a direction, with the sun's glow and disc.
engine::Vec3 Expected(const engine::Material& sky, engine::Vec3 dir, engine::Vec3 toSun) {
    dir = engine::Normalized(dir);
    engine::Vec3 c = engine::Vec3(sky.SkyColour(dir) * sky.colour);
    const float size = sky.sky.sunSize;
    if (size > 0.0f) {
        const float angle = glm::length(dir - toSun);
        const float glow = 0.35f * std::exp(-angle / (size * 6.0f));
        const float t = engine::Clamp01((angle - size * 0.85f) / (size * 0.15f));
        const float disc = 1.0f - t * t * (3.0f - 2.0f * t);
        c = glm::mix(c, sky.sky.sunColour, engine::Clamp01(disc + glow));
    }
    return c;
}

class SkyRenderTest : public ::testing::Test {
protected:
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    engine::test::SceneHarness h;
    SceneRenderer renderer;
    engine::Camera* camera = nullptr;
    engine::Light* light = nullptr;
    std::shared_ptr<engine::Material> sky;

    void SetUp() override {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("Sky test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                  kWidth, kHeight, SDL_WINDOW_OPENGL);
        if (!window) GTEST_SKIP() << "no window: " << SDL_GetError();
        gl = SDL_GL_CreateContext(window);
        if (!gl) GTEST_SKIP() << "no OpenGL 3.3: " << SDL_GetError();
        SDL_GL_MakeCurrent(window, gl);
        ASSERT_TRUE(renderer.Init());
        engine::Input::Get().SetScreenSize(engine::Vec2(kWidth, kHeight));

        engine::SkyGradient g;
        g.top = engine::Vec4(0.18f, 0.45f, 0.95f, 1.0f);
        g.horizon = engine::Vec4(0.95f, 0.86f, 0.72f, 1.0f);
        g.ground = engine::Vec4(0.35f, 0.25f, 0.25f, 1.0f);
        g.exponent = 0.55f;
        g.sunColour = engine::Vec3(1.0f, 0.9f, 0.75f);
        g.sunSize = 0.04f;
        sky = engine::Material::MakeSky("TestSky", g);
        h.Build([&] {
            engine::Object& cam = h.Create("MainCamera");
            camera = &cam.AddComponent<engine::Camera>();
            cam.transform().SetPosition(engine::Vec3(3.0f, 2.0f, -5.0f));
            cam.transform().SetEulerAngles(engine::Vec3(-10.0f, 30.0f, 0.0f));  // a little up
            engine::Object& sun = h.Create("Sun");
            light = &sun.AddComponent<engine::Light>();
            engine::Object& env = h.Create("Environment");
            env.AddComponent<engine::Environment>().skyMaterial = sky;
        });
        h.RunFrame();
        AimSunAt(0.3f, -0.2f);
    }

    void TearDown() override {
        renderer.Destroy();
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // Points the light so that the sun sits at a viewport point (-1..1 each way).
    void AimSunAt(float x, float y) {
        const engine::Vec3 toSun = Ray(x, y);
        light->transform().SetRotation(glm::quatLookAtLH(-toSun, engine::Vec3(0, 1, 0)));
    }

    // The world direction through a viewport point (-1..1 each way).
    engine::Vec3 Ray(float x, float y) const {
        const engine::Mat4 inv = glm::inverse(camera->ViewProjectionMatrix());
        const engine::Vec4 far = inv * engine::Vec4(x, y, 1.0f, 1.0f);
        return engine::Normalized(engine::Vec3(far) / far.w - camera->transform().position());
    }

    std::vector<uint8_t> Draw() {
        renderer.Draw(engine::Vec2(kWidth, kHeight));
        std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    // The largest differences, in 1/255ths, between the drawn sky and the
    // material's colours over the whole picture: next to the horizon (within
    // a degree, where the gradient bends sharply) and everywhere else.
    struct Difference {
        float horizon = 0.0f;
        float rest = 0.0f;
    };
    Difference WorstDifference(const std::vector<uint8_t>& rgba) const {
        const engine::Vec3 toSun = -light->direction();
        Difference worst;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const float vx = (x + 0.5f) / kWidth * 2.0f - 1.0f;
                const float vy = (y + 0.5f) / kHeight * 2.0f - 1.0f;
                const engine::Vec3 ray = Ray(vx, vy);
                const engine::Vec3 want = Expected(*sky, ray, toSun) * 255.0f;
                const uint8_t* p = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
                float& w = std::abs(ray.y) < 0.018f ? worst.horizon : worst.rest;
                for (int c = 0; c < 3; ++c) w = std::max(w, std::abs(p[c] - want[c]));
            }
        }
        return worst;
    }

    void ExpectLooksRight(const std::vector<uint8_t>& rgba) const {
        const Difference d = WorstDifference(rgba);
        EXPECT_LE(d.rest, 2.0f);
        EXPECT_LE(d.horizon, 10.0f);  // the baked texels either side of the horizon blend it a little
    }

    engine::Vec3 PixelAt(const std::vector<uint8_t>& rgba, float vx, float vy) const {
        const int x = std::clamp(static_cast<int>((vx + 1.0f) * 0.5f * kWidth), 0, kWidth - 1);
        const int y = std::clamp(static_cast<int>((vy + 1.0f) * 0.5f * kHeight), 0, kHeight - 1);
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
        return engine::Vec3(p[0], p[1], p[2]) / 255.0f;
    }
};

TEST_F(SkyRenderTest, EveryPixelShowsTheSkysColourForItsDirectionWithTheSun) {
    if (!gl) GTEST_SKIP();
    const std::vector<uint8_t> rgba = Draw();
    ExpectLooksRight(rgba);
    // The disc is where the light comes from, in the sun's colour.
    const engine::Vec3 centre = PixelAt(rgba, 0.3f, -0.2f);
    EXPECT_NEAR(centre.x, 1.0f, 0.02f);
    EXPECT_NEAR(centre.z, 0.75f, 0.02f);
}

TEST_F(SkyRenderTest, FollowsChangesOfTheSkyAndOfTheSun) {
    if (!gl) GTEST_SKIP();
    Draw();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the sun moves", [&] { AimSunAt(-0.6f, 0.5f); }},
        {"the sky's colours change", [&] { sky->sky.top = engine::Vec4(0.02f, 0.03f, 0.1f, 1.0f); }},
        {"the tint changes", [&] { sky->colour = engine::Vec4(0.8f, 0.9f, 1.0f, 1.0f); }},
        {"the sun goes out of view", [&] { AimSunAt(0.0f, -3.0f); }},
        {"the sky has no sun", [&] { sky->sky.sunSize = 0.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        ExpectLooksRight(Draw());
    }
}

TEST_F(SkyRenderTest, WithoutALightTheSkyHasNoSun) {
    if (!gl) GTEST_SKIP();
    Draw();
    light->SetEnabled(false);
    const std::vector<uint8_t> rgba = Draw();
    sky->sky.sunSize = 0.0f;  // what the picture must show
    ExpectLooksRight(rgba);
}

}  // namespace
}  // namespace app
