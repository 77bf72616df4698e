#pragma once
// Triangles to draw: positions, normals and texture coordinates per vertex
// and three indices per triangle, in the game's left-handed frame. A
// triangle (a, b, c) faces where cross(b - a, c - a) points, that is, it is
// wound clockwise as seen from its front. Mesh renderers and instanced
// meshes share meshes through shared_ptr; the front end uploads a mesh once
// and again whenever `version` changes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Mesh {
public:
    std::string name;
    std::vector<Vec3> positions;    // metres, local to the object
    std::vector<Vec3> normals;      // one unit normal per position
    std::vector<Vec2> uvs;          // one per position; (0, 0) is the texture's bottom left
    std::vector<uint32_t> indices;  // three per triangle
    Vec3 boundsMin{0.0f};           // local box around every position
    Vec3 boundsMax{0.0f};
    uint64_t version = 1;     // bump after editing the arrays
    uint32_t gpuHandle = 0;   // owned by the front end's renderer
    uint64_t gpuVersion = 0;  // the version last uploaded

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    // Primitives, centred on the origin.
    // In the xy plane, facing -z: towards a camera that looks forward at it.
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    // In the xz plane, facing up, cut into cells; uv 0..1 over the whole plane.
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f,
                                       int cellsPerSide = 10);
    static std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1.0f));
    // Upright along y, with caps.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f,
                                          int segments = 24);
    // Upright along y: base at -height/2, tip at +height/2.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // A kite: a four-pointed diamond in the xy plane facing -z, `height` from
    // the bottom tip to the top tip, widest at `spar` (0..1 of the height,
    // from the top). uv fills the diamond's bounding box.
    static std::shared_ptr<Mesh> Diamond(float width = 1.0f, float height = 1.2f,
                                         float spar = 0.35f);

    // Reads a Wavefront OBJ file (v, vt, vn and f lines; polygons are split
    // into fans; other lines are skipped). Models come from right-handed
    // tools, so x is mirrored and triangles reversed on the way in. A missing
    // or malformed file logs an error and gives a small box named "missing".
    static std::shared_ptr<Mesh> Load(const std::filesystem::path& file);
    // Same, from text already in memory; `source` names it in log lines.
    static std::shared_ptr<Mesh> Parse(std::string_view text, std::string_view source);

    void RecalculateBounds();
    // Smooth normals from the triangles around each vertex.
    void RecalculateNormals();
    // Empty when the arrays agree with each other; else what is wrong.
    std::string Validate() const;
};

}  // namespace engine
