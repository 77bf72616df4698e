/*
 * Builds the scenery for a match out of scaled basic shapes and generated noise textures.
 * BuildMatchMaps creates one Kit of shared meshes and materials and passes it to the three map
 * functions, which hang their props under one root object each. Flooded steps and the sea are also
 * recorded in a shared list, so that the wave effect can find them later. The order in which maps
 * and skies are listed is the index the match code uses for them.
 */
#include "game/Scenes/MapBuilder.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/Texture.h"

namespace game {

using engine::Object;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// Blends two layers of noise into one factor between the colours a and b. The weights 0.65 and
// 0.35 add up to 1, so the mix keeps the range of the noise itself; a factor of 0.5 gives the
// colour halfway. The lambda captures by value, so it doesn't depend on this call's parameters
// staying alive.
std::shared_ptr<engine::Texture> NoiseTexture(const char* name, Vec4 a, Vec4 b, float scale) {
    return engine::Texture::Generate(name, 128, 128, [=](int x, int y) {
        float n = engine::PerlinNoise(x * scale, y * scale) * 0.65f +
                  engine::PerlinNoise(x * scale * 3.1f, y * scale * 2.9f) * 0.35f;
        return a + (b - a) * n;
    });
}

std::shared_ptr<engine::Material> Lit(const char* name, Vec4 colour) {
    return engine::Material::Make(name, colour);
}

// Position, scale and angles are local to the parent, so moving, scaling or turning the root of a
// tree or house carries its parts along.
Object& Prop(Scene& scene, engine::Transform& parent, const char* name,
             const std::shared_ptr<engine::Mesh>& mesh, const std::shared_ptr<engine::Material>& m,
             Vec3 pos, Vec3 scale = Vec3(1.0f), Vec3 euler = Vec3(0.0f)) {
    Object& o = scene.CreateObject(name, &parent);
    o.transform().SetLocalPosition(pos);
    o.transform().SetLocalScale(scale);
    o.transform().SetLocalEulerAngles(euler);
    o.AddComponent<engine::MeshRenderer>(mesh, m);
    return o;
}

// The round shapes are one unit wide and high, which lets a prop's scale be read as its size in
// metres: {0.7, 4, 0.7} on the cylinder is a trunk 0.7 m thick and 4 m tall. The pyramid is simply
// a cone with four sides.
struct Kit {
    std::shared_ptr<engine::Mesh> box = engine::Mesh::Box();
    std::shared_ptr<engine::Mesh> cylinder = engine::Mesh::Cylinder(0.5f, 1.0f, 12);
    std::shared_ptr<engine::Mesh> sphere = engine::Mesh::Sphere(0.5f, 14, 10);
    std::shared_ptr<engine::Mesh> cone = engine::Mesh::Cone(0.5f, 1.0f, 16);
    std::shared_ptr<engine::Mesh> pyramid = engine::Mesh::Cone(0.5f, 1.0f, 4);
    std::shared_ptr<engine::Material> trunk = Lit("Trunk", {0.45f, 0.32f, 0.2f, 1});
    std::shared_ptr<engine::Material> leaves = Lit("Leaves", {0.2f, 0.46f, 0.18f, 1});
    std::shared_ptr<engine::Material> palmLeaves = Lit("PalmLeaves", {0.28f, 0.58f, 0.22f, 1});
    std::shared_ptr<engine::Material> wall = Lit("Wall", {0.93f, 0.87f, 0.75f, 1});
    std::shared_ptr<engine::Material> roof = Lit("Roof", {0.74f, 0.3f, 0.18f, 1});
    std::shared_ptr<engine::Material> wood = Lit("Wood", {0.55f, 0.4f, 0.24f, 1});
    // Built by a lambda called on the spot, because the blend mode and texture scale are set after
    // Make. The surfaces made by Water share this one material.
    std::shared_ptr<engine::Material> water = [] {
        auto m = engine::Material::Make("Water", Vec4(0.35f, 0.62f, 0.85f, 0.82f),
                                        NoiseTexture("Ripples", {0.75f, 0.85f, 0.95f, 1}, {1, 1, 1, 1}, 0.12f));
        m->blend = engine::BlendMode::Transparent;
        m->mainTextureScale = Vec2(12.0f);
        return m;
    }();
};

void Tree(Scene& scene, engine::Transform& parent, const Kit& k, Vec3 at, float s) {
    Object& tree = scene.CreateObject("Tree", &parent);
    tree.transform().SetLocalPosition(at);
    tree.transform().SetLocalScale(Vec3(s));
    Prop(scene, tree.transform(), "Trunk", k.cylinder, k.trunk, {0, 2, 0}, {0.7f, 4, 0.7f});
    Prop(scene, tree.transform(), "Crown", k.sphere, k.leaves, {0, 5.4f, 0}, {4.8f, 4.2f, 4.8f});
}

// The yaw is seven times the lean, so palms with different leans also tip in different directions:
// a lean of 6 degrees gives a yaw of 42.
void Palm(Scene& scene, engine::Transform& parent, const Kit& k, Vec3 at, float lean) {
    Object& palm = scene.CreateObject("Palm", &parent);
    palm.transform().SetLocalPosition(at);
    palm.transform().SetLocalEulerAngles({0, lean * 7.0f, lean});
    Prop(scene, palm.transform(), "Trunk", k.cylinder, k.trunk, {0, 4, 0}, {0.5f, 8, 0.5f});
    for (int i = 0; i < 5; ++i) {
        Prop(scene, palm.transform(), "Frond", k.cone, k.palmLeaves, {0, 8.2f, 0}, {1.2f, 4.5f, 0.4f},
             {100.0f, i * 72.0f, 0.0f});
    }
}

void House(Scene& scene, engine::Transform& parent, const Kit& k, Vec3 at, float yaw, float size) {
    Object& house = scene.CreateObject("House", &parent);
    house.transform().SetLocalPosition(at);
    house.transform().SetLocalEulerAngles({0, yaw, 0});
    house.transform().SetLocalScale(Vec3(size));
    Prop(scene, house.transform(), "Walls", k.box, k.wall, {0, 1.8f, 0}, {6, 3.6f, 5});
    // The pyramid is placed by its centre, so 4.9 m less half of 2.6 puts its base at 3.6 m,
    // exactly on top of the walls.
    Prop(scene, house.transform(), "Roof", k.pyramid, k.roof, {0, 4.9f, 0}, {9.0f, 2.6f, 8.0f}, {0, 45, 0});
    Prop(scene, house.transform(), "Door", k.box, k.wood, {0, 1.0f, -2.52f}, {1.1f, 2.0f, 0.1f});
}

Object& Ground(Scene& scene, engine::Transform& parent, const char* name,
               std::shared_ptr<engine::Texture> texture, float tiling, float size = 1400.0f) {
    auto m = engine::Material::Make(std::string(name) + "Ground", Vec4(1.0f), std::move(texture));
    m->mainTextureScale = Vec2(tiling);
    Object& g = scene.CreateObject(name, &parent);
    g.AddComponent<engine::MeshRenderer>(engine::Mesh::Plane(size, size), m);
    return g;
}

// Each surface gets its own plane and is added to the water list, which DressMatch walks to attach
// the waves. The list holds plain pointers to scene objects and doesn't own them.
Object& Water(Scene& scene, engine::Transform& parent, const Kit& k, Vec3 at, Vec2 size,
              std::vector<Object*>& water) {
    Object& w = scene.CreateObject("Water", &parent);
    w.transform().SetLocalPosition(at);
    w.AddComponent<engine::MeshRenderer>(engine::Mesh::Plane(size.x, size.y), k.water);
    water.push_back(&w);
    return w;
}

// A terraced rice field with flooded steps, trees, a hut and the volcano.
Object& RiceField(Scene& scene, const Kit& k, std::vector<Object*>& water) {
    Object& map = scene.CreateObject("Map_Sawah");
    engine::Transform& r = map.transform();
    Ground(scene, r, "Field",
           NoiseTexture("Paddy", {0.30f, 0.55f, 0.18f, 1}, {0.52f, 0.72f, 0.26f, 1}, 0.07f), 70.0f);
    auto dyke = Lit("Dyke", {0.48f, 0.40f, 0.26f, 1});
    auto rice = Lit("Rice", {0.42f, 0.70f, 0.22f, 1});
    // Steps are 26 m deep and 26 m apart, so they meet without a gap. Each terrace box reaches
    // from -0.3 to h + 0.3, the rice lies on it up to h + 0.6, and the water is at h + 0.62. For
    // row 2, where h is 3.2, that gives 3.5, 3.8 and 3.82 m.
    for (int row = 0; row < 5; ++row) {
        float z = 70.0f + row * 26.0f;
        float h = row * 1.6f;
        Prop(scene, r, "Terrace", k.box, dyke, {0, h * 0.5f, z}, {260.0f, h + 0.6f, 26.0f});
        Prop(scene, r, "Paddy", k.box, rice, {-70.0f, h + 0.45f, z}, {110.0f, 0.3f, 22.0f});
        Water(scene, r, k, {70.0f, h + 0.62f, z}, {110.0f, 22.0f}, water);
    }
    for (int i = 0; i < 18; ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        Tree(scene, r, k, {side * (60.0f + (i % 5) * 11.0f), 0, -20.0f + i * 9.0f},
             0.8f + 0.4f * engine::PerlinNoise(i * 0.9f, 2.0f));
    }
    House(scene, r, k, {-38.0f, 0, 18.0f}, 20.0f, 0.9f);
    auto rock = Lit("Volcano", {0.42f, 0.38f, 0.36f, 1});
    auto snow = Lit("Ash", {0.8f, 0.78f, 0.76f, 1});
    // Cones stand on their centre: the volcano rises from the plain to 190 m,
    // its ash cap covering the last 52 m.
    Prop(scene, r, "Volcano", k.cone, rock, {120.0f, 95.0f, 520.0f}, {520.0f, 190.0f, 520.0f});
    // At the cap's base, 138.5 m up, the rock is about 141 m wide. The cap's 144 m there and its
    // tip at 190.5 m keep it just outside the rock over its whole height.
    Prop(scene, r, "VolcanoTop", k.cone, snow, {120.0f, 164.5f, 520.0f}, {144.0f, 52.0f, 144.0f});
    return map;
}

// Sand, the sea in front of the flyer, palms and beach huts.
Object& Beach(Scene& scene, const Kit& k, std::vector<Object*>& water) {
    Object& map = scene.CreateObject("Map_Pantai");
    engine::Transform& r = map.transform();
    Ground(scene, r, "Sand",
           NoiseTexture("SandGrain", {0.86f, 0.78f, 0.58f, 1}, {0.96f, 0.9f, 0.72f, 1}, 0.2f), 90.0f);
    // Centred at z 640 and 1100 m long, the sea begins at z 90, beyond the last palm at 80 and the
    // huts. It lies 0.15 m above the sand, which would otherwise share its height.
    Water(scene, r, k, {0, 0.15f, 640.0f}, {1600.0f, 1100.0f}, water);
    for (int i = 0; i < 16; ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        Palm(scene, r, k, {side * (30.0f + (i % 4) * 16.0f), 0, -10.0f + i * 6.0f}, side * (6.0f + i % 3 * 4.0f));
    }
    auto cloth = Lit("Awning", {0.9f, 0.35f, 0.3f, 1});
    for (int i = 0; i < 4; ++i) {
        Object& hut = scene.CreateObject("BeachHut", &r);
        hut.transform().SetLocalPosition({-70.0f + i * 46.0f, 0, 55.0f + (i % 2) * 8.0f});
        for (int p = 0; p < 4; ++p) {
            Prop(scene, hut.transform(), "Pole", k.cylinder, k.wood,
                 {(p % 2 ? 2.0f : -2.0f), 1.5f, (p / 2 ? 2.0f : -2.0f)}, {0.2f, 3.0f, 0.2f});
        }
        Prop(scene, hut.transform(), "Roof", k.pyramid, cloth, {0, 3.9f, 0}, {6.5f, 1.8f, 6.5f}, {0, 45, 0});
    }
    return map;
}

// Houses round a square, a great banyan tree and a fence.
Object& Village(Scene& scene, const Kit& k) {
    Object& map = scene.CreateObject("Map_Desa");
    engine::Transform& r = map.transform();
    Ground(scene, r, "Square",
           NoiseTexture("Earth", {0.55f, 0.47f, 0.34f, 1}, {0.66f, 0.58f, 0.42f, 1}, 0.1f), 60.0f);
    Object& lawn = Ground(scene, r, "Lawn",
                          NoiseTexture("Lawn", {0.32f, 0.56f, 0.22f, 1}, {0.46f, 0.68f, 0.28f, 1}, 0.09f),
                          12.0f, 120.0f);
    // Lifted by 0.02 m because the square's ground is also at height 0, and two surfaces at the
    // same depth would flicker.
    lawn.transform().SetLocalPosition({0, 0.02f, 30.0f});
    for (int i = 0; i < 16; ++i) {
        // The floating-point division matters: i / 16 in integers would be 0 for the whole ring.
        // House 1 sits at 22.5 degrees and 107 m, which is about x 41 and z 129, since the ring is
        // centred on z 30 like the lawn.
        float a = (i / 16.0f) * 2.0f * engine::kPi;
        float radius = 95.0f + (i % 3) * 12.0f;
        Vec3 at(std::sin(a) * radius, 0, std::cos(a) * radius + 30.0f);
        House(scene, r, k, at, a * engine::kRad2Deg + 180.0f, 1.0f + 0.25f * (i % 2));
    }
    Object& banyan = scene.CreateObject("Banyan", &r);
    banyan.transform().SetLocalPosition({-30.0f, 0, 60.0f});
    Prop(scene, banyan.transform(), "Trunk", k.cylinder, k.trunk, {0, 4, 0}, {3.0f, 8.0f, 3.0f});
    for (int i = 0; i < 5; ++i) {
        float a = i * 1.26f;
        Prop(scene, banyan.transform(), "Crown", k.sphere, k.leaves,
             {std::sin(a) * 5.0f, 10.0f + (i % 2) * 2.0f, std::cos(a) * 5.0f}, {12, 8, 12});
    }
    for (int i = 0; i < 24; ++i) {
        Prop(scene, r, "FencePost", k.box, k.wood, {-60.0f + i * 5.0f, 0.6f, -12.0f}, {0.25f, 1.2f, 0.25f});
    }
    // The 24 posts run from x -60 to 55, so the rail is centred at -2.5; its 120 m reach 2.5 m
    // past the post at either end.
    Prop(scene, r, "FenceRail", k.box, k.wood, {-2.5f, 0.9f, -12.0f}, {120.0f, 0.15f, 0.12f});
    return map;
}

}  // namespace

// Each call makes new materials in the order morning, midday, evening, night. The map loader
// receives the list as it stands, so inserting a sky would shift the index of those after it.
std::vector<std::shared_ptr<engine::Material>> TimeOfDaySkies() {
    auto make = [](const char* name, Vec4 top, Vec4 horizon, Vec4 ground, Vec3 sun, float sunSize) {
        engine::SkyGradient g;
        g.top = top;
        g.horizon = horizon;
        g.ground = ground;
        g.sunColour = sun;
        g.sunSize = sunSize;
        return engine::Material::MakeSky(name, g);
    };
    return {
        make("SkyMorning", {0.32f, 0.56f, 0.92f, 1}, {0.95f, 0.86f, 0.72f, 1}, {0.55f, 0.58f, 0.5f, 1},
             {1.0f, 0.9f, 0.75f}, 0.03f),
        make("SkyMidday", {0.18f, 0.45f, 0.95f, 1}, {0.72f, 0.86f, 0.98f, 1}, {0.5f, 0.55f, 0.5f, 1},
             {1.0f, 0.98f, 0.92f}, 0.025f),
        make("SkyEvening", {0.28f, 0.22f, 0.52f, 1}, {0.98f, 0.55f, 0.32f, 1}, {0.35f, 0.25f, 0.25f, 1},
             {1.0f, 0.6f, 0.35f}, 0.04f),
        make("SkyNight", {0.02f, 0.03f, 0.10f, 1}, {0.10f, 0.14f, 0.28f, 1}, {0.04f, 0.04f, 0.06f, 1},
             {0.55f, 0.62f, 0.85f}, 0.015f),
    };
}

// Index 0 is the rice field, 1 the beach and 2 the village. DressMatch plants grass on 0 and 2 by
// number, so a change of order here has to be followed there.
MatchMaps BuildMatchMaps(Scene& scene) {
    MatchMaps m;
    Kit kit;
    m.maps.push_back(&RiceField(scene, kit, m.water));
    m.maps.push_back(&Beach(scene, kit, m.water));
    m.maps.push_back(&Village(scene, kit));
    m.skies = TimeOfDaySkies();
    return m;
}

}  // namespace game
