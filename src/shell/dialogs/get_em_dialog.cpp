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

GetEmDialog::GetEmDialog(const std::vector<std::string>& opponentNames, QWidget* mainWindow)
    : QDialog(mainWindow) {
    SetUpDialog(*this, kDesign);

    // Line k is seat k + 1. Every opponent is listed, also one who has dropped out.
    // A list item's text is plain text, whatever characters a name holds.
    victims_ = new QListWidget(this);
    victims_->setObjectName(QStringLiteral("PossibleVictims"));
    victims_->setGeometry(PixelRect({120, 120, 1815, 1590}));
    victims_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const std::string& name : opponentNames) {
        victims_->addItem(QString::fromStdString(name));
    }
    // Left alone, the list would mark its first line when it takes the focus, which looks
    // like a choice that is none.
    victims_->setCurrentIndex(QModelIndex());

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
    const QModelIndexList selected = victims_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? 0 : selected.front().row() + 1;
}

int ShowGetEm(QWidget* mainWindow, const std::vector<std::string>& opponentNames) {
    GetEmDialog dialog(opponentNames, mainWindow);
    GrowWithTable(dialog);
    dialog.exec();
    return dialog.Answer();
}

}  // namespace bsz
