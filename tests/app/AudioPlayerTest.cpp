// Opening the sound device, on a worker thread while the window opens or
// right away: the same result either way, a silent game without a device,
// and nothing left running when the player closes before it is joined.
#include "app/AudioPlayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace app {
namespace {

class AudioPlayerTest : public ::testing::Test {
protected:
    void TearDown() override { SDL_Quit(); }
    static void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
};

TEST_F(AudioPlayerTest, OpensTheDeviceOnAWorkerOrRightAway) {
    UseDriver("dummy");
    for (bool worker : {true, false}) {
        SCOPED_TRACE(worker ? "on a worker" : "right away");
        AudioPlayer audio;
        if (worker) audio.BeginOpen();
        EXPECT_TRUE(audio.Open());
        EXPECT_TRUE(audio.isOpen());
        EXPECT_TRUE(audio.Open());  // once open, stays open
        audio.Update();
        audio.Close();
        EXPECT_FALSE(audio.isOpen());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
}

TEST_F(AudioPlayerTest, ClosingBeforeTheWorkerIsJoinedLeavesNothingOpen) {
    UseDriver("dummy");
    {
        AudioPlayer audio;
        audio.BeginOpen();
        audio.BeginOpen();  // a second call does not start a second search
        audio.Close();
        EXPECT_FALSE(audio.isOpen());
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    AudioPlayer leftOpen;
    leftOpen.BeginOpen();  // the destructor joins and closes
}

TEST_F(AudioPlayerTest, WithoutADeviceTheGameRunsSilent) {
    UseDriver("no-such-driver");
    for (bool worker : {true, false}) {
        SCOPED_TRACE(worker ? "on a worker" : "right away");
        AudioPlayer audio;
        if (worker) audio.BeginOpen();
        EXPECT_FALSE(audio.Open());
        EXPECT_FALSE(audio.isOpen());
        audio.Update();  // drops the frame's one-shots
        audio.Close();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
}

}  // namespace
}  // namespace app
