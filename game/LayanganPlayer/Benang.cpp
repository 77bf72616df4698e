/*
 * Lays out one string per fixed step and runs its fight with other strings. A step reads the
 * owner's mode, sets the attack from it, lets one of three layouts (cut, tangled, normal) fill the
 * points array, and draws line and widths from that array. The player's string also tests for
 * contact; a hit links both strings through otherBenang and starts a duel on each kite.
 * PutusBenang switches a string to the cut layout and, if it was tangled, ends in Untangle, which
 * releases both partners and counts the kill. Several methods index points directly, so its size
 * has to match pointCount().
 */
#include "game/LayanganPlayer/Benang.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/TextFormat.h"
#include "engine/media/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/services/Vibrator.h"
#include "game/LayanganPlayer/BenangPutus.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganPlayer/LayanganController.h"

namespace game {

using engine::Vec3;

namespace {
constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};

// x eased toward y at rate r over dt.
float Ease(float x, float y, float r, float dt) { return x + (y - x) * engine::Clamp01(r * dt); }
// Clamping the factor makes a long step land on the target instead of passing it. At rate 5 and a
// step of 0.02 s, a tenth of the gap closes.
Vec3 Ease(Vec3 x, Vec3 y, float r, float dt) { return x + (y - x) * engine::Clamp01(r * dt); }

// cross(dir, up), normalised: the horizontal normal of a string's direction.
Vec3 SideNormal(Vec3 dir) { return engine::Normalized(Vec3(-dir.z, 0.0f, dir.x)); }

// An empty reference reads as the world origin, so a string without a hand or kite is drawn to (0,
// 0, 0) instead of failing.
Vec3 PositionOf(const engine::Ref<engine::Object>& o) {
    engine::Object* obj = o.Get();
    return obj ? obj->transform().position() : Vec3(0.0f);
}
}  // namespace

namespace {
// Holds raw pointers, which stay valid only because OnEnable and OnDisable add and remove each
// string. Being local to the function, the list exists before its first user, whatever the order
// of static initialisation.
std::vector<Benang*>& LiveList() {
    static std::vector<Benang*> live;
    return live;
}
}  // namespace

const std::vector<Benang*>& Benang::Live() { return LiveList(); }

Benang* Benang::CariBenangPlayer() {
    for (Benang* b : LiveList()) {
        if (b->isPlayer) return b;
    }
    return nullptr;
}

void Benang::OnEnable() { LiveList().push_back(this); }

void Benang::OnDisable() { std::erase(LiveList(), this); }

void Benang::GunakanTanganKanan() { tanganAktif = tanganKanan; }
void Benang::GunakanTanganKiri() { tanganAktif = tanganKiri; }

// A player string without a controller falls through to the AI reference. The empty name matches
// no mode, so the wave then eases to zero and the attack keeps its last value.
std::string Benang::OwnerModeName() const {
    if (isPlayer || layanganController) {
        if (LayanganController* c = layanganController.Get()) return c->GetCurrentModeName();
    }
    if (LayanganAIMovement* ai = layanganAI.Get()) return ai->GetCurrentModeName();
    return "";
}

Vec3 Benang::HandPosition() const { return PositionOf(tanganAktif); }

// The max matters because a negative count cast to size_t would ask for a huge array. Zero offsets
// put the body on the straight line, from where LayoutNormal eases it back into shape.
void Benang::ResetSegments() {
    offsetSegmenLama.assign(static_cast<size_t>(std::max(jumlahSegmen, 0)), Vec3(0.0f));
}

void Benang::OnStart() {
    if (jumlahSegmen < 1 || jumlahSegmen > 20) {
        engine::Log::Warning("String '{}': {} segments is outside 1 to 20; using {}", object().name(),
                             jumlahSegmen, std::clamp(jumlahSegmen, 1, 20));
    }
    jumlahSegmen = std::clamp(jumlahSegmen, 1, 20);
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetPositionCount(pointCount());
        // The points are world positions, and the width curve holds widths in world units, hence
        // also the multiplier of 1.
        line->useWorldSpace = true;
        line->widthMultiplier = 1.0f;
    }
    ResetSegments();
    points.assign(static_cast<size_t>(pointCount()), Vec3(0.0f));
    tanganAktif = tanganKanan;
    StartFight();
}

void Benang::OnFixedStep(const engine::FrameTime& ft) {
    const float dt = ft.deltaTime;
    // The mode comes first, since the attack, the wave and the haptic strength of this step all
    // follow from it.
    mode = OwnerModeName();
    UpdateAttack();
    if (jumlahSegmen < 1 || jumlahSegmen > 20) {
        engine::Log::Warning("String '{}': {} segments is outside 1 to 20", object().name(), jumlahSegmen);
        jumlahSegmen = std::clamp(jumlahSegmen, 1, 20);
    }
    engine::LineRenderer* line = lineRenderer.Get();
    // LayoutNormal indexes one eased offset per body point, so a segment count changed at run time
    // has to resize the offsets before any layout runs. A line whose own count was changed
    // elsewhere is brought back here too.
    if (static_cast<int>(offsetSegmenLama.size()) != jumlahSegmen ||
        (line && line->positionCount() != pointCount())) {
        if (line) line->SetPositionCount(pointCount());
        ResetSegments();
    }
    points.resize(static_cast<size_t>(pointCount()));
    // The layouts take the hand from points[1], so both fixed points are written before one of
    // them is chosen. A cut takes precedence over a tangle.
    points[0] = PositionOf(titikGulungan);
    points[1] = HandPosition();
    if (isPutus) {
        LayoutCut(dt, ft.time);
    } else if (isTangled) {
        UpdateBenangTangled(dt);
    } else {
        LayoutNormal(dt, ft.time);
        // Runs after the layout because the test reads the points just placed.
        if (isPlayer) CheckForTangle();
    }
    if (!isPlayer) UpdateMarker();
    if (line) line->SetPositions(points);
    UpdateWidths();
    if (isKiteToTangleActive) {
        if (engine::Object* p = posisiPutusTransform.Get()) p->transform().SetPosition(posisiPutus);
    }
}

void Benang::LayoutNormal(float dt, double t) {
    const int n = jumlahSegmen;
    Vec3 h = points[1];
    Vec3 k = PositionOf(titikLayangan);
    Vec3 dir = engine::Normalized(k - h);
    Vec3 normal = SideNormal(dir);
    // An unknown or empty mode leaves the target at zero, which flattens the wave.
    float target = 0.0f;
    if (mode == "Idle") target = amplitudeIdle;
    else if (mode == "Tarik") target = amplitudeTarik;
    else if (mode == "Ulur") target = amplitudeUlur;
    else if (mode == "Putar") target = amplitudePutar;
    // Amplitude, frequency and direction are eased so that a change of mode or a turning kite
    // doesn't make the string jump. The amplitude is eased while idling too, although only the sag
    // is drawn then, so the next mode starts its wave from that value.
    currentAmplitude = Ease(currentAmplitude, target, 5.0f, dt);
    currentFrekuensi = Ease(currentFrekuensi, frekuensi, 5.0f, dt);
    currentNormal = Ease(currentNormal, normal, 5.0f, dt);
    bool idling = mode == "Idle";
    for (int i = 0; i < n; ++i) {
        float l = static_cast<float>(i + 1) / static_cast<float>(n + 1);
        // The idle sag is a parabola, zero at both ends and 2 units deep halfway: 8 x 0.5 x 0.5.
        // In the other modes the phase runs over 10 x frequency along the string, so a frequency
        // of 2 gives 20 rad, about three waves.
        Vec3 offset = idling ? kDown * (8.0f * l * (1.0f - l))
                             : currentNormal * currentAmplitude *
                                   std::sin((10.0f * l + static_cast<float>(t)) * currentFrekuensi);
        Vec3& eased = offsetSegmenLama[static_cast<size_t>(i)];
        eased = Ease(eased, offset, 2.0f, dt);
        points[static_cast<size_t>(i + 2)] = h + (k - h) * engine::Clamp01(l) + eased;
    }
    // With N = 5 the loop above fills points 2 to 6, and points 6 to 8 are then set to the kite,
    // so the last body point ends there as well.
    for (int j = n + 1; j <= n + 3; ++j) points[static_cast<size_t>(j)] = k;
}

void Benang::LayoutCut(float dt, double t) {
    const int n = jumlahSegmen;
    float tf = static_cast<float>(t);
    float wx = engine::PerlinNoise(0.5f * tf, 0.0f);
    float wz = engine::PerlinNoise(0.0f, 0.5f * tf);
    // Gravity is negative along up, so the end falls. Damping balances it at roughly gravity /
    // resistance: with the defaults 2 / 3, the fall levels off near 0.67 m/s. Subtracting 0.5 from
    // the noise lets the wind push either way along x and z.
    velocityPutus += kUp * gravity * dt;
    velocityPutus += Vec3((wx - 0.5f) * anginStrength, 0.0f, (wz - 0.5f) * anginStrength) * dt;
    velocityPutus -= velocityPutus * resistance * dt;
    posisiPutus += velocityPutus * dt;
    // The ground is y = 0. The whole velocity is dropped at each touch, so the wind can't build up
    // speed and drag a landed end along.
    if (posisiPutus.y < 0.0f) {
        posisiPutus.y = 0.0f;
        velocityPutus = Vec3(0.0f);
    }
    if (engine::Object* p = posisiPutusTransform.Get()) p->transform().SetPosition(posisiPutus);
    Vec3 h = points[1];
    Vec3 f = posisiPutus - h;
    Vec3 dir = engine::Normalized(f);
    Vec3 normal = SideNormal(dir);
    // The curve is recomputed from the hand and the loose end without easing. The sag is 0.6 at
    // the middle (u = 0.5) and fades to zero at both ends, with a side wave of 0.1 on top.
    for (int i = 0; i < n; ++i) {
        float u = static_cast<float>(i + 1) / static_cast<float>(n + 1);
        points[static_cast<size_t>(i + 2)] =
            h + f * engine::Clamp01(u) + normal * 0.1f * std::sin((10.0f * u + tf) * 3.0f) +
            kDown * 0.6f * (1.0f - 4.0f * (u - 0.5f) * (u - 0.5f));
    }
    for (int j = n + 1; j <= n + 3; ++j) points[static_cast<size_t>(j)] = posisiPutus;
}

void Benang::UpdateWidths() {
    engine::LineRenderer* line = lineRenderer.Get();
    engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the line keeps the width curve it had.
    if (!line || !camera) return;
    Vec3 eye = camera->transform().position();
    int c = pointCount();
    widthKeys.resize(static_cast<size_t>(c));
    float fov = camera->fieldOfView;
    // Written as a negated range so that a NaN field of view is caught too; it is divided by
    // below. The static flag is shared, so one warning serves all strings.
    if (!(fov >= 1.0f && fov <= 179.0f)) {
        static bool warned = false;
        if (!warned) engine::Log::Warning("Camera field of view {} is outside 1 to 179 degrees; strings use 60", fov);
        warned = true;
        fov = 60.0f;
    }
    for (int j = 0; j < c; ++j) {
        float along = c > 1 ? static_cast<float>(j) / static_cast<float>(c - 1) : 0.0f;
        // The first term grows with distance to keep far points visible. With a 60 degree view, a
        // point 60 units away gets 60 x 0.02 / 60 = 0.02, plus 0.002 at the reel end or 0.02 at
        // the kite end with the default widths.
        float width = engine::Distance(points[static_cast<size_t>(j)], eye) * 0.02f / fov +
                      lebarAwal + (lebarAkhir - lebarAwal) * engine::Clamp01(along);
        widthKeys[static_cast<size_t>(j)] = {along, width};
    }
    line->widthCurve.SetKeys(widthKeys);
}

// isPutus has to be set before the tangle is resolved, because Untangle uses it to tell the
// player's own cut from a kill. The loose-end object must also exist by then, since the rope hangs
// on it. For a tangled string the given point is replaced by the knot.
void Benang::PutusBenang(Vec3 posisiPutusAwal) {
    posisiPutus = posisiPutusAwal;
    isPutus = true;
    velocityPutus = Vec3(0.0f);
    engine::Object& loose = scene().CreateObject("PosisiPutus", &object().transform());
    loose.transform().SetPosition(posisiPutus);
    posisiPutusTransform = &loose;
    if (isTangled) PutusWhileTangled();
}

void Benang::HapusBenang() {
    if (engine::Object* rope = kiteToTangleObj.Get()) engine::Destroy(rope);
    engine::Destroy(&object());
}

}  // namespace game

// --- Fight -----------------------------------------------------------------

namespace game {

Vec3 Benang::KitePosition() const { return PositionOf(titikLayangan); }

// Needs points to be laid out already. The last segment ends at the kite itself, because in the
// tangled layout points[N + 2] lies only halfway between knot and kite.
void Benang::Segment(int s, Vec3& a, Vec3& b) const {
    const int n = jumlahSegmen;
    a = points[static_cast<size_t>(s + 1)];
    b = s == n ? KitePosition() : points[static_cast<size_t>(s + 2)];
}

// Solves for the two points where the connecting line is perpendicular to both lines. For
// (0,0,0)-(2,0,0) and (1,1,-1)-(1,1,1): a = c = 4, b = 0, d = -2, e = 2, D = 16, so s = 8/16 and t
// = 8/16, giving (1,0,0) and (1,1,0).
void Benang::LineParameters(Vec3 p1, Vec3 p2, Vec3 q1, Vec3 q2, float& s, float& t) {
    Vec3 u = p2 - p1, v = q2 - q1, w = p1 - q1;
    float a = glm::dot(u, u), b = glm::dot(u, v), c = glm::dot(v, v);
    float d = glm::dot(u, w), e = glm::dot(v, w);
    float D = a * c - b * b;
    // D shrinks to zero as the lines become parallel or a segment loses its length, and dividing
    // by it would blow up. The replacement for b = 0 keeps this division finite as well.
    if (D < 0.0001f) {
        s = 0.0f;
        t = d / (b == 0.0f ? 0.0001f : b);
    } else {
        s = (b * e - c * d) / D;
        t = (a * e - b * d) / D;
    }
}

float Benang::ClosestDistanceBetweenLines(Vec3 p1, Vec3 p2, Vec3 q1, Vec3 q2, Vec3& closestPoint1,
                                          Vec3& closestPoint2) {
    float s, t;
    LineParameters(p1, p2, q1, q2, s, t);
    // Each parameter is clamped on its own, which keeps both points on their segments: s = 1.4
    // becomes 1, the point p2.
    s = engine::Clamp01(s);
    t = engine::Clamp01(t);
    closestPoint1 = p1 + (p2 - p1) * s;
    closestPoint2 = q1 + (q2 - q1) * t;
    return engine::Distance(closestPoint1, closestPoint2);
}

void Benang::StartFight() {
    attackt = defaultAttact;
    lastKitePosition = KitePosition();
    lastOtherKitePosition = Vec3(0.0f);
    benangPlayer = CariBenangPlayer();
    isTarung = SimpleMapMenu::isTarung;
    if (isPlayer) {
        jumlahkill = 0;
        // The static count outlives the string and the scene, so a new match has to reset it here.
        lastPlayerKills = 0;
        misiKill = SimpleMapMenu::TargetKillStory;
        RefreshFightTexts(true);
    }
}

void Benang::RefreshFightTexts(bool atStart) {
    engine::Label* misi = textMisi.Get();
    engine::Label* kill = textKill.Get();
    auto setMisi = [&](const std::string& s) {
        if (misi) misi->text = s;
    };
    auto setKill = [&](const std::string& s) {
        if (kill) kill->text = s;
    };
    const std::string k = std::to_string(jumlahkill);
    const std::string m = std::to_string(misiKill);
    if (atStart) {
        // The order decides: a custom match wins over every other case, and the point game is
        // ruled out before a kill target of 0 is read as the tutorial.
        if (SimpleMapMenu::isCostum) {
            if (!SimpleMapMenu::isTarung) {
                setMisi("Costum Free Play Mode");
            } else {
                setMisi("Costum Kite Fight Mode");
                setKill("Kill : " + k);
            }
        } else if (SimpleMapMenu::SelectedGameMode == GameplayMode::AmbilTitik) {
            // the point game writes its own texts
        } else if (SimpleMapMenu::TargetKillStory == 0) {
            setMisi("Tutorial");
        } else if (SimpleMapMenu::bosLevel != 0) {
            setMisi("Boss Duel: Destroy boss shield.");
            setKill("Disable shield: " + k + "/3 sub-kites");
        } else {
            setMisi("Sky Duel : Cut down " + m + " enemy kites");
            setKill("Kill : " + k + "/" + m);
        }
        return;
    }
    // After a kill.
    if (SimpleMapMenu::isCostum) {
        setKill("Kill :" + k);
    } else if (SimpleMapMenu::SelectedGameMode == GameplayMode::KiteFight) {
        if (SimpleMapMenu::bosLevel == 0) {
            setKill("Kill : " + k + "/" + m);
        } else if (jumlahkill <= 2) {
            setKill("Disable shield: " + k + "/3 sub-kites");
        }
    }
}

// With a base of 10, pulling gives 10, spinning 9, idling and letting out 5. Any other mode name
// keeps the previous value.
void Benang::UpdateAttack() {
    if (mode == "Idle") attackt = defaultAttact * 0.5f;
    else if (mode == "Tarik") attackt = defaultAttact * 1.0f;
    else if (mode == "Ulur") attackt = defaultAttact * 0.5f;
    else if (mode == "Putar") attackt = defaultAttact * 0.9f;
}

namespace {
bool Shown(const engine::Ref<engine::Object>& panel) {
    engine::Object* o = panel.Get();
    return o && o->activeInHierarchy();
}
}  // namespace

void Benang::StartKiteDuel(Benang& string, const char* who) {
    // Allows one duel start per tangle; Untangle clears the flag. It is set even when no kite is
    // found, so the error isn't repeated within the tangle.
    if (string.hasAppliedDamage) return;
    engine::Log::Info(engine::Format(std::string(who) + ": Calling KurangiDarahPertarungan, damagePerSecond={0}",
                                     string.damagePerSecond));
    KiteFlight* kite = nullptr;
    if (string.isPlayer) kite = string.layanganController.Get();
    else kite = string.layanganAI.Get();
    if (kite) {
        kite->KurangiDarahPertarungan();
    } else {
        engine::Log::Error("layanganController or layanganAI is null for " + string.object().name());
    }
    string.hasAppliedDamage = true;
}

void Benang::CheckForTangle() {
    LayanganController* own = layanganController.Get();
    if (own && own->isIntro) return;
    if (!isTarung || Shown(SelesaiUI) || Shown(GameOverUI)) return;
    // A copy: a duel started below may switch strings off.
    std::vector<Benang*> candidates = Live();
    for (Benang* other : candidates) {
        // A string that is enabled but hasn't started has no points yet, and Segment would read
        // past the array; the size test skips it.
        if (other == this || other->isPutus || other->isTangled || !other->titikLayangan ||
            other->isPlayer ||
            other->points.size() != static_cast<size_t>(other->pointCount()))
            continue;
        for (int s = 0; s < segmentCount(); ++s) {
            Vec3 a1, a2;
            Segment(s, a1, a2);
            for (int o = 0; o < other->segmentCount(); ++o) {
                Vec3 b1, b2, c1, c2;
                other->Segment(o, b1, b2);
                if (ClosestDistanceBetweenLines(a1, a2, b1, b2, c1, c2) < tangleCheckRadius) {
                    Vec3 knot = (c1 + c2) * 0.5f;
                    // Both sides are linked before either duel starts, because Untangle relies on
                    // each string holding the other.
                    isTangled = true;
                    otherBenang = other;
                    tanglePoint = knot;
                    other->otherBenang = this;
                    other->isTangled = true;
                    other->tanglePoint = knot;
                    lastOtherKitePosition = other->KitePosition();
                    // The first duel may remove the partner, so it is held through a reference
                    // that can be tested afterwards. Returning straight after means the copied raw
                    // pointers aren't used again once a duel has run.
                    engine::Ref<Benang> keep = other;
                    StartKiteDuel(*this, "Player");
                    if (Benang* partner = keep.Get()) StartKiteDuel(*partner, "AI (other)");
                    return;
                }
            }
        }
    }
}

// Runs separately on each string of the pair, and each moves its own knot. It finds where the
// strings come closest, shifts that point with the kites' movement, pulls it back between the two
// hand-to-kite lines and hangs the body from hand to knot.
void Benang::UpdateBenangTangled(float dt) {
    const int n = jumlahSegmen;
    Benang* partner = otherBenang.Get();
    if (isPlayer && world().frameCount() % 5 == 0) TriggerHaptic(mode == "Tarik" ? 40 : 15);
    Vec3 kA = KitePosition();
    if (partner && partner->points.size() == static_cast<size_t>(partner->pointCount())) {
        // Compares every pair of segments, 6 x 6 = 36 for two strings of 5. Apart from reel and
        // hand, this string's points are still those of the previous step. The old knot is the
        // fallback should no pair win.
        float best = 1e30f;
        Vec3 cA = tanglePoint, cB = tanglePoint;
        for (int s = 0; s < segmentCount(); ++s) {
            Vec3 a1, a2;
            Segment(s, a1, a2);
            for (int o = 0; o < partner->segmentCount(); ++o) {
                Vec3 b1, b2, p, q;
                partner->Segment(o, b1, b2);
                float dist = ClosestDistanceBetweenLines(a1, a2, b1, b2, p, q);
                if (dist < best) {
                    best = dist;
                    cA = p;
                    cB = q;
                }
            }
        }
        Vec3 mid = (cA + cB) * 0.5f;
        Vec3 kB = partner->KitePosition();
        Vec3 dA = kA - lastKitePosition, dB = kB - lastOtherKitePosition;
        lastKitePosition = kA;
        lastOtherKitePosition = kB;
        Vec3 uA = engine::Normalized(kA - cA), uB = engine::Normalized(kB - cB);
        // The mean of both kites' movement, measured along their directions away from the knot. If
        // each has moved 0.1 outward, the goal shifts 0.1 along the shared direction g; movement
        // across the string adds nothing.
        float o = 0.5f * (glm::dot(dA, uA) + glm::dot(dB, uB));
        Vec3 g = engine::Normalized(uA + uB);
        tanglePoint += (mid + g * o - tanglePoint) * engine::Clamp01(10.0f * dt);
        Vec3 hA = HandPosition(), hB = partner->HandPosition();
        // Nearest point to the knot on the straight line from hand to kite, kept between its ends.
        // With hand and kite in one place the length is zero, and the hand is used instead of
        // dividing.
        auto project = [&](Vec3 h, Vec3 k) {
            Vec3 e = engine::Normalized(k - h);
            float len = engine::Distance(k, h);
            float s = len > 0.0f ? engine::Clamp01(glm::dot(tanglePoint - h, e) / len) : 0.0f;
            return h + (k - h) * s;
        };
        tanglePoint = (project(hA, kA) + project(hB, kB)) * 0.5f;
    }
    // A partner that went away leaves the knot where it was.
    Vec3 h = points[1];
    // The body runs only as far as the knot, sagging 0.5 at the middle. The last three points then
    // go to the knot, halfway up and the kite, so the upper part is straight.
    for (int i = 0; i < n; ++i) {
        float x = static_cast<float>(i + 1) / static_cast<float>(n + 1);
        points[static_cast<size_t>(i + 2)] = h + (tanglePoint - h) * engine::Clamp01(x) +
                                             kDown * 0.5f * (1.0f - 4.0f * (x - 0.5f) * (x - 0.5f));
    }
    bool hasKite = static_cast<bool>(titikLayangan);
    points[static_cast<size_t>(n + 1)] = tanglePoint;
    points[static_cast<size_t>(n + 2)] = hasKite ? (tanglePoint + kA) * 0.5f : tanglePoint;
    points[static_cast<size_t>(n + 3)] = hasKite ? kA : tanglePoint;
    // The friction effect is created on the first tangled step and then only moved. Untangle
    // empties the reference, which lets the next tangle create a new one.
    if (engine::Object* effect = partikelGesekanAktif.Get()) {
        effect->transform().SetPosition(tanglePoint);
    } else if (prefabPartikelGesekan.build) {
        partikelGesekanAktif =
            &scene().Instantiate(prefabPartikelGesekan, tanglePoint, engine::IdentityQuat());
    }
    // Each kite's damage is the other string's attack. It is refreshed every step because the
    // attack follows the flight mode: switching from idle to pulling doubles what the opponent
    // takes.
    if (partner) {
        damagePerSecond = partner->attackt;
        partner->damagePerSecond = attackt;
    }
}

// The rope takes posisiPutusTransform as its lower end, so that object is moved to the knot before
// the rope is built. Untangle comes last and frees the partner.
void Benang::PutusWhileTangled() {
    posisiPutus = tanglePoint;
    if (engine::Object* p = posisiPutusTransform.Get()) p->transform().SetPosition(posisiPutus);
    InitializeKiteToTangleRenderer();
    isKiteToTangleActive = true;
    Untangle();
}

void Benang::InitializeKiteToTangleRenderer() {
    engine::Object& ropeObject = scene().CreateObject("KiteToTangleRenderer", &object().transform());
    kiteToTangleObj = &ropeObject;
    scene().BeginBuild();
    engine::LineRenderer& ropeLine = ropeObject.AddComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.Get()) ropeLine.SetSharedMaterial(line->sharedMaterial());
    BenangPutus& rope = ropeObject.AddComponent<BenangPutus>();
    rope.titikAwal = titikLayangan;
    rope.titikPutus = posisiPutusTransform;
    rope.panjangSegmen = 0.2f;
    rope.gravity = 20.0f;
    rope.stiffness = 100.0f;
    rope.damping = 5.0f;
    // The rope takes over this string's segment count, wind and damping as they are at the cut,
    // while stiffness and length are fixed here.
    rope.jumlahSegmen = jumlahSegmen;
    rope.putusOffsetLength = 1.0f;
    rope.putusStiffness = 50.0f;
    rope.anginStrength = anginStrength;
    rope.resistance = resistance;
    kiteToTanglePutus = &rope;
    scene().EndBuild();
}

// Releases both strings, whichever is called first. When an AI string is cut, its call reaches the
// player's string, which isn't cut and so scores a kill; when the player's is cut, isPutus blocks
// the count. Any other call on an uncut player string would also count as a kill.
void Benang::Untangle() {
    isTangled = false;
    hasAppliedDamage = false;
    if (isPlayer) {
        if (engine::AudioSource* sound = audioPutus.Get()) sound->Play();
        if (!isPutus) {
            jumlahkill += 1;
            lastPlayerKills = jumlahkill;
            RefreshFightTexts(false);
            // Equality opens the panel on exactly the kill that reaches the target; later kills
            // don't open it again.
            if (jumlahkill == misiKill && !SimpleMapMenu::isCostum && SimpleMapMenu::bosLevel == 0) {
                if (engine::Object* panel = SelesaiUI.Get()) panel->SetActive(true);
            }
        }
    }
    if (engine::Object* effect = partikelGesekanAktif.Get()) {
        for (auto* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Clear();
        engine::Destroy(effect);
    }
    partikelGesekanAktif = nullptr;
    // The own flag and reference are cleared before the partner is called. The partner calls back
    // only if this string is still marked as tangled, so the mutual calls end after one round.
    if (Benang* partner = otherBenang.Get()) {
        otherBenang = nullptr;
        if (partner->isTangled) partner->Untangle();
    }
    otherBenang = nullptr;
}

void Benang::TriggerHaptic(long long milliseconds) {
    if (!isPlayer) return;
    engine::Vibrator& vibrator = engine::Vibrator::Current();
    if (!vibrator.HasVibrator()) return;
    std::string error;
    if (!vibrator.Vibrate(milliseconds, error)) {
        // Pulses come many times a second: each distinct failure is told once.
        static std::string lastError;
        if (error != lastError) engine::Log::Error("Haptic Error: " + error);
        lastError = error;
    }
}

void Benang::UpdateMarker() {
    if (isPlayer) return;
    engine::Object* marker = markerPrediksiAktif.Get();
    auto hide = [&] {
        if (marker) marker->SetActive(false);
    };
    Benang* found = CariBenangPlayer();
    Benang* remembered = benangPlayer.Get();
    // The player's string is searched anew each step, while the reference stored at start is used
    // only for the tangle test.
    if (!isTarung || (remembered && remembered->isTangled) || isPutus || !found || found->isPutus) {
        hide();
        return;
    }
    // Uses the straight hand-to-kite lines, ignoring sag and waves, so the marker doesn't flicker
    // with them.
    Vec3 p1 = HandPosition(), p2 = KitePosition();
    Vec3 q1 = found->HandPosition(), q2 = found->KitePosition();
    Vec3 c, other;
    float d = ClosestDistanceBetweenLines(p1, p2, q1, q2, c, other);
    if (d > 30.0f) {
        hide();
        return;
    }
    float s, t;
    // The distance above was measured with clamped parameters, so the raw ones are needed to see
    // whether the lines pass within both strings. For example, s = 1.3 lies beyond this kite and
    // hides the marker.
    LineParameters(p1, p2, q1, q2, s, t);
    if (s < 0.0f || s > 1.0f || t < 0.0f || t > 1.0f) {
        hide();
        return;
    }
    engine::Camera* camera = engine::Camera::Main();
    Vec3 eye = camera ? camera->transform().position() : c;
    // Scaling with distance keeps the marker's apparent size constant: 0.001 at 40 units, 0.002 at
    // 80.
    float sigma = engine::Distance(c, eye) * 0.001f / 40.0f;
    engine::Quat facing = engine::LookRotation(eye - c, kUp);
    if (!marker) {
        if (!markerPrediksiPrefab.build) return;
        marker = &scene().Instantiate(markerPrediksiPrefab, c, engine::IdentityQuat());
        marker->transform().SetParent(&object().transform(), true);
        markerPrediksiAktif = marker;
        marker->transform().SetLocalScale(Vec3(sigma));
        marker->transform().SetRotation(facing);
        return;
    }
    marker->transform().SetPosition(c);
    marker->transform().SetLocalScale(Vec3(sigma));
    marker->transform().SetRotation(facing);
    marker->SetActive(true);
}

}  // namespace game
