// The catalog and the picture library meet here: every card the game deals must find its
// picture, and the second deck's ordinary cards must look exactly like their twins.
#include <gtest/gtest.h>

#include <memory>

#include "cards/catalog.h"
#include "resources/picture_library.h"

namespace bsz {
namespace {

TEST(CatalogPictures, EveryCardShowsAPictureOfTheLibrary) {
    auto state = std::make_unique<TableState>();
    BuildCatalog(*state);
    int specials = 0;
    for (int n = 1; n <= kFirstDeckSize; ++n) {
        const CardRecord& first = state->Cards[n];
        const CardRecord& second = state->Cards[n + kFirstDeckSize];
        SCOPED_TRACE(testing::Message() << "cards " << n << " and " << n + kFirstDeckSize);
        ASSERT_TRUE(HasPicture(FaceBitmapId(first)));
        ASSERT_TRUE(HasPicture(FaceBitmapId(second)));
        if (second.Picture >= 55) {
            ++specials;
        } else {
            EXPECT_EQ(Picture(FaceBitmapId(second), 1.0).cacheKey(),
                      Picture(FaceBitmapId(first), 1.0).cacheKey());
        }
    }
    EXPECT_EQ(specials, 27);
}

}  // namespace
}  // namespace bsz
