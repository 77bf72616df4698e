#pragma once
// Asks the application to end. The game calls RequestQuit (a menu's Quit
// button); the front end reads QuitRequested once a frame and closes after
// that frame. Headless runs and tests just see the flag.
namespace engine {

class AppControl {
public:
    static void RequestQuit();
    static bool QuitRequested();
    static void Reset();  // the front end at start, tests
};

}  // namespace engine
