#include "shell/dialogs/get_em_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "shell/dialogs/dialog_frame.h"
#include "shell/table_view/over_table.h"

namespace bsz {

namespace {

constexpr DialogDesign kDesign{.LeftOffset = 2805,
                               .TopOffset = 4935,
                               .Width = 3975,
                               .Height = 1980,
                               .Caption = "",
                               .WindowBackground = true,
                               .ArrowPointer = true};

}  // namespace

GetEmDialog::GetEmDialog(const std::vector<VictimLine>& victims, QWidget* mainWindow)
    : QDialog(mainWindow) {
    SetUpDialog(*this, kDesign);

    // A list item's text is plain text, whatever characters a name holds.
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("PossibleVictims"));
    list_->setGeometry(PixelRect({120, 120, 1815, 1590}));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const VictimLine& victim : victims) {
        list_->addItem(QString::fromStdString(victim.Name));
        seats_.push_back(victim.Seat);
    }
    // Left alone, the list would mark its first line when it takes the focus, which looks
    // like a choice that is none.
    list_->setCurrentIndex(QModelIndex());

    auto* prompt =
        new QLabel(QStringLiteral("Select your victim from the list, then press OK."), this);
    prompt->setObjectName(QStringLiteral("Label1"));
    prompt->setGeometry(PixelRect({2160, 120, 1695, 615}));
    prompt->setWordWrap(true);

    auto* doom = new QPushButton(QStringLiteral("OK"), this);
    doom->setObjectName(QStringLiteral("DoomButton"));
    doom->setGeometry(PixelRect({2520, 1200, 735, 375}));
    doom->setDefault(true);
    connect(doom, &QPushButton::clicked, this, &QDialog::accept);
}

int GetEmDialog::Answer() const {
    // The selection, not the current line: only a selected line is a choice.
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? 0 : seats_[static_cast<std::size_t>(selected.front().row())];
}

int ShowGetEm(QWidget* mainWindow, const std::vector<VictimLine>& victims) {
    GetEmDialog dialog(victims, mainWindow);
    GrowWithTable(dialog);
    dialog.exec();
    return dialog.Answer();
}

}  // namespace bsz
