/*
 * Checks a list panel that makes entries from a template, a wrapper that holds an object by its
 * interface, and the splitting of camel-case names. Where a test destroys something it calls Step
 * before looking, so that the destruction has taken effect.
 */
#include "support/engine/EngineTest.h"
#include "utilities/ComponentWrapper.h"
#include "utilities/GenericListPanel.h"
#include "utilities/UIUtils.h"

namespace {

struct IShiny {
    virtual ~IShiny() = default;
};
struct ShinyPart final : Component, IShiny {};
struct ShinyAsset final : Asset, IShiny {};

using ListHelpersTest = EngineTest;

TEST_F(ListHelpersTest, AListPanelHidesASceneTemplateAndKeepsOnlyTheEntriesSinceItWasCleared) {
    GenericListPanel<Transform> panel;
    panel.Parent = Entity::Create("List")->GetTransform();
    panel.Template = Entity::CreateStored("Stored", false)->GetTransform();
    panel.Init();
    EXPECT_TRUE(panel.Template->GetEntity()->ActiveSelf());

    // The stored template is kept for an explicit CreateEntry later, while the placed one becomes
    // the default and is the one that Init deactivates.
    const Ref<Transform> stored = std::exchange(panel.Template, Entity::Create("Placed")->GetTransform());
    panel.Init();
    EXPECT_FALSE(panel.Template->GetEntity()->ActiveSelf());

    // This entry is already gone when Clear runs, so Clear has to cope with a dead entry beside a
    // live one.
    Destroy(panel.CreateEntry()->GetEntity());
    panel.CreateEntry();
    Step();
    panel.Clear();
    const Ref<Transform> first = panel.CreateEntry();
    const Ref<Transform> second = panel.CreateEntry(stored);
    Step();
    EXPECT_EQ(std::vector(panel.begin(), panel.end()), (std::vector{first, second}));
    EXPECT_EQ(panel.Parent->ChildCount(), 2);
    EXPECT_TRUE(first->GetEntity()->ActiveInHierarchy());
    EXPECT_THAT(second->ObjectName(), testing::StartsWith("Stored"));
}

TEST_F(ListHelpersTest, AWrapperStoresComponentsOnlyCachesAssetsAndRefusesOtherObjects) {
    const Ref<ShinyPart> part = Entity::Create("Part")->AddComponent<ShinyPart>();
    const Ref<ShinyAsset> asset = Resources::Create<ShinyAsset>("Asset");
    ComponentWrapper<IShiny> wrapper;

    // The asset can be read back, but Equals and the hash code behave as if nothing were stored.
    wrapper.SetComponent(asset);
    EXPECT_TRUE(wrapper.Component() == asset);
    EXPECT_FALSE(wrapper.Equals(asset));
    EXPECT_EQ(wrapper.GetHashCode(), 0u);

    wrapper.SetComponent(part);
    // This object implements the interface without being an engine object; it is refused with one
    // error, and the part set before it stays.
    IShiny plain;
    wrapper.SetComponent(&plain);
    EXPECT_EQ(TakeLog(LogLevel::Error, "is not of type"), 1);
    EXPECT_TRUE(wrapper.Equals(part));

    Destroy(part);
    Step();
    EXPECT_FALSE(wrapper.Component());
}

TEST(UIUtilsTest, SplitsBeforeEveryCapital) {
    EXPECT_EQ(UIUtils::SplitCamelCase("FullscreenMode"), "Fullscreen Mode");
    EXPECT_EQ(UIUtils::SplitCamelCase("HUD "), "H U D");
}

} // namespace
