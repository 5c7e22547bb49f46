#include "shell/dialogs/deal_how_many_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "shell/dialogs/dialog_frame.h"
#include "shell/drawing/table_fonts.h"
#include "shell/table_view/over_table.h"

namespace bsz {

namespace {

constexpr DialogDesign kDesign{.LeftOffset = 3405,
                               .TopOffset = 5070,
                               .Width = 2775,
                               .Height = 1815,
                               .Caption = "",
                               .WindowBackground = true,
                               .ArrowPointer = false};

constexpr int kFewest = 5;
constexpr int kMost = 15;
// The last choice is not remembered: every showing starts here.
constexpr int kStart = 7;

}  // namespace

DealHowManyDialog::DealHowManyDialog(QWidget* mainWindow) : QDialog(mainWindow) {
    SetUpDialog(*this, kDesign);
    // The window has no title bar to name it.
    setAccessibleName(QStringLiteral("Deal how many cards"));

    auto* prompt =
        new QLabel(QStringLiteral("Choose how many cards you wish to deal, from 5 to 15."), this);
    prompt->setObjectName(QStringLiteral("Label1"));
    prompt->setGeometry(PixelRect({120, 120, 2535, 375}));
    prompt->setWordWrap(true);

    scroller_ = new QScrollBar(Qt::Horizontal, this);
    scroller_->setObjectName(QStringLiteral("DealScroller"));
    scroller_->setAccessibleName(QStringLiteral("Cards to deal"));
    scroller_->setAccessibleDescription(prompt->text());
    scroller_->setGeometry(PixelRect({120, 720, 2535, 255}));
    scroller_->setRange(kFewest, kMost);
    scroller_->setValue(kStart);
    // A click in the trough moves it by one card, as an arrow does.
    scroller_->setPageStep(1);
    // A scroll bar turns its keys round by default, as a scrolled page needs; here the
    // bar is a number line, so Right and Up raise the count as the right arrow does.
    scroller_->setInvertedControls(false);
    // Taking the focus lets the arrow keys move it; Enter still reaches OK.
    scroller_->setFocusPolicy(Qt::StrongFocus);

    auto* indicator = new QLabel(QString::number(kStart), this);
    indicator->setObjectName(QStringLiteral("DealIndicator"));
    indicator->setGeometry(PixelRect({240, 1140, 975, 495}));
    indicator->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    indicator->setFont(GameFont(QStringLiteral("MS Sans Serif"), 18, true));
    connect(scroller_, &QScrollBar::valueChanged, indicator,
            [indicator](int value) { indicator->setNum(value); });

    auto* chosen = new QPushButton(QStringLiteral("OK"), this);
    chosen->setObjectName(QStringLiteral("IHaveChosen"));
    chosen->setGeometry(PixelRect({1680, 1200, 735, 375}));
    chosen->setDefault(true);
    connect(chosen, &QPushButton::clicked, this, &QDialog::accept);
}

int DealHowManyDialog::Answer() const { return scroller_->value(); }

int ShowDealHowMany(QWidget* mainWindow) {
    DealHowManyDialog dialog(mainWindow);
    GrowWithTable(dialog);
    dialog.exec();
    return dialog.Answer();
}

}  // namespace bsz
