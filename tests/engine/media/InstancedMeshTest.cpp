/*
 * Checks an instanced mesh under a scene harness, once fed by a component every frame and once by
 * direct calls with too many copies. Sway fills its own buffer and hands it over in OnFrame, so
 * the first test can compare the mesh's storage address across frames. The second test checks the
 * cut to 1023 copies and counts the log lines.
 */
#include "engine/media/InstancedMesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

// Grass that sways: the matrices are set again every frame.
class Sway : public Component {
public:
    int blades = 1023;

private:
    // Sized in OnCreate from the value of blades at that moment; a later change to blades has no
    // effect.
    std::vector<Mat4> scratch;
    // Lifecycle
    void OnCreate() override { scratch.resize(static_cast<size_t>(blades)); }
    void OnFrame(const FrameTime& t) override {
        for (size_t i = 0; i < scratch.size(); ++i) {
            scratch[i] =
                glm::translate(Mat4(1.0f), Vec3(static_cast<float>(i), 0, 0)) *
                glm::mat4_cast(AngleAxis(static_cast<float>(t.time) * 10.0f, axis::kForward));
        }
        GetComponent<InstancedMesh>()->SetMatrices(scratch);
    }
};

TEST(InstancedMeshTest, MatricesAreSetEveryFrameInTheSameStorage) {
    SceneHarness h;
    Object& field = h.Create("Grass");
    InstancedMesh& grass = field.AddComponent<InstancedMesh>();
    grass.mesh = Mesh::Quad();
    field.AddComponent<Sway>();
    h.RunFrame();
    ASSERT_EQ(grass.instanceCount(), InstancedMesh::kMaxInstances);
    const Mat4* storage = grass.matrices().data();
    h.RunFrames(10);
    EXPECT_EQ(grass.matrices().data(), storage);
    // Blade 1022 was moved by 1022 on x, and column 3 of a glm matrix holds the translation, which
    // the rotation to its right leaves alone.
    EXPECT_FLOAT_EQ(grass.matrices()[1022][3].x, 1022.0f);
    EXPECT_EQ(InstancedMesh::Enabled(), (std::vector<InstancedMesh*>{&grass}));
}

TEST(InstancedMeshTest, MoreThanOneDrawCallsWorthIsCutWithOneLogLine) {
    SceneHarness h;
    InstancedMesh& grass = h.Create("Grass").AddComponent<InstancedMesh>();
    std::vector<Mat4> many(1500, Mat4(2.0f));
    LogCapture log;
    grass.SetMatrices(many);
    grass.SetMatrices(many);
    grass.SetInstanceCount(5000);
    EXPECT_EQ(grass.instanceCount(), 1023);
    EXPECT_EQ(log.Count("1023 drawn"), 1);

    grass.SetInstanceCount(2);
    grass.SetMatrix(1, Mat4(3.0f));
    grass.SetMatrix(2, Mat4(3.0f));
    EXPECT_EQ(log.Count("copy 2 set, but it has 2"), 1);
    EXPECT_EQ(grass.matrices()[1], Mat4(3.0f));
}

}  // namespace
}  // namespace engine::test
