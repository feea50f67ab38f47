/*
 * Drives the silent player through its Audio interface, then reads back from the concrete object
 * what it recorded.
 */
#include <gtest/gtest.h>

#include "platform/services/SilentAudio.h"

using namespace engine;

TEST(SilentAudio, RemembersWhatItWasAskedToPlay) {
    SilentAudio audio;
    Audio& a = audio;
    a.PlaySound("effect_click_btn");
    a.PlaySound("effect_click_btn");
    a.PlayMusic("theme");
    a.SetMusicMuted(true);
    // Repeated sounds are kept in call order, and muting leaves the music playing.
    EXPECT_EQ(audio.Sounds(), (std::vector<std::string>{"effect_click_btn", "effect_click_btn"}));
    EXPECT_EQ(audio.Music(), "theme");
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_TRUE(a.MusicMuted());
    a.StopMusic();
    EXPECT_FALSE(audio.MusicPlaying());
    audio.ClearSounds();
    EXPECT_TRUE(audio.Sounds().empty());
}
