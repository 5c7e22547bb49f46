#include "play/how_to_play.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/table_fixture.h"

namespace bsz {
namespace {

class HowToPlayTest : public test::TableFixture {};

TEST_F(HowToPlayTest, SevenParagraphsWithTheirBreaks) {
    ShowHowToPlay(ctx);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    const MessageBoxRequest& box = ui.Boxes[0];
    EXPECT_EQ(box.Title, "How to Play Brimstone ZAP");
    EXPECT_EQ(box.Icon, BoxIcon::Information);
    EXPECT_EQ(box.Buttons, BoxButtons::Ok);

    std::vector<std::string> lines;
    std::stringstream text(box.Text);
    for (std::string line; std::getline(text, line, '\r');) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 11u) << "blank lines after every piece but the second";
    for (const std::size_t blank : {1u, 3u, 5u, 7u, 9u}) {
        EXPECT_EQ(lines[blank], "") << blank;
    }
    // The second piece runs on into the third after its closing blank.
    EXPECT_NE(lines[2].find("illegal play. If you want to draw"), std::string::npos);
    EXPECT_NE(lines[4].find("\"prohibited\" shape"), std::string::npos);
    EXPECT_EQ(lines[6].rfind("You do not have to tell the computer", 0), 0u);
    // The keys of the table: the frame's, the play's, the draw pile's.
    for (const char* key : {"arrow keys", "Enter or the Space bar", "D draws"}) {
        EXPECT_NE(lines[8].find(key), std::string::npos) << key;
    }
    // The marks on the player's cards: the playable ones, and the ones the others have seen.
    for (const char* mark : {"green tick", "Mark Playable Cards", "small red corner"}) {
        EXPECT_NE(lines[10].find(mark), std::string::npos) << mark;
    }
}

}  // namespace
}  // namespace bsz
