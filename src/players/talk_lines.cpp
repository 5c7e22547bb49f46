/*
 * Holds the spoken lines as tables fixed at compile time, which the talk looks up by number. A
 * table's lookup subtracts its first number, so the order of the strings is the numbering and
 * moving a line renumbers those it passes. The header declares these names extern, and that
 * declaration gives the constexpr definitions here external linkage. The assertion at the end
 * refuses to build a table with a gap.
 */
#include "players/talk_lines.h"

#include <algorithm>

namespace bsz::talk_lines {
namespace {

// A table given fewer lines than it numbers would leave a rung silent.
template <int First, int Last>
constexpr bool Complete(const LineTable<First, Last>& table) {
    // Strings missing from an initializer leave default string_views, which are empty and so found
    // here; too many strings do not compile in the first place. A line left blank on purpose would
    // fail as well.
    return std::none_of(table.Lines.begin(), table.Lines.end(),
                        [](std::string_view line) { return line.empty(); });
}

}  // namespace

// The first string is number 2, at index 0, and the last is number 16, at index 14. The rungs
// answer one another in turn, and the closing one calls itself the last, so it has to stay at the
// top number.
constexpr LineTable<2, 16> kDraw2Chain{{
    "One good Draw 2 deserves another...",
    "...and another...",
    "...and yet another...",
    "...and, what the heck, ANOTHER...",
    "Peer pressure! Peer pressure!",
    "...and, yes, ANOTHER...",
    "It just keeps going, and going, and going...",
    "Did someone give birth to a litter of these or what?",
    "Throw another Draw 2 on the fire, Jeeves...",
    "Tired of this yet?",
    "I'm not!",
    "I am -- but I'm doing it anyway!",
    "This is insane. You stacked the deck, didn't you?",
    "Who cares? It's fun!",
    "WAS fun. Good thing this is the last one.",
}};

// Eleven strings for numbers 2 to 12. The exchange depends on its order: "Oh, yeah?" is 7 and
// "Yeah!" is 8, and number 12 announces the end of the ladder.
constexpr LineTable<2, 12> kRefusal{{
    "Oh, no, really, I couldn't. Here, YOU take it.",
    "No, no, I insist!",
    "No, please, really. I want you to have it.",
    "But I don't want it! It's yours!",
    "I refuse!",
    "Oh, yeah?",
    "Yeah!",
    "Well, I refuse your refusal!",
    "I refuse your refusal of my refusal!",
    "You think I'm going to play along with that. I'm not.",
    "Hmph. Well, this is the last one. So there.",
}};

// To add a line, raise the 11 both here and in the header's declaration, since the range is part
// of the type and the two must agree. The lookup hands a number outside the range to
// IndexOutOfRange.
constexpr LineTable<1, 11> kAttackPlaying{{
    "I crush your head!",
    "The beatings will now commence!",
    "Time to die!",
    "Should I, shouldn't I...yeah, of course I should.",
    "This is gonna hurt you a lot more than it hurts me.",
    "You leave me no alternative...",
    "Say your prayers, wabbit!",
    "I don't want to do this, but... no, I'm lying. I do want to.",
    "Just when you think it can't get any worse...",
    "Don't take this personally.",
    "Look up...look down...now look at Mr. Frying Pan!",
}};

// The silent number has no entry, and a blank one would fail the completeness check, so it has to
// be sorted out before the table is indexed.
constexpr LineTable<1, 10> kAttackAfterDraw{{
    "I'd have held it, but it had your name there in the corner.",
    "Don't forget to chew thoroughly before you swallow!",
    "...and them's GOOD eatin'!",
    "Hey, I could have given you the REALLY good one.",
    "You're so cute when you get angry.",
    "Gotta be cruel to be kind, you know.",
    "Sometimes I just slay myself.",
    "Need any help carrying those?",
    "So tell us how you REALLY feel.",
    "It's not easy being evil.",
}};

// A line may appear in more than one table: number 6 here is also number 9 of kAttackPlaying, and
// numbers 4 and 14 have the same numbers in kScore. The check looks for blanks, not duplicates.
constexpr LineTable<1, 19> kVictim{{
    "Grrrr...",
    "Of course you realize, this means war.",
    "It's folks like you who make folks like me kill folks like you.",
    "Just shoot me now.",
    "It's all comin' apart, Al!",
    "Just when you think it can't get any worse...",
    "Ezra Tolliver never met you, did he?",
    "Y'all are gonna have to do better than that.",
    "Laugh while you can, monkey-boy!",
    "Nurtz!",
    "That was wrong.",
    "Oof.",
    "Blarg.",
    "It's only a game, it's only a game, it's only a game...",
    "I reject that.",
    "Doough!",
    "Shee-it.",
    "I think I've been boggled.",
    "Have a chokey day.",
}};

constexpr LineTable<1, 12> kBystander{{
    "Look, Ma, no sympathy!",
    "That looked like it hurt.",
    "Hit 'em again! Hit 'em again! Harder! Harder!",
    "Better you than me.",
    "That's the way the cookie bounces.",
    "Awwwwww, poor baby...",
    "I think I would have done the same thing. Don't you?",
    "Cue the violins!",
    "So sad, too bad.",
    "That's just what we need: more cruelty in the world.",
    "Oooh! Trooper position!",
    "Evil! Evil!",
}};
// Reads as the reply to remark 7, which ends in "Don't you?".
constexpr std::string_view kBystanderAgrees = "I think so.";
// These two lines make one exchange, each addressing the other speaker, so they need two seats and
// this order. They stand outside kBystander, whose numbers end at 12.
constexpr std::string_view kEvilBill = "I think we've met our match, Evil Bill!";
constexpr std::string_view kEvilTed = "I think you're right, Evil Ted!";

// Remarks 1 and 6 get special treatment by number, so they must keep their places. Remark 1 ends
// in a space because the count is joined straight onto it.
constexpr LineTable<1, 8> kDropOut{{
    "And then there were ",
    "While you're not busy, could you grab me a Coke?",
    "Don't go away! We'll be right back to hurt you some more!",
    "Another one bites the dust...",
    "Don't forget to write!",
    "Lights out!",
    "Pink slip -- you're fired!",
    "\"Cop Rock\" lasted longer than you did!",
}};
// Closes remark 1 after the count, so the balloon reads "And then there were", the count and these
// dots.
constexpr std::string_view kThereWereAfterCount = "...";
// The line for Death that goes with remark 6, "Lights out!"; it has no number of its own.
constexpr std::string_view kMelvinedDeath = "Dude -- we melvined Death!";

// Number 13, "Laugh it up, fuzzball.", is the one with a separate line for Mr. Quimby, so
// inserting a line above it would shift that exception onto another remark.
constexpr LineTable<1, 19> kScore{{
    "I want to say -- and I mean this sincerely -- that you all suck.",
    "They shoot horses, don't they?",
    "Please, let this end soon ...",
    "Just shoot me now.",
    "What is this, my score or the national debt?",
    "I hate you. I hate you. I hate you. I hate you.",
    "I'd quit now, but you'd find a way to give me points anyway.",
    "(whimper)",
    "Wait a minute. I thought I was playing this game for FUN.",
    "Doesn't anyone here have a plane to catch?",
    "I've been in torture chambers more fun than this.",
    "I got a rock.",
    "Laugh it up, fuzzball.",
    "It's only a game, it's only a game, it's only a game...",
    "This really chokes.",
    "Thank you, sir, may I have another ...",
    "Ground control, I've lost the capsule. I'm drifting...",
    "Excuse me. I have to go bang my head against something.",
    "Houston, we have a problem.",
}};
constexpr std::string_view kCursingTheDeck = "All right. That's it. I'm cursing the deck.";

// The check belongs here because other files see the tables as extern const, without their values.
// A new table must be added to this list by hand.
static_assert(Complete(kDraw2Chain) && Complete(kRefusal) && Complete(kAttackPlaying) &&
              Complete(kAttackAfterDraw) && Complete(kVictim) && Complete(kBystander) &&
              Complete(kDropOut) && Complete(kScore));

}  // namespace bsz::talk_lines
