/*
 * Puts each head on one hero in turn and checks that its skin shows, its price is above zero and
 * its button flag agrees with `HeadSpellSeconds`.
 */
#include "game/state/catalogue.h"
#include "tests/support/training_ground.h"

namespace holdout {
namespace {

TEST(HeadSkins, EveryHeadHasASkinAPriceAndAButtonIfItHasASpell) {
    TrainingGround game;
    for (int index = 0; index < kHeadCount; ++index) {
        const auto head = static_cast<Head>(index);
        game.Hero().HeadIndex = head;
        // Gives the hero a frame to change skins before the new one is looked up.
        game.Step();
        const Object* skin = game.Hero().HeadSkin();
        ASSERT_NE(skin, nullptr) << index;
        const HeadClass& offer = game.Get<Catalogue>().Heads[head];
        EXPECT_TRUE(skin->IsActiveSelf()) << index;
        EXPECT_GT(offer.Cost, 0) << index;
        EXPECT_EQ(offer.IsActive, game.Get<Catalogue>().HeadSpellSeconds(head) > 0) << index;
    }
}

}  // namespace
}  // namespace holdout
