/*
 * Steps a hanging string as a chain of springs and hands its points to a line renderer. OnStart
 * places the free end below the pinned one and lays the points out. OnFrame moves the free end
 * first, since it becomes point 0, and then runs the springs from there toward the pinned end.
 * OnLateFrame reads the stepped points to fit the line's width to the camera distance.
 */
#include "game/LayanganPlayer/BenangPutus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/media/Camera.h"

namespace game {

using engine::Vec3;

namespace {
constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};
}

void BenangPutus::OnCreate() {
    lr = GetComponent<engine::LineRenderer>();
    if (!lr) lr = &object().AddComponent<engine::LineRenderer>();
}

void BenangPutus::OnStart() {
    // OnFrame reads segmenPos[1], and a negative count would turn huge in the size_t casts below,
    // so the count is raised before the arrays are sized.
    if (jumlahSegmen < 2) {
        engine::Log::Warning("BenangPutus on '{}': {} points is too few; using 2", object().name(),
                             jumlahSegmen);
        jumlahSegmen = 2;
    }
    segmenRenderCount = jumlahSegmen;
    segmenPos.assign(static_cast<size_t>(jumlahSegmen), Vec3(0.0f));
    segmenVel.assign(static_cast<size_t>(jumlahSegmen), Vec3(0.0f));
    initialOffset = kDown * putusOffsetLength;
    engine::Object* pinned = titikAwal.Get();
    engine::Object* free = titikPutus.Get();
    if (pinned && free) free->transform().SetPosition(pinned->transform().position() + initialOffset);
    titikPutusVelocity = Vec3(0.0f);
    Vec3 start = free ? free->transform().position() : transform().position();
    Vec3 u = pinned ? engine::Normalized(pinned->transform().position() - start) : Vec3(0.0f);
    // Points are spaced at rest length whatever the real gap: 14 points at 0.2 span 2.6 m, though
    // the ends start 1 m apart. With no pinned end u is zero and the points all lie on the start.
    for (int i = 0; i < jumlahSegmen; ++i) {
        segmenPos[static_cast<size_t>(i)] = start + u * panjangSegmen * static_cast<float>(i);
    }
    if (engine::LineRenderer* line = lr.Get()) {
        line->SetPositionCount(segmenRenderCount);
        line->useWorldSpace = true;
        line->widthMultiplier = screenWidth;
        line->SetPositions(segmenPos);
    }
}

void BenangPutus::OnFrame(const engine::FrameTime& t) {
    engine::Object* pinned = titikAwal.Get();
    engine::Object* free = titikPutus.Get();
    if (!pinned || !free || !engine::Camera::Main() || segmenPos.size() < 2) return;
    const float dt = t.deltaTime;
    Vec3 F = free->transform().position();
    Vec3 K = pinned->transform().position();
    Vec3 T = K + initialOffset;
    Vec3 p1 = segmenPos[1];
    // A spring toward the target under the kite: against gravity 20, a pull of 100 balances 0.2 m
    // below that target, before wind and link are counted.
    Vec3 pull = (T - F) * putusStiffness;
    Vec3 toNext = p1 - F;
    // Pulls when stretched and pushes when squeezed: at 0.3 m from point 1 it gives (0.3 - 0.2) *
    // 100 * 0.5 = 5 m/s^2 toward it.
    Vec3 link = engine::Normalized(toNext) * (engine::Length(toNext) - panjangSegmen) * putusStiffness * 0.5f;
    float time = static_cast<float>(t.time);
    float p = engine::PerlinNoise(time * 0.5f, 0.0f);
    float q = engine::PerlinNoise(0.0f, time * 0.5f);
    Vec3 wind((p - 0.5f) * anginStrength, 0.0f, (q - 0.5f) * anginStrength);
    Vec3& v = titikPutusVelocity;
    v += kDown * gravity * dt;
    v += wind * dt;
    v += (pull + link) * dt;
    v -= v * resistance * dt;
    F += v * dt;
    // The ground stops the free end alone and takes its sideways speed too; inner points have no
    // such test.
    if (F.y < 0.0f) {
        F.y = 0.0f;
        v = Vec3(0.0f);
    }
    free->transform().SetPosition(F);
    segmenPos[0] = F;
    segmenVel[0] = Vec3(0.0f);
    const int n = static_cast<int>(segmenPos.size());
    // The exponential keeps the loss per second equal at any frame rate; at dt 0.02 the factor is
    // exp(-0.1), about 0.905.
    const float decay = std::exp(-damping * dt);
    // Works in place, so a point sees its predecessor already moved but its successor where the
    // last frame left it.
    for (int i = 1; i < n; ++i) {
        Vec3& vel = segmenVel[static_cast<size_t>(i)];
        Vec3& pos = segmenPos[static_cast<size_t>(i)];
        vel += kDown * gravity * dt;
        Vec3 d = pos - segmenPos[static_cast<size_t>(i - 1)];
        vel -= engine::Normalized(d) * (engine::Length(d) - panjangSegmen) * stiffness * dt;
        Vec3 next = i + 1 < n ? segmenPos[static_cast<size_t>(i + 1)] : K;
        Vec3 e = next - pos;
        vel += engine::Normalized(e) * (engine::Length(e) - panjangSegmen) * stiffness * dt;
        vel *= decay;
        pos += vel * dt;
    }
    if (engine::LineRenderer* line = lr.Get()) {
        int count = std::min(segmenRenderCount, n);
        if (line->positionCount() != count) line->SetPositionCount(count);
        for (int j = 0; j < count; ++j) line->SetPosition(j, segmenPos[static_cast<size_t>(j)]);
    }
    segmenPos[static_cast<size_t>(n - 1)] = K;
    segmenVel[static_cast<size_t>(n - 1)] = Vec3(0.0f);
}

void BenangPutus::OnLateFrame(const engine::FrameTime&) {
    engine::Camera* camera = engine::Camera::Main();
    engine::LineRenderer* line = lr.Get();
    if (!camera || !line || segmenPos.empty()) return;
    Vec3 eye = camera->transform().position();
    float sum = 0.0f;
    // Width grows with the mean distance to the camera, so the line looks about equally thick: 20
    // m gives 20 / 10 * 0.005 = 0.01.
    for (const Vec3& p : segmenPos) sum += engine::Distance(p, eye);
    line->widthMultiplier = sum / static_cast<float>(segmenPos.size()) / 10.0f * screenWidth;
}

}  // namespace game
