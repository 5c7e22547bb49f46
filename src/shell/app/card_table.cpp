#include "shell/app/card_table.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "game/deal_number.h"
#include "geometry/layout.h"
#include "play/deal_commands.h"
#include "play/game_end.h"
#include "play/hint.h"
#include "play/how_to_play.h"
#include "play/human_turn.h"
#include "play/new_game.h"
#include "play/options.h"
#include "play/resume.h"
#include "play/statistics.h"
#include "play/turn_marks.h"
#include "resources/picture_library.h"
#include "save/saved_game.h"
#include "shell/accessibility/table_accessible.h"
#include "shell/app/window_size.h"
#include "shell/coach/coach_panel.h"
#include "shell/coach/coach_session.h"
#include "shell/coach/coach_words.h"
#include "shell/dialogs/statistics_dialog.h"
#include "shell/drawing/table_fonts.h"
#include "shell/help/about_box.h"
#include "shell/help/help_window.h"
#include "shell/log/game_log.h"
#include "shell/platform/qt_platform.h"
#include "shell/platform/whole_file.h"
#include "shell/table_view/table_widget.h"
#include "shell/words/event_words.h"
#include "table/hand_focus.h"
#include "table/hand_view.h"
#include "table/seat_marks.h"

namespace bsz {
namespace {

// How often a New Game chosen during the computers' turns looks whether their loop has
// stopped yet.
constexpr int kDeferredRetryMilliseconds = 20;
// How long a hint stays on the table when the player makes no move.
constexpr int kHintMilliseconds = 2000;

QString Caption(const MenuItem& item) { return QString::fromStdString(item.Caption); }

// The game's number stays in the title bar, where the player can read it at any moment
// and a screen reader names it with the window.
QString WindowTitle(uint32_t deal) {
    const QString game = QStringLiteral("Brimstone ZAP!");
    return deal == kNoDeal ? game : QStringLiteral("%1 - Deal %2").arg(game).arg(deal);
}

// The line on the empty table that offers the game left unfinished.
QString LeftGameText(const TableState& left) {
    return QStringLiteral("An unfinished game is waiting: hand %1, your score %2. Continue it")
        .arg(left.HandNumber)
        .arg(static_cast<double>(left.Players[0].Score));
}

}  // namespace

CardTable::CardTable(std::function<void()> endProgram, QWidget* parent)
    : QMainWindow(parent),
      table_(new TableWidget(controls_, state_, this)),
      log_(new GameLog(this)),
      platform_(std::make_unique<QtPlatform>(*this, *table_)),
      ctx_{state_, controls_, *platform_, random_},
      endProgram_(endProgram ? std::move(endProgram) : [] { std::_Exit(0); }),
      pickDeal_([] { return DealFromClockSeed(ClockSeed()); }),
      gameFile_(GameFile::DefaultPath()) {
    setObjectName(QStringLiteral("CardTable"));
    setWindowTitle(WindowTitle(kNoDeal));
    setWindowIcon(AppIcon());
    setFont(GameFont(QStringLiteral("System"), 9.75, true));
    setCentralWidget(table_);
    // The table's client area holds the whole layout at its own size, the least it is shown
    // at; menus and frame come on top. A larger window grows the table with it.
    table_->setMinimumSize(table_->sizeHint());
    addDockWidget(Qt::RightDockWidgetArea, log_);
    // The log's lines reach a screen reader through the table, where its user sits.
    connect(log_, &GameLog::LineAdded, table_, &TableWidget::TellLogLine);
    connect(log_, &GameLog::LineAdded, this, [this](const QString& line) {
        recentLog_.push_back(line.toStdString());
        if (recentLog_.size() > kSavedLogLines) {
            recentLog_.pop_front();
        }
    });

    hintTimer_ = new QTimer(this);
    hintTimer_->setSingleShot(true);
    connect(hintTimer_, &QTimer::timeout, this, [this] {
        controls_.Hint = {};
        table_->Refresh();
    });
    BuildCoach();
    BuildMenus();
    ConnectTable();
    platform_->OnScoreTimer = [this] { CloseSheet(false); };
    platform_->OnRepaint = [this] { SyncWithGame(); };
    platform_->OnEvent = [this](const PlayEvent& event) {
        if (event.Kind == PlayEventKind::HandDealt) {
            coach_->NewHand();
        }
        log_->Add(EventWords(state_, event));
    };
    platform_->OnSeatChoice = [this](const TableState& table, const SeatChoice& choice) {
        coach_->Observe(table, choice);
    };
    platform_->OnTurnBoundary = [this] { SaveGame(); };

    adjustSize();
    RemoveLeftTemporaries(gameFile_.Path());
    StartUp(ctx_);
    OfferLeftGame();
    // The log is shown or hidden first: the size kept is the window's with the log as it was.
    SyncWithGame();
    RestoreWindowSize(*this, *platform_);
    // A balloon or a dialog holds the main window's menus; quitting must not wait for it.
    qApp->installEventFilter(this);
    table_->installEventFilter(this);
}

CardTable::~CardTable() = default;

QAction* CardTable::Action(const char* name) const { return findChild<QAction*>(name); }

void CardTable::BuildMenus() {
    const auto add = [this](QMenu* menu, const char* name, const QString& caption,
                            const QKeySequence& shortcut, auto&& slot) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };

    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    add(game, "StartGame", QStringLiteral("&New Game..."), QKeySequence(), [this] {
        Run([this] {
            if (!MayLeaveLeftGame()) {
                return;
            }
            NewGameCommand(ctx_, pickDeal_());
            RunDeferredSoon();
        });
    });
    add(game, "SelectDeal", QStringLiteral("Select &Deal..."), QKeySequence(), [this] {
        Run([this] {
            if (!MayLeaveLeftGame()) {
                return;
            }
            SelectDealCommand(ctx_);
            RunDeferredSoon();
        });
    });
    replayDeal_ = add(game, "ReplayDeal", QStringLiteral("Re&play Deal"), QKeySequence(), [this] {
        Run([this] {
            ReplayDealCommand(ctx_);
            RunDeferredSoon();
        });
    });
    continueGame_ = add(game, "ContinueGame", QStringLiteral("&Continue Game"), QKeySequence(),
                        [this] { ContinueGame(); });
    game->addSeparator();
    viewScores_ =
        add(game, "ViewScores", Caption(controls_.ViewScores), QKeySequence(Qt::CTRL | Qt::Key_S),
            [this] { Run([this] { ViewScores(ctx_); }); });
    sortCards_ =
        add(game, "SortCards", Caption(controls_.SortCards), QKeySequence(Qt::CTRL | Qt::Key_R),
            [this] { Run([this] { SortCards(ctx_); }); });
    hint_ = add(game, "Hint", QStringLiteral("&Hint"), QKeySequence(Qt::CTRL | Qt::Key_H),
                [this] { ShowHintForAWhile(); });
    game->addSeparator();
    add(game, "Statistics", QStringLiteral("S&tatistics..."), QKeySequence(),
        [this] { ShowStatistics(this, *platform_); });
    game->addSeparator();
    add(game, "QuitGame", QStringLiteral("&Quit"), QKeySequence(Qt::SHIFT | Qt::Key_F8),
        [this] { Quit(); });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    changeNumOppos_ =
        add(options, "ChangeNumOppos", Caption(controls_.ChangeNumOppos), QKeySequence(),
            [this] { Run([this] { ChangeNumberOfOpponents(ctx_); }); });
    QMenu* speed = options->addMenu(QStringLiteral("Game &Speed"));
    speed->setObjectName(QStringLiteral("SpeedMenu"));
    auto* speeds = new QActionGroup(this);
    const char* speedNames[] = {"Slow", "Normal", "Fast"};
    const char* speedCaptions[] = {"&Slow", "&Normal", "&Fast"};
    const Qt::Key speedKeys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3};
    for (int i = 0; i < 3; ++i) {
        QAction* item = add(speed, speedNames[i], QString::fromLatin1(speedCaptions[i]),
                            QKeySequence(speedKeys[i]),
                            [this, i] { Run([this, i] { ChooseSpeed(ctx_, i); }); });
        item->setCheckable(true);
        speeds->addAction(item);
        speed_[static_cast<size_t>(i)] = item;
    }
    talk_ = add(options, "Talk", Caption(controls_.Talk), QKeySequence(Qt::CTRL | Qt::Key_T),
                [this] { Run([this] { controls_.Talk.Checked = !controls_.Talk.Checked; }); });
    talk_->setCheckable(true);
    showCards_ = add(
        options, "ShowCards", Caption(controls_.ShowCards), QKeySequence(Qt::CTRL | Qt::Key_C),
        [this] { Run([this] { controls_.ShowCards.Checked = !controls_.ShowCards.Checked; }); });
    showCards_->setCheckable(true);
    showLog_ =
        add(options, "ShowLog", Caption(controls_.ShowLog), QKeySequence(Qt::CTRL | Qt::Key_L),
            [this] { Run([this] { controls_.ShowLog.Checked = !controls_.ShowLog.Checked; }); });
    showLog_->setCheckable(true);
    markPlayable_ =
        add(options, "MarkPlayable", Caption(controls_.MarkPlayable), QKeySequence(), [this] {
            Run([this] { controls_.MarkPlayable.Checked = !controls_.MarkPlayable.Checked; });
        });
    markPlayable_->setCheckable(true);
    options->addSeparator();
    gameMode_ = add(options, "GameMode", Caption(controls_.GameMode), QKeySequence(),
                    [this] { Run([this] { ToggleGameMode(ctx_); }); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    add(help, "ViewHelp", QStringLiteral("Help with &Cards"), QKeySequence(Qt::SHIFT | Qt::Key_F1),
        [this] { ShowCardHelp(this, state_); });
    add(help, "GameHelp", QStringLiteral("Help with &Game"), QKeySequence(Qt::SHIFT | Qt::Key_F2),
        [this] { Run([this] { ShowHowToPlay(ctx_); }); });
    help->addSeparator();
    add(help, "AboutScrn", QStringLiteral("&About Brimstone ZAP..."),
        QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { ShowAbout(this); });
}

void CardTable::ConnectTable() {
    connect(table_, &TableWidget::DisplayDoubleClicked, this, [this](int index) {
        // A press held through a flight goes to the card it was made on, wherever the cards
        // landing since have moved the window; a card out of view takes no press.
        const int card = CardAtPlace(state_, index);
        Run([this, index, card] {
            const int place = card == 0 ? index : PlaceOfCard(state_, card);
            if (place < 0) {
                ctx_.Ui.Beep();
                return;
            }
            CardDoubleClicked(ctx_, place);
        });
    });
    connect(table_, &TableWidget::DrawPileDoubleClicked, this,
            [this] { Run([this] { DrawPileDoubleClicked(ctx_); }); });
    connect(table_, &TableWidget::PlayPileDoubleClicked, this,
            [this] { Run([this] { PlayPileDoubleClicked(ctx_); }); });
    connect(table_, &TableWidget::ScoresClicked, this, [this] { CloseSheet(true); });
    connect(table_, &TableWidget::CardScrollerMoved, this,
            [this](int slot) { Run([this, slot] { CardScrollerChanged(ctx_, slot); }); });
    connect(table_, &TableWidget::SortCardsClicked, this,
            [this] { Run([this] { SortCards(ctx_); }); });
}

void CardTable::Run(const std::function<void()>& command) {
    // In the middle of a wait or a flight the game is not ready for a command: it runs
    // when the game next yields, or when it is back in the main loop.
    if (platform_->Holding()) {
        platform_->Defer([this, command] { Run(command); });
        return;
    }
    ++running_;
    // The next move, or any other command, takes the hint away.
    controls_.Hint = {};
    command();
    coach_->DropIfMoved();
    // A game that has ended leaves nothing to continue.
    if (saved_ && !state_.GameInProgress) {
        gameFile_.Remove();
        saved_ = false;
    }
    // The game waits for the player again: what the command changed (the order of his
    // hand, say) is saved with it.
    if (running_ == 1 && state_.GameInProgress && !state_.TurnsRunning && !state_.NewGamePending &&
        !state_.Dealing && (state_.HandOver || state_.CurrentPlayer == 0)) {
        SaveGame();
    }
    SyncWithGame();
    if (--running_ == 0) {
        platform_->RunDeferred();
    }
}

void CardTable::RunDeferredSoon() {
    if (!state_.NewGamePending) {
        return;
    }
    // The command waits until the computers' turn loop has stopped and returned.
    QTimer::singleShot(kDeferredRetryMilliseconds, this, [this] {
        if (state_.TurnsRunning) {
            RunDeferredSoon();
            return;
        }
        Run([this] { RunDeferredCommands(ctx_); });
    });
}

void CardTable::ShowHintForAWhile() {
    Run([this] {
        if (!HintAvailable(state_)) {
            return;
        }
        ShowHint(ctx_);
        TellHint(*table_);
        hintTimer_->stop();
        coach_->Ask();
        ShowPanel(coachPanel_, true);
        // Beside the log, the coach takes what its rows need, up to two thirds of the column.
        layout()->activate();
        resizeDocks({coachPanel_}, {std::min(coachPanel_->WholeHeight(), height() * 2 / 3)},
                    Qt::Vertical);
    });
}

void CardTable::BuildCoach() {
    coachPanel_ = new CoachPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, coachPanel_);
    splitDockWidget(log_, coachPanel_, Qt::Vertical);
    coachPanel_->hide();
    connect(coachPanel_, &CoachPanel::CloseAsked, this, [this] { ShowPanel(coachPanel_, false); });

    coach_ = std::make_unique<CoachSession>(state_);
    coach_->SettleWhen(
        [this] { return running_ == 0 && !platform_->Holding() && HintAvailable(state_); });
    connect(coach_.get(), &CoachSession::FiguresChanged, this,
            [this](const coach::CoachFigures& figures) {
                coachPanel_->Show(state_, figures, CoachSession::PlayoutsPerMove());
            });
    connect(coach_.get(), &CoachSession::Settled, this, [this](const coach::CoachFigures& figures) {
        MarkHint(ctx_, HintOf(figures));
        hintTimer_->start(kHintMilliseconds);
        // Told in the log, which a screen reader hears line by line.
        log_->Add(SummaryWords(state_, figures));
    });
    connect(coach_.get(), &CoachSession::Dropped, coachPanel_, &CoachPanel::Clear);
}

void CardTable::OfferLeftGame() {
    leftGameLine_ = new QPushButton(table_);
    leftGameLine_->setObjectName(QStringLiteral("LeftGameLine"));
    // Light on a dark plate, as the seat in turn is lettered, so that it reads on the cloth;
    // the keyboard's focus brightens its rim.
    leftGameLine_->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: rgb(16, 16, 16); border: 1px solid "
                       "rgb(255, 236, 90); border-radius: 4px; padding: 6px 12px; }"
                       "QPushButton:focus { border: 2px solid white; }"));
    leftGameLine_->hide();
    connect(leftGameLine_, &QPushButton::clicked, this, [this] { ContinueGame(); });
    if (!gameFile_.Exists()) {
        return;
    }
    QString error;
    std::string reason;
    const std::optional<std::string> text = gameFile_.Read(error);
    TableState left = state_;
    Random rnd;
    if (text && ReadSavedGame(*text, left, rnd, reason, &leftLog_)) {
        leftGameLine_->setText(LeftGameText(left));
        leftGameLine_->setAccessibleName(leftGameLine_->text());
        left_.emplace(std::move(left), rnd);
        return;
    }
    if (!text) {
        reason = error.toStdString();
    }
    const QString aside = gameFile_.MoveAside();
    RecordUnreadableGame(*platform_);
    const std::string kept =
        aside.isEmpty() ? "The file could not be moved aside: " + gameFile_.Path().toStdString()
                        : "The file was kept as " + aside.toStdString() + ".";
    // Told once the window is up, over an empty table.
    QTimer::singleShot(0, this, [this, reason, kept] {
        Run([this, reason, kept] {
            ctx_.Ui.ShowMessage(
                {kAppTitle, "The unfinished game could not be restored: " + reason + ".\r" + kept,
                 BoxButtons::Ok, BoxIcon::Exclamation, 0});
        });
    });
}

void CardTable::ContinueGame() {
    Run([this] {
        if (!left_) {
            return;
        }
        static_cast<GameValue&>(state_) = static_cast<const GameValue&>(left_->first);
        random_ = left_->second;
        left_.reset();
        QStringList lines;
        for (const std::string& line : leftLog_) {
            lines.append(QString::fromStdString(line));
        }
        log_->Restore(lines);
        recentLog_.assign(leftLog_.begin(), leftLog_.end());
        // The file holds this very game until its next turn boundary.
        saved_ = true;
        coach_->NewHand();
        ResumeGame(ctx_);
    });
}

bool CardTable::MayLeaveLeftGame() { return !left_ || AgreesToAbandon(ctx_); }

void CardTable::GiveUpLeftGame() {
    ScoreSheet sheet;
    sheet.Visible = sheet.EndOfHand = left_->first.HandOver;
    RecordAbandonedGame(*platform_, left_->first, sheet);
    left_.reset();
}

void CardTable::SaveGame() {
    if (!state_.GameInProgress) {
        return;
    }
    if (left_) {
        GiveUpLeftGame();
    }
    QString error;
    saved_ = gameFile_.Write(
        WriteSavedGame(state_, random_, {recentLog_.begin(), recentLog_.end()}), error);
    if (saved_ || saveFailureTold_) {
        return;
    }
    saveFailureTold_ = true;
    ctx_.Ui.ShowMessage({kAppTitle,
                         "The game could not be saved, so it cannot be continued if the program "
                         "ends before it is over.\r" +
                             error.toStdString(),
                         BoxButtons::Ok, BoxIcon::Exclamation, 0});
}

void CardTable::CloseSheet(bool byClick) {
    Run([this, byClick] {
        // The game is counted as it ends; a kill during GAME OVER must not bring it back to
        // be counted again.
        if (state_.HandOver && controls_.Scores.EndOfHand && TestGameEnd(state_).GameOver) {
            gameFile_.Remove();
            saved_ = false;
        }
        CloseScoreSheet(ctx_, byClick);
    });
}

void CardTable::PlaceLeftGameLine() {
    leftGameLine_->setVisible(left_.has_value());
    if (left_) {
        const QSize size = leftGameLine_->sizeHint();
        leftGameLine_->setGeometry((table_->width() - size.width()) / 2,
                                   (table_->height() - size.height()) / 2, size.width(),
                                   size.height());
    }
}

void CardTable::SyncWithGame() {
    const auto sync = [](QAction* action, const MenuItem& item) {
        action->setEnabled(item.Enabled);
        if (action->isCheckable()) {
            action->setChecked(item.Checked);
        }
    };
    sync(viewScores_, controls_.ViewScores);
    sync(sortCards_, controls_.SortCards);
    sync(changeNumOppos_, controls_.ChangeNumOppos);
    sync(talk_, controls_.Talk);
    sync(showCards_, controls_.ShowCards);
    sync(showLog_, controls_.ShowLog);
    sync(markPlayable_, controls_.MarkPlayable);
    if (log_->isVisibleTo(this) != controls_.ShowLog.Checked) {
        ShowPanel(log_, controls_.ShowLog.Checked);
    }
    gameMode_->setEnabled(controls_.GameMode.Enabled);
    gameMode_->setText(Caption(controls_.GameMode));
    hint_->setEnabled(HintAvailable(state_));
    replayDeal_->setEnabled(state_.DealNumber != kNoDeal);
    const QString title = WindowTitle(state_.DealNumber);
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
    continueGame_->setEnabled(left_.has_value());
    PlaceLeftGameLine();
    for (int i = speed::kSlow; i <= speed::kFast; ++i) {
        speed_[static_cast<size_t>(i)]->setChecked(state_.GameSpeed == i);
    }
    MarkTable();
    table_->Refresh();
}

void CardTable::MarkTable() {
    MarkSeats(state_, controls_);
    MarkHumanTurn(state_, controls_);
}

void CardTable::ShowPanel(QWidget* panel, bool shown) {
    const int tableWidth = table_->width();
    panel->setVisible(shown);
    if (isMaximized() || isFullScreen()) {
        return;
    }
    // The window takes the panel's width, or gives it back: the table keeps its size.
    layout()->activate();
    resize(width() + tableWidth - table_->width(), height());
}

void CardTable::Quit(QuitAsked by) {
    // A saved game is left to be continued; only one that could not be saved is given up.
    if (!saved_) {
        RecordAbandonedGame(*platform_, state_, controls_.Scores);
    }
    coach_->Drop();
    SaveSettings(ctx_);
    StoreWindowSize(*this, *platform_);
    platform_->FlushSettings(by == QuitAsked::ByThePlayer);
    endProgram_();
}

bool CardTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::Resize) {
        PlaceLeftGameLine();
    }
    // The table may paint in a balloon's or a dialog's wait, after the game has moved on
    // (a seat gone out of the hand, say): its marks follow the game into every paint.
    if (watched == table_ && event->type() == QEvent::Paint) {
        MarkTable();
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F8 && key->modifiers() == Qt::ShiftModifier) {
            Quit();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CardTable::closeEvent(QCloseEvent* event) {
    event->ignore();
    Quit();
}

}  // namespace bsz
