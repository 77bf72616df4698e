#pragma once
// Tuning records and the idle style shared by the player's kite, every AI
// kite and the kite skin records. All fields are 0 until scene data or the
// skin loader fills them.

namespace game {

// Idle style of a kite skin.
enum class IdleMode : int {
    Sumbar = 0,  // circling in full turns, direction alternating
    Bali = 1,    // noisy figure-eight sway around where idling began
};

struct JarakDanKecepatan {
    float distance = 0.0f;        // current string length: the radius flown at, m
    float minDistance = 0.0f;     // shortest string, m
    float maxDistance = 0.0f;     // longest string, m (the string skin's length)
    float tarikSpeed = 0.0f;      // reel-in while pulling, m/s
    float naikTarikSpeed = 0.0f;  // climb along the kite's up while pulling, m/s
    float ulurSpeed = 0.0f;       // let-out, m/s
    float turunUlurSpeed = 0.0f;  // sink along the kite's up while letting out, m/s
    float naikSpeed = 0.0f;       // climb while spinning, m/s
};

struct IdleSettings {
    float balikKepalaWaktu = 0.0f;  // smoothing time of the roll while letting out, s
    float naikSpeed = 0.0f;         // climb while circling idle, m/s
};

struct EfekTarikSettings {
    float liukAmplitudeMax = 0.0f;  // side swing when a pull starts, m/s
    float liukSpeed = 0.0f;         // swing phase rate, rad/s
    float liukDecayTime = 0.0f;     // seconds of holding until the swing has faded
    float yLiukMultiplier = 0.0f;   // yaw per unit of swing, degrees
    float tiltMultiplier = 0.0f;    // roll per unit of swing, degrees (player's kite only)
};

struct EfekUlurSettings {
    float liukAmplitude = 0.0f;    // sway while letting out, m/s
    float liukSpeed = 0.0f;        // sway phase rate, rad/s
    float yLiukMultiplier = 0.0f;  // yaw per unit of sway, degrees
};

}  // namespace game
