/*
 * Checks playback as bookkeeping, with the harness clock in place of an audio device. A source
 * counts its plays and ends a clip by its known length, or waits for PlayerFinished when the
 * length is unknown. Master volume and waiting one-shots live in AudioSettings, which outlasts a
 * single test.
 */
#include "engine/media/AudioSource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/media/AudioSettings.h"
#include "tests/support/SceneHarness.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaveHeader.h"

namespace engine::test {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    SceneHarness h;
    // This initialiser uses h, so h has to be declared first.
    AudioSource& source = h.Create("Music").AddComponent<AudioSource>();
    std::shared_ptr<AudioClip> beep = AudioClip::Tone("beep", 440.0f, 0.25f);

    // Puts back the shared volume and empties the queue of one-shots by taking them into a list
    // that is dropped; otherwise one test's leftovers would change the next.
    void TearDown() override {
        AudioSettings::SetMasterVolume(1.0f);
        std::vector<OneShot> drop;
        AudioSettings::TakeOneShots(drop);
    }
};

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthOnRealTimeUnlessItLoops) {
    source.clip = beep;
    h.clock().SetTimeScale(0.0);  // paused game: sound still runs
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // 31 frames are about 0.242 s, just short of the 0.25 s clip; two more make about 0.258 s.
    h.RunFrames(31, 1.0 / 128);
    EXPECT_TRUE(source.isPlaying());
    h.RunFrames(2, 1.0 / 128);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.Play();
    h.RunFrames(100, 1.0 / 128);
    EXPECT_TRUE(source.isPlaying());
    // After about 0.78 s the time must have wrapped into the clip, not kept growing.
    EXPECT_LT(source.time(), 0.25f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, EveryPlayRestartsForThePlayerAndItsEndReportIsMatchedToThePlay) {
    {
        LogCapture log;
        // A file that cannot be opened gives null and an error, while a damaged one still gives a
        // clip.
        source.clip = AudioClip::Load("/nonexistent/music.ogg");
        EXPECT_EQ(source.clip, nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "music.ogg"));
    }
    source.clip = std::make_shared<AudioClip>();  // length unknown: the player says when it ends
    source.Play();
    const uint64_t first = source.playCount();
    source.Play();
    EXPECT_EQ(source.playCount(), first + 1);
    // Each Play raises the count, and a finish report carries the count it belongs to. A late
    // report for the first play therefore cannot stop the second.
    source.PlayerFinished(first);  // the old play ending does not stop the new one
    EXPECT_TRUE(source.isPlaying());
    h.RunFrames(1000, 1.0 / 128);
    EXPECT_TRUE(source.isPlaying());
    source.PlayerFinished(first + 1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, MasterVolumeScalesEverySourceAndMutes) {
    source.volume = 0.5f;
    const struct {
        // Values outside 0 to 1 are clamped: a master of 3 acts as 1 and leaves 0.5, and -1 acts
        // as 0.
        float master, expected;
    } cases[] = {{1.0f, 0.5f}, {0.5f, 0.25f}, {0.0f, 0.0f}, {3.0f, 0.5f}, {-1.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.master);
        AudioSettings::SetMasterVolume(c.master);
        EXPECT_FLOAT_EQ(source.EffectiveVolume(), c.expected);
    }
    AudioSettings::SetMasterVolume(1.0f);
    source.mute = true;
    EXPECT_EQ(source.EffectiveVolume(), 0.0f);
}

TEST_F(AudioSourceTest, SwitchingOffStopsAndPlayOnEnableStartsAgain) {
    source.clip = beep;
    source.loop = true;
    source.playOnEnable = true;
    source.Play();
    source.object().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    // The list holds only sources that are switched on, so an inactive object drops out and
    // returns when activated.
    EXPECT_TRUE(AudioSource::Enabled().empty());
    source.object().SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(AudioSource::Enabled(), (std::vector<AudioSource*>{&source}));
}

TEST_F(AudioSourceTest, PlayingWithoutAClipLogsOnceAndStaysSilent) {
    LogCapture log;
    source.Play();
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
    // Three calls without a clip may leave only two such messages, and the null one-shot must not
    // reach the queue.
    EXPECT_EQ(log.Count("with no clip"), 2);
    EXPECT_EQ(AudioSettings::pendingOneShots(), 0u);
}

TEST_F(AudioSourceTest, OneShotsWaitForThePlayerWithoutPilingUp) {
    source.volume = 0.8f;
    source.PlayOneShot(beep, 0.5f);
    std::vector<OneShot> taken;
    AudioSettings::TakeOneShots(taken);
    ASSERT_EQ(taken.size(), 1u);
    // The source volume is already multiplied in when the shot is queued: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(taken[0].volume, 0.4f);
    // Nobody takes these 100 shots, so the queue must stop at its limit.
    for (int i = 0; i < 100; ++i) source.PlayOneShot(beep);
    EXPECT_EQ(AudioSettings::pendingOneShots(), AudioSettings::kMaxPendingOneShots);
}

TEST_F(AudioSourceTest, WaveFilesKnowTheirLength) {
    TempDir dir;
    const auto file = dir.path() / "click.wav";
    {
        // 16-bit mono at 8000 Hz: 4000 samples are half a second.
        std::ofstream out(file, std::ios::binary);
        out << WaveHeader(8000) << std::string(8000, '\0');
    }
    auto clip = AudioClip::Load(file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "click");
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    EXPECT_FLOAT_EQ(beep->length, 0.25f);
    // 0.25 s at 44100 samples a second gives 11025.
    EXPECT_EQ(beep->samples.size(), 11025u);
}

}  // namespace
}  // namespace engine::test
