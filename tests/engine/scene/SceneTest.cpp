/*
 * Drives entities frame by frame and checks which callbacks, references, transforms and listeners
 * result. Scenes come from YAML text or from Probe::Create. Step runs a frame, and the probes note
 * their callbacks in one shared journal. TakeJournal empties that journal as it returns it, so
 * each expectation covers only what happened since the last take, and some tests take it once just
 * to drop the entries of their setup.
 */
#include "support/engine/EngineTest.h"
#include "support/engine/Probe.h"

using testing::ElementsAre;

namespace {

class SceneTest : public EngineTest {
protected:
    // Probe has to be registered before a test loads its scene, because the YAML names the
    // component by its type.
    SceneTest() { TypeRegistry::Instance().Add<Probe>(); }
};

// Compares each axis within a thousandth, since rotations leave rounding errors that an exact
// comparison would reject.
void ExpectNear(Vec3 actual, Vec3 expected) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-3) << "axis " << axis;
}

TEST_F(SceneTest, CallbacksComeInOrderAndWaitForTheEntityToBeActive) {
    LoadSceneYaml(R"(
Scene: !Template
  Children:
    A: {Probe: {}, Children: {B: {Probe: {Enabled: false}}, C: {Active: false, Probe: {}}}})");
    // Created depends on the entity being active, not on the component being enabled: B is
    // disabled and still gets it, while C waits. Created reaches the whole tree before the first
    // Activated.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.Created", "B.Created", "A.Activated"));
    Step();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.Started", "A.Tick", "A.LateTick"));

    Scene::FindByPath("A")->SetActive(false);
    // C is switched on under an inactive parent, so it stays inactive in effect and reports
    // nothing. Find skips it for the same reason.
    Scene::FindByPath("C")->SetActive(true);
    Step();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.Deactivated"));
    EXPECT_FALSE(Scene::Find<Probe>());

    Scene::FindByPath("A")->SetActive(true);
    Step();
    // C gets its first Created only now that its parent is active too. A was started before, so
    // only C.Started appears.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("C.Created", "A.Activated", "C.Activated", "C.Started", "A.Tick",
                                                  "C.Tick", "A.LateTick", "C.LateTick"));
}

TEST_F(SceneTest, APausedLateTickStaysAwayUntilItIsResumedEvenAcrossAnActivation) {
    const Ref<Probe> probe = Probe::Create("A");
    Step();
    Probe::TakeJournal();
    probe->OnAny = [&](std::string_view callback) {
        // The pause is set from inside the very callback it stops. The running LateTick still
        // counts, and the next frame is the first without one.
        if (callback == "LateTick") probe->SetLateTicking(false);
    };
    Step();
    probe->OnAny = {};
    Step();
    probe->GetEntity()->SetActive(false);
    probe->GetEntity()->SetActive(true);
    Step();
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("A.Tick", "A.LateTick", "A.Tick", "A.Deactivated", "A.Activated", "A.Tick"));

    // Resumed twice in one frame, it is still called once.
    probe->SetLateTicking(true);
    probe->SetLateTicking(true);
    Step();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.Tick", "A.LateTick"));
}

TEST_F(SceneTest, DestructionWaitsForTheFrameAndAPinKeepsTheObjectReadable) {
    const Ref<Probe> parent = Probe::Create("Parent");
    const Pinned<Probe> child = Probe::Create("Child", parent);
    Step();
    Probe::TakeJournal();

    Destroy(parent->GetEntity());
    EXPECT_TRUE(parent);
    Step();
    // A destroyed entity lives through one more tick. Then the whole subtree is deactivated before
    // anything in it is removed, parents first.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Parent.Tick", "Child.Tick", "Parent.Deactivated",
                                                  "Child.Deactivated", "Parent.Removed", "Child.Removed"));
    // A pinned reference tests false once its object is destroyed, yet it can still be read. A
    // plain Ref throws instead.
    EXPECT_FALSE(child);
    EXPECT_EQ(child->ObjectName(), "Child");
    EXPECT_THROW(parent->ObjectName(), MissingObjectError);
}

TEST_F(SceneTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    Probe::Create("Faulty")->OnAny = [](std::string_view callback) {
        // Using an empty Ref throws, which makes the tick fail in the middle of a frame.
        if (callback == "Tick") Ref<Entity>()->SetActive(true);
    };
    Probe::Create("Next");
    Step();
    EXPECT_THAT(Probe::TakeJournal(), testing::Contains("Next.Tick"));
    EXPECT_EQ(TakeLog(LogLevel::Error, "Faulty (Probe): Used a Entity that is missing"), 1);
}

TEST_F(SceneTest, AReloadFreesEverythingButTheSurvivors) {
    LoadSceneYaml("Scene: !Template {Children: {Keep: {Probe: {}}, Drop: {Probe: {}}}}");
    const Ref<Probe> kept = At<Probe>("Keep");
    const Ref<Probe> dropped = At<Probe>("Drop");
    Scene::KeepAcrossReloads(kept->GetEntity());
    Ref<Entity> madeInTeardown;
    dropped->OnAny = [&](std::string_view callback) {
        // This entity is born while the old scene is being torn down. It has to go with that scene
        // and not leak into the new one.
        if (callback == "Removed") madeInTeardown = Entity::Create("Late");
    };

    app->ReloadScene();
    Step();
    EXPECT_TRUE(kept);
    EXPECT_EQ(dropped.Peek(), nullptr);
    EXPECT_EQ(madeInTeardown.Peek(), nullptr);
    // The three are the kept probe and the fresh Keep and Drop that the reloaded scene creates.
    EXPECT_EQ(Scene::FindAll<Probe>().size(), 3u);
}

TEST_F(SceneTest, TransformsComposeAndKeepTheirWorldPlaceUnderANewParent) {
    LoadSceneYaml(R"(
Scene: !Template
  Children:
    Arm: {Transform: {Position: [1, 0], Rotation: 90, Scale: 2}, Children: {Hand: {Transform: {Position: [3, 0]}}}})");
    const Ref<Transform> hand = At<Transform>("Hand");
    // The hand's (3, 0) is scaled by 2 to (6, 0), turned by 90 degrees to (0, 6) and moved by the
    // arm's (1, 0), which gives (1, 6).
    ExpectNear(hand->Position(), {1, 6, 0});
    At<Transform>("Arm")->SetLocalPosition({2, 0, 0});
    hand->SetParent({});
    ExpectNear(hand->LocalPosition(), {2, 6, 0});
    ExpectNear(hand->LocalEulerAngles(), {0, 0, 90});
    ExpectNear(hand->LocalScale(), Vec3(2));
    // Angles come back between 0 and 360, so -10 is read as 350.
    ExpectNear(ToEuler(FromEuler({-10, 25, 200})), {350, 25, 200});
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    LoadSceneYaml(R"(
Scene: !Template
  Rect: {Size: [400, 200]}
  Children:
    Corner: {Rect: {Anchor: top-right, Position: [-10, -10], Size: [50, 20]}}
    Inset: {Rect: {Anchor: stretch, Margin: [10, 20, 30, 40]}})");
    At<RectTransform>("Scene")->SetSize({600, 200});
    // The parent now spans -300 to 300 and -100 to 100. The corner's own top right lies 10 inside
    // that, at (290, 90), and its size reaches back to (240, 70).
    EXPECT_EQ(At<RectTransform>("Corner")->WorldBounds(), (Rect{{240, 70}, {290, 90}}));
    // Margins run left, top, right, bottom: -300 + 10, 100 - 20, 300 - 30 and -100 + 40.
    EXPECT_EQ(At<RectTransform>("Inset")->WorldBounds(), (Rect{{-290, -60}, {270, 80}}));

    At<RectTransform>("Corner")->SetPosition({0, 0, 0});
    // SetPosition takes a world place for the pivot, while the anchored position is measured from
    // the parent's top right corner at (300, 100).
    EXPECT_EQ(At<RectTransform>("Corner")->AnchoredPosition(), Vec2(-300, -100));
}

TEST_F(SceneTest, ListenersMayComeAndGoWhileAnEventFires) {
    const Ref<Probe> first = Probe::Create("First");
    const Ref<Probe> second = Probe::Create("Second");
    const Ref<Probe> gone = Probe::Create("Gone");
    std::vector<int> heard;
    auto event = std::make_unique<Event<int>>();
    event->Add(gone, [&](int) { heard.push_back(-1); });
    event->Add(first, [&](int value) {
        heard.push_back(value);
        event->RemoveAllOf(second.Get());
        // A listener added during an Invoke is first called by the next one, so the event survives
        // the first round. In the second round this listener deletes the event while it is still
        // firing, and Invoke must cope with that.
        event->Add({}, [&](int) { event.reset(); });
    });
    event->Add(second, [&](int) { heard.push_back(-2); });
    Destroy(gone);
    Step();

    event->Invoke(1);
    ASSERT_TRUE(event);
    event->Invoke(2);
    EXPECT_FALSE(event);
    // Neither -1 nor -2 is heard: the first owner was destroyed before the event fired, and the
    // second was removed before its turn came.
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

} // namespace
