// The generator's seeding, which takes effect at the first number drawn: whatever comes
// between the seeding and that number (a script, a look at the state, a restored state),
// the numbers are those of an engine seeded at once.
#include "game/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace bsz {
namespace {

// The next numbers of a generator.
std::vector<double> Draw(Random& rnd, int count) {
    std::vector<double> numbers;
    for (int i = 0; i < count; ++i) {
        numbers.push_back(rnd.Next());
    }
    return numbers;
}

TEST(RandomTest, ASeedGivesTheSameNumbersAndStateWhateverComesBeforeTheFirstNumber) {
    Random fresh(9);
    const std::vector<double> expected = Draw(fresh, 400);  // past a refill of the engine

    Random reseeded(5);
    Draw(reseeded, 3);
    reseeded.Seed(9);
    EXPECT_EQ(reseeded.State().Engine, Random(9).State().Engine);
    EXPECT_EQ(Draw(reseeded, 400), expected);

    Random scripted(5);
    scripted.Seed(9);
    scripted.Script({0.25, 0.5});
    EXPECT_EQ(Draw(scripted, 2), (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(Draw(scripted, 400), expected);

    Random restored(5);
    restored.Seed(3);
    ASSERT_TRUE(restored.Restore(Random(9).State()));
    EXPECT_EQ(Draw(restored, 400), expected);

    Random seededAgain(5);
    seededAgain.Seed(3);
    seededAgain.Seed(9);
    EXPECT_EQ(Draw(seededAgain, 400), expected);
}

}  // namespace
}  // namespace bsz
