/*
 * Checks the two records the game keeps, the settings and the campaign's progress, by playing
 * levels or changing settings and then reading back both the live objects and the stored text.
 * Changing a setting, or starting and completing a level, writes the record at once, so Stored can
 * be asked straight afterwards. RestartWith puts a given text in place of a record and loads it,
 * which is how damaged saves are tried. Problems logged on the way are collected with TakeProblems
 * and compared in the order they arose. A short test of version parsing stands at the end.
 */
#include "gameflow/CampaignTest.h"
#include "gameflow/versioning/Version.h"
#include "platform/core/Text.h"
#include "platform/render/GraphicsQuality.h"

namespace Corvantis {
namespace {

using Difficulty::DifficultyLevel;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using SaveTest = CampaignTest;

TEST_F(SaveTest, TheTwoRecordsHaveExactlyTheirFormat) {
    // One setter call writes the whole settings record, so every other field shows its default
    // here. The float 0.1f has to come out as 0.1, not as its longer double expansion.
    UserSettings().SetMusicVolume(0.1f);
    EXPECT_EQ(Stored("Settings"),
              R"({"Quality":0,"DetectedQuality":-1,"LanguageId":"","VSyncCount":1,"Sound":true,"SoundVolume":1.0,)"
              R"("VocalsVolume":1.0,"MusicVolume":0.1,"ScreenShakeScale":1.0,"ScreenFlashScale":1.0,)"
              R"("ShowStatusBar":true,"ShowFps":true,"Difficulty":0,"TouchScale":0})");

    Level("A").Start();
    // A completion at Low fills the Low columns and leaves the unsuffixed ones, which belong to
    // Normal, at their defaults. The unplayed Normal duration is -1.0, while the unplayed High and
    // Extreme durations are 0.0, and the stored text must keep that difference.
    Level("A").Complete(120, 0.7f, 95.5f, DifficultyLevel::Low);
    EXPECT_EQ(Stored("SaveGame"),
              R"({"Levels":[{"Id":"A","Plays":1,"Completions":1,"Completed":true,"BestDifficulty":-1,)"
              R"("BestScoreLow":120,"BestDurationLow":95.5,"BestRatingLow":0.7,)"
              R"("BestScore":0,"BestDuration":-1.0,"BestRating":0.0,)"
              R"("BestScoreHigh":0,"BestDurationHigh":0.0,"BestRatingHigh":0.0,)"
              R"("BestScoreExtreme":0,"BestDurationExtreme":0.0,"BestRatingExtreme":0.0}],)"
              R"("LastLevelId":"A","LastRegionId":"Isle"})");
}

TEST_F(SaveTest, LevelsUnlockAlongTheNumberedChain) {
    // Side is locked at first like B and opens with it when A is completed, yet it stands outside
    // the chain: A's next level is B, and B is the final one.
    EXPECT_TRUE(Level("A").Unlocked() && Level("Side").Locked() && Level("B").Locked());
    EXPECT_EQ(Level("A").Next->Id(), "B");
    EXPECT_TRUE(Level("B").IsFinal() && !Level("Side").IsFinal());
    EXPECT_EQ(Level("B").Data->Number(), 2);

    Level("A").Start();
    Level("A").Complete(0, 0, 1, DifficultyLevel::Normal);
    EXPECT_TRUE(Level("A").WasJustCompleted() && Level("Side").WasJustUnlocked() && Level("B").WasJustUnlocked());
    // Starting another level ends the "just unlocked" state of B but must not lock B again.
    Level("Side").Start();
    EXPECT_TRUE(Level("B").Unlocked() && !Level("B").WasJustUnlocked());

    // Loading a second time must replace the regions, not append them, so the count stays at one.
    Campaign().Load();
    EXPECT_EQ(Campaign().Regions().size(), 1u);
    Campaign().ResetLastPlayed();
    EXPECT_FALSE(Campaign().LastPlayedLevel());
    Campaign().Delete();
    EXPECT_TRUE(Level("B").Locked());
}

TEST_F(SaveTest, EachDifficultyKeepsItsOwnBests) {
    Game::Level& level = Level("A");
    level.Start();
    level.Complete(50, 0.5f, 95, DifficultyLevel::Normal);
    // Each best is kept for itself and may come from a different run: score 50 and rating 0.5 stay
    // from the first, while the shorter duration of 80 comes from the second. The Low run beats
    // both in every value, yet it changes neither these bests nor the reported difficulty, because
    // Normal ranks above it.
    level.Complete(10, 0.4f, 80, DifficultyLevel::Normal);
    level.Complete(99, 1, 10, DifficultyLevel::Low);
    EXPECT_EQ(level.Difficulty(), DifficultyLevel::Normal);
    EXPECT_EQ(level.Rating(), 0.5f);
    EXPECT_EQ(level.Saved()->BestScore, 50);
    EXPECT_EQ(level.Saved()->BestDuration, 80);
}

TEST_F(SaveTest, FailuresAreReportedAsFailures) {
    EXPECT_TRUE(Level("Stray").Start().IsRejected());
    EXPECT_TRUE(Level("A").Complete(0, 0, 0, DifficultyLevel::Normal).IsRejected());
    // Rejected calls must leave no trace, so no record has been written yet.
    EXPECT_EQ(Stored("SaveGame"), "");

    // An id of two million characters makes the write itself fail, which Save has to pass on
    // through its result as well as log.
    Campaign().Saved.LastLevelId.assign(2'000'000, 'x');
    EXPECT_FALSE(Campaign().Save().Result());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("in no region"), HasSubstr("without first starting it"),
                                            HasSubstr("PrefsManager.Save(): Failed to save key 'SaveGame': ")));
}

TEST_F(SaveTest, UnreadableTextIsKeptAsideBeforeASaveReplacesIt) {
    // Five ways to be unreadable: cut off in the middle, a number where the list belongs, a count
    // too large for its integer, a difficulty outside the enumeration, and a list where the object
    // belongs.
    for (const char* text : {R"({"Levels":[{"Id":"A","Comp)", R"({"Levels":7})", R"({"Levels":[{"Plays":1e30}]})",
                             R"({"Levels":[{"BestDifficulty":9}]})", "[]"}) {
        RestartWith("SaveGame", text);
        // Starting a level saves over the record, so the old text survives only if it was set
        // aside during loading.
        EXPECT_TRUE(Level("A").Start().Result());
        const std::string warning = TakeProblems().at(0);
        EXPECT_THAT(warning, HasSubstr("PrefsManager.Load(): Failed to load key 'SaveGame' for 'SavedState': "));
        // The warning names the key of the copy between quotes; reading that key must give back
        // the text unchanged.
        EXPECT_EQ(Stored(Regex("kept as '(.*)' in /").Match(warning).value().at(1)), text);
    }
    // The first text is still under the plain name after four more failures, so a later copy takes
    // another name instead of replacing an earlier one.
    EXPECT_THAT(Stored("SaveGame.unreadable"), HasSubstr("Comp"));

    RestartWith("SaveGame", R"({"Levels":[{"Id":"A","Plays":2147483647,"Unknown":1}]})");
    // The play count is already at the largest 32-bit value and must stay there instead of
    // wrapping to a negative number. The unknown field is passed over.
    Level("A").Start();
    EXPECT_EQ(Level("A").Plays(), INT32_MAX);
}

TEST_F(SaveTest, AValueThatCannotBeReadLosesOnlyItself) {
    // Three faults in one record: difficulty 7, a bare 5 among the levels, and the word "two" as a
    // count. The difficulty falls back to Normal, the 5 is dropped so that two levels remain, and
    // B's plays become 0, while the values beside them are kept.
    const std::string campaign =
        R"({"Levels":[{"Id":"A","Plays":3,"BestDifficulty":7,"BestScore":40},5,)"
        R"({"Id":"B","Plays":"two","Completions":1}],"LastLevelId":"B","LastRegionId":"Isle"})";
    RestartWith("SaveGame", campaign);
    EXPECT_EQ(Level("A").Plays(), 3);
    EXPECT_EQ(Level("A").Difficulty(), DifficultyLevel::Normal);
    EXPECT_EQ(Level("A").Saved()->BestScore, 40);
    EXPECT_EQ(Level("B").Plays(), 0);
    EXPECT_EQ(Level("B").Completions(), 1);
    EXPECT_EQ(Campaign().LastPlayedLevel(), &Level("B"));
    EXPECT_EQ(Campaign().Saved.Levels.size(), 2u);
    // However many values are bad, one problem is logged for the record, and it quotes the first
    // of them.
    EXPECT_THAT(TakeProblems(),
                ElementsAre(AllOf(HasSubstr("'7' is not one of"), HasSubstr("kept as 'SaveGame.unreadable'"))));
    EXPECT_EQ(Stored("SaveGame.unreadable"), campaign);

    RestartWith("Settings", R"({"Sound":false,"MusicVolume":"loud","TouchScale":1})");
    EXPECT_FALSE(UserSettings().Sound());
    EXPECT_EQ(UserSettings().MusicVolume(), 1);
    EXPECT_EQ(UserSettings().TouchScale(), Ui::TouchScale::Large);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Failed to load key 'Settings'")));
}

TEST_F(SaveTest, SettingsSaveAndRaiseEvenWhenUnchangedButNotOnLoadOrReset) {
    RestartWith("Settings", R"({"Sound":false,"MusicVolume":1,"TouchScale":3})");
    EXPECT_FALSE(UserSettings().Sound());
    EXPECT_EQ(UserSettings().TouchScale(), Ui::TouchScale::Normal);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Failed to load key 'Settings'")));

    int raised = 0;
    UserSettings().MusicVolumeChanged.Add(this, [&] { ++raised; });
    // The language listener adds 10 so that the total tells which event was raised. A total of 1
    // means one volume event, raised though the volume was already 1, and none from the language
    // or the reset.
    UserSettings().LanguageChanged.Add(this, [&] { raised += 10; });
    UserSettings().SetMusicVolume(1);
    UserSettings().SetLanguageId("English");
    Settings::SettingsManager::Instance()->ResetToDefault();
    EXPECT_EQ(raised, 1);
    // The reset also writes the record: Sound was loaded as false and is stored as true again.
    EXPECT_THAT(Stored("Settings"), HasSubstr(R"("Sound":true)"));
}

TEST_F(SaveTest, TheVerticalSyncGoesToTheDisplayAndAnEmptyLanguageMeansEnglish) {
    UserSettings().SetVSyncCount(2);
    EXPECT_EQ(Service<GraphicsQuality>().VSyncCount, 2);
    EXPECT_THAT(Stored("Settings"), HasSubstr(R"("VSyncCount":2)"));

    UserSettings().SetLanguageId("Maori");
    int raised = 0;
    UserSettings().LanguageChanged.Add(this, [&] { ++raised; });
    UserSettings().SetLanguageId("");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(UserSettings().LanguageId(), "English");
    // The getter turns the empty id into English, but the record keeps it empty, so "no choice
    // made" stays distinct from a choice of English.
    EXPECT_THAT(Stored("Settings"), HasSubstr(R"("LanguageId":"")"));
}

TEST(VersionTest, PartsThatAreNoNumberAreZero) {
    EXPECT_THAT(Versioning::Version::Parse("1.4"), ElementsAre(1, 4, 0, 0));
    // A part such as "1b" counts as 0 as a whole, not as 1, and parts after the fourth are
    // dropped.
    EXPECT_THAT(Versioning::Version::Parse("2.1b.3.4.5"), ElementsAre(2, 0, 3, 4));
}

}
}
