/*
 * Builds an outdoor scene wholly in code, with generated meshes and textures, and keeps it moving
 * with two small components. Build creates the camera, light and sky first, then the ground and
 * props, then the flyer, and last the kite, whose string needs the flyer's hand. On each frame the
 * kite's component moves its own object, and in the late frame it recomputes the points of the
 * string and the tail from that new pose. The flyer's arm is moved by an animation clip instead,
 * and the string follows it through the hand object.
 */
#include "game/Scenes/PlaceholderScene.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/media/Animator.h"
#include "engine/media/Camera.h"
#include "engine/media/Environment.h"
#include "engine/media/InstancedMesh.h"
#include "engine/media/Light.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// Sways the kite in a slow figure of eight, hangs the tail behind it and
// draws the string from the flyer's hand, each point as wide as a pixel or
// two at its distance from the camera.
class PlaceholderKite : public engine::Component {
public:
    // Build fills these three references after adding the component. The string is skipped while
    // the hand or its line is missing, and the tail is drawn independently of both.
    engine::Ref<engine::Object> hand;
    engine::Ref<engine::LineRenderer> string;
    engine::Ref<engine::LineRenderer> tail;
    // The middle of the flight path; the kite strays at most 2.5 m sideways and 0.8 m up or down
    // from it.
    Vec3 centre{0.0f};       // metres, world
    float stringSag = 1.5f;  // metres at the middle

private:
    // Kept as members so that the late frame can reuse their storage; their contents are rewritten
    // each time they are used.
    std::vector<Vec3> points;
    std::vector<engine::CurveKey> widths;
    std::vector<Vec3> tailPoints;
    // Lifecycle
    void OnFrame(const engine::FrameTime& t) override {
        const float s = static_cast<float>(t.time);
        // The vertical sine runs at twice the rate of the horizontal one, which draws the eight.
        // One round takes 2π / 0.6, about 10.5 seconds; at a quarter of it the kite is 2.5 m to
        // the side and back at its centre height.
        transform().SetPosition(centre +
                                Vec3(std::sin(s * 0.6f) * 2.5f, std::sin(s * 1.2f) * 0.8f, 0.0f));
        // The roll has the same phase as the sideways motion, so the kite leans furthest, 12
        // degrees, at the ends of its path and is level as it crosses the middle.
        transform().SetEulerAngles({-20.0f, 0.0f, std::sin(s * 0.6f) * 12.0f});
    }
    // Done in the late frame so that both lines start from the pose OnFrame has just set; computed
    // earlier, they would trail the kite by a frame.
    void OnLateFrame(const engine::FrameTime& t) override {
        // The string's knot, slightly below the kite's centre in its own space, so it turns with
        // the kite.
        const Vec3 kite = transform().TransformPoint({0.0f, -0.1f, 0.0f});
        if (engine::LineRenderer* line = string.Get(); line && hand) {
            const Vec3 from = hand->transform().position();
            const int n = line->positionCount();
            points.resize(static_cast<size_t>(n));
            widths.resize(static_cast<size_t>(n));
            const engine::Camera* camera = engine::Camera::Main();
            for (int i = 0; i < n; ++i) {
                // Runs from 0 at the hand to 1 at the kite. The line needs at least two points,
                // because n - 1 is the divisor; Build gives the string 40 and the tail 16.
                const float u = static_cast<float>(i) / static_cast<float>(n - 1);
                Vec3 p = glm::mix(from, kite, u);
                // The sine is zero at both ends, so the string still meets the hand and the kite,
                // and it is lowered by the full stringSag halfway: 1.5 m at u = 0.5.
                p.y -= std::sin(u * engine::kPi) * stringSag;
                points[static_cast<size_t>(i)] = p;
                // The distance itself becomes the width key, and the line's widthMultiplier scales
                // it. Growing with distance cancels the shrinking of perspective, so the string
                // looks equally thin near and far. Without a main camera, 10 m is assumed.
                const float distance =
                    camera ? engine::Distance(camera->transform().position(), p) : 10.0f;
                widths[static_cast<size_t>(i)] = {u, distance};
            }
            line->SetPositions(points);
            line->widthCurve.SetKeys(widths);
        }
        if (engine::LineRenderer* line = tail.Get()) {
            const int n = line->positionCount();
            tailPoints.resize(static_cast<size_t>(n));
            const Vec3 down = transform().TransformPoint({0.0f, -0.7f, 0.0f});
            for (int i = 0; i < n; ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(n - 1);
                // Multiplying by u holds the tail still at the kite and lets its tip swing 0.35 m.
                // Subtracting u * 6 inside the sine makes the wave run down the tail rather than
                // swing it as one piece.
                const float wave =
                    std::sin(static_cast<float>(t.time) * 4.0f - u * 6.0f) * 0.35f * u;
                // The offset is added in world axes, so the tail hangs 3 m down and trails 0.8 m
                // along z however the kite is tilted.
                tailPoints[static_cast<size_t>(i)] = down + Vec3(wave, -u * 3.0f, u * 0.8f);
            }
            line->SetPositions(tailPoints);
        }
    }
};

// Scrolls the pond's texture on its own material copy.
class PlaceholderWater : public engine::Component {
public:
    Vec2 speed{0.02f, 0.01f};  // texture widths per second

private:
    // Lifecycle
    void OnFrame(const engine::FrameTime& t) override {
        // Scaled by the frame's duration, so the flow does not depend on the frame rate: at 0.02
        // the texture moves one full width in 50 seconds.
        if (auto* r = GetComponent<engine::MeshRenderer>())
            r->material().mainTextureOffset += speed * t.deltaTime;
    }
};

// Mixes coarse and fine noise with weights that add up to 1, so the sum keeps the range of a
// single noise value. For n = 0.5 the colour is (0.34, 0.59, 0.21).
std::shared_ptr<engine::Texture> GrassTexture() {
    auto t = engine::Texture::Generate("placeholder-grass", 128, 128, [](int x, int y) {
        const float n = engine::PerlinNoise(x * 0.08f, y * 0.08f) * 0.6f +
                        engine::PerlinNoise(x * 0.31f, y * 0.31f) * 0.4f;
        return Vec4(0.28f + n * 0.12f, 0.50f + n * 0.18f, 0.18f + n * 0.06f, 1.0f);
    });
    return t;
}

// The alpha of 0.85 shows through the pond because Build sets its material to transparent
// blending.
std::shared_ptr<engine::Texture> WaterTexture() {
    return engine::Texture::Generate("placeholder-water", 64, 64, [](int x, int y) {
        const float n = engine::PerlinNoise(x * 0.15f, y * 0.15f);
        return Vec4(0.20f + n * 0.15f, 0.45f + n * 0.2f, 0.70f + n * 0.15f, 0.85f);
    });
}

std::shared_ptr<engine::Texture> KiteSkin() {
    return engine::Texture::Generate("placeholder-kite", 64, 64, [](int x, int y) {
        const bool left = x < 32, top = y < 26;
        // Three pixels along each edge and three around the lines x = 32 and y = 26 are dark,
        // which gives the frame and the crossed spars.
        const bool border =
            x < 3 || x > 60 || y < 3 || y > 60 || std::abs(x - 32) < 2 || std::abs(y - 26) < 2;
        if (border) return Vec4(0.15f, 0.1f, 0.1f, 1.0f);
        // Equal flags pick two diagonally opposite quarters: (10, 10) and (40, 40) are both red,
        // while (40, 10) is yellow.
        if (left == top) return Vec4(0.92f, 0.18f, 0.15f, 1.0f);
        return Vec4(0.98f, 0.82f, 0.15f, 1.0f);
    });
}

std::shared_ptr<engine::Texture> BladeTexture() {
    auto t = engine::Texture::Generate("placeholder-blade", 16, 32, [](int x, int y) {
        const float half = 7.5f * (static_cast<float>(y) / 31.0f);  // narrow at the top row
        // The extra half pixel keeps the tip from vanishing: in row 0 half is 0, yet columns 7 and
        // 8 are inside. Row 16 has half = 3.87 and fills columns 4 to 11. Alpha is either 0 or 1,
        // which suits the cutout blending of the grass material.
        const bool inside = std::abs(static_cast<float>(x) - 7.5f) <= half + 0.5f;
        const float shade = 0.6f + 0.4f * (1.0f - static_cast<float>(y) / 31.0f);
        return Vec4(0.30f * shade, 0.62f * shade, 0.20f * shade, inside ? 1.0f : 0.0f);
    });
    // With a repeating texture, filtering at the quad's edge would blend the wide bottom row into
    // the tip.
    t->wrap = engine::TextureWrap::Clamp;
    return t;
}

// Creates an object with a mesh and material at a given place. With a parent, `at` is in the
// parent's space; without one it is a world position. The scale is local in both cases.
engine::Object& Prop(engine::Scene& scene, const char* name, std::shared_ptr<engine::Mesh> mesh,
                     std::shared_ptr<engine::Material> material, Vec3 at, Vec3 scale = Vec3(1.0f),
                     engine::Transform* parent = nullptr) {
    engine::Object& o = scene.CreateObject(name, parent);
    if (parent) {
        o.transform().SetLocalPosition(at);
    } else {
        o.transform().SetPosition(at);
    }
    o.transform().SetLocalScale(scale);
    o.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

}  // namespace

void PlaceholderScene::Build(engine::Scene& scene) {
    using engine::Material;
    using engine::Mesh;

    // Camera behind the flyer, looking up the field towards the kite.
    engine::Object& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({-3.0f, 2.4f, -9.0f});
    eye.transform().LookAt({1.0f, 6.5f, 20.0f});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 55.0f;

    engine::Object& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({38.0f, -35.0f, 0.0f});
    engine::Light& light = sun.AddComponent<engine::Light>();
    light.colour = {1.0f, 0.95f, 0.85f, 1.0f};
    light.intensity = 1.05f;

    engine::SkyGradient day;
    day.top = {0.18f, 0.40f, 0.80f, 1.0f};
    day.horizon = {0.78f, 0.87f, 0.96f, 1.0f};
    day.ground = {0.55f, 0.60f, 0.50f, 1.0f};
    day.exponent = 0.55f;
    engine::Environment& env =
        scene.CreateObject("Environment").AddComponent<engine::Environment>();
    env.skyMaterial = Material::MakeSky("Day Sky", day);
    env.ambientIntensity = 0.75f;
    // Called after the sky and the ambient intensity are set, so that the refresh works with the
    // new values.
    env.RefreshEnvironmentLight();
    env.fog = true;
    // Fog in the horizon's colour lets the far ground fade towards the sky instead of ending at a
    // hard edge.
    env.fogColour = day.horizon;
    env.fogStart = 40.0f;
    env.fogEnd = 220.0f;

    auto ground = Material::Make("Ground", Vec4(1.0f), GrassTexture());
    // Thirty repeats over 300 m make each grass tile 10 m wide; changing the plane's size alone
    // would stretch the grass.
    ground->mainTextureScale = {30.0f, 30.0f};
    Prop(scene, "Ground", Mesh::Plane(300.0f, 300.0f, 1), ground, {0, 0, 0});

    auto water = Material::Make("Pond", Vec4(1.0f), WaterTexture());
    water->blend = engine::BlendMode::Transparent;
    water->mainTextureScale = {4.0f, 4.0f};
    // Raised 3 cm above the ground plane, since two surfaces at the same height would flicker
    // through each other.
    engine::Object& pond =
        Prop(scene, "Pond", Mesh::Plane(14.0f, 8.0f, 1), water, {-11.0f, 0.03f, 12.0f});
    // Relies on the MeshRenderer that Prop has already added to the pond.
    pond.AddComponent<PlaceholderWater>();

    // Trees and houses at the edges of the field.
    auto bark = Material::Make("Bark", {0.42f, 0.30f, 0.20f, 1.0f});
    auto leaves = Material::Make("Leaves", {0.20f, 0.50f, 0.22f, 1.0f});
    auto wall = Material::Make("Wall", {0.90f, 0.84f, 0.72f, 1.0f});
    auto roof = Material::Make("Roof", {0.72f, 0.28f, 0.20f, 1.0f});
    const Vec3 trees[] = {{-9, 0, 4},   {8, 0, 9},  {13, 0, 22},
                          {-16, 0, 28}, {4, 0, 38}, {-4, 0, 30}};
    // The positions lie on the ground, so each part is lifted to its own centre: a trunk 2 m tall
    // goes up by 1 m to stand on the grass.
    for (const Vec3& at : trees) {
        Prop(scene, "Trunk", Mesh::Cylinder(0.25f, 2.0f, 12), bark, at + Vec3(0, 1.0f, 0));
        Prop(scene, "Crown", Mesh::Cone(1.4f, 3.5f, 16), leaves, at + Vec3(0, 3.6f, 0));
    }
    Prop(scene, "Bush", Mesh::Sphere(1.0f, 20, 12), leaves, {5.5f, 0.6f, 3.0f}, {1.3f, 0.9f, 1.1f});
    const Vec3 houses[] = {{18, 0, 30}, {-22, 0, 40}, {26, 0, 48}};
    for (const Vec3& at : houses) {
        Prop(scene, "House", Mesh::Box({5, 3, 4}), wall, at + Vec3(0, 1.5f, 0));
        // Centred on the top of the 3 m walls, so the lower half of the turned box is hidden
        // inside the house.
        engine::Object& top =
            Prop(scene, "Roof", Mesh::Box({3.2f, 3.2f, 4.2f}), roof, at + Vec3(0, 3.0f, 0));
        top.transform().SetEulerAngles({0, 0, 45});
        top.transform().SetLocalScale({1.0f, 0.55f, 1.0f});
    }

    // Grass tufts drawn in one instanced call.
    auto blade = Material::Make("Grass Blade", Vec4(1.0f), BladeTexture());
    // Cutout drops the texels outside the blade's shape, and drawing both sides keeps tufts
    // visible when their random yaw turns them away from the camera.
    blade->blend = engine::BlendMode::Cutout;
    blade->doubleSided = true;
    engine::InstancedMesh& grass =
        scene.CreateObject("Grass").AddComponent<engine::InstancedMesh>();
    grass.mesh = Mesh::Quad(0.35f, 0.5f);
    grass.SetSharedMaterial(blade);
    std::vector<engine::Mat4> tufts;
    tufts.reserve(engine::InstancedMesh::kMaxInstances);
    // Fills the component up to its instance limit, with random places on the strip in front of
    // and around the flyer.
    for (int i = 0; i < engine::InstancedMesh::kMaxInstances; ++i) {
        const Vec3 at(engine::Random::Range(-14.0f, 14.0f), 0.25f,
                      engine::Random::Range(-6.0f, 24.0f));
        const float yaw = engine::Random::Range(0.0f, 360.0f);
        const float size = engine::Random::Range(0.7f, 1.3f);
        // The matrices apply from right to left: scale, then yaw about the tuft's own centre, then
        // the move to its place. With the move first, the turn and scale would also shift the tuft
        // about the world's origin.
        tufts.push_back(glm::translate(engine::Mat4(1.0f), at) *
                        glm::mat4_cast(engine::AngleAxis(yaw, engine::axis::kUp)) *
                        glm::scale(engine::Mat4(1.0f), Vec3(size)));
    }
    grass.SetMatrices(tufts);

    // The flyer: a body, a head and a waving arm.
    auto shirt = Material::Make("Shirt", {0.20f, 0.45f, 0.85f, 1.0f});
    auto skin = Material::Make("Skin", {0.85f, 0.65f, 0.50f, 1.0f});
    engine::Object& flyer = scene.CreateObject("Flyer");
    flyer.transform().SetPosition({0.0f, 0.0f, 0.0f});
    Prop(scene, "Body", Mesh::Box({0.6f, 1.0f, 0.35f}), shirt, {0, 0.9f, 0}, Vec3(1.0f),
         &flyer.transform());
    Prop(scene, "Legs", Mesh::Box({0.5f, 0.8f, 0.3f}),
         Material::Make("Trousers", {0.25f, 0.22f, 0.2f, 1.0f}), {0, 0.4f, 0}, Vec3(1.0f),
         &flyer.transform());
    Prop(scene, "Head", Mesh::Sphere(0.22f, 16, 10), skin, {0, 1.65f, 0}, Vec3(1.0f),
         &flyer.transform());
    // An empty pivot at the arm's lower end. The arm and the hand are its children, so turning it
    // swings both; turning the arm itself would spin it about its middle and leave the hand
    // behind.
    engine::Object& shoulder = scene.CreateObject("Shoulder", &flyer.transform());
    shoulder.transform().SetLocalPosition({0.38f, 1.3f, 0.0f});
    Prop(scene, "Arm", Mesh::Box({0.14f, 0.6f, 0.14f}), skin, {0, 0.28f, 0}, Vec3(1.0f),
         &shoulder.transform());
    engine::Object& hand = scene.CreateObject("Hand", &shoulder.transform());
    hand.transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    auto wave = engine::AnimationClip::Make("Tarik", 2.0f, true);
    // The first and last keys are equal, so the two-second clip loops without a jump.
    engine::Curve swing{{0.0f, -15.0f}, {1.0f, 15.0f}, {2.0f, -15.0f}};
    swing.interpolation = engine::CurveInterpolation::Smooth;
    // The text must match the name of the shoulder object under the flyer, which carries the
    // Animator; rename both together.
    wave->Animate("Shoulder", engine::AnimatedProperty::EulerX, swing);
    auto flyerController = engine::AnimatorController::Make("Flyer");
    flyerController->AddState("Tarik", wave);
    flyer.AddComponent<engine::Animator>(flyerController);

    // The kite, its tail and its string.
    auto kiteSkin = Material::Make("Kite Skin", Vec4(1.0f), KiteSkin());
    kiteSkin->doubleSided = true;
    engine::Object& kite = scene.CreateObject("Kite");
    // The scale of 2 sits on this child and not on the kite object, so the attachment offsets in
    // PlaceholderKite, -0.1 and -0.7, stay in metres.
    engine::Object& visual = Prop(scene, "Visual", Mesh::Diamond(1.0f, 1.2f, 0.35f), kiteSkin,
                                  {0, 0, 0}, Vec3(2.0f), &kite.transform());
    (void)visual;
    auto tailMat = Material::Make("Tail", Vec4(1.0f));
    tailMat->shader = engine::MaterialShader::Unlit;
    tailMat->blend = engine::BlendMode::Transparent;
    // The tail and the string are not children of the kite, because their points are computed in
    // world space.
    engine::LineRenderer& tail = scene.CreateObject("Tail").AddComponent<engine::LineRenderer>();
    tail.SetSharedMaterial(tailMat);
    tail.SetPositionCount(16);
    tail.widthMultiplier = 0.18f;
    // Narrows the tail from 0.18 m at the kite to 0.18 * 0.4 = 0.072 m at the tip.
    tail.widthCurve = engine::Curve::Line(0.0f, 1.0f, 1.0f, 0.4f);
    tail.startColour = {0.95f, 0.2f, 0.2f, 1.0f};
    tail.endColour = {1.0f, 0.85f, 0.2f, 0.6f};
    auto stringMat = Material::Make("String", {0.95f, 0.95f, 0.92f, 1.0f});
    stringMat->shader = engine::MaterialShader::Unlit;
    stringMat->blend = engine::BlendMode::Transparent;
    engine::LineRenderer& string =
        scene.CreateObject("String").AddComponent<engine::LineRenderer>();
    string.SetSharedMaterial(stringMat);
    string.SetPositionCount(40);
    // PlaceholderKite writes distances into the width curve, so a point 25 m from the camera gets
    // a width of 0.055 m.
    string.widthMultiplier = 0.0022f;  // metres per metre of distance to the camera
    PlaceholderKite& flight = kite.AddComponent<PlaceholderKite>();
    flight.centre = {2.0f, 11.0f, 22.0f};
    flight.hand = &hand;
    flight.string = &string;
    flight.tail = &tail;

    // Dust drifting up from the field in the sun.
    auto dustMat = Material::Make("Dust", {1.0f, 0.97f, 0.85f, 0.6f});
    dustMat->shader = engine::MaterialShader::Unlit;
    dustMat->blend = engine::BlendMode::Additive;
    engine::Object& dustObject = scene.CreateObject("Dust");
    dustObject.transform().SetPosition({2.0f, 0.3f, 6.0f});
    dustObject.transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    engine::ParticleSystem& dust = dustObject.AddComponent<engine::ParticleSystem>();
    dust.SetSharedMaterial(dustMat);
    dust.shape = engine::ParticleShape::Sphere;
    dust.shapeRadius = 5.0f;
    dust.emissionRate = 25.0f;
    dust.startLifetime = 4.0f;
    dust.startSpeed = 0.3f;
    dust.startSize = 0.08f;
    dust.endSize = 0.02f;
    dust.startColour = {1.0f, 1.0f, 0.9f, 0.8f};
    dust.endColour = {1.0f, 1.0f, 0.9f, 0.0f};
    dust.gravity = {0.0f, 0.05f, 0.0f};
    // A first burst, so that the air is not empty at the start: at 25 particles a second living 4
    // seconds each, the steady state is about 100.
    dust.Emit(60);
}

}  // namespace game
