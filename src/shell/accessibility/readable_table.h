// What the accessible table reads from the table it speaks for, and the presses it makes
// there. The table widget implements it, so that assistive technology knows no more of the
// widget than this, and the widget no more of assistive technology than what it tells.
#pragma once

#include <QRect>
#include <QString>

#include "cards/controls_model.h"
#include "cards/table_state.h"
#include "geometry/layout.h"

namespace bsz {

class ReadableTable {
public:
    virtual const TableState& State() const = 0;
    virtual const ControlsModel& Controls() const = 0;
    // The newest line of the game log, which assistive technology hears as it comes and
    // keeps among the log's last lines.
    virtual const QString& NewestLogLine() const = 0;
    // Where a control of the layout stands in the table's widget.
    virtual QRect ControlRect(const layout::Rect& twips) const = 0;
    // Whether the player's input is held back now, while the game waits or a card flies.
    virtual bool InputHeld() const = 0;

    // Plays a card of the human's hand as a double-click on it would, once it is in view.
    virtual void PlayCard(int handPos) = 0;
    // A double-click on the draw pile, when it is on the table and not under the sheet.
    virtual void PressDrawPile() = 0;
    // A click on the score sheet, when it is up.
    virtual void PressScoreSheet() = 0;

protected:
    ReadableTable() = default;
    ~ReadableTable() = default;
    ReadableTable(const ReadableTable&) = default;
    ReadableTable& operator=(const ReadableTable&) = default;
};

}  // namespace bsz
