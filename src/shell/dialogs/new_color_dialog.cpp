#include "shell/dialogs/new_color_dialog.h"

#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <iterator>

#include "shell/dialogs/dialog_frame.h"
#include "shell/over_table.h"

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
    }
    // With no colour in force, the window itself holds the focus so that no button is
    // preselected.
    if (focusWidget() == nullptr) {
        setFocus();
    }
}

char ShowNewColor(QWidget* mainWindow, char topColor) {
    NewColorDialog dialog(topColor, mainWindow);
    GrowWithTable(dialog);
    dialog.exec();
    return dialog.Answer();
}

}  // namespace bsz
