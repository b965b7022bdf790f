/*
 * Checks how a singleton is found, created on demand, cloned from a template and kept across a
 * scene reload. Each type picks its behaviour through the attribute classes it inherits.
 */
#include "utilities/Singleton.h"

#include "support/engine/EngineTest.h"

namespace {

struct Keeper : Singleton<Keeper>, SingletonDontDestroyOnLoadAttribute {};
struct Summoned : Singleton<Summoned>, SingletonCanCreateAtRuntimeAttribute {};
struct Moulded : Singleton<Moulded>, SingletonCanCreateAtRuntimeAttribute, SingletonCreateFromTemplateAttribute {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, ASurvivorOutlivesTheCopyThatAReloadBrings) {
    TypeRegistry::Instance().Add<Keeper>();
    EXPECT_FALSE(Keeper::Instance());
    LoadSceneYaml("Scene: !Template {Children: {Keeper: {Keeper: {}}}}");
    const Ref<Keeper> first = Keeper::Instance();
    app->ReloadScene();
    // The reload brings a second Keeper, and these frames let it notice the survivor and destroy
    // itself.
    Step(2);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(Scene::FindAll<Keeper>().size(), 1u);
    EXPECT_EQ(TakeLog(LogLevel::Info, "Dupilcate singleton Keeper, destroying..."), 1);
}

TEST_F(SingletonTest, OneIsCreatedOnDemandButNotWhileQuitting) {
    const Ref<Summoned> first = Summoned::Instance();
    EXPECT_EQ(Summoned::Instance(), first);
    EXPECT_EQ(TakeLog(LogLevel::Info, "Can't find singleton Summoned, creating..."), 1);

    // The quitting flag is set up by hand before the event fires. The existing instance is then
    // destroyed, so that only the flag can prevent a new one.
    ApplicationIsQuitting::RunOnStart();
    app->OnQuitting.Invoke();
    Destroy(first);
    Step();
    EXPECT_FALSE(Summoned::Instance());
}

TEST_F(SingletonTest, ATemplateIsClonedWhenThereIsOne) {
    TypeRegistry::Instance().Add<Moulded>();
    LoadYaml("Singleton Templates/Moulded: !Template {Moulded: {}, Children: {Part: {}}}");
    // The child comes from the template; an instance created bare would have none.
    EXPECT_EQ(Moulded::Instance()->GetTransform()->ChildCount(), 1);
}

} // namespace
