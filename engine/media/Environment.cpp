/*
 * Derives three ambient colours from the sky and blends them by a surface's direction.
 * RefreshEnvironmentLight samples the sky material into the colours, which AmbientAt then reads,
 * so a change to the sky or ambientIntensity shows only after another refresh. Current gives the
 * environment that has been enabled longest.
 */
#include "engine/media/Environment.h"

#include "engine/media/EnabledList.h"

namespace engine {
namespace {
EnabledList<Environment>& List() {
    static EnabledList<Environment> list;
    return list;
}

Vec4 AverageColour(const Texture& t) {
    // White leaves the tint unchanged when there are no pixels to average.
    if (t.width <= 0 || t.height <= 0 || t.pixels.empty()) return Vec4(1.0f);
    glm::dvec4 sum(0.0);
    const size_t count = t.pixels.size() / 4;
    for (size_t i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c) sum[c] += t.pixels[i * 4 + static_cast<size_t>(c)];
    }
    return Vec4(sum / (255.0 * static_cast<double>(count)));
}
}  // namespace

Environment::~Environment() { List().Remove(this); }

void Environment::RefreshEnvironmentLight() {
    // Without a sky material the three colours stay as they were set.
    if (!skyMaterial) return;
    Vec4 tint = skyMaterial->colour;
    if (skyMaterial->mainTexture) tint *= AverageColour(*skyMaterial->mainTexture);
    auto take = [&](const Vec3& direction) {
        Vec4 c = skyMaterial->SkyColour(direction) * tint * ambientIntensity;
        c.w = 1.0f;
        return c;
    };
    // Each colour is what a surface sees over its half of the sky, sampled
    // on a few rays rather than the single ray straight out.
    auto hemisphere = [&](const Vec3& normal) {
        // The straight ray counts twice and four rays tilted 45 degrees count once each, so the
        // sum is divided by 6.
        Vec4 sum = take(normal) * 2.0f;
        float weight = 2.0f;
        // The helper must not be parallel to the normal, or the cross product would vanish; up
        // therefore uses right.
        const Vec3 side = std::abs(normal.y) > 0.9f ? axis::kRight : axis::kUp;
        const Vec3 a = Normalized(glm::cross(normal, side));
        const Vec3 b = glm::cross(normal, a);
        for (const Vec3& d : {a, -a, b, -b}) {
            sum += take(Normalized(normal + d));
            weight += 1.0f;
        }
        return sum / weight;
    };
    ambientSky = hemisphere(axis::kUp);
    ambientEquator = hemisphere(axis::kRight);
    ambientGround = hemisphere(-axis::kUp);
}

Vec4 Environment::AmbientAt(const Vec3& normal) const {
    // The height of the unit normal is the blend weight: 0.5 is halfway from equator to sky, -0.25
    // is a quarter of the way to ground.
    const float y = Clamp(Normalized(normal).y, -1.0f, 1.0f);
    return y >= 0.0f ? glm::mix(ambientEquator, ambientSky, y)
                     : glm::mix(ambientEquator, ambientGround, -y);
}

Environment* Environment::Current() {
    const auto& items = List().Items();
    return items.empty() ? nullptr : items.front();
}

void Environment::OnEnable() { List().Add(this); }
void Environment::OnDisable() { List().Remove(this); }

}  // namespace engine
