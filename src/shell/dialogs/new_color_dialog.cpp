#include "shell/dialogs/new_color_dialog.h"

#include <QColor>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "shell/dialogs/dialog_frame.h"
#include "shell/drawing/label_ink.h"
#include "shell/table_view/over_table.h"

namespace bsz {

namespace {

// The four colours lie in the four quarters of the window, inside a thin black frame
// that sets the window off the table even where the table's own green meets it. Each
// button lies in the middle of its quarter, so that its colour shows the same width all
// round it.
constexpr int kFrame = 15;
constexpr int kQuarterWidth = 840;
constexpr int kQuarterHeight = 600;
constexpr int kMargin = 60;

constexpr DialogDesign kDesign{.LeftOffset = 3870,
                               .TopOffset = 2835,
                               .Width = 2 * kQuarterWidth + 2 * kFrame,
                               .Height = 2 * kQuarterHeight + 2 * kFrame,
                               .Caption = "Pick Color",
                               .ArrowPointer = true};

struct ColorChoice {
    char Letter;
    const char* Caption;
    QRgb Color;
    int Column;
    int Row;
};

// In button order, which is the order of the letters "RGBY"; on the window Red and Blue
// stand above Yellow and Green.
constexpr ColorChoice kChoices[4] = {
    {'R', "&Red", qRgb(255, 0, 0), 0, 0},
    {'G', "&Green", qRgb(0, 128, 0), 1, 1},
    {'B', "&Blue", qRgb(0, 0, 255), 1, 0},
    {'Y', "&Yellow", qRgb(255, 255, 0), 0, 1},
};

constexpr layout::Rect Swatch(const ColorChoice& choice) {
    return {kFrame + choice.Column * kQuarterWidth, kFrame + choice.Row * kQuarterHeight,
            kQuarterWidth, kQuarterHeight};
}

constexpr layout::Rect Button(const ColorChoice& choice) {
    const layout::Rect swatch = Swatch(choice);
    return {swatch.Left + kMargin, swatch.Top + kMargin, swatch.Width - 2 * kMargin,
            swatch.Height - 2 * kMargin};
}

void Paint(QWidget& widget, QPalette::ColorRole role, QRgb color) {
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(color));
    widget.setPalette(palette);
}

// A button in its colour as it is, flat, so that its caption's ink can be chosen to read
// well on it; a style of its own would lighten or grey the face. The button in focus, the
// preselected one first, stands in a broad rim of its caption's ink, and a pressed one
// darkens.
QString FlatButtonStyle(const QColor& face) {
    return QStringLiteral(
               "QPushButton { background-color: %1; color: %2; border: 1px solid "
               "black; border-radius: 3px; }"
               "QPushButton:focus { border: 4px solid %2; }"
               "QPushButton:pressed { background-color: %3; }")
        .arg(face.name(), ReadableInk(face).name(), face.darker(130).name());
}

}  // namespace

NewColorDialog::NewColorDialog(char topColor, QWidget* mainWindow) : QDialog(mainWindow) {
    SetUpDialog(*this, kDesign);
    QPalette frame = palette();
    frame.setColor(QPalette::Window, Qt::black);
    setPalette(frame);
    setAutoFillBackground(true);

    // The swatches first, so that every button lies on top of its own.
    for (const ColorChoice& choice : kChoices) {
        auto* swatch = new QWidget(this);
        swatch->setGeometry(PixelRect(Swatch(choice)));
        swatch->setAutoFillBackground(true);
        swatch->setEnabled(false);
        Paint(*swatch, QPalette::Window, choice.Color);
    }
    for (size_t i = 0; i < std::size(kChoices); ++i) {
        const ColorChoice& choice = kChoices[i];
        auto* button = new QPushButton(QString::fromUtf8(choice.Caption), this);
        button->setObjectName(QStringLiteral("PickColor%1").arg(i));
        button->setGeometry(PixelRect(Button(choice)));
        button->setStyleSheet(FlatButtonStyle(QColor(choice.Color)));
        // Qt would make the first button the default when none is preselected.
        button->setAutoDefault(false);
        if (choice.Letter == topColor) {
            button->setDefault(true);
            button->setFocus();
        }
        connect(button, &QPushButton::clicked, this, [this, letter = choice.Letter] {
            answer_ = letter;
            accept();
        });
        button->installEventFilter(this);
        buttons_[i] = button;
    }
    // With no colour in force, the window itself holds the focus so that no button is
    // preselected.
    if (focusWidget() == nullptr) {
        setFocus();
    }
}

void NewColorDialog::keyPressEvent(QKeyEvent* event) {
    if (!TakeKey(*event)) {
        QDialog::keyPressEvent(event);
    }
}

bool NewColorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && TakeKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool NewColorDialog::TakeKey(const QKeyEvent& key) {
    if (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::ShiftModifier) {
        return false;
    }
    const QString typed = key.text().toUpper();
    for (size_t i = 0; i < std::size(kChoices); ++i) {
        if (typed == QChar::fromLatin1(kChoices[i].Letter)) {
            buttons_[i]->click();
            return true;
        }
    }
    const auto focused = std::find(buttons_.begin(), buttons_.end(), focusWidget());
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        // No button is the default until one is focused, and none of them takes Enter itself.
        if (focused != buttons_.end()) {
            (*focused)->click();
            return true;
        }
        return false;
    }
    // The buttons stand two by two: the arrows step to the neighbour on the window, and
    // from no focus at all to the first colour.
    const bool across = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right;
    const bool upDown = key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
    if (across || upDown) {
        QPushButton* next = buttons_[0];
        if (focused != buttons_.end()) {
            const ColorChoice& at = kChoices[static_cast<size_t>(focused - buttons_.begin())];
            for (size_t i = 0; i < std::size(kChoices); ++i) {
                const ColorChoice& other = kChoices[i];
                if (across ? (other.Row == at.Row && other.Column != at.Column)
                           : (other.Column == at.Column && other.Row != at.Row)) {
                    next = buttons_[i];
                }
            }
        }
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

char ShowNewColor(QWidget* mainWindow, char topColor) {
    NewColorDialog dialog(topColor, mainWindow);
    GrowWithTable(dialog);
    dialog.exec();
    return dialog.Answer();
}

}  // namespace bsz
