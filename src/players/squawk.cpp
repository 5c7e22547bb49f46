#include "players/squawk.h"

#include <cstddef>
#include <string>

#include "cards/player_name.h"
#include "geometry/display_index.h"
#include "geometry/layout.h"

namespace bsz {
namespace {

// The fixed corrections that put the balloon beside the seat's name.
constexpr int kBalloonLeftCorrection = 20;
constexpr int kBalloonTopCorrection = 600;
constexpr int kMillisecondsPerCharacter = 100;

// The characters the balloon is timed by. Every line of the talk is plain ASCII, where each
// byte is a character but for a CR LF, which is one; any other text is counted cluster by
// cluster.
int BalloonCharacters(std::string_view line) {
    int lineEnds = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (static_cast<unsigned char>(line[i]) >= 0x80) {
            return CharacterCount(line);
        }
        lineEnds += line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n' ? 1 : 0;
    }
    return static_cast<int>(line.size()) - lineEnds;
}

}  // namespace

void PlaceBalloons(TableState& state) {
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        const layout::Point spot = layout::BalloonSpotOf(slot);
        state.BalloonSpots[slot] = {static_cast<int16_t>(spot.X), static_cast<int16_t>(spot.Y)};
    }
}

void Squawk(GameContext& ctx, int seat, std::string_view line) {
    // A balloon nobody sees closes at once: a platform that paints nothing, or a game that
    // nobody follows, is spared it.
    if (seat <= 0 || !ctx.Controls.Talk.Checked || !ctx.Paints || !ctx.Followed) {
        return;
    }
    const PlayerRecord& speaker = ctx.State.Players[seat];
    const BalloonSpot spot = ctx.State.BalloonSpots[speaker.Slot];
    ctx.Ui.SetScreenPointer(Pointer::NoDrop);
    ctx.Ui.ShowBalloon({seat, spot.X + kBalloonLeftCorrection, spot.Y + kBalloonTopCorrection,
                        speaker.Persona, std::string(line),
                        kMillisecondsPerCharacter * BalloonCharacters(line), speaker.Slot});
    ctx.Ui.SetScreenPointer(Pointer::Default);
}

}  // namespace bsz
