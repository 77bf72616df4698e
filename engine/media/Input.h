#pragma once
// What the player does this frame: the primary pointer (left mouse button
// or the first touch), every touch, keys and typed text. The front end
// feeds it before each frame (BeginFrame, then the events); tests feed it
// directly. Screen positions are in pixels with y up from the bottom left.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};  // movement since the last frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

// Keys by name, lower case, as SDL names them ("space", "escape", "t", "f1").
class Input {
public:
    static Input& Get();

    // Primary pointer.
    bool pointerDown() const { return primaryDown; }  // went down this frame
    bool pointerHeld() const { return primaryHeld; }
    bool pointerUp() const { return primaryUp; }      // went up this frame
    Vec2 pointerPosition() const { return primaryPos; }
    Vec2 pointerDelta() const { return primaryDelta; }
    float scrollDelta() const { return wheel; }      // wheel notches this frame, up positive

    int touchCount() const { return static_cast<int>(touches.size()); }
    const Touch& GetTouch(int index) const;           // a resting touch when out of range
    const std::vector<Touch>& Touches() const { return touches; }
    // The finger driving the primary pointer, or -1 (the mouse, or no touch).
    int primaryTouchId() const { return primaryFinger; }

    bool GetKeyDown(std::string_view key) const;      // pressed this frame
    bool GetKey(std::string_view key) const;          // held
    bool GetKeyUp(std::string_view key) const;
    const std::string& typedText() const { return typed; }  // UTF-8 typed this frame

    Vec2 screenSize() const { return screen; }        // pixels of the drawing surface

    // --- Feeding (front end and tests) ---
    // Clears the this-frame events; held state stays.
    void BeginFrame();
    void SetScreenSize(Vec2 size) { screen = size; }
    void PointerMove(Vec2 position);
    void PointerPress(Vec2 position);
    void PointerRelease(Vec2 position);
    void Scroll(float notches) { wheel += notches; }
    void TouchBegin(int fingerId, Vec2 position);
    void TouchMove(int fingerId, Vec2 position);
    void TouchEnd(int fingerId, Vec2 position, bool canceled = false);
    void KeyPress(std::string_view key);
    void KeyRelease(std::string_view key);
    void TypeText(std::string_view utf8) { typed += utf8; }
    // Forgets everything (a scene test's clean start, or the window losing focus).
    void Reset();

private:
    bool primaryDown = false;
    bool primaryHeld = false;
    bool primaryUp = false;
    Vec2 primaryPos{0.0f};
    Vec2 primaryDelta{0.0f};
    Vec2 lastFramePos{0.0f};
    float wheel = 0.0f;
    int primaryFinger = -1;  // the touch driving the primary pointer, -1 for the mouse
    std::vector<Touch> touches;
    std::unordered_set<std::string> held;
    std::unordered_set<std::string> pressed;
    std::unordered_set<std::string> released;
    std::string typed;
    Vec2 screen{1280.0f, 720.0f};
};

}  // namespace engine
