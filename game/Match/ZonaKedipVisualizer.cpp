/*
 * Turns the kite's out-of-bounds flag into one warning state, showZona, and drives both the notice
 * panel and the outline from it. The frame callback settles that state first, then switches the
 * line, and last rebuilds the outline, which may hide the line again when it cannot be drawn. The
 * flyer, angle and finiteness warnings are each logged once per component, so a lasting problem
 * does not fill the log.
 */
#include "game/Match/ZonaKedipVisualizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/LayanganPlayer/LayanganController.h"

namespace game {

using engine::Vec3;

namespace {
bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void ZonaKedipVisualizer::OnStart() {
    lr = GetComponent<engine::LineRenderer>();
    if (!lr) lr = &object().AddComponent<engine::LineRenderer>();
    engine::LineRenderer& line = *lr;
    if (lineMaterial) line.SetSharedMaterial(lineMaterial);
    line.widthMultiplier = lineWidth;
    line.useWorldSpace = true;  // an open line: no segment back to the first point
    CheckResolution();
    if (!layangan) engine::Log::Warning("Zona '{}': no kite to watch", object().name());
    if (!animatorNotif || !notifText) {
        engine::Log::Warning("Zona '{}': the notice animator or its label is missing",
                             object().name());
    }
    ShowLine(showZona);
}

void ZonaKedipVisualizer::OnFrame(const engine::FrameTime& t) {
    const LayanganController* kite = layangan.Get();
    if (!kite) {
        // Landed and removed (or never there): nothing left to warn about.
        if (showZona) HideWarning();
        ShowLine(false);
        return;
    }
    // The timer restarts on every frame outside, so only an unbroken stay inside ends the warning.
    // With delayHilang at 1 s, 0.6 s inside, one frame outside and another 0.6 s inside leave it
    // up.
    if (kite->isOutOfBounds) {
        hilangDelayTimer = 0.0f;
        showZona = true;
        SetNotice(true);
        if (engine::Label* label = notifText.Get()) label->text = kNotice;
    } else if (showZona) {
        hilangDelayTimer += t.deltaTime;
        if (hilangDelayTimer >= delayHilang) {
            showZona = false;
            SetNotice(false);
        }
    }
    // Must come before BuildOutline: in the reverse order this call would show an outline that
    // BuildOutline had just rejected.
    ShowLine(showZona);
    if (showZona) BuildOutline(*kite);
}

void ZonaKedipVisualizer::SetNotice(bool shown) {
    if (engine::Animator* a = animatorNotif.Get()) a->SetBool("isNotif", shown);
}

void ZonaKedipVisualizer::HideWarning() {
    showZona = false;
    hilangDelayTimer = 0.0f;
    SetNotice(false);
}

void ZonaKedipVisualizer::ShowLine(bool shown) {
    if (engine::LineRenderer* line = lr.Get()) {
        if (line->enabled() != shown) line->SetEnabled(shown);
    }
}

// Runs at start and again before each outline, because resolution is public and can change in
// between. A value of 0 would divide by zero in the arc loop.
void ZonaKedipVisualizer::CheckResolution() {
    if (resolution >= 1) return;
    engine::Log::Warning("Zona '{}': outline resolution {} refused, {} used", object().name(),
                         resolution, kDefaultResolution);
    resolution = kDefaultResolution;
}

void ZonaKedipVisualizer::BuildOutline(const LayanganController& kite) {
    engine::LineRenderer* line = lr.Get();
    if (!line) return;
    const engine::Object* flyer = kite.player.Get();
    if (!flyer) {
        if (!warnedFlyer) {
            engine::Log::Warning("Zona '{}': the kite has no flyer, no outline drawn",
                                 object().name());
            warnedFlyer = true;
        }
        // OnFrame has just switched the line on, so returning without this would leave old points
        // on show.
        ShowLine(false);
        return;
    }
    CheckResolution();

    const Vec3 p = flyer->transform().position();
    const Vec3 f = flyer->transform().forward();
    const float d = kite.kecepatan.distance;
    const float h = kite.maxHorizontalAngle;
    float v = kite.maxVerticalAngle;
    // Only the local copy is limited; the kite keeps its own value. A NaN angle passes this test
    // and is caught by the finite check at the end.
    if (std::fabs(v) > kMaxDrawnVerticalAngle) {
        if (!warnedAngle) {
            engine::Log::Warning(
                "Zona '{}': vertical limit {} degrees has no finite outline height; drawn at {}",
                object().name(), v, kMaxDrawnVerticalAngle);
            warnedAngle = true;
        }
        v = std::clamp(v, -kMaxDrawnVerticalAngle, kMaxDrawnVerticalAngle);
    }
    // d is the horizontal reach, so the upper edge lies d * tan(v) above the lower corners: a
    // distance of 100 at 45 degrees raises it by 100.
    const Vec3 raise(0.0f, d * std::tan(v * engine::kDeg2Rad), 0.0f);
    auto dir = [&](float degrees) {
        return engine::Normalized(engine::Rotate(engine::AngleAxis(degrees, engine::axis::kUp), f));
    };

    // The arc takes resolution + 1 points and the two lower corners one each. A resolution of 32
    // gives 35 points: index 0, the arc at 1 to 33, and index 34.
    const int n = resolution + 3;
    if (line->positionCount() != n) line->SetPositionCount(n);
    bool finite = true;
    auto put = [&](int index, const Vec3& point) {
        finite = finite && Finite(point);
        line->SetPosition(index, point);
    };
    put(0, p + dir(-h) * d);
    for (int i = 0; i <= resolution; ++i) {
        // s runs from 0 to 1 and maps to -h to +h. With h = 60 and resolution 32, step 8 has s =
        // 0.25 and lands at -30 degrees.
        const float s = engine::Clamp01(static_cast<float>(i) / static_cast<float>(resolution));
        put(i + 1, p + dir(2.0f * h * s - h) * d + raise);
    }
    put(resolution + 2, p + dir(h) * d);
    // The bad points are already in the renderer, so hiding the line keeps them off the screen.
    // The next frame with the warning up tries again.
    if (!finite) {
        if (!warnedNotFinite) {
            engine::Log::Warning("Zona '{}': outline is not finite (string length {}), hidden",
                                 object().name(), d);
            warnedNotFinite = true;
        }
        ShowLine(false);
    }
}

}  // namespace game
