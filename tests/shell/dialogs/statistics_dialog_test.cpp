// The statistics window as the player opens it from the Game menu: the record read from
// the settings, the personas ranked, and Reset, which asks first.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

#include "shell/app/card_table.h"
#include "shell/dialogs/statistics_dialog.h"
#include "support/modal_answerer.h"

namespace bsz {
namespace {

using test::WhenModalOpens;

// Each call opens the same store anew, so a test sees what was saved and not a copy held from
// earlier. QSettings cannot be copied; the return works because the object is built directly in
// the caller's place.
QSettings Store() { return QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")); }

// Clears everything first, so that nothing from an earlier test counts. The figures are 3 won and
// 1 lost in all, 1 win in 4 games for persona 5 and 1 in 2 for persona 8. NumOppos is an option
// outside the record, there to show whether Reset leaves it alone.
void StoreRecord() {
    QSettings settings = Store();
    settings.clear();
    settings.setValue(QStringLiteral("Statistics/AllWon"), QStringLiteral("3"));
    settings.setValue(QStringLiteral("Statistics/AllLost"), QStringLiteral("1"));
    settings.setValue(QStringLiteral("Statistics/AllBest"), QStringLiteral("120"));
    settings.setValue(QStringLiteral("Statistics/AllWorst"), QStringLiteral("1040"));
    settings.setValue(QStringLiteral("Statistics/Persona5Games"), QStringLiteral("4"));
    settings.setValue(QStringLiteral("Statistics/Persona5Won"), QStringLiteral("1"));
    settings.setValue(QStringLiteral("Statistics/Persona8Games"), QStringLiteral("2"));
    settings.setValue(QStringLiteral("Statistics/Persona8Won"), QStringLiteral("1"));
    settings.setValue(QStringLiteral("Settings/NumOppos"), QStringLiteral("6"));
}

QString Cell(QTableWidget* table, int row, int column) { return table->item(row, column)->text(); }

// Every row and column of the table is in sight, with no scroll bar to reach them.
void ExpectWhole(QTableWidget* table) {
    // A header's length is the sum of its sections, so a viewport at least that large has nothing
    // left to scroll to.
    EXPECT_GE(table->viewport()->width(), table->horizontalHeader()->length());
    EXPECT_GE(table->viewport()->height(), table->verticalHeader()->length());
}

// Opens the window from the menu and runs act on it.
void WithStatistics(CardTable& window, const std::function<void(StatisticsDialog&)>& act) {
    // The callback must be set before the menu action is triggered, because the trigger opens the
    // modal window. Once act has run, reject closes the window and lets the trigger return.
    WhenModalOpens([&](QDialog& dialog) {
        auto* statistics = qobject_cast<StatisticsDialog*>(&dialog);
        ASSERT_NE(statistics, nullptr);
        act(*statistics);
        dialog.reject();
    });
    window.Action("Statistics")->trigger();
}

void ClickReset(StatisticsDialog& dialog, QMessageBox::StandardButton answer) {
    // The question opens on top of the statistics window, which is itself being worked from a
    // callback, so a second one is set before Reset is clicked.
    WhenModalOpens([answer](QDialog& box) {
        auto* question = qobject_cast<QMessageBox*>(&box);
        ASSERT_NE(question, nullptr);
        // No must be the default, so that a hasty Enter does not wipe the record.
        EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
        question->button(answer)->click();
    });
    dialog.findChild<QPushButton*>(QStringLiteral("Reset"))->click();
}

TEST(StatisticsDialogTest, ShowsTheRecordAndTheOpponentsRanked) {
    StoreRecord();
    CardTable window([] {});
    WithStatistics(window, [](StatisticsDialog& dialog) {
        QTableWidget* record = dialog.Record();
        EXPECT_EQ(record->verticalHeaderItem(0)->text(), QStringLiteral("All games"));
        // Games are the won and the lost together, 3 + 1 = 4, and the share won is 3 of 4, or 75.0
        // %.
        EXPECT_EQ(Cell(record, 0, 0), QStringLiteral("4"));
        EXPECT_EQ(Cell(record, 0, 4), QStringLiteral("75.0 %"));
        EXPECT_EQ(Cell(record, 0, 5), QStringLiteral("120"));
        EXPECT_EQ(Cell(record, 0, 6), QStringLiteral("1040"));
        // With no games there is no share to work out, so a dash stands in place of a division by
        // zero.
        EXPECT_EQ(Cell(record, 1, 4), QStringLiteral("–")) << "no game against two yet";
        QTableWidget* opponents = dialog.Opponents();
        // Only the two personas with stored games get a row. Death won 1 of 2, or 50 %, and stands
        // above Big Zed with 1 of 4, or 25 %, though Big Zed played more.
        ASSERT_EQ(opponents->rowCount(), 2);
        EXPECT_EQ(Cell(opponents, 0, 0), QStringLiteral("Death"));
        EXPECT_EQ(Cell(opponents, 1, 0), QStringLiteral("Big Zed"));
        EXPECT_EQ(Cell(opponents, 1, 3), QStringLiteral("25.0 %"));
        ExpectWhole(record);
        ExpectWhole(opponents);
    });
}

TEST(StatisticsDialogTest, ResetAsksFirstAndKeepsTheOptions) {
    StoreRecord();
    CardTable window([] {});
    WithStatistics(window, [](StatisticsDialog& dialog) {
        // No comes first, while there is still a record to keep. After Yes the open window must
        // show the change at once: the games go to 0 and the opponents' table, now without rows to
        // show, is hidden.
        ClickReset(dialog, QMessageBox::No);
        EXPECT_EQ(Cell(dialog.Record(), 0, 0), QStringLiteral("4"));
        ClickReset(dialog, QMessageBox::Yes);
        EXPECT_EQ(Cell(dialog.Record(), 0, 0), QStringLiteral("0"));
        EXPECT_FALSE(dialog.Opponents()->isVisibleTo(&dialog));
    });
    // The settings file is written as the window goes back to its loop.
    QCoreApplication::processEvents();
    // Reset stores zeros under the record's keys, so the value reads "0" and not empty, while the
    // option keeps its 6.
    EXPECT_EQ(Store().value(QStringLiteral("Statistics/AllWon")).toString(), QStringLiteral("0"));
    EXPECT_EQ(Store().value(QStringLiteral("Settings/NumOppos")).toString(), QStringLiteral("6"));
}

}  // namespace
}  // namespace bsz
