/*
 * Shows the recorded games in two read-only tables and lets the player empty the record. The
 * constructor builds the tables, the heading and the buttons without figures, then Fill() loads
 * the statistics through the Platform and writes them in. After a confirmed reset Fill() runs
 * again on the same widgets, so it has to replace whatever they held. The Platform is kept by
 * reference and must outlive the dialog.
 */
#include "shell/dialogs/statistics_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "cards/personas.h"
#include "play/statistics.h"

namespace bsz {
namespace {

// A figure nobody has yet, such as the best score before the first finished game.
const QString kNone = QStringLiteral("–");

// The share is a fraction of one: 0.375 shows as "37.5 %", and a missing one as the dash.
QString Percent(const std::optional<double>& share) {
    return share ? QString::number(*share * 100, 'f', 1) + QStringLiteral(" %") : kNone;
}

// Up to ten significant digits without trailing zeros: 40 shows as "40" and 12.5 as "12.5".
QString Score(const std::optional<float>& score) {
    return score ? QString::number(static_cast<double>(*score), 'g', 10) : kNone;
}

// The table starts with no rows; the caller must make a row before SetRow() fills it.
QTableWidget* NewTable(const QStringList& columns, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setHorizontalHeaderLabels(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // The tables take no focus, so Tab moves among the buttons only.
    table->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

// The row must exist already. The table owns the items it is given and deletes those they replace,
// so a row can be written again.
void SetRow(QTableWidget* table, int row, const QString& heading, const QStringList& cells) {
    table->setVerticalHeaderItem(row, new QTableWidgetItem(heading));
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, c, item);
    }
}

// The order must match the column captions the constructor gives record_; nothing else ties a
// figure to its heading.
QStringList TallyCells(const Tally& t) {
    return {QString::number(t.Played()),
            QString::number(t.Won),
            QString::number(t.Lost),
            QString::number(t.Abandoned),
            Percent(t.WinRate()),
            Score(t.BestScore),
            Score(t.WorstScore),
            QString::number(t.Hands),
            QString::number(t.LongestStreak),
            QString::number(t.CurrentStreak)};
}

// A table shows all its rows and columns without scrolling. The headers are asked for
// the size they want: before the window is shown they have none of their own yet.
void FitToContents(QTableWidget* table) {
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The sections get their final sizes here, before length() adds them up below.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    const QHeaderView* rows = table->verticalHeader();
    const QHeaderView* columns = table->horizontalHeader();
    const int frame = 2 * table->frameWidth();
    // With row headings 90 wide, columns 600 in all and a frame of 1 on either side, the width is
    // 90 + 600 + 2 = 692.
    table->setFixedSize(rows->sizeHint().width() + columns->length() + frame,
                        columns->sizeHint().height() + rows->length() + frame);
}

}  // namespace

StatisticsDialog::StatisticsDialog(Platform& ui, QWidget* mainWindow)
    : QDialog(mainWindow), ui_(ui) {
    setObjectName(QStringLiteral("Statistics"));
    setWindowTitle(QStringLiteral("Statistics"));
    auto* layout = new QVBoxLayout(this);
    // The window always takes the size its contents ask for, so it follows the tables when a reset
    // changes them, and the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    layout->addWidget(new QLabel(QStringLiteral("Your games"), this));
    record_ = NewTable(
        {QStringLiteral("Played"), QStringLiteral("Won"), QStringLiteral("Lost"),
         QStringLiteral("Abandoned"), QStringLiteral("Win rate"), QStringLiteral("Best score"),
         QStringLiteral("Worst score"), QStringLiteral("Hands"), QStringLiteral("Longest streak"),
         QStringLiteral("Current streak")},
        this);
    record_->setObjectName(QStringLiteral("Record"));
    layout->addWidget(record_);

    opponentsHeading_ = new QLabel(this);
    layout->addWidget(opponentsHeading_);
    opponents_ = NewTable({QStringLiteral("Opponent"), QStringLiteral("Games"),
                           QStringLiteral("Won"), QStringLiteral("Win rate")},
                          this);
    opponents_->setObjectName(QStringLiteral("Opponents"));
    layout->addWidget(opponents_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* reset =
        buttons->addButton(QStringLiteral("&Reset..."), QDialogButtonBox::ResetRole);
    reset->setObjectName(QStringLiteral("Reset"));
    // Otherwise Reset would become the default button on taking the focus, and Enter would no
    // longer mean Close.
    reset->setAutoDefault(false);
    connect(reset, &QPushButton::clicked, this, &StatisticsDialog::AskReset);
    // Close has the reject role, so it arrives here and ends the dialog just as Escape does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    layout->addWidget(buttons);
    // This comes last because it writes to both tables and the heading, which must exist by now.
    Fill();
}

void StatisticsDialog::Fill() {
    const Statistics stats = LoadStatistics(ui_);
    // add() appends at the current row count; without emptying the table first, a refill would put
    // a second set of rows under the old one.
    record_->setRowCount(0);
    const auto add = [this](const QString& heading, const Tally& t) {
        const int row = record_->rowCount();
        record_->insertRow(row);
        SetRow(record_, row, heading, TallyCells(t));
    };
    add(QStringLiteral("All games"), stats.Total);
    // ByOpponents is indexed by the number of opponents itself, not by its distance from
    // kMinOpponents.
    for (int n = kMinOpponents; n <= kMaxOpponents; ++n) {
        add(QStringLiteral("%1 opponents").arg(n), stats.ByOpponents[static_cast<size_t>(n)]);
    }
    add(QStringLiteral("Full game"), stats.ByMode[0]);
    add(QStringLiteral("Sissy game"), stats.ByMode[1]);
    FitToContents(record_);

    const std::vector<PersonaRank> ranks = RankedPersonas(stats);
    // This also drops surplus rows when fewer personas are ranked than before.
    opponents_->setRowCount(static_cast<int>(ranks.size()));
    for (int row = 0; row < static_cast<int>(ranks.size()); ++row) {
        const PersonaRank& rank = ranks[static_cast<size_t>(row)];
        const PersonaTally& t = rank.Tally;
        // The heading is the place in the ranking, counted from 1. The division needs at least one
        // game for each ranked persona: 3 won of 8 gives "37.5 %".
        SetRow(opponents_, row, QString::number(row + 1),
               {QString::fromUtf8(TraitsOf(rank.Persona).Name), QString::number(t.Games),
                QString::number(t.Won), Percent(static_cast<double>(t.Won) / t.Games)});
        // SetRow() aligns every cell to the right, which suits figures; the name is turned to the
        // left afterwards.
        opponents_->item(row, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    opponentsHeading_->setText(ranks.empty()
                                   ? QStringLiteral("No opponent met yet in a finished game")
                                   : QStringLiteral("The opponents you have met, the most "
                                                    "successful first"));
    // With nobody to list, the heading alone says so instead of standing over an empty table.
    opponents_->setVisible(!ranks.empty());
    FitToContents(opponents_);
}

void StatisticsDialog::AskReset() {
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Reset Statistics"),
        QStringLiteral("Forget every game recorded so far? This cannot be undone."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // No is the default, and any answer but Yes leaves the record as it is.
    if (answer == QMessageBox::Yes) {
        ResetStatistics(ui_);
        // The figures are loaded afresh, so the window shows what is now recorded.
        Fill();
    }
}

void ShowStatistics(QWidget* mainWindow, Platform& ui) {
    StatisticsDialog dialog(ui, mainWindow);
    dialog.exec();
}

}  // namespace bsz
