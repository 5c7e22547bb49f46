#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "cards/catalog.h"
#include "cards/catalog_cards.h"
#include "resources/special_cards.h"
#include "shell/help/help_texts.h"

namespace bsz {
namespace {

// The longest name the label band shows readably.
constexpr int kBandLetters = 10;

QStringList Words(const QString& text) {
    static const QRegularExpression kSeparators(QStringLiteral("[^A-Z0-9]+"));
    return text.toUpper().split(kSeparators, Qt::SkipEmptyParts);
}

// "DBL" shortens "DOUBLE": the same first letter, the rest in order.
bool Shortens(const QString& shortWord, const QString& word) {
    if (shortWord.isEmpty() || shortWord.front() != word.front()) {
        return false;
    }
    qsizetype at = 0;
    for (const QChar letter : shortWord) {
        at = word.indexOf(letter, at);
        if (at < 0) {
            return false;
        }
        ++at;
    }
    return true;
}

// Each word of the label shortens a word of the title, in the title's order.
bool Abbreviates(const QString& label, const QString& title) {
    const QStringList titleWords = Words(title);
    qsizetype next = 0;
    for (const QString& word : Words(label)) {
        while (next < titleWords.size() && !Shortens(word, titleWords[next])) {
            ++next;
        }
        if (next == titleWords.size()) {
            return false;
        }
        ++next;
    }
    return true;
}

TEST(CardLabels, EachSpecialCardsFaceNamesItAsTheCardHelpDoes) {
    TableState state;
    BuildCatalog(state);
    for (int picture = kFirstSpecialPicture; picture <= kFirstSpecialPicture + 26; ++picture) {
        // The card's help entry, or for the cards of a group that has one entry (the
        // Spreaders of other colours) the catalog's name.
        QString title = QString::fromStdString(state.CardNames[picture - 1]);
        for (int k = 0; k < kHelpEntryCount; ++k) {
            if (HelpEntryAt(k).Picture == picture) {
                title = HelpTitle(HelpEntryAt(k), state);
            }
        }
        const QString label = art::SpecialCardLabel(picture);
        SCOPED_TRACE((title + " / " + label).toStdString());
        EXPECT_LE(label.size(), kBandLetters);
        if (title.size() <= kBandLetters) {
            EXPECT_EQ(label, title.toUpper()) << "a name that fits is written whole";
        } else {
            EXPECT_TRUE(Abbreviates(label, title));
        }
    }
}

}  // namespace
}  // namespace bsz
