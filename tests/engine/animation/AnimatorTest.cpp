/*
 * Drives an Animator through a small scene written in YAML and checks its tracks, transitions,
 * events and activation. The tests start states by name or through the bool busy, advance a number
 * of frames and read the box and its lid. The expected values follow from 60 steps to the second.
 */
#include "engine/animation/Animator.h"

#include "engine/ui/CanvasGroup.h"
#include "support/engine/EngineTest.h"

namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        LoadSceneYaml(R"(
Scene: !Template
  Children:
    Box:
      Children: {Lid: {}}
      Animator:
        DefaultState: Idle
        States:
          - {Name: Idle, Transitions: [{To: Throb, When: busy}]}
          - Name: Throb
            Duration: 0.5
            Loop: true
            Events: [{Time: 0}, {Time: 0.49}]
            Transitions: [{To: Idle, When: busy, Is: false}]
          - Name: Open
            Duration: 1
            Ease: Linear
            Tracks: [{Target: Lid, Y: [0, 100, 40]}, {Alpha: [0, 1], Start: 0.5}]
            Next: Idle
          - {Name: Close, Duration: 1, Ease: Linear, Tracks: [{Target: Lid, Y: [0]}], OnEnd: [self.SetActive(false)]}
)");
        animator = At<Animator>("Box");
    }

    static float LidHeight() { return At<Transform>("Lid")->LocalPosition().y; }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, AStatePassesThroughItsValuesAndHandsOnToTheNext) {
    animator->Play("Open");
    // The alpha track starts only at 0.5 seconds, yet its first value applies as soon as the state
    // is played.
    EXPECT_EQ(At<CanvasGroup>("Box")->Alpha, 0);
    // 15 steps are 0.25 seconds, halfway from 0 to 100, as the three heights lie half a second
    // apart.
    Step(15);
    EXPECT_NEAR(LidHeight(), 50, 0.01);
    // At 0.75 seconds the lid is halfway from 100 to 40, and the alpha is halfway through its
    // remaining half second.
    Step(30);
    EXPECT_NEAR(LidHeight(), 70, 0.01);
    EXPECT_NEAR(At<CanvasGroup>("Box")->Alpha, 0.5, 0.01);
    Step(20);
    // The lid keeps its last height after the state has handed on to Idle.
    EXPECT_EQ(LidHeight(), 40);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->Play("Close");
    Step(30);
    // Close names only a goal, so the lid sets out from where it is: halfway from 40 to 0.
    EXPECT_NEAR(LidHeight(), 20, 0.01);
    Step(35);
    EXPECT_FALSE(animator->GetEntity()->ActiveSelf());
}

TEST_F(AnimatorTest, ABoolSwitchesALoopWhoseEventsFireOnceInEachRound) {
    int events = 0;
    // Index 1 is Throb, so the order of the states in the YAML matters here.
    for (AnimationEvent& event : animator->States[1].Events) event.Calls.Add({}, [&] { ++events; });
    Step(60);

    animator->SetBool("busy", true);
    // 70 steps are about 1.17 seconds. The events fire at 0, 0.49, 0.5, 0.99 and 1, which makes
    // five.
    Step(70);
    EXPECT_EQ(animator->CurrentStateName(), "Throb");
    EXPECT_EQ(events, 5);

    animator->SetBool("busy", false);
    Step(70);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(events, 5);
}

TEST_F(AnimatorTest, AStateAskedForWhileInactiveStartsOnActivationAndAnUnknownOneIsAnError) {
    animator->GetEntity()->SetActive(false);
    animator->Play("Open");
    // The unknown name is reported and leaves the earlier request for Open in place.
    animator->Play("Explode");
    EXPECT_EQ(TakeLog(LogLevel::Error, "has no state 'Explode'"), 1);

    animator->GetEntity()->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
}

} // namespace
