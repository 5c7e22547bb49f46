/*
 * Offers the allowed numbers of opponents as radio buttons and turns the checked one back into a
 * number. Place i in choices_ stands for kMinOpponents + i, and the constructor, the key handler
 * and Answer() all rely on that. Clicks and digit keys only move the check; Answer() reads it once
 * exec() has ended, and only when the dialog was accepted.
 */
#include "shell/dialogs/pick_number_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "cards/table_state.h"
#include "shell/dialogs/dialog_frame.h"
#include "shell/table_view/over_table.h"

namespace bsz {

namespace {

constexpr DialogDesign kDesign{.LeftOffset = 3570,
                               .TopOffset = 2595,
                               .Width = 2655,
                               .Height = 2415,
                               .Caption = "",
                               .WindowBackground = false,
                               .ArrowPointer = false};

// Two columns of three: 2, 3, 4 on the left and 5, 6, 7 on the right.
constexpr layout::Rect kChoices[kMaxOpponents - kMinOpponents + 1] = {
    {600, 600, 495, 255},  {600, 960, 495, 255},  {600, 1320, 495, 255},
    {1560, 600, 495, 255}, {1560, 960, 615, 255}, {1560, 1320, 495, 255},
};

}  // namespace

PickNumberDialog::PickNumberDialog(int current, QWidget* mainWindow)
    : QDialog(mainWindow), current_(current) {
    SetUpDialog(*this, kDesign);
    // The window has no title bar to name it.
    setAccessibleName(QStringLiteral("Number of Opponents"));

    auto* question = new QLabel(QStringLiteral("How many opponents?"), this);
    question->setObjectName(QStringLiteral("AuntieGrizelda"));
    question->setGeometry(PixelRect({360, 240, 1935, 255}));

    // choices_ is fixed at six in the header while kChoices takes its size from the limits, so
    // both must change along with them.
    for (size_t i = 0; i < choices_.size(); ++i) {
        const int number = kMinOpponents + static_cast<int>(i);
        // The digit is the button's key, typed with or without Alt.
        auto* choice = new QRadioButton(QStringLiteral("&%1").arg(number), this);
        choice->setObjectName(QStringLiteral("ChooseHowMany%1").arg(i));
        choice->setGeometry(PixelRect(kChoices[i]));
        // A current number outside the limits checks no button; OK without a choice then gives
        // that number back.
        choice->setChecked(number == current);
        // The arrows go on from the number chosen, not from the first button.
        if (number == current) {
            choice->setFocus();
        }
        choices_[i] = choice;
    }

    auto* okay = new QPushButton(QStringLiteral("OK"), this);
    okay->setObjectName(QStringLiteral("Okay"));
    okay->setGeometry(PixelRect({240, 1800, 975, 375}));
    okay->setDefault(true);
    connect(okay, &QPushButton::clicked, this, &QDialog::accept);

    // Escape rejects a dialog, which is this button's answer.
    auto* forgetIt = new QPushButton(QStringLiteral("Cancel"), this);
    forgetIt->setObjectName(QStringLiteral("ForgetIt"));
    forgetIt->setGeometry(PixelRect({1440, 1800, 975, 375}));
    connect(forgetIt, &QPushButton::clicked, this, &QDialog::reject);
}

void PickNumberDialog::keyPressEvent(QKeyEvent* event) {
    // The digit keys have consecutive codes: 5 gives digit 5 and place 3, the top of the right
    // column. Other keys fall outside the limits and go to the base class.
    const int digit = event->key() - Qt::Key_0;
    // Digits on the number pad carry a modifier of their own, which must not count as one held
    // down.
    const bool bare = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (bare && digit >= kMinOpponents && digit <= kMaxOpponents) {
        QRadioButton* choice = choices_[static_cast<size_t>(digit - kMinOpponents)];
        // Radio buttons with the same parent exclude each other, so this also clears the former
        // choice.
        choice->setChecked(true);
        choice->setFocus(Qt::ShortcutFocusReason);
        event->accept();
        return;
    }
    // The base class handles Enter for the default button and Escape, so unused keys must reach
    // it.
    QDialog::keyPressEvent(event);
}

int PickNumberDialog::Answer() const {
    if (result() == Accepted) {
        for (size_t i = 0; i < choices_.size(); ++i) {
            if (choices_[i]->isChecked()) {
                return kMinOpponents + static_cast<int>(i);
            }
        }
    }
    return current_;
}

int ShowPickNumber(QWidget* mainWindow, int current) {
    PickNumberDialog dialog(current, mainWindow);
    GrowWithTable(dialog);
    dialog.exec();
    return dialog.Answer();
}

}  // namespace bsz
