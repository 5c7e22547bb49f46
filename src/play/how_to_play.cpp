/*
 * Builds one fixed text and shows it in a message box with a single OK button. Neither function
 * looks at the table or changes it, so the help reads the same with or without a game.
 */
#include "play/how_to_play.h"

namespace bsz {

std::string HowToPlayText() {
    // Neighbouring literals join with nothing between them, so a piece that stops inside a
    // sentence needs its closing space. Nothing here is taken from the code it describes, so a
    // change of play must be made in the words as well: the second double-click on the draw pile
    // passes, for example, because DrawPileDoubleClicked finds HumanHasDrawn set by the first.
    return "Brimstone ZAP can only show six of your cards at one time. To see the rest of your "
           "hand, use the scroll bar to the right of your cards. To sort your hand by color and "
           "number, press Control-R or select Sort from the Game menu.\r\r"
           "To play a card from your hand, double-click on it. Brimstone ZAP will not allow you "
           "to make an illegal play. "
           "If you want to draw rather than play a card, double-click on the draw pile. If after "
           "drawing you still do not wish to play, double-click on the draw pile again.\r\r"
           "Any time the pointer is in the shape of an arrow, you may play a card from your hand "
           "or use a menu command. When it is in the \"prohibited\" shape, you must wait your "
           "turn.\r\r"
           "You do not have to tell the computer to draw cards for you. Drawing is handled "
           "automatically.\r\r"
           "You can also play from the keyboard. While the table has the focus (click it, or "
           "press Tab until it has), the arrow keys, Home and End move the white frame from card "
           "to card in your hand, and Enter or the Space bar plays the framed card. D draws from "
           "the draw pile, or passes after drawing. Tab goes on to the scroll bars and the Sort "
           "Cards button; on your own scroll bar the arrow keys still move the frame. Enter "
           "closes the score sheet, and in the Pick Color box a color's first letter picks "
           "it.\r\r"
           "On your turn a green tick in a card's corner marks each card you may play; Mark "
           "Playable Cards in the Options menu turns the ticks off. A small red corner at the "
           "top left of one of your cards means the other players have seen it, as when a "
           "Glasnost laid your hand open.";
}

void ShowHowToPlay(GameContext& ctx) {
    // The box's answer is dropped, as OK is the only button.
    ctx.Ui.ShowMessage(
        {"How to Play Brimstone ZAP", HowToPlayText(), BoxButtons::Ok, BoxIcon::Information, 0});
}

}  // namespace bsz
