/*
 * Builds and runs the single modeless card help window. The constructor lays out the pictures,
 * buttons and labels and stores the titles; a button press then runs ShowEntry, which moves the
 * arrow and fills the two labels. ShowCardHelp and CardHelpOpen share one guarded pointer to the
 * window, so callers need not track its life. Closing by button, key or title bar ends in
 * closeEvent, which emits Closed.
 */
#include "shell/help/help_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

#include "checks/index_check.h"
#include "geometry/layout.h"
#include "resources/picture_library.h"
#include "shell/drawing/picture_widget.h"
#include "shell/drawing/pixels.h"
#include "shell/drawing/table_fonts.h"

namespace bsz {

namespace {

// The window's design in twips: its place from the main window's top-left corner, its
// size without the frame, and its controls from its own top-left corner.
constexpr int kLeftOffset = 2790;
constexpr int kTopOffset = 300;
// At 15 twips to the pixel the window is 455 by 461 pixels.
constexpr int kWidth = 6825;
constexpr int kHeight = 6915;
constexpr layout::Rect kLabel1{120, 120, 3735, 255};
constexpr layout::Rect kExitHelp{5400, 60, 1095, 375};
constexpr layout::Rect kCardName{120, 4440, 6375, 495};
constexpr layout::Rect kCardDesc{120, 5040, 6495, 1695};
constexpr int kArrowSide = 495;
// The arrow stands this far above its button, pointing down at it over the picture.
constexpr int kArrowAboveButton = 600;

// Picture (r, c) and its "?" button, k = 5r + c.
constexpr layout::Rect PictureRect(int k) {
    // For k = 7, row 1 and column 2, this gives left 2880 and top 1440. Rows step by 960 under
    // pictures 975 high, so neighbours overlap by a pixel. A fifth row would start at 4320 and run
    // into the card name at 4440.
    return {120 + 1380 * (k % 5), 480 + 960 * (k / 5), 735, 975};
}
constexpr layout::Rect HelpButtonRect(int k) {
    // The steps must match PictureRect's, or buttons drift from their pictures.
    return {840 + 1380 * (k % 5), 1080 + 960 * (k / 5), 255, 255};
}

const QColor kTableGreen(0, 128, 0);

QLabel* WhiteLabel(const QString& text, const layout::Rect& at, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(PixelRect(at));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

// The QPointer turns null by itself when the window is destroyed, so the delete-on-close below
// leaves no dangling pointer.
QPointer<HelpWindow>& OpenWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

}  // namespace

HelpWindow::HelpWindow(const TableState& state, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Help"));
    // Each closed window is destroyed, so ShowCardHelp builds a new one, with fresh titles, the
    // next time.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Brimstone ZAP Help"));
    setWindowIcon(AppIcon());
    setFixedSize(Pixels(kWidth), Pixels(kHeight));
    setFont(GameFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kTableGreen);
    setPalette(palette);
    setAutoFillBackground(true);

    WhiteLabel(QStringLiteral(" Press any of the buttons below for help ..."), kLabel1, this)
        ->setObjectName(QStringLiteral("Label1"));

    exit_ = new QPushButton(QStringLiteral("Exit Help"), this);
    exit_->setObjectName(QStringLiteral("Command1"));
    exit_->setGeometry(PixelRect(kExitHelp));
    connect(exit_, &QPushButton::clicked, this, &QWidget::close);

    for (int k = 0; k < kHelpEntryCount; ++k) {
        const HelpEntry& entry = HelpEntryAt(k);
        titles_[static_cast<size_t>(k)] = HelpTitle(entry, state);

        // Picture 57 of an entry is asked for as id 157.
        auto* picture = new PictureWidget(entry.Picture + 100, this);
        picture->setGeometry(PixelRect(PictureRect(k)));
        pictures_[static_cast<size_t>(k)] = picture;

        auto* button = new QPushButton(QStringLiteral("?"), this);
        button->setObjectName(QStringLiteral("HelpButton%1").arg(k));
        button->setGeometry(PixelRect(HelpButtonRect(k)));
        // k is captured by value, as the loop variable is gone when the button is pressed.
        connect(button, &QPushButton::clicked, this, [this, k] { ShowEntry(k); });
        helpButtons_[static_cast<size_t>(k)] = button;
    }

    // Made after the pictures and buttons, so it lies over them.
    arrow_ = new PictureWidget(kHelpArrowPicture, this);
    arrow_->setObjectName(QStringLiteral("Arrow"));
    arrow_->resize(Pixels(kArrowSide), Pixels(kArrowSide));
    // Hidden explicitly, so that showing the window does not show the arrow before an entry is
    // chosen.
    arrow_->hide();

    cardName_ = WhiteLabel(QStringLiteral("Brimstone ZAP \u2122 Help"), kCardName, this);
    cardName_->setObjectName(QStringLiteral("CardName"));
    cardName_->setFont(GameFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    cardName_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    cardDesc_ = WhiteLabel(QString(), kCardDesc, this);
    cardDesc_->setObjectName(QStringLiteral("CardDesc"));
    cardDesc_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Moved before it is first shown, a window's position is its frame's.
    if (mainWindow) {
        move(mainWindow->window()->frameGeometry().topLeft() +
             QPoint(Pixels(kLeftOffset), Pixels(kTopOffset)));
    }
}

QPushButton* HelpWindow::HelpButton(int k) const {
    CheckIndex("help button", k, 0, kHelpEntryCount - 1);
    return helpButtons_[static_cast<size_t>(k)];
}

PictureWidget* HelpWindow::CardPicture(int k) const {
    CheckIndex("help picture", k, 0, kHelpEntryCount - 1);
    return pictures_[static_cast<size_t>(k)];
}

// k is not checked here; the only callers are the button lambdas, with 0 to 19. The button's
// geometry places the arrow, so the buttons must be laid out first.
void HelpWindow::ShowEntry(int k) {
    arrow_->hide();
    const QRect button = helpButtons_[static_cast<size_t>(k)]->geometry();
    arrow_->move(button.left(), button.top() - Pixels(kArrowAboveButton));
    arrow_->show();

    cardDesc_->clear();
    cardName_->setText(titles_[static_cast<size_t>(k)]);
    QStringList lines;
    for (const QStringView line : HelpEntryAt(k).Lines) {
        lines.append(line.toString());
    }
    // The label does not wrap, so the line breaks are exactly those of the entry's array.
    cardDesc_->setText(lines.join(QLatin1Char('\n')));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // "Exit Help" is the window's cancel button.
    if (event->matches(QKeySequence::Cancel)) {
        // Clicking the button takes the key through the same close path as the mouse.
        exit_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The base class handles the event first, and Closed is emitted only if the close was accepted.
// The window is hidden after this returns, so a directly connected slot still finds CardHelpOpen()
// true.
void HelpWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        emit Closed();
    }
}

// The state is used only when a window is built; an open one keeps its titles.
HelpWindow* ShowCardHelp(QWidget* mainWindow, const TableState& state) {
    QPointer<HelpWindow>& window = OpenWindow();
    // A window that has closed is only waiting to be destroyed: a new one takes its place.
    if (!window || !window->isVisible()) {
        window = new HelpWindow(state, mainWindow);
        window->show();
    } else if (window->isMinimized()) {
        // A minimised window still counts as visible, so it needs restoring before it can be
        // raised.
        window->showNormal();
    }
    window->raise();
    window->activateWindow();
    return window;
}

bool CardHelpOpen() {
    const QPointer<HelpWindow>& window = OpenWindow();
    return window && window->isVisible();
}

}  // namespace bsz
