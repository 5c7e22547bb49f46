#include "shell/dialogs/new_color_dialog.h"

#include <QColor>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "shell/dialogs/dialog_frame.h"

namespace bsz {

namespace {

constexpr DialogDesign kDesign{.LeftOffset = 3870,
                               .TopOffset = 2835,
                               .Width = 1680,
                               .Height = 1185,
                               .Caption = "Pick Color",
                               .WindowBackground = true,
                               .ArrowPointer = true};

struct ColorChoice {
    char Letter;
    const char* Caption;
    QRgb Color;
    layout::Rect Button;
    layout::Rect Swatch;
};

// In button order, which is the order of the letters "RGBY"; on the window Red and Blue
// stand above Yellow and Green.
constexpr ColorChoice kChoices[4] = {
    {'R', "Red", qRgb(255, 0, 0), {120, 120, 735, 495}, {0, 0, 855, 615}},
    {'G', "Green", qRgb(0, 128, 0), {840, 600, 735, 495}, {840, 600, 855, 615}},
    {'B', "Blue", qRgb(0, 0, 255), {840, 120, 735, 495}, {840, 0, 855, 615}},
    {'Y', "Yellow", qRgb(255, 255, 0), {120, 600, 735, 495}, {0, 600, 855, 615}},
};

void Paint(QWidget& widget, QPalette::ColorRole role, QRgb color) {
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(color));
    widget.setPalette(palette);
}

}  // namespace

NewColorDialog::NewColorDialog(char topColor, QWidget* mainWindow) : QDialog(mainWindow) {
    SetUpDialog(*this, kDesign);

    // The swatches first, so that every button lies on top of its own.
    for (const ColorChoice& choice : kChoices) {
        auto* swatch = new QWidget(this);
        swatch->setGeometry(PixelRect(choice.Swatch));
        swatch->setAutoFillBackground(true);
        swatch->setEnabled(false);
        Paint(*swatch, QPalette::Window, choice.Color);
    }
    for (size_t i = 0; i < std::size(kChoices); ++i) {
        const ColorChoice& choice = kChoices[i];
        auto* button = new QPushButton(QString::fromUtf8(choice.Caption), this);
        button->setObjectName(QStringLiteral("PickColor%1").arg(i));
        button->setGeometry(PixelRect(choice.Button));
        Paint(*button, QPalette::Button, choice.Color);
        // The caption stays readable on the darker colours.
        Paint(*button, QPalette::ButtonText,
              QColor(choice.Color).lightnessF() > 0.45 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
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
            const layout::Rect& at =
                kChoices[static_cast<size_t>(focused - buttons_.begin())].Button;
            for (size_t i = 0; i < std::size(kChoices); ++i) {
                const layout::Rect& other = kChoices[i].Button;
                if (across ? (other.Top == at.Top && other.Left != at.Left)
                           : (other.Left == at.Left && other.Top != at.Top)) {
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
    dialog.exec();
    return dialog.Answer();
}

}  // namespace bsz
