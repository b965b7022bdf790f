/*
 * Builds small scenes from YAML snippets and checks the components that are wired together there:
 * timers, toggles, spawners, faders, movers, material effects and skeleton views. Show pastes a
 * snippet into a common canvas and loads it beside the shipped content; a test then taps, waits
 * and reads the result. Events in the snippets write words to a diary component on the canvas, so
 * a test can check which events fired and in what order.
 */
#include "app/Launch.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "presentation/effects/FichaMover.h"
#include "presentation/effects/MaterialEffects.h"
#include "presentation/effects/SkeletonSkinCyclerUI.h"
#include "presentation/events/TimedEvents.h"
#include "presentation/widgets/ScreenFader.h"
#include "presentation/widgets/TemplateSpawner.h"
#include "presentation/widgets/UITextSpawner.h"
#include "presentation/widgets/WarningManager.h"
#include "support/engine/EngineTest.h"

using testing::ElementsAre;

namespace {

// Records what scene events send it: an entry such as Log.Write(zero) in a snippet appends "zero".
struct Diary : Component {
    std::vector<std::string> lines;

    // Makes Write callable by name from the YAML, without which the snippets' events could not be
    // bound.
    static void Describe(Schema<Diary>& type) { type.Operation("Write", &Diary::Write); }
    void Write(std::string line) { lines.push_back(std::move(line)); }
};

class SceneComponentsTest : public EngineTest {
protected:
    /// Places the entities on a canvas, with the shipped art and templates at hand.
    void Show(const std::string& children, const std::string& assets = "") {
        // Both registrations come before loading, because the content names its components, Diary
        // included.
        RegisterAllTypes();
        TypeRegistry::Instance().Add<Diary>();
        Content content = Content::BesideExecutable();
        // The assets go in front, at top level, and the children are appended after the last key.
        // A children snippet must therefore begin with a line break and be indented deeper than
        // that key.
        content.AddText("test.yaml", assets + R"(
Hit: !Template {Rect: {Size: [200, 200]}, TouchArea: {}}
Tick: !Template {Template: Hit, Toggle: {}, Children: {Highlight: {Active: false}}}
Bench: !Template
  Children:
   Camera: {Camera: {}}
   Log:
    Rect: {}
    Canvas: {RenderMode: ScreenSpaceCamera}
    GraphicRaycaster: {}
    ToggleGroup: {AllowSwitchOff: true}
    Diary: {}
    Children:)" + children);
        // An empty list means that the content check had no complaint, so a misspelt component
        // fails here and not later in a confusing way.
        ASSERT_THAT(content.Load(), ElementsAre());
        app->LoadScene("Bench");
        Step();
    }

    // Empties the diary as it reads, so each call returns what was written since the last one.
    static std::vector<std::string> Take() { return std::exchange(At<Diary>("Log")->lines, {}); }
    // False for an entity that is gone as well as for one that is switched off. Only the entity's
    // own flag counts, not its parents'.
    static bool IsShown(std::string_view path) {
        return Scene::FindByPath(path) && Scene::FindByPath(path)->ActiveSelf();
    }
};

TEST_F(SceneComponentsTest, TimedEventsCountEachDelayFromTheStepBefore) {
    Show(R"(
      Go:
        Template: Hit
        Button: {OnClick: [self.DisableTimer]}
        ButtonDisabledTimer: {}
        AnimatorEvent: {events: [[Log.Write(zero)]]}
        SequencedDelayedEvents:
          triggerButton: self
          eventSequence: [{delay: 0.5, engineEvent: [self.PlayEvent(0), self.PlayEvent(1)]}, {delay: 1, engineEvent: [Doomed.DestroyObject]}]
      Doomed: {DestroyCanvas: {}}
      Splash: {EnableCanvasAfterTime: {canvasList: [self]}})");
    Tap("Go");
    StepSeconds(0.6);
    // The first entry fires at 0.5 s. It also plays event 1, but the list holds just event 0, so a
    // single word is written.
    EXPECT_THAT(Take(), ElementsAre("zero"));
    EXPECT_TRUE(IsShown("Splash"));
    StepSeconds(0.7);
    // At 1.3 s the second entry is still waiting, since its delay of 1 s runs from the first entry
    // and ends at 1.5 s. Counted from the tap it would have fired already.
    EXPECT_TRUE(IsShown("Doomed"));
    EXPECT_FALSE(IsShown("Splash") || At<Button>("Go")->Enabled());
    // Now 2.1 s after the tap, past both the 1.5 s of the second entry and the button's lock.
    StepSeconds(0.8);
    EXPECT_FALSE(IsShown("Doomed"));
    EXPECT_TRUE(At<Button>("Go")->Enabled());
}

TEST_F(SceneComponentsTest, ALockedButtonWorksAgainWhenItsScreenClosedDuringTheLock) {
    // The click starts the lock and then switches off the button's own entity, which interrupts
    // the timer that would have unlocked it.
    Show(R"(
      Go: {Template: Hit, Button: {OnClick: [self.DisableTimer, self.SetActive(false)]}, ButtonDisabledTimer: {}})");
    Tap("Go");
    Scene::FindByPath("Go")->SetActive(true);
    StepSeconds(3);
    EXPECT_TRUE(At<Button>("Go")->Enabled());
}

TEST_F(SceneComponentsTest, AChosenToggleLocksAndLightsTheTrailBeforeIt) {
    // B reports its own lock to the row: when it stops being interactable the Start button is
    // enabled, and when it is free again Start is disabled. The toggles stand 300 apart so that
    // their 200-wide touch areas don't overlap.
    Show(R"(
      Row:
        ToggleSequenceActivator: {}
        InteractableButtonsList: {buttonsList: [Start]}
        Children:
          A: {Template: Tick, Toggle: {Group: Log}, Rect: {Position: [-300, 0]}}
          B:
            Template: Tick
            Toggle: {Group: Log}
            ToggleLockOnSelected: {}
            ToggleEvents: {toggle: self, onToggleOn: [Log.Write(on)], onToggleOff: [Log.Write(off)]}
            ToggleInteractableEvents: {onInteractableTrue: [Row.ChangeInteractableState(false)], onInteractableFalse: [Row.ChangeInteractableState(true)]}
          C: {Template: Tick, Toggle: {Group: Log}, Rect: {Position: [300, 0]}}
          Start: {Button: {}})");
    // Disabled before any tap, as B is free at the start.
    EXPECT_FALSE(At<Button>("Start")->Interactable());
    Tap("B");
    Step();
    // Choosing B lights what comes before it, so A is lit and B is not. B is now locked, which
    // enables Start.
    EXPECT_TRUE(IsShown("A/Highlight") && !IsShown("B/Highlight") && At<Button>("Start")->Interactable());
    EXPECT_FALSE(CanTap("B"));
    Tap("C");
    // With C chosen, B belongs to the trail and can be tapped again.
    EXPECT_TRUE(IsShown("B/Highlight") && CanTap("B"));
    // The first "off" comes from the start of the scene, the other two from choosing B and then C.
    EXPECT_THAT(Take(), ElementsAre("off", "on", "off"));
}

TEST_F(SceneComponentsTest, DragsAreForwardedAndFollowersFollow) {
    // The row takes drags for itself, as a press and hold does, and would keep them from the list.
    Show(R"(
      List:
        Rect: {Size: [400, 400]}
        ScrollView: {Content: Page}
        Children: {Page: {Rect: {Anchor: top, Size: [400, 2000]}, Children: {Row: {Template: Hit, Rect: {Anchor: top, Position: [0, -200]}, TapAndHoldDetector: {}, ForwardScrollToParent: {}}}}}
      Goal: {Template: Hit, Rect: {Position: [0, 400], Scale: 2}}
      Trail: {Rect: {}, FollowCursorUI: {offset: [1, 0]}}
      Shadow: {Rect: {}, FollowTransform: {target: Goal, offset: [0, -1], alsoScale: true}}
      Stray: {FollowTransform: {alsoScale: true}})");
    Drag(Scene::FindByPath("Row"), Screen::FromWorld(At<Transform>("Goal")->Position()));
    // The list has scrolled although the drag began on the row, which shows that the row passed it
    // on.
    EXPECT_GT(At<ScrollView>("List")->Offset().y, 100);
    StepSeconds(2);
    // A hundred canvas units make one world unit, so the goal at [0, 400] is at (0, 4). The trail
    // ends there plus its offset of [1, 0], where the finger was let go.
    EXPECT_NEAR(glm::distance(At<Transform>("Trail")->Position(), Vec3(1, 4, 0)), 0, 0.05);
    // The goal's height of 4 plus the offset of -1. Stray has no target at all and goes through
    // the same steps.
    EXPECT_NEAR(At<Transform>("Shadow")->Position().y, 3, 1e-3);
    EXPECT_EQ(At<Transform>("Shadow")->LocalScale().x, 2);
}

TEST_F(SceneComponentsTest, SpawnersKeepOneInstanceAndAWarningRestartsItsTime) {
    Show(R"(
      Spot:
        Rect: {Position: [300, 100]}
        UITextSpawner: {textTemplate: !Template Said, canvas: Log, targetTransform: self, offset: [0, 50]}
        TemplateSpawner: {templateToSpawn: !Template Sign, spawnPoint: self, targetCanvas: Log, spritesToAssign: [ui/pill, ui/glow], imageParentScales: [3]}
        WarningManager: {warningScreen: !Template Toast, warningParent: self})",
         R"(
Said: !Template {Rect: {}, Label: {}}
Toast: !Template {Template: Hit, Children: {Words: {Label: {}}}}
Sign: !Template {Rect: {}, TemplateTextDisplay: {textComponent: Words, targetImages: [Icon]}, Children: {Words: {Label: {}}, Icon: {Image: {}}}})");
    // The second round calls each spawner again while the first round's objects are in the scene.
    for (int i = 0; i < 2; ++i) {
        At<UITextSpawner>("Spot")->SpawnText();
        At<TemplateSpawner>("Spot")->SpawnTemplateAtPosition();
        At<WarningManager>("Spot")->Message("Mind the step");
        StepSeconds(1.5);
    }
    // One label each in Said, Sign and Toast. If spawners added instances, the second round would
    // raise this to as many as six.
    EXPECT_EQ(Scene::FindAll<Label>().size(), 3u);
    EXPECT_EQ(At<Label>("Said")->Text(), "Hola mundo");
    // The target's height of 100 plus the offset of 50.
    EXPECT_NEAR(At<RectTransform>("Said")->AnchoredPosition().y, 150, 0.1);
    // Two sprites are listed for one image: the first is used and the extra one does no harm.
    EXPECT_EQ(At<Image>("Sign/Icon")->GetSprite()->ObjectName(), "ui/pill");
    EXPECT_EQ(At<Transform>("Sign")->LocalScale().x, 3);
    // The last message is 1.5 s old. It must still go within the next 0.6 s although game time
    // stands still, so the warning doesn't depend on the time scale.
    Time::SetScale(0);
    StepSeconds(0.6);
    EXPECT_FALSE(IsShown("Toast"));
}

TEST_F(SceneComponentsTest, AFadeTakesOverFromWhereTheLastOneWas) {
    Show("\n      Veil: {Image: {}, ScreenFader: {fadeImage: self, startWithFadeOut: true, destroyOnFinish: true}}");
    StepSeconds(0.5);
    // Asked for while the opening fade is under way. The new fade must continue from the opacity
    // already reached, without a jump back to its usual start.
    At<ScreenFader>("Veil")->FadeOut();
    StepSeconds(0.5);
    EXPECT_NEAR(At<Image>("Veil")->GetColor().a, 0.75, 0.05);
    StepSeconds(2.6);
    // The fader destroys its entity when it finishes, and IsShown reports a missing entity as not
    // shown.
    EXPECT_FALSE(IsShown("Veil"));
}

TEST_F(SceneComponentsTest, ACounterHidesAtZeroAndIsChangingUntilItRests) {
    Show(R"(
      Count:
        Label: {Text: "0"}
        Animator: {}
        TextChangeAnimator: {textMesh: self, animator: self, hideIfZero: true, onZeroValue: [Log.Write(zero)], onNonZeroValue: [Log.Write(some)]})");
    for (const std::string text : {"5", "7", "0"}) {
        At<Label>("Count")->SetText(text);
        StepSeconds(0.15);
        // The label is disabled for "0" and comes back for other values.
        EXPECT_EQ(At<Label>("Count")->Enabled(), text != "0");
        EXPECT_TRUE(At<Animator>("Count")->GetBool("isChanging"));
    }
    // No change follows the last "0", so 0.3 s after it the counter has come to rest.
    StepSeconds(0.15);
    EXPECT_FALSE(At<Animator>("Count")->GetBool("isChanging"));
    // The first "zero" is for the text that the label starts with. Going from 5 to 7 writes
    // nothing, because the events mark a crossing between zero and non-zero.
    EXPECT_THAT(Take(), ElementsAre("zero", "some", "zero"));
}

TEST_F(SceneComponentsTest, OnlyTheTokensLastWalkArrives) {
    Show(R"(
      Here: {Rect: {}}
      There: {Rect: {Position: [500, 0]}}
      Token: {Rect: {}, FichaMover: {casillas: [Here, There], eventosPorCasilla: [[Log.Write(here)], [Log.Write(there)]]}}
      Lost: {FichaMover: {}})");
    At<FichaMover>("Token")->MoveToNextSlot();
    StepSeconds(0.5);
    // Halfway: the second slot is at 500 canvas units, or 5 world units.
    EXPECT_NEAR(At<Transform>("Token")->Position().x, 2.5, 0.1);
    // Turns the token round in mid-walk; after the last of two slots the next is the first again.
    // The abandoned walk must not report its arrival, so "there" is never written.
    At<FichaMover>("Token")->MoveToNextSlot();
    StepSeconds(2);
    EXPECT_THAT(Take(), ElementsAre("here"));

    // A mover without slots warns and stays where it is.
    At<FichaMover>("Lost")->MoveToNextSlot();
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Índice de casilla inválido."), 1);
}

TEST_F(SceneComponentsTest, DecorationMovesWithoutTouchingTheRunsGenerator) {
    // Taken before the scene loads, because some of these components may draw random numbers as
    // soon as they start.
    const Random::State before = Random::Global().GetState();
    Show(R"(
      Title: {Label: {Text: Abc}, DancingText: {}}
      Bob: {Rect: {}, FloatingUI: {}}
      Askew: {Rect: {}, RandomRotation: {pivot: self, min: 10, max: 20}}
      Halo: {ParticleSystem: {Lifetime: 0.3}, InfiniteRotatingParticle: {}}
      Floor: {Layer: 1, Collider2D: {Size: [4000, 4000]}, ClickVFXEmitter2D: {vfxTemplate: !Template Glint, raycaster: Log, validLayers: 2}}
      Wall: {Template: Hit, Rect: {Position: [300, 0]}}
      Knob: {Template: Hit, Button: {}, UICursorTilt: {}}
      Deck: {Template: Hit, Rect: {Position: [-300, 0]}, TapAndHoldDetector: {}}
      Frame: {Rect: {Position: [0, -300], Size: [600, 200]}, Button: {}, Children: {Inset: {Template: Hit}}})",
         "Glint: !Template {}");
    StepSeconds(1);
    // The wave is 5 high, runs at 5 radians per second and is shifted by one radian per character,
    // hence the + 2 for the third.
    EXPECT_NEAR(At<Label>("Title")->CharacterOffset(2).y, 5 * std::sin(Time::Now() * 5 + 2), 1e-3);
    EXPECT_NE(At<Transform>("Bob")->LocalPosition().y, 0);
    // 15 give or take 5 covers the configured range of 10 to 20.
    EXPECT_NEAR(At<Transform>("Askew")->EulerAngles().z, 15, 5);
    EXPECT_NEAR(At<ParticleSystem>("Halo")->Particles().at(0).Rotation, 90, 8);

    // The knob is a button, and a tap on a control gives no spark.
    Tap("Knob");
    EXPECT_FALSE(IsShown("Glint"));
    Tap("Wall");
    // The wall takes touches but is no control. It stands at 300 canvas units, so the spark
    // appears at x = 3.
    EXPECT_NEAR(At<Transform>("Glint")->Position().x, 3, 0.01);
    // Removed, with a step for the removal to take effect, so that the next check can't find this
    // spark again.
    Destroy(Scene::FindByPath("Glint"));
    Step();
    Tap("Deck");
    ASSERT_TRUE(IsShown("Glint")) << "what takes a press but is no control still sparks";
    EXPECT_NEAR(At<Transform>("Glint")->Position().x, -3, 0.01);
    Destroy(Scene::FindByPath("Glint"));
    Step();
    Tap("Inset");
    EXPECT_TRUE(IsShown("Glint")) << "a control that is only around what was hit does not keep the spark away";
    // Compares the whole generator state: even one number drawn from the global generator would
    // show.
    EXPECT_EQ(Random::Global().GetState(), before);
}

TEST_F(SceneComponentsTest, MaterialsDissolvePrivatelyAndSwitchBackOnce) {
    Show(R"(
      Pack: {Image: {Material: Plain}, Dissolve: {image: self, dissolveSpeed: 2}}
      Lamp:
        Image: {Material: Plain}
        MaterialPropertiesEvents: {targetRenderer: [self], propertyName: _On, useResetTimerToOut: true, timeout: 0.5, propertyTimeName: _T, useCurveTimer: true, ValueLimit: [2, 4]})",
         "Plain: !Material {}");
    // Pack and Lamp are both given this material, so a value written to it by one would reach the
    // other.
    const Ref<Material> shared = Resources::Load<Material>("Plain");
    At<Dissolve>("Pack")->MakeDissolvePack();
    At<MaterialPropertiesEvents>("Lamp")->SetBool(true);
    StepSeconds(0.25);
    // A speed of 2 over 0.25 s gives 0.5. It is written to a material of the image's own, which is
    // why the shared one still reads 0.
    EXPECT_NEAR(At<Image>("Pack")->GetMaterial()->GetFloat("_Dissolve"), 0.5, 0.05);
    EXPECT_EQ(shared->GetFloat("_Dissolve"), 0);
    // Half of the 0.5 s timeout has passed. A straight line from 2 to 4 would read 3, but the
    // timer's curve is only at a quarter there: 2 + 0.25 * 2 = 2.5.
    EXPECT_NEAR(shared->GetFloat("_T"), 2.5, 0.05);
    StepSeconds(0.5);
    // At 0.75 s the timeout has passed and switched the property off.
    EXPECT_EQ(shared->GetFloat("_On"), 0);
    At<MaterialPropertiesEvents>("Lamp")->SetBool(true);
    StepSeconds(1);
    // The timed reset is spent after its first use, so this time the property stays on for twice
    // the timeout.
    EXPECT_EQ(shared->GetFloat("_On"), 1);
}

TEST_F(SceneComponentsTest, ARigAnswersToClicksTogglesAndSkinButtons) {
    Show(R"(
      Doll:
        SkeletonView: {Data: DollRig}
        SkeletonClickAnimation: {skeletonView: self}
        SkeletonSkinCyclerUI: {parts: [{part: Head, skins: [lost, red], startIndex: 3, leftButton: Back, label: Worn}]}
      Worn: {Label: {}}
      Poke: {Template: Hit, Button: {OnClick: [Doll.PlayClickAnimation]}}
      Back: {Template: Hit, Rect: {Position: [-300, 0]}, Button: {}}
      Dress:
        Template: Hit
        Rect: {Position: [0, 300]}
        Button:
          OnClick:
            - Doll.SetIndex([Head, 5])
      Pick: {Template: Tick, Rect: {Position: [300, 0]}, SkeletonToggleAutoAnimator: {skeletonView: Doll}})",
         R"(
DollRig: !SkeletonData
  Bones: {head: {}}
  Slots: {head: {Sprite: ui/circle}}
  Skins: {red: {head: {Color: [1, 0, 0]}}}
  Animations: {idle: {}, click: {}, selected: {}, normal: {}})");
    const Ref<SkeletonView> doll = At<SkeletonView>("Doll");
    // The unselected Pick toggle has already put the doll into "normal".
    EXPECT_EQ(doll->Current()->Name, "normal");
    Tap("Poke");
    const auto click = doll->Current();
    Tap("Poke");
    // The same playback entry, not just the same name: a tap during the click animation must not
    // start it again.
    EXPECT_EQ(doll->Current(), click);
    StepSeconds(1);
    EXPECT_EQ(doll->Current()->Name, "idle");
    Tap("Pick");
    EXPECT_EQ(doll->Current()->Name, "selected");

    // Three choices go round: none, lost and red. The start index of 3 wraps to 0, which is none.
    EXPECT_EQ(At<Label>("Worn")->Text(), "(None)");
    Tap("Back");
    // One step back from 0 wraps to 2, the red skin.
    EXPECT_EQ(doll->CurrentMesh().Vertices.at(0).Tint, Color::Red());
    Tap("Back");
    // One further back is "lost", which the rig doesn't have. The doll falls back to its untinted
    // look and a warning is logged.
    EXPECT_EQ(doll->CurrentMesh().Vertices.at(0).Tint, Color::White());
    Tap("Dress");
    // Index 5 wraps to 2, since 5 - 3 = 2.
    EXPECT_EQ(At<Label>("Worn")->Text(), "red") << "the scene picks a skin by its place, counted round";
    EXPECT_EQ(doll->CurrentMesh().Vertices.at(0).Tint, Color::Red());
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Skin 'lost' not found in SkeletonData."), 1);
}

} // namespace
