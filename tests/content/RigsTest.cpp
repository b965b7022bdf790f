#include "cards/blinds/Blind.h"
#include "cards/definitions/DeckDefinition.h"
#include "engine/animation/SkeletonAnimation.h"
#include "presentation/fighters/FighterVisual.h"
#include "support/game/GameTest.h"

namespace {

using RigsTest = GameTest;

void ExpectAnimations(const Ref<FighterVisual>& fighter, const std::vector<std::string>& names) {
    ASSERT_TRUE(fighter);
    const Ref<SkeletonAnimation> skeleton = fighter->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(skeleton) << fighter->ObjectName();
    for (const std::string& name : names)
        EXPECT_TRUE(skeleton->HasAnimation(name)) << fighter->ObjectName() << " lacks " << name;
}

TEST_F(RigsTest, EveryEnemyAndHeroHasAllItsAnimations) {
    Launch();
    std::vector<std::string> names{"idle", "intro", "charge", "charging", "attack", "hit", "death", "dead", "victory"};
    for (const Ref<Blind>& blind : Resources::All<Blind>()) ExpectAnimations(blind->EnemyVisualTemplate, names);

    names.insert(names.end(), {"click", "selected", "normal"});
    for (const Ref<DeckDefinition>& deck : Resources::All<DeckDefinition>())
        ExpectAnimations(deck->PlayerVisualTemplate, names);
}

} // namespace
