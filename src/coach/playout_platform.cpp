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

int PlayoutPlatform::GetEm(const std::vector<VictimLine>& /*victims*/) {
    // The dialog answers a seat, or 0 for nobody where ChooseVictim has -1.
    const int victim = ChooseVictim(table_, 0);
    return victim > 0 ? victim : 0;
}

}  // namespace bsz::coach
