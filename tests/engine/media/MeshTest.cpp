/*
 * Checks mesh geometry by arithmetic on its triangles. FaceNormal and Centroid turn three indices
 * into a direction and a place, and ExpectFacesOutward compares these with the vertex normals to
 * test the winding of the primitives. The later tests pass OBJ text through Mesh::Parse and a file
 * through Mesh::Load, where bad or missing input must log an error and give a valid box named
 * "missing".
 */
#include "engine/media/Mesh.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

// The cross product of two edges, so its sign follows the index order and its length is twice the
// triangle's area. Callers normalise it before comparing with a fixed limit.
Vec3 FaceNormal(const Mesh& m, size_t tri) {
    const Vec3& a = m.positions[m.indices[tri * 3]];
    const Vec3& b = m.positions[m.indices[tri * 3 + 1]];
    const Vec3& c = m.positions[m.indices[tri * 3 + 2]];
    return glm::cross(b - a, c - a);
}

// Measured from the origin, so it serves as an outward direction just for shapes centred there;
// the OBJ test subtracts its own centre first.
Vec3 Centroid(const Mesh& m, size_t tri) {
    return (m.positions[m.indices[tri * 3]] + m.positions[m.indices[tri * 3 + 1]] +
            m.positions[m.indices[tri * 3 + 2]]) /
           3.0f;
}

// Every triangle faces where its vertex normals point; for closed shapes
// also away from the centre.
void ExpectFacesOutward(const Mesh& m, bool closed) {
    // Comes first because the loop uses the indices without checking them. A failed assertion
    // leaves this helper alone, and the calling test goes on.
    ASSERT_EQ(m.Validate(), "");
    ASSERT_GT(m.triangleCount(), 0);
    for (size_t t = 0; t < static_cast<size_t>(m.triangleCount()); ++t) {
        const Vec3 face = FaceNormal(m, t);
        // A triangle without area has no direction, and its dot product of 0 would fail the strict
        // comparison below.
        if (glm::length(face) < 1e-9f) continue;
        Vec3 normals(0.0f);
        for (int k = 0; k < 3; ++k) normals += m.normals[m.indices[t * 3 + static_cast<size_t>(k)]];
        EXPECT_GT(glm::dot(face, normals), 0.0f) << m.name << " triangle " << t;
        if (closed) {
            EXPECT_GT(glm::dot(face, Centroid(m, t)), 0.0f) << m.name << " triangle " << t;
        }
    }
    for (const Vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << m.name;
}

TEST(MeshTest, PrimitivesFaceOutwardAndFitTheirSize) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Mesh>()> make;
        bool closed;
        // Half the size on each axis. The lower bound is expected to be its negative, so a case
        // added here has to be centred on the origin.
        Vec3 boundsMax;
    };
    const Case cases[] = {
        {"quad", [] { return Mesh::Quad(2, 1); }, false, {1, 0.5f, 0}},
        {"plane", [] { return Mesh::Plane(10, 4, 3); }, false, {5, 0, 2}},
        {"box",
         [] {
             return Mesh::Box({2, 4, 6});
         },
         true,
         {1, 2, 3}},
        {"cylinder", [] { return Mesh::Cylinder(0.5f, 2, 12); }, true, {0.5f, 1, 0.5f}},
        {"cone", [] { return Mesh::Cone(1, 2, 12); }, true, {1, 1, 1}},
        {"sphere", [] { return Mesh::Sphere(1, 16, 8); }, true, {1, 1, 1}},
        {"diamond", [] { return Mesh::Diamond(1, 1.2f, 0.35f); }, false, {0.5f, 0.6f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = c.make();
        ExpectFacesOutward(*m, c.closed);
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(m->boundsMax[a], c.boundsMax[a], 1e-4f);
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(m->boundsMin[a], -c.boundsMax[a], 1e-4f);
    }
}

TEST(MeshTest, FlatShapesFaceTheirViewers) {
    // The quad and the kite face a camera that looks forward at them; the
    // ground faces the sky.
    for (const auto& m : {Mesh::Quad(), Mesh::Diamond()}) {
        SCOPED_TRACE(m->name);
        for (size_t t = 0; t < static_cast<size_t>(m->triangleCount()); ++t) {
            // Negative z points back at a viewer who looks along positive z.
            EXPECT_LT(Normalized(FaceNormal(*m, t)).z, -0.99f);
        }
    }
    auto ground = Mesh::Plane();
    for (size_t t = 0; t < static_cast<size_t>(ground->triangleCount()); ++t) {
        EXPECT_GT(Normalized(FaceNormal(*ground, t)).y, 0.99f);
    }
    // The quad's uv runs left to right and bottom to top as the viewer sees it.
    auto quad = Mesh::Quad();
    for (int v = 0; v < quad->vertexCount(); ++v) {
        // The default quad spans -0.5 to 0.5, so adding 0.5 maps its corners to 0 and 1.
        EXPECT_FLOAT_EQ(quad->uvs[v].x, quad->positions[v].x + 0.5f);
        EXPECT_FLOAT_EQ(quad->uvs[v].y, quad->positions[v].y + 0.5f);
    }
}

TEST(MeshTest, ObjFromARightHandedToolIsMirroredAndStillFacesOutward) {
    // A unit cube as right-handed tools write it: counter-clockwise faces
    // seen from outside, no normals, one corner shifted to +x.
    const char* obj = R"(# cube
v 0 0 0
v 2 0 0
v 2 1 0
v 0 1 0
v 0 0 1
v 2 0 1
v 2 1 1
v 0 1 1
vt 0 0
f 1 4 3 2
f 5 6 7 8
f 1 5 8 4
f 2 3 7 6
f 4 8 7 3
f 1/1 2/1 6/1 5/1
)";
    LogCapture log;
    auto m = Mesh::Parse(obj, "cube.obj");
    EXPECT_FALSE(log.Contains(LogLevel::Error, "could not be read"));
    // Six four-cornered faces give two triangles each. The fallback box has 12 as well, so the
    // bounds below are what show that the text was really read.
    ASSERT_EQ(m->triangleCount(), 12);
    EXPECT_NEAR(m->boundsMin.x, -2.0f, 1e-6f);  // x mirrored
    EXPECT_NEAR(m->boundsMax.x, 0.0f, 1e-6f);
    const Vec3 centre = (m->boundsMin + m->boundsMax) * 0.5f;
    for (size_t t = 0; t < 12; ++t) {
        // Mirroring x alone would turn each of these cross products inward, so this holds only if
        // the corner order is reversed too.
        EXPECT_GT(glm::dot(FaceNormal(*m, t), Centroid(*m, t) - centre), 0.0f) << "triangle " << t;
    }
    EXPECT_EQ(m->Validate(), "");
}

TEST(MeshTest, BadModelFilesLogAndGiveTheFallbackBox) {
    struct Case {
        const char* what;
        const char* text;
    };
    // OBJ indices count from 1, so both the 0 and the 4 with three vertices are out of range.
    const Case cases[] = {
        {"a word for a number", "v 0 zero 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"},
        {"a face past the vertices", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n"},
        {"a face of two corners", "v 0 0 0\nv 1 0 0\nf 1 2\n"},
        {"no faces at all", "v 0 0 0\n"},
        {"index zero", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n"},
        {"binary garbage", "\x01\x02\xff v\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        auto m = Mesh::Parse(c.text, "bad.obj");
        EXPECT_EQ(m->name, "missing");
        EXPECT_EQ(m->Validate(), "");
        EXPECT_EQ(m->triangleCount(), 12);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.obj"));
    }
}

TEST(MeshTest, LoadReadsAFileAndFallsBackWhenItIsMissing) {
    TempDir dir;
    const auto file = dir.path() / "tail.obj";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(file) << "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 3//1\n";
    auto tail = Mesh::Load(file);
    EXPECT_EQ(tail->name, "tail");
    EXPECT_EQ(tail->triangleCount(), 1);
    EXPECT_NEAR(tail->normals[0].z, 1.0f, 1e-6f);

    LogCapture log;
    auto missing = Mesh::Load(dir.path() / "nope.obj");
    EXPECT_EQ(missing->name, "missing");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nope.obj"));
}

}  // namespace
}  // namespace engine::test
