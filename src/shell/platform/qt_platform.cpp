#include "shell/platform/qt_platform.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "cards/player_name.h"
#include "geometry/layout.h"
#include "shell/balloon/squawk_box.h"
#include "shell/dialogs/deal_how_many_dialog.h"
#include "shell/dialogs/get_em_dialog.h"
#include "shell/dialogs/message_boxes.h"
#include "shell/dialogs/new_color_dialog.h"
#include "shell/dialogs/pick_number_dialog.h"
#include "shell/help/help_window.h"
#include "shell/table_view/table_widget.h"

namespace bsz {
namespace {

constexpr int kScoreSheetMilliseconds = 10000;

QString Key(const std::string& section, const std::string& key) {
    return QString::fromStdString(section + "/" + key);
}

Qt::CursorShape CursorOf(Pointer pointer) {
    switch (pointer) {
        case Pointer::Busy:
            return Qt::WaitCursor;
        case Pointer::NoDrop:
            return Qt::ForbiddenCursor;
        case Pointer::Default:
            break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

QtPlatform::QtPlatform(QMainWindow& window, TableWidget& table)
    : window_(window), table_(table), settings_(SettingsStore::DefaultPath()) {
    scoreTimer_.setSingleShot(true);
    scoreTimer_.setInterval(kScoreSheetMilliseconds);
    connect(&scoreTimer_, &QTimer::timeout, this, [this] {
        if (OnScoreTimer) {
            OnScoreTimer();
        }
    });
    sinceRedraw_.start();
    window_.installEventFilter(this);
    // Told once the window is up.
    if (!settings_.Trouble().isEmpty()) {
        QTimer::singleShot(0, this, [this] { TellSettingsTrouble(settings_.Trouble()); });
    }
}

QtPlatform::~QtPlatform() {
    QString error;
    settings_.Save(error);
}

BoxAnswer QtPlatform::ShowMessage(const MessageBoxRequest& box) {
    return ShowGameMessage(&window_, box);
}

std::string QtPlatform::InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) {
    return AskText(&window_, prompt, title, defaultText);
}

int QtPlatform::PickNumber(int current) { return ShowPickNumber(&window_, current); }

int QtPlatform::DealHowMany() { return ShowDealHowMany(&window_); }

char QtPlatform::NewColor(char topColor) { return ShowNewColor(&window_, topColor); }

int QtPlatform::GetEm(const std::vector<VictimLine>& victims) {
    return ShowGetEm(&window_, victims);
}

void QtPlatform::ShowBalloon(const BalloonRequest& balloon) {
    StartHolding();
    const int seat = std::clamp(balloon.Seat, 0, kMaxSeat);
    ShowSquawkBox(&window_, balloon,
                  QString::fromStdString(TrimmedName(table_.State().Players[seat].Name)));
    StopHolding();
}

void QtPlatform::Redraw() {
    // Frames of a flight follow each other at a steady pace, not as fast as the machine
    // can paint them.
    // A late frame still looks at the player's input, so that a slow machine's flight does
    // not keep Quit waiting.
    const qint64 early = kFrameMilliseconds - sinceRedraw_.elapsed();
    HoldFor(static_cast<int>(std::max<qint64>(early, 0)));
    Sync();
    table_.RepaintChanges();
    sinceRedraw_.restart();
}

void QtPlatform::Sync() {
    if (OnRepaint) {
        OnRepaint();
    } else {
        table_.Refresh();
    }
}

void QtPlatform::YieldToEvents() {
    Sync();
    RunDeferred();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPlatform::WaitForEvent() {
    // No redraw here: the repaint it asks for would be the event that ends the wait, and
    // a held turn loop would spin on it. The yield before the wait has brought the table up
    // to date, and every command run in the wait redraws what it changes.
    if (!deferred_.empty()) {
        RunDeferred();
        return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtPlatform::Defer(std::function<void()> command) { deferred_.push_back(std::move(command)); }

void QtPlatform::RunDeferred() {
    if (Holding()) {
        return;
    }
    while (!deferred_.empty()) {
        const std::function<void()> command = std::move(deferred_.front());
        deferred_.erase(deferred_.begin());
        command();
    }
}

void QtPlatform::Wait(long iterations) {
    Sync();
    HoldFor(static_cast<int>(std::lround(iterations * kMicrosecondsPerWaitIteration / 1000.0)));
}

void QtPlatform::HoldFor(int milliseconds) {
    // Input is not excluded: a key held back by the loop would be lost if a balloon opened
    // before the game took it, and Quit would wait for the next yield. The commands the
    // input asks for are deferred instead (Defer).
    StartHolding();
    if (milliseconds <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } else {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::AllEvents);
    }
    StopHolding();
}

void QtPlatform::StartHolding() {
    ++holding_;
    table_.HoldInput(true);
}

void QtPlatform::StopHolding() {
    table_.HoldInput(false);
    --holding_;
}

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::SetWindowPointer(Pointer pointer) { table_.setCursor(CursorOf(pointer)); }

void QtPlatform::SetScreenPointer(Pointer pointer) {
    if (pointer == Pointer::Default) {
        while (screenOverrides_ > 0) {
            QApplication::restoreOverrideCursor();
            --screenOverrides_;
        }
        return;
    }
    QApplication::setOverrideCursor(CursorOf(pointer));
    ++screenOverrides_;
}

void QtPlatform::Focus(FocusTarget target) {
    // The table's own arrows scroll the hand too: a player at the keyboard keeps his card,
    // also while a balloon or a dialog has the window's activation.
    if (target == FocusTarget::HumanCardScroller && window_.focusWidget() != &table_) {
        table_.CardScroller(0)->setFocus();
    } else {
        table_.setFocus();
    }
}

void QtPlatform::StartScoreTimer() { scoreTimer_.start(); }

void QtPlatform::StopScoreTimer() { scoreTimer_.stop(); }

bool QtPlatform::HelpOpen() const { return CardHelpOpen(); }

std::string QtPlatform::ReadSetting(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) {
    const std::optional<QString> value = settings_.Value(Key(section, key));
    return value ? value->toStdString() : defaultValue;
}

void QtPlatform::WriteSetting(const std::string& section, const std::string& key,
                              const std::string& value) {
    settings_.SetValue(Key(section, key), QString::fromStdString(value));
    // Written soon, once for all the keys the game writes together.
    if (!settingsSaveDue_) {
        settingsSaveDue_ = true;
        QTimer::singleShot(0, this, [this] { FlushSettings(); });
    }
}

void QtPlatform::FlushSettings(bool mayTell) {
    settingsSaveDue_ = false;
    QString error;
    if (!settings_.Save(error) && mayTell) {
        TellSettingsTrouble(error);
    }
}

void QtPlatform::TellSettingsTrouble(const QString& reason) {
    if (settingsTroubleTold_) {
        return;
    }
    settingsTroubleTold_ = true;
    const MessageBoxRequest box{kAppTitle,
                                "Your options and statistics cannot be stored, so what "
                                "changes in them in this run will be lost when the game "
                                "ends.\r" +
                                    reason.toStdString(),
                                BoxButtons::Ok, BoxIcon::Exclamation, 0};
    if (Holding()) {
        Defer([this, box] { ShowMessage(box); });
    } else {
        ShowMessage(box);
    }
}

ScreenSize QtPlatform::Screen() const {
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    return {size.width() * layout::kTwipsPerPixel, size.height() * layout::kTwipsPerPixel};
}

std::vector<ScreenArea> QtPlatform::Screens() const {
    std::vector<ScreenArea> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        areas.push_back({area.x() * layout::kTwipsPerPixel, area.y() * layout::kTwipsPerPixel,
                         area.width() * layout::kTwipsPerPixel,
                         area.height() * layout::kTwipsPerPixel});
    }
    if (areas.empty()) {
        return Platform::Screens();
    }
    return areas;
}

std::vector<std::string> QtPlatform::FontNames() const {
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families()) {
        names.push_back(family.toStdString());
    }
    return names;
}

WindowPosition QtPlatform::MainWindowPosition() const {
    // A maximised window stands in the screen's corner; the place it goes back to is kept.
    const QRect normal = window_.normalGeometry();
    const QPoint at = (window_.isMaximized() || window_.isFullScreen()) && !normal.isEmpty()
                          ? normal.topLeft() - normalFrame_
                          : window_.pos();
    return {at.x() * layout::kTwipsPerPixel, at.y() * layout::kTwipsPerPixel};
}

bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
    // The frame of a normal window, as the window manager draws it; a maximised one may
    // have narrower borders.
    if (watched == &window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        window_.windowState() == Qt::WindowNoState) {
        normalFrame_ = window_.geometry().topLeft() - window_.frameGeometry().topLeft();
    }
    return QObject::eventFilter(watched, event);
}

void QtPlatform::Report(const PlayEvent& event) {
    if (OnEvent) {
        OnEvent(event);
    }
}

void QtPlatform::AtTurnBoundary() {
    if (OnTurnBoundary) {
        OnTurnBoundary();
    }
}

void QtPlatform::SeatChose(const TableState& table, const SeatChoice& choice) {
    if (OnSeatChoice) {
        OnSeatChoice(table, choice);
    }
}

void QtPlatform::MoveMainWindow(WindowPosition position) {
    window_.move(position.Left / layout::kTwipsPerPixel, position.Top / layout::kTwipsPerPixel);
}

}  // namespace bsz
