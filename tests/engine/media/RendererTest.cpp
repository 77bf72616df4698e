/*
 * Checks how mesh renderers share a material until one of them is written to. The first call to
 * material() gives a renderer its own copy and later calls return that copy; sharedMaterial()
 * returns whichever one is in use, and SetSharedMaterial() drops the copy. The tests put two
 * renderers on one material, write through one and look at the other. The last two cover wrapping,
 * uv placement and the list of renderers to draw.
 */
#include "engine/media/Renderer.h"

#include <gtest/gtest.h>

#include "engine/media/MeshRenderer.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

// Scrolls its renderer's texture, as the map's water does each frame.
class Scroller : public Component {
public:
    Vec2 speed{0.5f, 0.0f};  // texture widths per second

private:
    // Lifecycle
    void OnFrame(const FrameTime& t) override {
        // Going through material() makes the private copy on the first frame, so other users of
        // the texture's material do not scroll. Scaling by deltaTime keeps the speed the same at
        // any frame rate.
        GetComponent<MeshRenderer>()->material().mainTextureOffset += speed * t.deltaTime;
    }
};

class RendererTest : public ::testing::Test {
protected:
    SceneHarness h;
    // Tests compare pointers with this one to see whether a renderer still uses the shared
    // material.
    std::shared_ptr<Material> skin =
        Material::Make("Skin", Vec4(1.0f), Texture::Solid("red", 2, 2, {1, 0, 0, 1}));

    MeshRenderer& AddKite(const char* name) {
        return h.Create(name).AddComponent<MeshRenderer>(Mesh::Diamond(), skin);
    }
};

TEST_F(RendererTest, WritingOneKitesMaterialLeavesTheOthersAndTheSharedOneAlone) {
    MeshRenderer& player = AddKite("Player");
    MeshRenderer& enemy = AddKite("Enemy");
    auto blue = Texture::Solid("blue", 2, 2, {0, 0, 1, 1});

    player.material().mainTexture = blue;
    player.material().colour = Vec4(0.5f);

    EXPECT_TRUE(player.hasOwnMaterial());
    EXPECT_NE(player.sharedMaterial(), skin);
    EXPECT_EQ(player.sharedMaterial()->mainTexture, blue);
    EXPECT_EQ(enemy.sharedMaterial(), skin);
    EXPECT_FALSE(enemy.hasOwnMaterial());
    EXPECT_EQ(skin->mainTexture->name, "red");
    EXPECT_EQ(skin->colour, Vec4(1.0f));
    // The copy is made once: later writes go to the same copy.
    Material* copy = &player.material();
    EXPECT_EQ(&player.material(), copy);
    EXPECT_EQ(player.sharedMaterial().get(), copy);
}

TEST_F(RendererTest, WaterScrollsOnItsOwnCopyFrameByFrame) {
    auto waterMat = Material::Make("Water");
    Object& water = h.Create("Water");
    water.AddComponent<MeshRenderer>(Mesh::Plane(), waterMat);
    water.AddComponent<Scroller>();
    MeshRenderer& pond = h.Create("Pond").AddComponent<MeshRenderer>(Mesh::Plane(), waterMat);

    h.RunFrames(64, 1.0 / 128);  // half a second

    // 0.5 widths a second for 64 / 128 s gives 0.25.
    EXPECT_FLOAT_EQ(water.GetComponent<MeshRenderer>()->sharedMaterial()->mainTextureOffset.x,
                    0.25f);
    EXPECT_EQ(waterMat->mainTextureOffset, Vec2(0.0f));
    EXPECT_EQ(pond.sharedMaterial(), waterMat);
}

TEST_F(RendererTest, AssigningASharedMaterialDropsTheOwnCopy) {
    MeshRenderer& player = AddKite("Player");
    MeshRenderer& enemy = AddKite("Enemy");
    player.material().colour = Vec4(0.0f);
    auto night = Material::Make("Night", Vec4(0.2f, 0.2f, 0.4f, 1.0f));

    player.SetSharedMaterial(night);
    enemy.SetSharedMaterial(night);
    // Written to the material itself and not through a renderer, so both renderers must see it.
    night->colour.x = 0.9f;

    EXPECT_FALSE(player.hasOwnMaterial());
    EXPECT_FLOAT_EQ(player.sharedMaterial()->colour.x, 0.9f);
    EXPECT_FLOAT_EQ(enemy.sharedMaterial()->colour.x, 0.9f);
    // Writing again copies the new shared material, not the old copy.
    player.material().colour.y = 1.0f;
    // The old copy had 0 here, so 0.9 shows that the new copy was made from night.
    EXPECT_FLOAT_EQ(player.sharedMaterial()->colour.x, 0.9f);
    EXPECT_FLOAT_EQ(night->colour.y, 0.2f);
}

TEST_F(RendererTest, WritingWithoutAnyMaterialStartsFromADefaultOne) {
    MeshRenderer& r = h.Create("Bare").AddComponent<MeshRenderer>();
    ASSERT_EQ(r.sharedMaterial(), nullptr);
    r.material().colour = Vec4(0, 1, 0, 1);
    ASSERT_NE(r.sharedMaterial(), nullptr);
    EXPECT_EQ(r.sharedMaterial()->shader, MaterialShader::Lit);
    EXPECT_EQ(r.sharedMaterial()->colour, Vec4(0, 1, 0, 1));
}

TEST_F(RendererTest, MaterialWrapOverridesTheTexturesAndTilingAppliesBeforeOffset) {
    auto tex = Texture::Solid("grass", 2, 2, Vec4(1.0f));
    tex->wrap = TextureWrap::Clamp;
    Material m("Ground", Vec4(1.0f), tex);
    // Without a wrap of its own the material takes the texture's.
    EXPECT_EQ(m.EffectiveWrap(), TextureWrap::Clamp);
    m.wrap = TextureWrap::Repeat;
    EXPECT_EQ(m.EffectiveWrap(), TextureWrap::Repeat);
    m.mainTextureScale = {8, 4};
    m.mainTextureOffset = {0.5f, 0.25f};
    // 1 * 8 + 0.5 = 8.5 and 1 * 4 + 0.25 = 4.25; adding the offset first would give 12 and 5.
    EXPECT_EQ(m.TransformUv({1, 1}), Vec2(8.5f, 4.25f));
}

TEST_F(RendererTest, OnlySwitchedOnRenderersAreListedForDrawing) {
    MeshRenderer& a = AddKite("A");
    MeshRenderer& b = AddKite("B");
    Object& hidden = h.Create("Hidden");
    // Switched off before the renderer is added, so that renderer must not appear in the list.
    hidden.SetActive(false);
    hidden.AddComponent<MeshRenderer>(Mesh::Box(), skin);
    EXPECT_EQ(MeshRenderer::Enabled(), (std::vector<MeshRenderer*>{&a, &b}));

    a.SetEnabled(false);
    EXPECT_EQ(MeshRenderer::Enabled(), (std::vector<MeshRenderer*>{&b}));
    Destroy(&b.object());
    // The list is read only after a frame has run, which gives Destroy time to take effect.
    h.RunFrame();
    EXPECT_TRUE(MeshRenderer::Enabled().empty());
}

}  // namespace
}  // namespace engine::test
