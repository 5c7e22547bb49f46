#include "coach/playout_platform.h"

#include "players/choose_color.h"
#include "players/choose_victim.h"

namespace bsz::coach {

BoxAnswer PlayoutPlatform::ShowMessage(const MessageBoxRequest& box) {
    if (box.Buttons == BoxButtons::Ok) {
        return BoxAnswer::Ok;
    }
    return box.DefaultButton == 0 ? BoxAnswer::Yes : BoxAnswer::No;
}

char PlayoutPlatform::NewColor(char /*topColor*/) { return ColorChoice(table_, 0); }

int PlayoutPlatform::GetEm(const std::vector<std::string>& /*opponentNames*/) {
    // The dialog lists seat 1 first and answers 0 for nobody, as ChooseVictim's -1.
    const int victim = ChooseVictim(table_, 0);
    return victim > 0 ? victim : 0;
}

}  // namespace bsz::coach
