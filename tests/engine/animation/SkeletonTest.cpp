/*
 * Plays animations on a small rig and on entities that make sounds, then checks bone positions,
 * the order of completions and the moments at which events reach a component. The fixture builds
 * the rig from YAML. The tests set or queue animations and step simulated time before they look,
 * since poses and counts move on with the frames. Expected numbers follow from durations and from
 * events placed at fractions of them.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/audio/AudioSource.h"
#include "support/engine/EngineTest.h"

using testing::ElementsAre;

namespace {

class SkeletonTest : public EngineTest {
protected:
    // The sprite has to exist before the YAML that names it. idle comes from Moves and moves a
    // bone, tail, that Rig lacks.
    SkeletonTest() {
        Resources::Create<Sprite>("dot")->Page = page;
        LoadSceneYaml(R"(
Moves: !SkeletonMoves {Animations: {idle: {Duration: 1, Bones: {tail: {X: 5}}}}}
Rig: !SkeletonData
  Bones: {arm: {At: [0, 100]}, hand: {Parent: arm, At: [50, 100]}}
  Slots: {hand: {Sprite: dot}}
  Skins: {red: {hand: {Color: [1, 0, 0]}}}
  Moves: [Moves]
  Animations: {wave: {Duration: 0.5, Bones: {arm: {Rotate: [0, 90]}}}}
Scene: !Template {SkeletonAnimation: {Data: Rig, Skins: [red], Animation: idle}})");
        rig = At<SkeletonAnimation>("Scene");
    }

    Pinned<Texture> page = Texture::Create(1, 1, 4);
    Ref<SkeletonAnimation> rig;
};

// At places a bone in the rig's space, not relative to its parent: hand starts at (50, 100), not
// (50, 200). A quarter turn of arm about (0, 100) takes the offset (50, 0) to (0, 50), hence (0,
// 150). One second is twice the length of wave, so its last pose must hold.
TEST_F(SkeletonTest, AJointCarriesWhatHangsUnderIt) {
    EXPECT_EQ(rig->CurrentMesh().Vertices.at(0).Position, Vec2(50, 100));
    rig->SetAnimation("wave", false);
    StepSeconds(1);
    const Mesh::Vertex hand = rig->CurrentMesh().Vertices.at(0);
    EXPECT_NEAR(hand.Position.x, 0, 1e-3);
    EXPECT_NEAR(hand.Position.y, 150, 1e-3);
    EXPECT_EQ(hand.Tint, Color::Red());
}

TEST_F(SkeletonTest, AQueuedAnimationFollowsAfterItsDelayAndAReplacedOneEnds) {
    std::vector<std::string> completed;
    rig->Complete.Add({}, [&](const TrackEntry& entry) { completed.push_back(entry.Name); });
    const auto replaced = rig->SetAnimation("wave", false);
    rig->SetAnimation("wave", false);
    rig->AddAnimation("idle", true, 0.5f);
    EXPECT_TRUE(replaced->Ended);

    StepSeconds(0.9);
    EXPECT_EQ(rig->Current()->Name, "wave");
    // The delay counts from the end of wave, so idle starts at 0.5 + 0.5 = 1 s. By 3.2 s it has
    // finished laps at 2 and 3 s, and the replaced wave has added no completion.
    StepSeconds(2.3);
    EXPECT_THAT(completed, ElementsAre("wave", "idle", "idle"));
}

TEST_F(SkeletonTest, AnEventCallsTheOperationOfItsNameOnTheRigsEntityOnceALapAndNotWhenReplaced) {
    LoadYaml(R"(
Step: !AudioClip {}
Walker: !SkeletonData
  Bones: {foot: {}}
  Animations:
    walk: {Duration: 1, Events: [{At: 0, Call: PlayOneShot, Sound: Step}, {At: 0.5, Call: PlayOneShot, Sound: Step}]}
    stamp: {Duration: 0.4, Events: [{At: 1, Call: PlayOneShot, Sound: Step}, {At: 0.5, Call: Nothing}]}
Walking: !Template {SkeletonAnimation: {Data: Walker}, AudioSource: {}}
Pictured: !Template {SkeletonAnimation: {Data: Walker}})");
    const Ref<Entity> walking = Instantiate(Resources::Load<Entity>("Walking"));
    const Ref<SkeletonAnimation> walker = walking->GetComponent<SkeletonAnimation>();
    const Ref<AudioSource> ears = walking->GetComponent<AudioSource>();

    walker->SetAnimation("walk", true);
    StepSeconds(0.25);
    EXPECT_EQ(ears->PlayCount(), 1);
    StepSeconds(2);
    // By 2.25 s the steps at 0, 0.5, 1, 1.5 and 2 s have sounded.
    EXPECT_EQ(ears->PlayCount(), 5);
    // A loop that is left mid-lap says nothing more.
    walker->SetAnimation("stamp", false);
    // At is a fraction of the duration: At: 1 in stamp falls at 0.4 s, still ahead after 0.3 s and
    // past after 0.6 s.
    StepSeconds(0.3);
    EXPECT_EQ(ears->PlayCount(), 5);
    StepSeconds(0.3);
    EXPECT_EQ(ears->PlayCount(), 6);
    StepSeconds(1);
    EXPECT_EQ(ears->PlayCount(), 6);

    // With no component to hear it, an event is let pass.
    Instantiate(Resources::Load<Entity>("Pictured"))->GetComponent<SkeletonAnimation>()->SetAnimation("walk", true);
    StepSeconds(1);
}

TEST_F(SkeletonTest, AnEventMustFallWithinItsAnimation) {
    Content content;
    content.AddText("wrong.yaml", "Wrong: !SkeletonMoves {Animations: {step: {Events: [{At: 1.5, Call: Play}]}}}");
    EXPECT_THAT(content.Load(), ElementsAre("wrong.yaml:1: an event's At must be from 0 to 1"));
}

} // namespace

TEST_F(SkeletonTest, AnEventAtTheEndIsRaisedOnceWhenTheClipEndsExactlyOnAFrame) {
    // One frame long, so that the clip's time lands on its end exactly.
    LoadYaml(R"(
Step: !AudioClip {}
Lander: !SkeletonData
  Bones: {foot: {}}
  Animations:
    land: {Duration: 0.016666668, Events: [{At: 1, Call: PlayOneShot, Sound: Step}]}
    rest: {Duration: 1}
Landing: !Template {SkeletonAnimation: {Data: Lander}, AudioSource: {}})");
    const Ref<Entity> landing = Instantiate(Resources::Load<Entity>("Landing"));
    const Ref<SkeletonAnimation> lander = landing->GetComponent<SkeletonAnimation>();
    lander->SetAnimation("land", false);
    lander->AddAnimation("rest", true, 0);
    Step(3);
    EXPECT_EQ(lander->Current()->Name, "rest");
    EXPECT_EQ(landing->GetComponent<AudioSource>()->PlayCount(), 1);
    // And once only, when it is left standing at its end.
    lander->SetAnimation("land", false);
    Step(3);
    EXPECT_EQ(landing->GetComponent<AudioSource>()->PlayCount(), 2);
}
