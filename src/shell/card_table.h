// The main window, CardTable: it owns the game's state for the whole run and shows the
// table. Start-up builds the card catalog and seeds the random generator once.
#pragma once

#include <QMainWindow>

#include "cards/controls_model.h"
#include "cards/table_state.h"
#include "game/random.h"

namespace bsz {

class TableWidget;

class CardTable : public QMainWindow {
    Q_OBJECT

public:
    explicit CardTable(QWidget* parent = nullptr);

    const TableState& State() const { return state_; }
    TableWidget* Table() const { return table_; }

private:
    TableState state_;
    ControlsModel controls_;
    Random random_;
    TableWidget* table_ = nullptr;
};

}  // namespace bsz
