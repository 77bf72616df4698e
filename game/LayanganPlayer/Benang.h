#pragma once
// A kite's string, on the player's kite and on every AI kite: a line from
// the flyer's reel through the active hand to the kite, sagging while the
// kite idles and waving in the other modes, its width following the camera
// distance, and after a cut hanging from the hand to a loose end that falls
// to the ground. Its owner is the player's LayanganController or an AI
// kite's LayanganAIMovement; it reads the owner's mode name every fixed
// step and keeps working while the kites are paused.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/media/AudioSource.h"
#include "engine/media/LineRenderer.h"
#include "engine/ui/Label.h"

namespace game {

class BenangPutus;
class LayanganAIMovement;
class LayanganController;

class Benang : public engine::Component {
public:
    // Points on the flyer and the kite (transforms)
    engine::Ref<engine::Object> titikGulungan;  // the reel: line point 0
    engine::Ref<engine::Object> tanganKiri;     // the flyer's left hand
    engine::Ref<engine::Object> tanganKanan;    // the flyer's right hand
    engine::Ref<engine::Object> titikLayangan;  // where the string ends on the kite
    engine::Ref<engine::LineRenderer> lineRenderer;

    // Segments and waves
    int jumlahSegmen = 5;             // N body points (1..20); the line has N + 4 points
    float amplitudeIdle = 0.5f;       // wave aimed at while idling, m
    float amplitudeTarik = 0.25f;     // while pulling, m
    float amplitudeUlur = 0.2f;       // while letting out, m
    float amplitudePutar = 0.15f;     // while spinning, m
    float frekuensi = 2.0f;           // wave frequency, rad/s

    // The loose end after a cut
    float gravity = -2.0f;            // m/s^2 along up
    float anginStrength = 0.5f;       // noise wind
    float resistance = 3.0f;          // velocity damping, 1/s

    // Tangle
    float tangleCheckRadius = 0.05f;  // segments closer than this tangle, m
    bool isTangled = false;
    engine::Vec3 tanglePoint{0.0f};   // the knot
    engine::Ref<Benang> otherBenang;  // the partner while tangled

    // Owner
    engine::Ref<LayanganController> layanganController;  // on the player's string
    engine::Ref<LayanganAIMovement> layanganAI;          // on an AI string

    // Drawing state
    bool isPutus = false;             // cut; never cleared
    engine::Vec3 posisiPutus{0.0f};   // the loose end
    engine::Vec3 velocityPutus{0.0f};
    float currentAmplitude = 0.0f;
    float currentFrekuensi = 2.0f;
    engine::Vec3 currentNormal{1.0f, 0.0f, 0.0f};
    std::vector<engine::Vec3> offsetSegmenLama;  // N eased offsets from the straight line
    engine::Ref<engine::Object> tanganAktif;     // the active hand: line point 1
    bool isPlayer = false;            // only on the player's string
    std::string mode;                 // the owner's flight-mode name
    float lebarAwal = 0.002f;         // width added at the reel end, m
    float lebarAkhir = 0.02f;         // width added at the kite end, m

    // Fight
    float damagePerSecond = 0.0f;     // damage the own kite takes per duel tick
    float defaultAttact = 0.0f;       // base attack (the string skin's sharpness)
    float attackt = 0.5f;             // current attack by the own kite's mode
    engine::Ref<engine::Object> kiteToTangleObj;  // rope hung from the falling kite
    engine::Ref<BenangPutus> kiteToTanglePutus;
    engine::Ref<engine::Object> posisiPutusTransform;  // "PosisiPutus", kept at the loose end
    bool isKiteToTangleActive = false;
    engine::Template prefabPartikelGesekan;  // friction effect at the knot
    engine::Ref<engine::Object> partikelGesekanAktif;
    engine::Vec3 lastKitePosition{0.0f};
    engine::Vec3 lastOtherKitePosition{0.0f};
    engine::Ref<engine::AudioSource> audioPutus;
    engine::Template markerPrediksiPrefab;  // crossing marker on an AI string
    engine::Ref<engine::Object> markerPrediksiAktif;
    engine::Ref<Benang> benangPlayer;  // the player's string, seen from an AI string
    bool hasAppliedDamage = false;
    bool isTarung = false;            // strings fight
    int jumlahkill = 0;               // kills, on the player's string
    // The player's kills this match, kept after the string itself is gone
    // (it is removed when the cut kite lands); the end panels and the boss read it.
    static inline int lastPlayerKills = 0;
    int misiKill = 0;                 // kill target
    engine::Ref<engine::Label> textKill;  // kill text on the match HUD
    engine::Ref<engine::Label> textMisi;  // mission text on the match HUD
    engine::Ref<engine::Object> SelesaiUI;   // level-complete panel
    engine::Ref<engine::Object> GameOverUI;  // defeat panel

    void GunakanTanganKanan();
    void GunakanTanganKiri();
    // Cuts the string with its loose end at the given point.
    void PutusBenang(engine::Vec3 posisiPutusAwal);
    // Removes the rope and the string's object once its cut kite has landed.
    void HapusBenang();

    // Fight.
    void CheckForTangle();
    // Distance between segments p1-p2 and q1-q2, with the closest point on each.
    static float ClosestDistanceBetweenLines(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 q1,
                                             engine::Vec3 q2, engine::Vec3& closestPoint1,
                                             engine::Vec3& closestPoint2);
    // The unclamped parameters (0..1 on each segment) of the lines' closest
    // points; near-parallel lines take s = 0.
    static void LineParameters(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 q1, engine::Vec3 q2, float& s,
                               float& t);
    void UpdateBenangTangled(float dt);
    void Untangle();
    void InitializeKiteToTangleRenderer();
    void TriggerHaptic(long long milliseconds);

    // The owner's current mode name ("" without an owner).
    std::string OwnerModeName() const;
    // Segment s (0..N) of the line as drawn: point s+1 to s+2, the last one
    // ending at the kite point.
    void Segment(int s, engine::Vec3& a, engine::Vec3& b) const;
    int segmentCount() const { return jumlahSegmen + 1; }
    int pointCount() const { return jumlahSegmen + 4; }
    // Every string switched on, in the order they came: what the tangle test
    // and the crossing marker search, without walking the whole scene.
    static const std::vector<Benang*>& Live();
    // The first live string with isPlayer set, or null.
    static Benang* CariBenangPlayer();

private:
    std::vector<engine::Vec3> points;       // the line as laid out this step
    std::vector<engine::CurveKey> widthKeys;

    void LayoutNormal(float dt, double t);
    void LayoutCut(float dt, double t);
    void UpdateWidths();
    void ResetSegments();
    engine::Vec3 HandPosition() const;
    engine::Vec3 KitePosition() const;
    void StartFight();
    void UpdateAttack();
    void PutusWhileTangled();
    void UpdateMarker();
    void RefreshFightTexts(bool atStart);
    void StartKiteDuel(Benang& string, const char* who);

    // Lifecycle
    void OnEnable() override;
    void OnStart() override;
    void OnFixedStep(const engine::FrameTime& t) override;
    void OnDisable() override;
};

}  // namespace game
