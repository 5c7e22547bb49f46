// Each special card keeps the template of its colour (so its colour and shape still say
// what it matches) and carries a picture of its own plus a short label.
#include "resources/special_cards.h"

#include <QPainter>
#include <iterator>

#include "resources/card_template.h"

namespace bsz::art {
namespace {

struct Special {
    CardColor color;
    const char* label;
};

// Pictures 55..81 in order.
constexpr Special kSpecials[] = {
    {CardColor::Red, "HOLY"},       {CardColor::Red, "GLASNOST"},   {CardColor::Red, "MAGIC"},
    {CardColor::Red, "SPREAD"},     {CardColor::Red, "2 SKIPS"},    {CardColor::Red, "REV SKIP"},
    {CardColor::Green, "QUIT"},     {CardColor::Green, "AIDS"},     {CardColor::Green, "LUCK"},
    {CardColor::Green, "SPREAD"},   {CardColor::Green, "2 SKIPS"},  {CardColor::Green, "REV SKIP"},
    {CardColor::Blue, "THE BIRD"},  {CardColor::Blue, "PENN ST"},   {CardColor::Blue, "SPREAD"},
    {CardColor::Blue, "2 SKIPS"},   {CardColor::Blue, "REV SKIP"},  {CardColor::Yellow, "DISMAL"},
    {CardColor::Yellow, "M.A.D."},  {CardColor::Yellow, "69"},      {CardColor::Yellow, "SPREAD"},
    {CardColor::Yellow, "2 SKIPS"}, {CardColor::Yellow, "REV SKIP"}, {CardColor::Wild, "+8"},
    {CardColor::Wild, "+?"},        {CardColor::Wild, "+4"},        {CardColor::Wild, "+4"},
};
static_assert(std::size(kSpecials) == 27);

}  // namespace

void PaintSpecialCard(QPainter& p, int picture) {
    const Special& card = kSpecials[picture - 55];
    PaintCardBlank(p, card.color);
    PaintCornerMarks(p, card.color);
    PaintLabel(p, card.color, QString::fromLatin1(card.label));
}

}  // namespace bsz::art
