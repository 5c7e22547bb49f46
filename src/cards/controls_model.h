// The controls of the main window as data, under their names. The core writes what the
// player should see; the front end paints it. Positions are in twips (15 to a pixel).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/ranged_array.h"
#include "checks/index_check.h"
#include "geometry/display_index.h"
#include "geometry/hand_window.h"

namespace bsz {

// A colour as the window stores it: &H00BBGGRR&.
using BgrColour = uint32_t;
inline constexpr BgrColour kTableGreen = 0x008000;
inline constexpr BgrColour kBlack = 0x000000;
inline constexpr BgrColour kWhite = 0xFFFFFF;
inline constexpr BgrColour kRed = 0x0000FF;
inline constexpr BgrColour kYellow = 0x00FFFF;
inline constexpr BgrColour kBlue = 0xFF0000;

// A bitmap id: 0 shows nothing, kCardBackId the back, 101..181 the card faces.
using PictureId = int16_t;
inline constexpr PictureId kNoPicture = 0;

struct CardBox {
    PictureId Picture = kNoPicture;
    bool Visible = false;
    bool Marker = false;    // the red corner of a human card the opponents have seen
    bool Playable = false;  // a human card the rules would play now, when the table marks them

    bool operator==(const CardBox&) const = default;
};

struct Label {
    std::string Caption;
    bool Visible = false;
    // A seat's name: its turn now, or out of the hand.
    bool InTurn = false;
    bool Out = false;

    bool operator==(const Label&) const = default;
};

struct Counter {
    std::string Caption = "0";
    BgrColour ForeColor = kBlack;
    BgrColour BackColor = kWhite;
    bool Visible = false;

    bool operator==(const Counter&) const = default;
};

struct ScrollBar {
    bool Visible = false;
    int16_t Min = 1;
    int16_t Max = 1;
    int16_t Value = 1;

    bool operator==(const ScrollBar&) const = default;
};

enum class DrawPileLook { Nothing, CardBack, EmptyOutline };

struct DrawPileBox {
    DrawPileLook Look = DrawPileLook::Nothing;
    bool Visible = false;

    bool operator==(const DrawPileBox&) const = default;
};

struct PictureBox {
    PictureId Picture = kNoPicture;
    bool Visible = false;

    bool operator==(const PictureBox&) const = default;
};

struct ColorLabel {
    std::string Caption;
    BgrColour BackColor = kWhite;
    bool Visible = false;

    bool operator==(const ColorLabel&) const = default;
};

struct FlyingPicture {
    int Left = 0;
    int Top = 0;
    PictureId Picture = kNoPicture;
    bool Visible = false;

    bool operator==(const FlyingPicture&) const = default;
};

// One text printed on the score sheet at a character column (counted from 1).
struct SheetText {
    int Column = 1;
    std::string Text;

    bool operator==(const SheetText&) const = default;
};
// A printed line: its texts in print order. The front end, which knows the font, moves a
// text to the next line when the line already reaches past its column.
using SheetLine = std::vector<SheetText>;

struct ScoreSheet {
    bool Visible = false;
    // The sheet of a hand just scored, whose closing goes on with the game; a sheet put
    // up to look at the scores only hides again.
    bool EndOfHand = false;
    std::string FontFamily = "Times New Roman";
    std::vector<SheetLine> Lines;

    bool operator==(const ScoreSheet&) const = default;
};

struct MenuItem {
    std::string Caption;
    bool Enabled = true;
    bool Checked = false;

    bool operator==(const MenuItem&) const = default;
};

// Where the hint points: one of the human's card boxes, his scroll bar when the card is
// out of sight, or the draw pile.
enum class HintPlace { None, Card, CardScroller, DrawPile };

struct HintMark {
    HintPlace Place = HintPlace::None;
    int Display = 0;  // the card's box, Display(0..5), when Place is Card

    bool operator==(const HintMark&) const = default;
};

// Display(DisplayIndex(slot, k)): slots 0..7, places k 0..5 (upper row 0..2, lower row 3..5).
class CardBoxes {
public:
    CardBox& operator()(int index) {
        Check(index);
        return boxes_[index];
    }
    const CardBox& operator()(int index) const {
        Check(index);
        return boxes_[index];
    }
    bool operator==(const CardBoxes&) const = default;

private:
    static void Check(int index) {
        CheckIndex("Display", index, 0, kLastDisplay);
        CheckIndex("Display place", PlaceOfDisplay(index), 0, kPlacesShown - 1);
    }
    RangedArray<CardBox, 0, kLastDisplay> boxes_;
};

struct ControlsModel {
    CardBoxes Display;
    RangedArray<Label, 0, kLastSlot> PlayerName;
    RangedArray<Counter, 0, kLastSlot> HowMany;
    RangedArray<ScrollBar, 0, kLastSlot> CardScroller;
    DrawPileBox DrawPile;
    PictureBox PlayPile;
    bool CWVisible = false;
    bool CCWVisible = false;
    ColorLabel ColorStatus;
    bool ShufflingVisible = false;
    RangedArray<FlyingPicture, 0, 1> FlyingCard;
    bool SortCardsButtonVisible = false;
    ScoreSheet Scores;
    HintMark Hint;
    // The hand position of the human's card the keyboard's frame stands on.
    int FocusedCard = 1;
    // The count of a wild draw that waits on the human while it is his to play: he may
    // answer it or draw it. 0 when none waits.
    int CountOnHuman = 0;

    MenuItem ViewScores{"View &Scores", false, false};
    MenuItem SortCards{"So&rt Cards", false, false};
    MenuItem ChangeNumOppos{"Number of &Opponents...", true, false};
    MenuItem GameMode{"Play Sissy &Game", true, false};
    MenuItem Talk{"Computer Players &Talk", true, true};
    MenuItem ShowCards{"Show &Cards at End of Hand", true, true};
    MenuItem ShowLog{"Show Game &Log", true, true};
    MenuItem MarkPlayable{"&Mark Playable Cards", true, true};

    // A front end may keep what it painted for as long as the model it painted stays equal.
    bool operator==(const ControlsModel&) const = default;
};

}  // namespace bsz
