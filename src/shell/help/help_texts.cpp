/*
 * Holds the card help's wording as constant data and hands it out by entry number. Each text is an
 * array of views on string literals, one view per printed line, and kEntries joins a picture
 * number, an optional title and a span over one of those arrays. The order of that table is the
 * order of the help window's buttons, so moving a row moves its entry to another button. The
 * arrays have static storage, which keeps the views and spans valid for the whole run.
 */
#include "shell/help/help_texts.h"

#include <array>

#include "checks/index_check.h"

namespace bsz {

namespace {

// Entry 0, the only one on picture 0. Its title must stand in the table, since HelpTitle would
// otherwise look up index -1. Here and in the arrays below the comma after each literal matters:
// without it the compiler joins two neighbours into one long line, and the window's label does not
// wrap.
constexpr QStringView kZap[] = {
    u"The basic rules of ZAP extend to Brimstone ZAP: Each player, on his turn,",
    u"must play either a wild card or a card whose color or number matches the",
    u"card on top of the play pile. Players forced to draw cards lose their turns.",
    u"One difference is that instead of dealing seven cards, the dealer chooses",
    u"how many cards to deal, from five to 15. Also, play goes to 1,000 points,",
    u"and there are a number of extra cards in the deck, shown on this screen.",
    u"Finally, if a player gets all four \"Bastard Cards\" -- the Quitter, Shitter,",
    u"Fucker, and Holy Defender -- he is the automatic winner of the hand.",
};
// Entry 1 has no title of its own, so its heading is CardNames[56], for picture 57. By this text a
// score of 30 with the card in hand becomes 25.
constexpr QStringView kMagicRed5[] = {
    u"The Magic Red 5 has two special attributes. First, it may be played on ANY",
    u"other card. Second, it has the effect of completely nullifying the Brimstone",
    u"card. Poof. Nada. Like nothing ever happened.",
    u"At the end of the hand, the Magic Red 5 is worth -5 points -- that is, the",
    u"player holding it subtracts five points from his score.",
};
// Entry 2. The 1,000 points for holding the pair are told again in kFucker, so new wording for
// that rule touches both texts.
constexpr QStringView kQuitter[] = {
    u"When the Quitter is played, the next player in the sequence must lay down",
    u"his hand and take all the points in it. He is out of the game for the rest of",
    u"that hand. The Fucker, the Holy Defender, and the AIDS card are defenses",
    u"against the Quitter.",
    u"The Quitter has no effect when there are only two players.",
    u"At the end of the hand, the Quitter is worth 100 points. If a player has both",
    u"the Quitter and the Fucker, he gets 1,000 points.",
};
// One text serves four cards, so entry 3 shows picture 58 alone. The score depends on the table:
// with four opponents a Spreader left in hand counts 4 x 20 = 80 points.
constexpr QStringView kSpreader[] = {
    u"Spreaders are high-powered Draw 2 cards that force every player around",
    u"the table to draw two cards. The player who laid the Spreader then plays",
    u"another card. The Penn State card is a defense against Spreaders.",
    u"In a two-player game, Spreaders are treated as normal Draw 2 cards.",
    u"At the end of the hand, Spreaders are each worth 20 points times the total",
    u"number of one's opponents.",
};
// Entry 4 closes the first row of buttons, five to a row. If the dearest other card is a 40-point
// Double-Skip, this one counts 40 as well, 80 for the two.
constexpr QStringView kPennState[] = {
    u"(\"Abner Quill loves you.\")",
    u"The only special feature of the Penn State card is its defense against",
    u"Spreaders. A player holding the Penn State card is automatically protected",
    u"from all Spreaders. The player who laid the Spreader draws the two cards",
    u"that the holder of the Penn State card would have drawn, then play",
    u"continues with the holder of the Penn State card.",
    u"At the end of the hand, the Penn State card is worth the same as the card",
    u"in its owner's hand with the highest point value.",
};
// Entry 5 explains a rule rather than one card. The total grows by the value of each card laid: 4,
// 8, 12, while a Brimstone card, a Wild Draw 8, would take 4 straight to 12.
constexpr QStringView kStackingDraw4[] = {
    u"Draw 4 cards work slightly differently in Brimstone ZAP than they do in",
    u"the basic game. If a player is the recipient of a Draw 4, he may play another",
    u"Draw 4 on top of it, making the next player draw eight cards. That player",
    u"may in turn lay another Draw 4, making the next player draw 12 ... and so",
    u"on until a player plays the Fucker, Holy Defender, or AIDS card, ends the",
    u"stacking with the Harvester of Sorrows, or draws all the accumulated",
    u"cards. The Brimstone card and the Delayed Blast Draw 4 may also be",
    u"stacked.",
};
// Entry 6. Its exception covers two or three players, the Quitter's only two, so the two sentences
// are not interchangeable.
constexpr QStringView kMad[] = {
    u"The Mutual Assured Destruction card is a double-edged sword. When a",
    u"player lays the M.A.D. card, he must lay down his hand and take all the",
    u"points in it -- but he forces another player of his choice to do the same.",
    u"There is no defense against the M.A.D. card.",
    u"The M.A.D. card has no effect when there are only two or three players.",
    u"At the end of the hand, the M.A.D. card is worth 100 points.",
};
// Eight lines, the most a text here has. The description box is 1695 twips or 113 pixels high,
// about 14 pixels a line for an 11-pixel font; a ninth line would leave under 13.
constexpr QStringView kShitter[] = {
    u"The most dismal card in the deck.",
    u"A player holding the Shitter can only play it at one of three times: on the",
    u"Holy Defender, on the Magic Red 5, or as the last card he plays.",
    u"Why is this so bad? Because at the end of the hand, all players add up their",
    u"point totals, and the player holding the Shitter takes the highest total of",
    u"points of all the players around the table. One is guaranteed to do as poorly",
    u"as or worse than all of one's opponents. Consequently, trying to pass off the",
    u"Shitter under another card is a favorite way of coping with it.",
};
// Entry 8. With A, B, C and D in turn, A's card passes over B and C, and D plays next.
constexpr QStringView kDoubleSkip[] = {
    u"The Double-Skip is self-explanatory: It skips two players instead of just one.",
    u"In a two-player game, a player who lays a Double-Skip plays again.",
    u"At the end of the hand, the Double-Skip is worth 40 points.",
};
// Entry 9. The 69 points replace the sum of the hand, and the cards named at the end act on that
// figure: the Magic Red 5 makes it 64, doubling makes it 138.
constexpr QStringView kSixtyNine[] = {
    u"The 69 card may be played on any 6 or any 9 (or, of course, on any yellow",
    u"card). It also allows any player holding it to play a 6 on a 9 or a 9 on a 6",
    u"regardless of color. If any player challenges such a move, the player with",
    u"the 69 card shows it, and the challenger must draw two cards.",
    u"At the end of the hand, the player holding the 69 card takes a total of 69",
    u"points, regardless of what other cards he holds -- though that score may be",
    u"affected by the Fucker, Holy Defender, Magic Red 5, or an earlier AIDS",
    u"card, or overridden by the Shitter.",
};
// Entry 10. The description label is aligned to the top, so a text of three lines needs no blank
// ones to fill the box.
constexpr QStringView kBrimstone[] = {
    u"The namesake of the game, the Brimstone card is a Wild Draw 8. A player",
    u"may stack it just like any other Wild Draw card.",
    u"At the end of the hand, the Brimstone card is worth 100 points.",
};
// Entry 11 has the table's highest picture number, 81, and no title, so the catalog must hold at
// least 81 names.
constexpr QStringView kHarvester[] = {
    u"The Harvester of Sorrows is a Wild Draw 4. It may be stacked on another",
    u"Wild Draw card, but no other Wild Draw can be stacked upon it. It also",
    u"cannot be defended against in any way. A player facing the Harvester is",
    u"taking his cards no matter what.",
    u"At the end of the hand, the Harvester of Sorrows is worth 0 points. Save it",
    u"for a good occasion.",
};
// Entry 12. Doubling turns 45 into 90, but the flat 1,000 applies instead when the Quitter is held
// too.
constexpr QStringView kFucker[] = {
    u"(also \"Fuck You,\" \"The Bird\")",
    u"The Fucker sends the effects of a Wild Draw, the Quitter, or the Glasnost",
    u"card back where it came from. It also reverses the direction of play.",
    u"At the end of the hand, the Fucker doubles its owner's score. If a player",
    u"has both the Fucker and the Quitter, he takes 1,000 points.",
};
// Entry 13. The reversal comes before the skip: with A, B, C and D in turn, A's card turns play
// towards D, skips D and gives C the turn.
constexpr QStringView kReverseSkip[] = {
    u"The Reverse Skip card first reverses the direction of play, then skips one",
    u"player.",
    u"In a two-player game, a player who lays a Reverse Skip plays again.",
    u"At the end of the hand, the Reverse Skip is worth 40 points.",
};
// Entry 14. The apostrophe is plain here but typographic in the table's title, so a search for one
// form misses the other.
constexpr QStringView kLuck[] = {
    u"The Luck o' the Irish card allows the player holding it to draw one card",
    u"fewer than he would normally be required to -- for example, if a Wild Draw",
    u"4 were played against him, he would only have to draw three cards. The",
    u"player does not have to play the card to receive this protection.",
    u"At the end of the hand, the Luck o' the Irish card is worth 75 points.",
};
// Entry 15 starts the last row of buttons. With A, B, C and D in turn, A's card skips B, and C
// faces the four cards.
constexpr QStringView kDelayedBlast[] = {
    u"The Delayed Blast Draw 4 acts first as a skip, then as a normal Wild Draw 4.",
    u"It may be stacked like other Wild Draw cards.",
    u"In a two-player game, the Delayed Blast Draw 4 is treated as a normal Wild",
    u"Draw 4 card.",
    u"At the end of the hand, the Delayed Blast Draw 4 is worth 100 points.",
};
// Entry 16. Played on a 7 it costs the next player seven cards. Held at the end beside a 9 it
// counts 90, and with no number card 10.
constexpr QStringView kMysteryDraw[] = {
    u"The effects of the Mystery Draw card vary depending on what card it is",
    u"played upon. If it is played on a non-numbered card, it acts as a normal",
    u"Wild card. If played on a number, the next player must draw that many",
    u"cards. (And you guessed it -- if played on the 69 card, the next player must",
    u"draw 69 cards. That's the way the cookie bounces.)",
    u"At the end of the hand, the Mystery Draw card is worth 10 times the highest",
    u"number card in its owner's hand, or 10 points if its owner has no number",
    u"cards.",
};
// Entry 17. Halving turns a score of 80 into 40.
constexpr QStringView kHolyDefender[] = {
    u"The Holy Defender acts as a protective shield against the Wild Draw,",
    u"Quitter, and Glasnost cards. The player laying the Holy Defender is",
    u"skipped, and the effects of the hostile card are transferred to the next",
    u"person in the sequence of play.",
    u"At the end of the hand, the Holy Defender halves its owner's score.",
};
// Entry 18. Being caught costs 3 + 10 = 13 points on that hand; a player caught twice carries 20
// extra points into each later hand he does not win.
constexpr QStringView kAids[] = {
    u"The AIDS card allows a player to share his misery with whoever caused it.",
    u"It can be used against the Wild Draw, Quitter, and Glasnost cards. Played",
    u"against a Wild Draw, the effects are split between the two players. Played",
    u"against the Quitter or Glasnost, both players suffer the hostile card's effect.",
    u"At the end of the hand, a player caught holding the AIDS card is \"infected.\"",
    u"The card is only worth 3 points, but the player takes an extra 10-point",
    u"penalty on that hand and on every subsequent hand in which he is not the",
    u"winner. The effects of being \"infected\" more than once are cumulative.",
};
// Entry 19, the last. A further text needs both a row in kEntries and a larger kHelpEntryCount:
// raising the count alone still compiles, but leaves an entry with picture 0 and no title.
constexpr QStringView kGlasnost[] = {
    u"\"Glasnost\" is Russian for \"openness.\" A player laying the Glasnost card",
    u"makes the player of his choice lay all his cards down face up on the table",
    u"for everyone to see. The victim of the Glasnost card does not have to keep",
    u"face up any cards he draws after that point.",
    u"At the end of the hand, the Glasnost card is worth 75 points.",
};

// An entry has a title of its own where it speaks of a whole group of cards (the four
// Spreaders) or names its card otherwise than the catalog ("Sixty-Nine", the Luck o' the
// Irish with a typographic apostrophe).
constexpr std::array<HelpEntry, kHelpEntryCount> kEntries = {{
    {0, u"ZAP \u2122", kZap},
    {57, {}, kMagicRed5},
    {61, {}, kQuitter},
    {58, u"\u201CSpreader\u201D Draw 2", kSpreader},
    {68, {}, kPennState},
    {54, u"Stacking Draw 4 Cards", kStackingDraw4},
    {73, {}, kMad},
    {72, {}, kShitter},
    {59, u"Double-Skip", kDoubleSkip},
    {74, u"Sixty-Nine", kSixtyNine},
    {78, {}, kBrimstone},
    {81, {}, kHarvester},
    {67, {}, kFucker},
    {60, u"Reverse Skip", kReverseSkip},
    {63, u"Luck o\u2019 the Irish", kLuck},
    {80, {}, kDelayedBlast},
    {79, {}, kMysteryDraw},
    {55, {}, kHolyDefender},
    {62, {}, kAids},
    {56, {}, kGlasnost},
}};

}  // namespace

// CheckIndex gets both bounds first because operator[] of std::array does no check of its own. The
// reference points into kEntries, so a caller may keep it.
const HelpEntry& HelpEntryAt(int k) {
    CheckIndex("help entry", k, 0, kHelpEntryCount - 1);
    return kEntries[static_cast<size_t>(k)];
}

// The state is read only for an entry without a title. The result is a QString of its own, so
// later changes to the catalog do not reach it.
QString HelpTitle(const HelpEntry& entry, const TableState& state) {
    if (!entry.Title.isEmpty()) {
        return entry.Title.toString();
    }
    // Card pictures count from 1 but the names from index 0, hence the minus one. The name's bytes
    // are read as UTF-8.
    return QString::fromStdString(state.CardNames[entry.Picture - 1]);
}

}  // namespace bsz
