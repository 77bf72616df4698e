/*
 * Makes triangle meshes in two ways: from shape formulas and from OBJ text. The shapes push
 * vertices and triangles through Builder, which settles the winding, while Parse writes the arrays
 * itself and reverses the file's winding. Both end in Finish, which sets the bounds, so code that
 * changes positions later has to call RecalculateBounds itself. Positions, normals and uvs run in
 * parallel, one entry per vertex. Bad model input doesn't return null: it is logged and gives a
 * small box.
 */
#include "engine/media/Mesh.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace engine {
namespace {

// Builds meshes out of vertices and triangles; each triangle is wound so
// that it faces the side `outward` points to.
struct Builder {
    Mesh& mesh;

    uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv) {
        mesh.positions.push_back(p);
        mesh.normals.push_back(n);
        mesh.uvs.push_back(uv);
        return static_cast<uint32_t>(mesh.positions.size() - 1);
    }
    // Corners may come in either order. The cross product of the two edges shows the side the
    // triangle faces, and b and c swap when that is against outward. outward needs only the right
    // general direction, not unit length.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
        const Vec3& pa = mesh.positions[a];
        const Vec3 facing = glm::cross(mesh.positions[b] - pa, mesh.positions[c] - pa);
        if (glm::dot(facing, outward) < 0.0f) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    // A flat rectangle around `centre` facing `normal`; `up` is its up as
    // seen from the front, halfWidth and halfHeight its half sizes.
    void Face(Vec3 centre, Vec3 normal, Vec3 up, float halfWidth, float halfHeight) {
        // normal and up must be unit length and at right angles, or the rectangle comes out skewed
        // or the wrong size.
        const Vec3 right = glm::cross(normal, up);  // right as seen from the front
        const Vec3 u = right * halfWidth;
        const Vec3 v = up * halfHeight;
        uint32_t bl = Vertex(centre - u - v, normal, {0, 0});
        uint32_t tl = Vertex(centre - u + v, normal, {0, 1});
        uint32_t tr = Vertex(centre + u + v, normal, {1, 1});
        uint32_t br = Vertex(centre + u - v, normal, {1, 0});
        Triangle(bl, tl, tr, normal);
        Triangle(bl, tr, br, normal);
    }
};

std::shared_ptr<Mesh> Start(std::string name) {
    auto m = std::make_shared<Mesh>();
    m->name = std::move(name);
    return m;
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> m) {
    m->RecalculateBounds();
    return m;
}

// Unit direction at an angle around the y axis: 0 is +z, a quarter turn is +x.
Vec3 Around(float angle) { return Vec3(std::sin(angle), 0.0f, std::cos(angle)); }

}  // namespace

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
    auto m = Start("Quad");
    Builder{*m}.Face(Vec3(0.0f), -axis::kForward, axis::kUp, width * 0.5f, height * 0.5f);
    return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float depth, int cellsPerSide) {
    auto m = Start("Plane");
    Builder b{*m};
    // n cells need n + 1 vertices a side: 2 cells give 9 vertices and 8 triangles. At least one
    // cell is made, which also keeps the uv division from dividing by zero.
    const int cells = std::max(1, cellsPerSide);
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const Vec2 uv(static_cast<float>(i) / cells, static_cast<float>(j) / cells);
            b.Vertex(Vec3((uv.x - 0.5f) * width, 0.0f, (uv.y - 0.5f) * depth), axis::kUp, uv);
        }
    }
    const uint32_t row = static_cast<uint32_t>(cells + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
            // Vertices lie row by row, so one step in x is +1 and one in z is +row. With 2 cells,
            // row is 3 and the last cell (1, 1) uses 4, 5, 7 and 8.
            const uint32_t p00 = j * row + i, p10 = p00 + 1, p01 = p00 + row, p11 = p01 + 1;
            b.Triangle(p00, p01, p11, axis::kUp);
            b.Triangle(p00, p11, p10, axis::kUp);
        }
    }
    return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Box(Vec3 size) {
    auto m = Start("Box");
    Builder b{*m};
    const Vec3 h = size * 0.5f;
    // Faces share no vertices, as each needs its own normal for sharp edges: 6 faces of 4 give 24.
    // The sides at x = -h.x and h.x use h.z for their width, because their right runs along z.
    b.Face({0, 0, -h.z}, -axis::kForward, axis::kUp, h.x, h.y);
    b.Face({0, 0, h.z}, axis::kForward, axis::kUp, h.x, h.y);
    b.Face({-h.x, 0, 0}, -axis::kRight, axis::kUp, h.z, h.y);
    b.Face({h.x, 0, 0}, axis::kRight, axis::kUp, h.z, h.y);
    b.Face({0, h.y, 0}, axis::kUp, axis::kForward, h.x, h.z);
    b.Face({0, -h.y, 0}, -axis::kUp, -axis::kForward, h.x, h.z);
    return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    auto m = Start("Cylinder");
    Builder b{*m};
    const int n = std::max(3, segments);
    const float top = height * 0.5f;
    // Goes round to i = n, so the seam has two columns at the same place, one with u = 0 and one
    // with u = 1. With a shared column the last segment would run the texture backwards over
    // nearly its whole width.
    for (int i = 0; i <= n; ++i) {
        const float u = static_cast<float>(i) / n;
        const Vec3 dir = Around(u * 2.0f * kPi);
        b.Vertex(dir * radius + Vec3(0, -top, 0), dir, {u, 0});
        b.Vertex(dir * radius + Vec3(0, top, 0), dir, {u, 1});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
        const uint32_t b0 = 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        const Vec3 out = Around((i + 0.5f) / n * 2.0f * kPi);
        b.Triangle(b0, t0, t1, out);
        b.Triangle(b0, t1, b1, out);
    }
    // The caps get rim vertices of their own, since their normals point straight up or down and
    // the wall's point sideways. Their uvs fit the disc into the unit square.
    for (float side : {1.0f, -1.0f}) {
        const Vec3 normal(0, side, 0);
        const uint32_t centre = b.Vertex(Vec3(0, side * top, 0), normal, {0.5f, 0.5f});
        const uint32_t first = centre + 1;
        for (int i = 0; i <= n; ++i) {
            const Vec3 dir = Around(static_cast<float>(i) / n * 2.0f * kPi);
            b.Vertex(dir * radius + Vec3(0, side * top, 0), normal,
                     {0.5f + dir.x * 0.5f, 0.5f + dir.z * 0.5f});
        }
        for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
            b.Triangle(centre, first + i, first + i + 1, normal);
        }
    }
    return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int segments) {
    auto m = Start("Cone");
    Builder b{*m};
    const int n = std::max(3, segments);
    const float half = height * 0.5f;
    // A wall line runs from rim to tip, radius inwards and height up, so (height, radius) is at
    // right angles to it: -radius * height + height * radius = 0.
    auto slopeNormal = [&](const Vec3& dir) {
        return Normalized(Vec3(dir.x * height, radius, dir.z * height));
    };
    for (int i = 0; i <= n; ++i) {
        const float u = static_cast<float>(i) / n;
        const Vec3 dir = Around(u * 2.0f * kPi);
        const Vec3 mid = Around((i + 0.5f) / n * 2.0f * kPi);
        b.Vertex(dir * radius + Vec3(0, -half, 0), slopeNormal(dir), {u, 0});
        // The tip has no single normal, so each segment gets its own tip vertex with the normal
        // and u of the segment's middle.
        b.Vertex(Vec3(0, half, 0), slopeNormal(mid), {u + 0.5f / n, 1});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
        const uint32_t b0 = 2 * i, tip = b0 + 1, b1 = b0 + 2;
        b.Triangle(b0, tip, b1, Around((i + 0.5f) / n * 2.0f * kPi));
    }
    const Vec3 down = -axis::kUp;
    const uint32_t centre = b.Vertex(Vec3(0, -half, 0), down, {0.5f, 0.5f});
    for (int i = 0; i <= n; ++i) {
        const Vec3 dir = Around(static_cast<float>(i) / n * 2.0f * kPi);
        b.Vertex(dir * radius + Vec3(0, -half, 0), down,
                 {0.5f + dir.x * 0.5f, 0.5f + dir.z * 0.5f});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
        b.Triangle(centre, centre + 1 + i, centre + 2 + i, down);
    }
    return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    auto m = Start("Sphere");
    Builder b{*m};
    const int n = std::max(3, segments);
    const int r = std::max(2, rings);
    for (int j = 0; j <= r; ++j) {
        const float v = static_cast<float>(j) / r;
        const float polar = kPi * (1.0f - v);  // from the bottom pole up
        for (int i = 0; i <= n; ++i) {
            const float u = static_cast<float>(i) / n;
            const Vec3 ring = Around(u * 2.0f * kPi) * std::sin(polar);
            const Vec3 dir(ring.x, std::cos(polar), ring.z);
            b.Vertex(dir * radius, dir, {u, v});
        }
    }
    const uint32_t row = static_cast<uint32_t>(n + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(r); ++j) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
            const uint32_t p00 = j * row + i, p10 = p00 + 1, p01 = p00 + row, p11 = p01 + 1;
            // The sphere is centred on the origin, so the sum of the corners points outwards from
            // the cell.
            const Vec3 out =
                m->positions[p00] + m->positions[p11] + m->positions[p10] + m->positions[p01];
            // In the bottom row p00 and p10 coincide, in the top row p01 and p11, so one triangle
            // of the cell has no area there. That leaves 2 * segments * (rings - 1) triangles.
            if (j > 0) b.Triangle(p00, p01, p10, out);  // none at the bottom pole
            if (j + 1 < static_cast<uint32_t>(r)) b.Triangle(p10, p01, p11, out);  // nor the top
        }
    }
    return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Diamond(float width, float height, float spar) {
    auto m = Start("Diamond");
    Builder b{*m};
    const Vec3 facing = -axis::kForward;
    const float top = height * 0.5f;
    // spar is how far down the cross corners sit, as a share of the height: height 1 and spar 0.25
    // give 0.5 - 0.25 = 0.25. Clamping keeps them between the top and bottom corners.
    const float crossY = top - Clamp01(spar) * height;
    const float half = width * 0.5f;
    auto uvOf = [&](float x, float y) { return Vec2(x / width + 0.5f, y / height + 0.5f); };
    const uint32_t t = b.Vertex({0, top, 0}, facing, uvOf(0, top));
    const uint32_t r = b.Vertex({half, crossY, 0}, facing, uvOf(half, crossY));
    const uint32_t bo = b.Vertex({0, -top, 0}, facing, uvOf(0, -top));
    const uint32_t l = b.Vertex({-half, crossY, 0}, facing, uvOf(-half, crossY));
    b.Triangle(l, t, r, facing);
    b.Triangle(l, r, bo, facing);
    return Finish(m);
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = Vec3(0.0f);
        return;
    }
    boundsMin = boundsMax = positions.front();
    for (const Vec3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

// Sums the face normals at each vertex, then normalizes. The cross product is twice the triangle's
// area long, so big triangles weigh more. Vertices at the same place but with separate indices
// aren't joined, so an edge can stay hard there.
void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0.0f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vec3& n : normals) {
        n = Normalized(n);
        // Vertices no triangle uses, or whose faces cancel out, have no direction; they get up so
        // that no normal is zero.
        if (n == Vec3(0.0f)) n = axis::kUp;
    }
    ++version;
}

std::string Mesh::Validate() const {
    if (normals.size() != positions.size()) return "normals and positions differ in count";
    if (uvs.size() != positions.size()) return "uvs and positions differ in count";
    if (indices.size() % 3 != 0) return "the index count is not a multiple of three";
    for (uint32_t i : indices) {
        if (i >= positions.size())
            return fmt::format("index {} is past the {} vertices", i, positions.size());
    }
    return {};
}

// --- OBJ -----------------------------------------------------------------

namespace {

// Takes one number off the front of rest and leaves rest after it, so calls can be chained.
// from_chars ignores the locale but takes no leading plus sign.
bool ReadFloat(std::string_view& rest, float& out) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    if (rest.empty()) return false;
    const char* begin = rest.data();
    auto [end, ec] = std::from_chars(begin, begin + rest.size(), out);
    if (ec != std::errc() || !std::isfinite(out)) return false;
    rest.remove_prefix(static_cast<size_t>(end - begin));
    // The number must end at a blank or the line's end: 1.5x is refused rather than read as 1.5.
    return rest.empty() || rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\r';
}

// One "v/vt/vn" corner; vt and vn may be missing. Indices are 1-based, or
// negative to count back from the last one read.
bool ReadCorner(std::string_view word, int counts[3], int out[3]) {
    for (int part = 0; part < 3; ++part) out[part] = -1;
    for (int part = 0; part < 3; ++part) {
        size_t slash = word.find('/');
        std::string_view piece = word.substr(0, slash);
        if (!piece.empty()) {
            int value = 0;
            auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            if (ec != std::errc() || end != piece.data() + piece.size() || value == 0) return false;
            // With 8 positions read, 8 becomes 7 and -1 becomes 8 - 1 = 7, the same one. For 5//3
            // the empty middle part stays -1.
            int index = value > 0 ? value - 1 : counts[part] + value;
            if (index < 0 || index >= counts[part]) return false;
            out[part] = index;
        } else if (part == 0) {
            return false;
        }
        if (slash == std::string_view::npos) break;
        word.remove_prefix(slash + 1);
    }
    return true;
}

std::shared_ptr<Mesh> Fallback(std::string_view source, const std::string& why) {
    Log::Error("Model '{}' could not be read ({}); drawing a small box instead", source, why);
    auto m = Mesh::Box(Vec3(0.5f));
    m->name = "missing";
    return m;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text) return Fallback(file.string(), "cannot open the file");
    auto m = Parse(*text, file.string());
    // A real model takes the file's name without its extension, while the box keeps its own so it
    // stays recognizable.
    if (m->name != "missing") m->name = file.stem().string();
    return m;
}

std::shared_ptr<Mesh> Mesh::Parse(std::string_view text, std::string_view source) {
    std::vector<Vec3> filePositions, fileNormals;
    std::vector<Vec2> fileUvs;
    auto m = Start(std::string(source));
    // OBJ numbers positions, uvs and normals separately, but a mesh vertex has one index for all
    // three. Each distinct triple becomes one vertex and is reused afterwards: a cube with 8
    // positions and 6 normals ends up with 24.
    std::map<std::tuple<int, int, int>, uint32_t> corners;  // (v, vt, vn) -> vertex
    // True only while each corner so far had a normal; a single one without turns it false.
    bool anyNormal = true;
    int lineNumber = 0;
    while (!text.empty()) {
        size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        ++lineNumber;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        size_t space = line.find_first_of(" \t");
        std::string_view keyword = line.substr(0, space);
        std::string_view rest = space == std::string_view::npos ? "" : line.substr(space);
        auto bad = [&](const char* what) {
            return Fallback(source, fmt::format("line {}: {}", lineNumber, what));
        };
        // Keywords not handled here, such as groups and materials, are skipped without a log line.
        // Numbers after the third are ignored too.
        if (keyword == "v" || keyword == "vn") {
            Vec3 v;
            if (!ReadFloat(rest, v.x) || !ReadFloat(rest, v.y) || !ReadFloat(rest, v.z)) {
                return bad("expected three numbers");
            }
            v.x = -v.x;  // right-handed to the game's left-handed frame
            (keyword == "v" ? filePositions : fileNormals).push_back(v);
        } else if (keyword == "vt") {
            Vec2 uv;
            if (!ReadFloat(rest, uv.x) || !ReadFloat(rest, uv.y))
                return bad("expected two numbers");
            fileUvs.push_back(uv);
        } else if (keyword == "f") {
            // Counted anew for each face, because negative indices count back from what has been
            // read up to this line. A reference to something further down fails.
            int counts[3] = {static_cast<int>(filePositions.size()),
                             static_cast<int>(fileUvs.size()),
                             static_cast<int>(fileNormals.size())};
            std::vector<uint32_t> polygon;
            std::string_view words = rest;
            while (!words.empty()) {
                while (!words.empty() && (words.front() == ' ' || words.front() == '\t')) {
                    words.remove_prefix(1);
                }
                if (words.empty()) break;
                size_t end = words.find_first_of(" \t");
                std::string_view word = words.substr(0, end);
                words.remove_prefix(end == std::string_view::npos ? words.size() : end);
                int idx[3];
                if (!ReadCorner(word, counts, idx))
                    return bad("a face corner names no known vertex");
                auto key = std::make_tuple(idx[0], idx[1], idx[2]);
                auto found = corners.find(key);
                if (found == corners.end()) {
                    m->positions.push_back(filePositions[static_cast<size_t>(idx[0])]);
                    m->uvs.push_back(idx[1] >= 0 ? fileUvs[static_cast<size_t>(idx[1])]
                                                 : Vec2(0.0f));
                    if (idx[2] >= 0) {
                        m->normals.push_back(Normalized(fileNormals[static_cast<size_t>(idx[2])]));
                    } else {
                        m->normals.push_back(axis::kUp);
                        anyNormal = false;
                    }
                    found =
                        corners.emplace(key, static_cast<uint32_t>(m->positions.size() - 1)).first;
                }
                polygon.push_back(found->second);
            }
            if (polygon.size() < 3) return bad("a face needs three corners");
            // Mirroring turned the winding around: reverse it back.
            for (size_t i = 1; i + 1 < polygon.size(); ++i) {
                // A fan from the first corner, which suits convex faces. Corners 0 1 2 3 become 0
                // 2 1 and 0 3 2.
                m->indices.insert(m->indices.end(), {polygon[0], polygon[i + 1], polygon[i]});
            }
        }
    }
    if (m->indices.empty()) return Fallback(source, "it holds no faces");
    // One corner without a normal replaces them all, also those from the file. This has to come
    // after the winding is reversed, since the normals follow from the corner order.
    if (!anyNormal) m->RecalculateNormals();
    return Finish(m);
}

}  // namespace engine
