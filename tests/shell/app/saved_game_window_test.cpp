// The game left unfinished, through the window: saved at every turn boundary, offered by
// the next start and continued exactly; given up once, as abandoned, by a New Game; a file
// that cannot be read is moved aside with one message; a save that fails is told once.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryFile>
#include <QTest>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <thread>

#include "cards/catalog.h"
#include "play/statistics.h"
#include "save/saved_game.h"
#include "shell/app/card_table.h"
#include "shell/log/game_log.h"
#include "shell/table_view/table_widget.h"
#include "support/modal_answerer.h"
#include "support/table_driver.h"

namespace bsz {
namespace {

void ClearSettings() { QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear(); }

std::string FileText() {
    QFile file(GameFile::DefaultPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The game in the file, written again without its log lines.
std::string GameInFile() {
    TableState state;
    BuildCatalog(state);
    Random rnd;
    std::string reason;
    EXPECT_TRUE(ReadSavedGame(FileText(), state, rnd, reason)) << reason;
    return WriteSavedGame(state, rnd);
}

// A window whose game reaches the human's turn after two of his moves, then is dropped
// without a Quit, as a kill or a crash leaves it. Returns the game as it stood.
std::string LeaveAGame() {
    CardTable window([] { ADD_FAILURE() << "the game ended the program"; });
    window.show();
    window.PickDealsWith([] { return 14u; });
    const test::AnswerEveryModal answers;
    window.Action("StartGame")->trigger();
    for (int move = 0; move < 2 && !window.Controls().Scores.Visible; ++move) {
        test::MakeHumanMove(window);
    }
    EXPECT_TRUE(window.State().GameInProgress);
    return WriteSavedGame(window.State(), window.Context().Rnd);
}

QPushButton* LeftGameLine(const CardTable& window) {
    return window.findChild<QPushButton*>(QStringLiteral("LeftGameLine"));
}

class SavedGameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearSettings();
        test::StoreQuickOptions();
        QFile::remove(GameFile::DefaultPath());
    }
    void TearDown() override {
        ClearSettings();
        QFile::remove(GameFile::DefaultPath());
    }
    Statistics Recorded(CardTable& window) { return LoadStatistics(window.Context().Ui); }
};

TEST_F(SavedGameWindowTest, AGameLeftByOneRunIsOfferedAndContinuedByTheNext) {
    const std::string left = LeaveAGame();
    EXPECT_EQ(GameInFile(), left) << "the file holds the game at the human's turn";

    CardTable window([] {});
    window.show();
    EXPECT_FALSE(window.State().GameInProgress) << "the table stays empty";
    ASSERT_NE(LeftGameLine(window), nullptr);
    EXPECT_TRUE(LeftGameLine(window)->isVisible());
    EXPECT_TRUE(LeftGameLine(window)->text().contains("hand 1, your score 0"));
    EXPECT_TRUE(window.Action("ContinueGame")->isEnabled());

    LeftGameLine(window)->click();
    EXPECT_TRUE(window.State().GameInProgress);
    EXPECT_TRUE(window.Log()->Lines()->toPlainText().contains("Hand 1 of a new Brimstone game"))
        << "the log reads on from the left game's last lines";
    EXPECT_EQ(WriteSavedGame(window.State(), window.Context().Rnd), left);
    EXPECT_FALSE(LeftGameLine(window)->isVisible());
    EXPECT_FALSE(window.Action("ContinueGame")->isEnabled());
    {
        const test::AnswerEveryModal answers;
        test::PlayHandOut(window);
    }
    EXPECT_TRUE(window.Controls().Scores.Visible);
    EXPECT_EQ(Recorded(window).Total.Played(), 0) << "a left game is no abandoned game";
}

TEST_F(SavedGameWindowTest, ANewGameAsksAndGivesTheLeftGameUpOnce) {
    LeaveAGame();
    CardTable window([] {});
    window.show();

    QString asked;
    test::WhenModalOpens([&](QDialog& box) {
        asked = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        box.reject();
    });
    window.Action("StartGame")->trigger();
    EXPECT_EQ(asked, "Abandon this game and start a new one?");
    EXPECT_FALSE(window.State().GameInProgress);
    EXPECT_TRUE(window.Action("ContinueGame")->isEnabled()) << "declined: the game stays offered";

    std::unique_ptr<test::AnswerEveryModal> rest;
    test::WhenModalOpens([&](QDialog& box) {
        rest = std::make_unique<test::AnswerEveryModal>();
        QTest::mouseClick(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Yes),
                          Qt::LeftButton);
    });
    window.Action("StartGame")->trigger();
    EXPECT_TRUE(window.State().GameInProgress);
    EXPECT_FALSE(window.Action("ContinueGame")->isEnabled());
    EXPECT_EQ(Recorded(window).Total.Abandoned, 1);
    EXPECT_EQ(GameInFile(), WriteSavedGame(window.State(), window.Context().Rnd))
        << "the new game took the file";
}

TEST_F(SavedGameWindowTest, AnUnreadableFileIsMovedAsideWithOneMessage) {
    {
        QFile file(GameFile::DefaultPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"Brimstone ZAP saved game\", \"version\": 1, \"chec");
    }
    QString told;
    test::WhenModalOpens([&](QDialog& box) {
        told = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        box.accept();
    });
    CardTable window([] {});
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }));
    EXPECT_TRUE(told.startsWith("The unfinished game could not be restored")) << told.toStdString();
    const QString aside = GameFile::DefaultPath() + ".unreadable-1";
    EXPECT_TRUE(told.contains(aside));
    EXPECT_FALSE(QFile::exists(GameFile::DefaultPath()));
    EXPECT_TRUE(QFile::exists(aside)) << "kept, not deleted";
    EXPECT_FALSE(window.State().GameInProgress);
    EXPECT_FALSE(window.Action("ContinueGame")->isEnabled());
    EXPECT_EQ(Recorded(window).Total.Abandoned, 1);
    QFile::remove(aside);
}

TEST_F(SavedGameWindowTest, TheSheetThatDecidesTheGameRemovesItsFileBeforeGameOver) {
    CardTable window([] {});
    window.show();
    {
        const test::AnswerEveryModal answers;
        window.Action("StartGame")->trigger();
        window.Context().State.Players[1].Score = 1200;
        test::PlayHandOut(window);
    }
    ASSERT_TRUE(window.Controls().Scores.Visible);
    EXPECT_TRUE(QFile::exists(GameFile::DefaultPath())) << "the deciding sheet is saved";

    bool fileAtGameOver = true;
    test::WhenModalOpens([&](QDialog& box) {
        fileAtGameOver = QFile::exists(GameFile::DefaultPath());
        box.accept();
    });
    window.Table()->ScoresClicked();
    EXPECT_FALSE(window.State().GameInProgress);
    EXPECT_FALSE(fileAtGameOver) << "a kill now would bring back a game already counted";
    EXPECT_EQ(Recorded(window).Total.Played(), 1);
}

// The boxes titled as the game's own in three moves of a seeded game: the deal's
// announcements, and whatever the saving has to tell.
int OwnBoxesInThreeMoves() {
    CardTable window([] {});
    window.show();
    window.PickDealsWith([] { return 14u; });
    const test::AnswerEveryModal answers;
    window.Action("StartGame")->trigger();
    for (int move = 0; move < 3 && !window.Controls().Scores.Visible; ++move) {
        test::MakeHumanMove(window);
    }
    EXPECT_TRUE(window.State().GameInProgress);
    return static_cast<int>(answers.Answered().count("Brimstone ZAP"));
}

TEST_F(SavedGameWindowTest, ASaveThatFailsIsToldOnceAndTheGameGoesOn) {
    const int saved = OwnBoxesInThreeMoves();
    // A file where the save's folder should be: the folder cannot be made.
    QTemporaryFile blocker;
    ASSERT_TRUE(blocker.open());
    const QString folder = QFileInfo(GameFile::DefaultPath()).absolutePath();
    GameFile::UseFolderForTests(blocker.fileName());
    EXPECT_EQ(OwnBoxesInThreeMoves(), saved + 1);
    GameFile::UseFolderForTests(folder);
}

// In the child: the game left by the last child continued, or a new game, until a thread
// of its own kills the process without warning, a while after the game was first saved,
// at whatever the game is doing then, a write of the save included.
void PlayUntilKilledAfter(int milliseconds) {
    const std::filesystem::path path = GameFile::DefaultPath().toStdString();
    std::thread([milliseconds, path] {
        while (!std::filesystem::exists(path)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        std::raise(SIGKILL);
    }).detach();
    CardTable window([] {});
    window.show();
    const test::AnswerEveryModal answers;
    while (true) {
        if (window.Action("ContinueGame")->isEnabled()) {
            window.Action("ContinueGame")->trigger();
        } else if (!window.State().GameInProgress) {
            window.Action("StartGame")->trigger();
        } else if (window.Controls().Scores.Visible) {
            window.Table()->ScoresClicked();
        } else {
            test::MakeHumanMove(window);
        }
    }
}

TEST_F(SavedGameWindowTest, AKillAtAnyMomentLeavesASaveThatLoads) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Random moments(2026);
    for (int run = 0; run < 8; ++run) {
        const int milliseconds = moments.Below(2000);
        EXPECT_EXIT(PlayUntilKilledAfter(milliseconds), testing::KilledBySignal(SIGKILL), "");
        TableState state;
        BuildCatalog(state);
        Random rnd;
        std::string reason;
        EXPECT_TRUE(ReadSavedGame(FileText(), state, rnd, reason))
            << "killed " << milliseconds << " ms after the first save: " << reason;
    }
}

}  // namespace
}  // namespace bsz
