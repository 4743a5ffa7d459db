/*
 * Plays sounds through a SoundManager on simulated time and fake audio tracks. PlaySound starts a
 * track and returns a SoundObject, which follows the clip and marks itself removed at its end; the
 * manager drops it from its count on a later frame. The tests read the track for what is heard and
 * the object for how long it lives.
 */
#include "core/sound/SoundManager.h"
#include "support/FakePlatform.h"

namespace lurova::test {
namespace {

struct SoundTest : testing::Test, FakePlatform {
    QPointer<SoundObject> play(Sohbet::SohbetSoundData settings)
    {
        return sounds.PlaySound(std::move(settings), audio.open("kristal.mp3"));
    }
    // The pointer turns null once the object is deleted, but a sound can be finished before that.
    // Either state counts as gone, so the tests don't depend on when the deletion happens.
    bool gone(const QPointer<SoundObject>& sound) const { return !sound || sound->removed(); }

    SoundManager sounds{loop, SoundDatabase(shipped, {{"kristal", "crystal-chime"}})};
};

TEST_F(SoundTest, PlaysWithItsVolumeAndPitchAndEndsWithTheClip)
{
    struct Case {
        const char* name;
        float pitch;
        double endsAfter;
    };
    // The clip lasts 4 seconds, and pitch divides that: 4 / 2 = 2 and 4 / 0.5 = 8. The checks lie
    // 0.1 before and 0.1 after each end.
    const Case cases[] = {{"at its own pitch", 1, 4}, {"played twice as fast", 2, 2}, {"slowed", 0.5f, 8}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto sound = play({.volume = 0.6f, .pitch = each.pitch});
        const auto& track = *audio.tracks.last();
        EXPECT_TRUE(track.playing);
        EXPECT_FALSE(track.looping);
        EXPECT_NEAR(track.volume, 0.6, 1e-6);
        EXPECT_NEAR(track.pitch, each.pitch, 1e-6);
        run(each.endsAfter - 0.1);
        EXPECT_TRUE(sound->IsPlaying());
        run(0.2);
        EXPECT_TRUE(gone(sound));
        step();
        EXPECT_EQ(sounds.count(), 0);
    }
}

TEST_F(SoundTest, ALoopStartsAgainAtEachEnd)
{
    const auto sound = play({.loop = true});
    run(12.1);
    // Starts fall at 0, 4, 8 and 12 seconds, so 12.1 seconds contain four.
    EXPECT_EQ(audio.tracks.last()->plays, 4);
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(SoundTest, APauseHoldsTheRestOfTheClip)
{
    const auto sound = play({});
    run(1);
    sound->PauseSound();
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(audio.tracks.last()->playing);
    // Ten seconds would outlast the whole clip, so the sound survives just because its time stands
    // still. One second was played, and the remaining 3 end between the checks at 2.9 and 3.1.
    run(10);
    EXPECT_FALSE(gone(sound));
    sound->ContiueSound();
    run(2.9);
    EXPECT_FALSE(gone(sound));
    run(0.2);
    EXPECT_TRUE(gone(sound));
}

TEST_F(SoundTest, StoppingAllFadesEachOutOverOneAndAHalfSeconds)
{
    const auto first = play({.loop = true});
    const auto second = play({.volume = 0.5f, .loop = true});
    // A paused sound has to go as well, though its clip makes no progress. As all three loop, none
    // of them would end by itself.
    const auto paused = play({.loop = true});
    paused->PauseSound();
    step();
    sounds.StopAllSound();
    run(0.75);
    // Halfway through the fade the volume is half of the sound's own: 0.5 becomes 0.25.
    EXPECT_NEAR(audio.tracks[1]->volume, 0.25, 0.02);
    EXPECT_FALSE(gone(first));
    run(0.8);
    EXPECT_TRUE(gone(first) && gone(second) && gone(paused));
    step();
    EXPECT_EQ(sounds.count(), 0);
}

TEST_F(SoundTest, TheDatabaseFindsShippedSoundsById)
{
    EXPECT_TRUE(sounds.database().GetAudioClip("kristal").endsWith("crystal-chime.wav"));
    // Ids are matched by exact case, and an unknown one gives an empty path.
    EXPECT_TRUE(sounds.database().GetAudioClip("Kristal").isEmpty());
}

} // namespace
} // namespace lurova::test
