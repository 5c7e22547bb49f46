#include "players/talk.h"

#include <string>

#include "cards/personas.h"
#include "cards/player_name.h"
#include "players/squawk.h"
#include "players/talk_lines.h"

namespace bsz {
namespace {

// The second speaker of a bystander's exchange needs a crowd.
constexpr int kCrowdForAnExchange = 5;
constexpr int kBystanderExchange = 7;
constexpr int kEvilTwins = 13;
constexpr int kAndThenThereWere = 1;
constexpr int kLightsOut = 6;
constexpr int kFuzzball = 13;
// A seat complains once its hand reaches 1.5 / Whine times the table's reference: the
// readier to whine, the smaller the loss it takes to say so.
constexpr float kScorePain = 1.5f;

// An integer in 1..k, as the talk numbers its lines.
int OneTo(Random& rnd, int k) { return rnd.Below(k) + 1; }

// The readiness to speak grows with every card beyond a Draw 2's two, a quarter at a
// time: a Draw 2 is no news, a Wild Draw 4 is.
bool BigDrawMoves(float readiness, int cards, double r) {
    return cards >= 3 && readiness / 4.0f * static_cast<float>(cards - 2) > static_cast<float>(r);
}

template <int First, int Last>
void Say(GameContext& ctx, int seat, const LineTable<First, Last>& table, int k) {
    Squawk(ctx, seat, table[k]);
}

// A computer seat that is neither of the two involved, drawn until one comes up. The
// callers first make sure that the table holds one.
int ThirdSeat(GameContext& ctx, int first, int second) {
    for (;;) {
        const int s = OneTo(ctx.Rnd, ctx.State.NumOppos);
        if (s != first && s != second) {
            return s;
        }
    }
}

// Who answers a bystander: any seat but the three already involved, taken at the chance
// of its Gloat. Only a computer seat that gloats at all could ever be taken; with none
// at the table there is no answer, rather than an endless search.
int SecondSpeaker(GameContext& ctx, int victim, int attacker, int s) {
    const TableState& state = ctx.State;
    auto involved = [&](int t) { return t == attacker || t == s || t == victim; };
    bool exists = false;
    for (int t = 1; t <= state.NumOppos; ++t) {
        exists = exists || (!involved(t) && state.Players[t].Gloat > 0.0f);
    }
    if (!exists) {
        return 0;
    }
    for (;;) {
        const int t = ctx.Rnd.Below(state.NumOppos + 1);
        const float r = static_cast<float>(ctx.Rnd.Next());
        if (r < state.Players[t].Gloat && !involved(t) && t != 0) {
            return t;
        }
    }
}

}  // namespace

namespace heard {

void TalkDraw2Chain(GameContext& ctx, int seat) {
    const int k = ctx.State.Draw2Streak;
    if (k >= talk_lines::kDraw2Chain.kFirst && k <= talk_lines::kDraw2Chain.kLast) {
        Say(ctx, seat, talk_lines::kDraw2Chain, k);
    }
}

void TalkRefusal(GameContext& ctx, int seat) {
    const int k = ctx.State.RefusalStreak;
    if (k >= talk_lines::kRefusal.kFirst && k <= talk_lines::kRefusal.kLast) {
        Say(ctx, seat, talk_lines::kRefusal, k);
    }
}

void TalkAttack(GameContext& ctx, int mode, int attacker, int cards) {
    // Nobody at the table made the attack, so nobody gloats.
    if (attacker == kNoAttacker) {
        return;
    }
    const double r = ctx.Rnd.Next();
    if (!BigDrawMoves(ctx.State.Players[attacker].Gloat, cards, r)) {
        return;
    }
    const int c = OneTo(ctx.Rnd, talk_lines::kAttackPlaying.kLast);
    if (mode == 1) {
        Say(ctx, attacker, talk_lines::kAttackPlaying, c);
    } else if (c <= talk_lines::kAttackAfterDraw.kLast) {
        Say(ctx, attacker, talk_lines::kAttackAfterDraw, c);
    }
}

void TalkVictim(GameContext& ctx, int victim, int cards) {
    const double r = ctx.Rnd.Next();
    if (!BigDrawMoves(ctx.State.Players[victim].Whine, cards, r)) {
        return;
    }
    Say(ctx, victim, talk_lines::kVictim, OneTo(ctx.Rnd, talk_lines::kVictim.kLast));
}

void TalkBystander(GameContext& ctx, int victim, int attacker, int cards) {
    const TableState& state = ctx.State;
    // Both computer seats of a table of two are involved: nobody is left to look on.
    if (victim > 0 && attacker > 0 && state.NumOppos == 2) {
        return;
    }
    const int s = ThirdSeat(ctx, attacker, victim);
    const double r = ctx.Rnd.Next();
    if (!BigDrawMoves(state.Players[s].Gloat, cards, r)) {
        return;
    }
    const int c = OneTo(ctx.Rnd, kEvilTwins);
    const bool crowd = state.NumOppos >= kCrowdForAnExchange;
    if (c == kEvilTwins) {
        const int t = crowd ? SecondSpeaker(ctx, victim, attacker, s) : 0;
        if (t != 0) {
            Squawk(ctx, s, talk_lines::kEvilBill);
            Squawk(ctx, t, talk_lines::kEvilTed);
        }
        return;
    }
    Say(ctx, s, talk_lines::kBystander, c);
    if (c == kBystanderExchange && crowd) {
        const int t = SecondSpeaker(ctx, victim, attacker, s);
        if (t != 0) {
            Squawk(ctx, t, talk_lines::kBystanderAgrees);
        }
    }
}

void TalkDropOut(GameContext& ctx, int gone, int other) {
    const TableState& state = ctx.State;
    // Both computer seats of a table of two are involved: nobody is left to see it.
    if (gone > 0 && other > 0 && state.NumOppos == 2) {
        return;
    }
    const int s = ThirdSeat(ctx, gone, other);
    if (!(static_cast<float>(ctx.Rnd.Next()) < state.Players[s].Gloat)) {
        return;
    }
    const int c = OneTo(ctx.Rnd, talk_lines::kDropOut.kLast);
    if (c == kAndThenThereWere) {
        // PlayersIn already counts the seat as gone.
        Squawk(ctx, s,
               std::string(talk_lines::kDropOut[c]) + std::to_string(state.PlayersIn) +
                   std::string(talk_lines::kThereWereAfterCount));
    } else if (c == kLightsOut && IsNamed(state.Players[gone].Name, "Death")) {
        // The line is about the name of whoever went: a player who calls himself Death
        // is melvined too.
        Squawk(ctx, s, talk_lines::kMelvinedDeath);
    } else {
        Say(ctx, s, talk_lines::kDropOut, c);
    }
}

void TalkScore(GameContext& ctx, int seat, float ratio) {
    const PlayerRecord& player = ctx.State.Players[seat];
    if (player.Whine == 0.0f || ratio == 0.0f) {
        return;
    }
    // Below a negative reference every bad hand is worth a complaint.
    const float threshold = kScorePain / ratio;
    if (!(threshold <= player.Whine)) {
        return;
    }
    const int c = OneTo(ctx.Rnd, talk_lines::kScore.kLast);
    if (c == kFuzzball && player.Persona == persona::kMrQuimby) {
        Squawk(ctx, seat, talk_lines::kCursingTheDeck);
    } else {
        Say(ctx, seat, talk_lines::kScore, c);
    }
}

}  // namespace heard
}  // namespace bsz
