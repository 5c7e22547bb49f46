#include "players/squawk.h"

#include "cards/player_name.h"

namespace bsz {
namespace {

constexpr BalloonSpot kBalloonSpots[8] = {
    {3120, 4560}, {6120, 4560}, {6120, 2400}, {6120, 240},
    {3120, 240},  {120, 240},   {120, 2400},  {120, 4560},
};

// The fixed corrections that put the balloon beside the seat's name.
constexpr int kBalloonLeftCorrection = 20;
constexpr int kBalloonTopCorrection = 600;
constexpr int kMillisecondsPerCharacter = 100;

}  // namespace

void PlaceBalloons(TableState& state) {
    for (int slot = 0; slot <= kMaxSeat; ++slot) {
        state.BalloonSpots[slot] = kBalloonSpots[slot];
    }
}

void Squawk(GameContext& ctx, int seat, const std::string& line) {
    if (seat <= 0 || !ctx.Controls.Talk.Checked) {
        return;
    }
    const PlayerRecord& speaker = ctx.State.Players[seat];
    const BalloonSpot spot = ctx.State.BalloonSpots[speaker.Slot];
    ctx.Ui.SetScreenPointer(Pointer::NoDrop);
    ctx.Ui.ShowBalloon({seat, spot.X + kBalloonLeftCorrection, spot.Y + kBalloonTopCorrection,
                        speaker.Persona, line, kMillisecondsPerCharacter * CharacterCount(line),
                        speaker.Slot});
    ctx.Ui.SetScreenPointer(Pointer::Default);
}

}  // namespace bsz
