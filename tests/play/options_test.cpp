/*
 * Checks how options travel between stored settings and the table. Tests plant text in the fake
 * platform's settings map, run StartUp on the fixture's context and look at the game state, the
 * controls and the window. StartUp reads the map, so values have to be stored before it runs;
 * SaveSettings goes the other way and writes the current choices back as text.
 */
#include "play/options.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;

class OptionsTest : public test::TableFixture {
protected:
    // Bypasses SaveSettings, so a test can plant text that saving would not produce. A second call
    // for the same key replaces the first value.
    void Stored(const std::string& section, const std::string& key, const std::string& value) {
        ui.Settings[{section, key}] = value;
    }
    // at() throws for a key that was not written, so a missing key fails the test instead of
    // reading as an empty string.
    std::string Saved(const std::string& section, const std::string& key) const {
        return ui.Settings.at({section, key});
    }
};

TEST_F(OptionsTest, AFirstStartTakesEveryDefault) {
    StartUp(ctx);
    EXPECT_EQ(ui.Window.Left, 0);
    EXPECT_EQ(ui.Window.Top, 0);
    EXPECT_EQ(state.NumOppos, 3);
    EXPECT_EQ(state.GameSpeed, 1);
    EXPECT_TRUE(controls.Talk.Checked);
    EXPECT_TRUE(controls.ShowCards.Checked);
    EXPECT_FALSE(state.SissyGame);
    EXPECT_EQ(state.WinningScore, 1000);
    EXPECT_EQ(controls.GameMode.Caption, "Play Sissy &Game");
    EXPECT_TRUE(state.FirstGame);
    EXPECT_EQ(state.Cards[cards::Brimstone].DrawValue, '8');
    EXPECT_EQ(state.BalloonSpots[1].X, 6120);
    EXPECT_EQ(controls.Scores.FontFamily, "Arial") << "no LeftyCasual on this machine";
    ASSERT_EQ(ui.Pointers.size(), 2u);
    EXPECT_EQ(ui.Pointers[0].Shape, Pointer::Busy);
    EXPECT_EQ(ui.Pointers[1].Shape, Pointer::Default);
}

TEST_F(OptionsTest, StoredOptionsComeBack) {
    Stored("Settings", "NumOppos", "7");
    Stored("Settings", "GameSpeed", "0");
    Stored("Settings", "Talk", "False");
    Stored("Settings", "ShowCards", "False");
    Stored("Settings", "SissyGame", "True");
    Stored("Window", "Top", "1500");
    Stored("Window", "Left", "-300");
    // With LeftyCasual installed the score sheet gets Times New Roman; the first start, without
    // it, got Arial.
    ui.Fonts = {"DejaVu Sans", "LeftyCasual"};
    StartUp(ctx);
    EXPECT_EQ(state.NumOppos, 7);
    EXPECT_EQ(state.GameSpeed, 0);
    EXPECT_FALSE(controls.Talk.Checked);
    EXPECT_FALSE(controls.ShowCards.Checked);
    EXPECT_TRUE(state.SissyGame);
    // No key is stored for this limit: it follows from SissyGame, 500 for a Sissy game and 1000
    // for a full one.
    EXPECT_EQ(state.WinningScore, 500);
    EXPECT_EQ(controls.GameMode.Caption, "Play Brimstone &Game");
    EXPECT_EQ(ui.Window.Top, 1500);
    EXPECT_EQ(ui.Window.Left, -300) << "a negative position stays";
    EXPECT_EQ(controls.Scores.FontFamily, "Times New Roman");
}

struct BadValue {
    std::string Section;
    std::string Key;
    std::string Value;
};

class BadSettingTest : public OptionsTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(BadSettingTest, FallsBackToItsDefaultAlone) {
    // A valid speed that is not the default 1. It is stored before the parameter, so a GameSpeed
    // case overwrites it with its bad value, while in the other cases the 2 has to survive beside
    // the bad key.
    Stored("Settings", "GameSpeed", "2");
    Stored(GetParam().Section, GetParam().Key, GetParam().Value);
    StartUp(ctx);
    if (GetParam().Key != "GameSpeed") {
        EXPECT_EQ(state.GameSpeed, 2) << "the other keys are read as stored";
    } else {
        EXPECT_EQ(state.GameSpeed, 1);
    }
    EXPECT_EQ(state.NumOppos, 3);
    EXPECT_TRUE(controls.Talk.Checked);
    EXPECT_TRUE(controls.ShowCards.Checked);
    EXPECT_FALSE(state.SissyGame);
    EXPECT_EQ(ui.Window.Top, 0);
    EXPECT_EQ(ui.Window.Left, 0);
}

// Some numbers sit just outside what is accepted: 7 opponents and speeds 0 and 2 are read back,
// while 8, 3 and -1 are refused. The long digit string overflows an integer, and "0" for Talk must
// not count as False. Keys repeat, so the name generator appends the index to keep the test names
// unique.
INSTANTIATE_TEST_SUITE_P(
    Values, BadSettingTest,
    ::testing::Values(BadValue{"Settings", "NumOppos", "1"}, BadValue{"Settings", "NumOppos", "8"},
                      BadValue{"Settings", "NumOppos", ""},
                      BadValue{"Settings", "NumOppos", "99999999999999999999"},
                      BadValue{"Settings", "NumOppos", "3 opponents"},
                      BadValue{"Settings", "GameSpeed", "3"},
                      BadValue{"Settings", "GameSpeed", "-1"}, BadValue{"Settings", "Talk", "no"},
                      BadValue{"Settings", "Talk", "0"}, BadValue{"Settings", "ShowCards", "yes"},
                      BadValue{"Settings", "SissyGame", "TRUE!"},
                      BadValue{"Window", "Top", "999999999"}, BadValue{"Window", "Top", "nan"},
                      BadValue{"Window", "Left", "1e300"}, BadValue{"Window", "Left", "-1e300"},
                      BadValue{"Window", "Left", "\x01\xff garbage"}),
    [](const auto& test) { return test.param.Key + std::to_string(test.index); });

TEST_F(OptionsTest, APositionBeyondTheScreenGoesToThatEdgeAlone) {
    // At 15 twips to the pixel the screen is 15000 by 10500. Top 12000 lies below it and goes to
    // 0; Left 3000 fits and stays, so here each coordinate is judged alone.
    ui.ScreenTwips = {1000 * 15, 700 * 15};
    Stored("Window", "Top", std::to_string(800 * 15));
    Stored("Window", "Left", std::to_string(200 * 15));
    StartUp(ctx);
    EXPECT_EQ(ui.Window.Top, 0);
    EXPECT_EQ(ui.Window.Left, 200 * 15);
}

// Kept covers both coordinates together: either the pair comes back unchanged or the window opens
// at 0, 0.
struct StoredPlace {
    const char* Why;
    int Left;  // twips
    int Top;   // twips
    bool Kept;
};

// Two screens side by side, the second one lower: 1000 x 700 pixels at 0, 0 and
// 800 x 600 at 1000, 200. The window is 640 pixels wide; its title bar 20 high.
class StoredPlaceTest : public OptionsTest, public ::testing::WithParamInterface<StoredPlace> {};

TEST_P(StoredPlaceTest, AWindowWhoseTitleBarIsOnNoScreenOpensAtTheCorner) {
    const StoredPlace& c = GetParam();
    ui.ScreenTwips = {1000 * 15, 700 * 15};
    // Each area is left, top, width, height. The second starts at 15000 twips, where ScreenTwips
    // ends, so the case at left 18000 is kept only if the areas decide and not the first screen's
    // size.
    ui.ScreenAreas = {{0, 0, 1000 * 15, 700 * 15}, {1000 * 15, 200 * 15, 800 * 15, 600 * 15}};
    Stored("Window", "Left", std::to_string(c.Left));
    Stored("Window", "Top", std::to_string(c.Top));
    StartUp(ctx);
    if (c.Kept) {
        EXPECT_EQ(ui.Window.Left, c.Left) << c.Why;
        EXPECT_EQ(ui.Window.Top, c.Top) << c.Why;
    } else {
        EXPECT_EQ(ui.Window.Left, 0) << c.Why;
        EXPECT_EQ(ui.Window.Top, 0) << c.Why;
    }
}

// At top -19 the 20-pixel title bar covers rows -19 to 0, so row 0 still shows; at -20 it ends at
// row -1. Likewise 640 pixels from left -639 reach column 0, and from -640 they stop at -1. At
// 1001, 100 the bar is right of the first screen's last column, 999, and above the second screen's
// first row, 200, so it is on neither.
INSTANTIATE_TEST_SUITE_P(
    Places, StoredPlaceTest,
    ::testing::Values(
        StoredPlace{"less than a screen above the top", 0, -15359, false},
        StoredPlace{"the title bar's last pixel row on the screen", 300 * 15, -19 * 15, true},
        StoredPlace{"the title bar just above the screen", 300 * 15, -20 * 15, false},
        StoredPlace{"the title bar's right end on the screen", -639 * 15, 100 * 15, true},
        StoredPlace{"wholly left of the screen", -640 * 15, 100 * 15, false},
        StoredPlace{"the title bar's left end on the first screen", 995 * 15, -15 * 15, true},
        StoredPlace{"on the second screen", 1200 * 15, 300 * 15, true},
        StoredPlace{"in the corner above the second screen", 1001 * 15, 100 * 15, false}),
    [](const auto& test) { return "Place" + std::to_string(test.index); });

TEST_F(OptionsTest, QuittingWritesTheSevenKeysAsTheGameSpellsThem) {
    StartUp(ctx);
    ChooseSpeed(ctx, 0);
    controls.Talk.Checked = false;
    ToggleGameMode(ctx);
    ui.Window = {345, 1200};
    SaveSettings(ctx);
    EXPECT_EQ(Saved("Settings", "NumOppos"), "3");
    EXPECT_EQ(Saved("Settings", "GameSpeed"), "0");
    EXPECT_EQ(Saved("Settings", "Talk"), "False");
    EXPECT_EQ(Saved("Settings", "ShowCards"), "True");
    EXPECT_EQ(Saved("Settings", "SissyGame"), "True");
    EXPECT_EQ(Saved("Window", "Top"), "1200");
    EXPECT_EQ(Saved("Window", "Left"), "345");

    // And the next start reads them back.
    test::FakePlatform next;
    // The new platform, state and controls share nothing with the old ones but these settings, so
    // the values checked below must have passed through the stored text.
    next.Settings = ui.Settings;
    TableState state2;
    ControlsModel controls2;
    GameContext ctx2{state2, controls2, next, rnd};
    StartUp(ctx2);
    EXPECT_EQ(state2.GameSpeed, 0);
    EXPECT_TRUE(state2.SissyGame);
    EXPECT_EQ(state2.WinningScore, 500);
    EXPECT_EQ(next.Window.Left, 345);
}

// The caption names the mode a click would switch to. Flag, winning score and caption have to
// change together, and two toggles lead back to the start.
TEST_F(OptionsTest, TheGameModeSwitchOffersTheOtherMode) {
    StartUp(ctx);
    ToggleGameMode(ctx);
    EXPECT_TRUE(state.SissyGame);
    EXPECT_EQ(state.WinningScore, 500);
    EXPECT_EQ(controls.GameMode.Caption, "Play Brimstone &Game");
    ToggleGameMode(ctx);
    EXPECT_FALSE(state.SissyGame);
    EXPECT_EQ(state.WinningScore, 1000);
    EXPECT_EQ(controls.GameMode.Caption, "Play Sissy &Game");
}

// The game log and the marks on the playable cards: options of their own, on at first.
TEST_F(OptionsTest, TheGameLogAndThePlayableMarksKeepTheirOwnKeys) {
    for (const auto& [key, item] : {std::pair{"ShowLog", &ControlsModel::ShowLog},
                                    std::pair{"MarkPlayable", &ControlsModel::MarkPlayable}}) {
        SCOPED_TRACE(key);
        StartUp(ctx);
        EXPECT_TRUE((controls.*item).Checked) << "on at a first start";
        (controls.*item).Checked = false;
        SaveSettings(ctx);
        EXPECT_EQ(Saved("Settings", key), "False");
        EXPECT_EQ(Saved("Settings", "ShowCards"), "True") << "the other keys keep their meaning";
        StartUp(ctx);
        EXPECT_FALSE((controls.*item).Checked);

        // The control is unchecked at this point, so finding it checked after StartUp proves that
        // the default was applied and the earlier state was not just kept.
        Stored("Settings", key, "off");
        StartUp(ctx);
        EXPECT_TRUE((controls.*item).Checked) << "an unreadable value falls back";
    }
}

}  // namespace
}  // namespace bsz
