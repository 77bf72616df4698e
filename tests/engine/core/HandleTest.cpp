/*
 * Checks that a Ref reads empty once its target is gone, even if the slot is taken again, and that
 * destroying the world returns the count of live handles to where it was.
 */
#include "engine/core/Handle.h"

#include <gtest/gtest.h>

#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

class Marker : public Component {};

TEST(HandleTest, RefReadsEmptyOnceItsTargetIsDestroyed) {
    SceneHarness h;
    Object& o = h.Create("kite");
    Marker& m = o.AddComponent<Marker>();
    Ref<Object> obj = &o;
    Ref<Marker> comp = &m;
    Ref<Component> base = comp;  // converts to a base type
    EXPECT_EQ(base.Get(), &m);
    Destroy(&o);
    EXPECT_TRUE(obj);
    h.RunFrame();
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(base);
    EXPECT_EQ(obj.Get(), nullptr);
}

TEST(HandleTest, AReusedSlotDoesNotReviveAnOldRef) {
    SceneHarness h;
    Ref<Object> old = &h.Create("first");
    DestroyImmediate(old.Get());
    // New objects may take the freed slot; the old Ref must stay empty.
    std::vector<Ref<Object>> fresh;
    for (int i = 0; i < 16; ++i) fresh.push_back(&h.Create("again"));
    EXPECT_FALSE(old);
    for (auto& r : fresh) EXPECT_TRUE(r);
}

TEST(HandleTest, EmptyAndNullRefsCompareAndReadSafely) {
    Ref<Object> a;
    Ref<Object> b = nullptr;
    EXPECT_FALSE(a);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.Get(), nullptr);
    // Ids that belong to no object must give null, including one whose first field, 1,073,741,824,
    // is far beyond what these tests create.
    EXPECT_EQ(Handled::Lookup(HandleId{}), nullptr);
    EXPECT_EQ(Handled::Lookup(HandleId{1u << 30, 1}), nullptr);
}

TEST(HandleTest, NothingIsLeftBehindWhenTheWorldGoes) {
    // A baseline is taken instead of expecting zero. The inner scope ends the harness, and with it
    // 100 objects and 100 markers, before the second count.
    size_t before = Handled::LiveCount();
    {
        SceneHarness h;
        for (int i = 0; i < 50; ++i) {
            Object& o = h.Create("o");
            o.AddComponent<Marker>();
            h.Create("child", &o.transform()).AddComponent<Marker>();
        }
        h.RunFrames(3);
    }
    EXPECT_EQ(Handled::LiveCount(), before);
}

}  // namespace
}  // namespace engine::test
