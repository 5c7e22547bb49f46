#include "shell/card_table.h"

#include "cards/catalog.h"
#include "resources/picture_library.h"
#include "table/layout.h"
#include "table/table_fonts.h"
#include "table/table_widget.h"

namespace bsz {

CardTable::CardTable(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("CardTable"));
    setWindowTitle(QStringLiteral("Brimstone ZAP!"));
    setWindowIcon(AppIcon());
    // The layout is fixed, so a maximised window would only add green.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFont(GameFont(QStringLiteral("System"), 9.75, true));

    table_ = new TableWidget(controls_, this);
    setCentralWidget(table_);
    // The table's client area holds the whole layout; the window frame comes on top.
    table_->setMinimumSize(table_->sizeHint());
    adjustSize();
    move(layout::kWindowLeft / layout::kTwipsPerPixel, layout::kWindowTop / layout::kTwipsPerPixel);

    random_.Seed(ClockSeed());
    BuildCatalog(state_);
}

}  // namespace bsz
