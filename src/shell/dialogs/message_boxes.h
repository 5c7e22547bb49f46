// The game's message boxes and its input box, as Qt shows them. Text always shows as
// plain text, exactly as given or typed, and a carriage return in a message is a line
// break on screen.
#pragma once

#include <string>

#include "game/platform.h"

class QWidget;

namespace bsz {

// Shows the box modally and returns the button chosen; Escape on a Yes/No box is No.
BoxAnswer ShowGameMessage(QWidget* parent, const MessageBoxRequest& box);

// Asks for a line of text: the text typed (UTF-8), or "" on Cancel.
std::string AskText(QWidget* parent, const std::string& prompt, const std::string& title,
                    const std::string& defaultText);

}  // namespace bsz
