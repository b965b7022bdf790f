/*
 * Plays fighters' moves on a small made-up rig and checks how long each one holds up the match,
 * which animation follows and what effects it leaves. The later tests use the shipped match scene
 * to check that shakes, post-processing pulses and camera sway return to their starting values,
 * also when effects overlap or the scene reloads.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/fighters/FighterVisual.h"
#include "presentation/fighters/ScreenEffectsManager.h"
#include "presentation/fighters/UIShake.h"
#include "screens/settings/UiShakeSettings.h"
#include "support/game/RulesTest.h"

namespace {

// The delays are set apart from the clip lengths so that a measured time tells which of them ended
// a move. The hero's damage delay of 1.5 is shorter than its attack of 2, and the enemy's smoke
// delay of 1 is longer than its death of 0.8. The bare puppet names an attack animation that the
// rig lacks.
constexpr const char* Puppets = R"(
PuppetRig: !SkeletonData
  Bones: {body: {}}
  Slots: {body: {Sprite: particles/dot}}
  Animations:
    idle: {Duration: 1}
    intro: {Duration: 0.5}
    charge: {Duration: 0.4}
    charging: {Duration: 0.3}
    attack: {Duration: 2}
    hit: {Duration: 0.6}
    death: {Duration: 0.8}
    dead: {Duration: 1}
    victory: {Duration: 0.7}
HeroPuppet: !Template {Template: HeroFighter, SkeletonAnimation: {Data: PuppetRig}, FighterVisual: {attackDamageDelay: 1.5}}
EnemyPuppet: !Template {Template: EnemyFighter, SkeletonAnimation: {Data: PuppetRig}, FighterVisual: {smokeDelay: 1}}
BarePuppet: !Template
  SkeletonAnimation: {Data: PuppetRig}
  FighterVisual: {idleAnimation: idle, hitAnimation: hit, attackAnimation: flail}
)";

class FighterTest : public RulesTest {
protected:
    FighterTest() { LaunchRules(Puppets); }

    void Spawn(std::string_view name) { fighter = Instantiate(Named<FighterVisual>(name)); }
    std::string Playing() const { return fighter->GetComponent<SkeletonAnimation>()->Current()->Name; }

    /// Runs the move, and checks how long it takes and what the fighter does next.
    void ExpectMove(Routine move, double seconds, std::string_view next) {
        // Time is read before the routine starts and again once it has stopped running, and 0.06 s
        // of slack covers the whole frames in which time advances. The animation is read two steps
        // later, when the follow-up has had time to take over.
        const double start = Time::Now();
        const RoutineHandle running = match->StartRoutine(std::move(move));
        ASSERT_TRUE(StepUntil([&] { return !running.IsRunning(); }));
        EXPECT_NEAR(Time::Now() - start, seconds, 0.06) << "before " << next;
        Step(2);
        EXPECT_EQ(Playing(), next);
    }

    // Gives the opacity of each fog sprite in the scene. A list holding 0 means that a fog exists
    // but can't be seen, while an empty list means that there is none.
    static std::vector<float> Fogs() {
        std::vector<float> alphas;
        for (const Ref<SpriteRenderer>& sprite : Scene::FindAll<SpriteRenderer>())
            if (sprite->ObjectName().starts_with("ChargeFog")) alphas.push_back(sprite->Color.a);
        return alphas;
    }

    Ref<FighterVisual> fighter;
};

TEST_F(FighterTest, AHerosMovesLastAsLongAsTheMatchExpectsAndLeadIntoTheRightLoop) {
    Spawn("HeroPuppet");
    EXPECT_EQ(Playing(), "intro");
    // Just past the intro's 0.5 s.
    StepSeconds(0.6);
    EXPECT_EQ(Playing(), "idle");

    ExpectMove(fighter->ChargeAttack(), 0.4, "charging");
    // Longer than the 0.3 s charging clip, which shows that it loops until the attack.
    StepSeconds(1);
    EXPECT_EQ(Playing(), "charging");
    EXPECT_THAT(Fogs(), testing::ElementsAre(233 / 255.0f));
    // The routine ends at the damage delay, 1.5 s in, while the 2 s clip is still playing, so
    // "attack" is still current.
    ExpectMove(fighter->Attack(), 1.5, "attack");
    EXPECT_THAT(Fogs(), testing::ElementsAre(0));
    ExpectMove(fighter->GetHit(), 0.6, "idle");
    ExpectMove(fighter->Victory(), 0.7, "victory");

    Destroy(fighter->GetEntity());
    Step(2);
    EXPECT_THAT(Fogs(), testing::IsEmpty()) << "the fog goes with its fighter";
}

TEST_F(FighterTest, EveryHitFlashesAndADeadEnemyShrinksAwayInSmoke) {
    Spawn("EnemyPuppet");
    const Ref<ParticleSystem> flash = fighter->GetTransform()->Find("HitFlash")->GetComponent<ParticleSystem>();
    for (int hit = 0; hit < 2; ++hit) {
        match->StartRoutine(fighter->GetHit());
        Step(3);
        // The second pass expects one particle again, so flashes must neither be skipped nor pile
        // up.
        EXPECT_EQ(flash->Particles().size(), 1u);
        StepSeconds(1);
    }

    // Ends with the smoke at 1 s, not with the 0.8 s clip. The shrinking goes on after the
    // routine, hence the further wait before the scale is read.
    ExpectMove(fighter->Death(), 1, "dead");
    StepSeconds(0.3);
    EXPECT_EQ(fighter->GetTransform()->LocalScale(), Vec3(0));
}

TEST_F(FighterTest, AMissingAnimationIsReportedAndHoldsNothingUp) {
    Spawn("BarePuppet");
    ExpectMove(fighter->Attack(), 0, "idle");
    EXPECT_EQ(TakeLog(LogLevel::Error, "Can't find animation flail"), 1);
    // This puppet names no death animation. The move then takes 0.6 s, the length of its hit clip,
    // and leads back to idle.
    ExpectMove(fighter->Death(), 0.6, "idle");
}

TEST_F(FighterTest, ABlowShakesThePlatesAndTheCameraUnlessShakingIsOff) {
    StartMatch();
    // Without a profile the noise adds no sway of its own, so any displacement read below comes
    // from the shake.
    At<CameraNoise>("Camera")->Profile = {};
    const Ref<Transform> plates = At<Transform>("MatchScreen/Plates");
    const Vec3 rest = plates->LocalPosition();

    for (const bool allowed : {true, false}) {
        Named<UiShakeSettings>("ShakeSettings")->enableShakeEffect = allowed;
        match->PlayerVisual->Shake();
        Step(2);
        EXPECT_EQ(plates->LocalPosition() != rest, allowed);
        EXPECT_EQ(Camera::Main()->Displacement() != Vec3(0), allowed);
        // Shaken again while the first shake is still running: the plates must return to their
        // original place, not to wherever the second shake found them.
        match->PlayerVisual->Shake();
        StepSeconds(1);
        EXPECT_EQ(plates->LocalPosition(), rest);
    }
}

TEST_F(FighterTest, APulseGoesOutAndBackAndLeavesNothingBehindEvenAcrossAReload) {
    const Ref<ScreenEffectsManager> effects = At<ScreenEffectsManager>("Match");
    effects->TriggerAttackDistortion(true);
    StepSeconds(0.5);
    const PostProcessSettings peak = PostProcessVolume::CurrentSettings();
    EXPECT_GT(peak.DistortionCenter.x, 0.5f);

    // Called in the middle of the first pulse, with the other argument. It must neither move the
    // centre nor start the pulse afresh: 0.25 s later the distortion is halfway back, and after
    // another 0.35 s the vignette is at exactly 0.
    effects->TriggerAttackDistortion(false);
    StepSeconds(0.25);
    const PostProcessSettings returning = PostProcessVolume::CurrentSettings();
    EXPECT_EQ(returning.DistortionCenter, peak.DistortionCenter);
    EXPECT_NEAR(returning.Distortion / peak.Distortion, 0.5, 0.1);
    EXPECT_NEAR(returning.VignetteIntensity / peak.VignetteIntensity, 1, 0.05);
    StepSeconds(0.35);
    EXPECT_EQ(PostProcessVolume::CurrentSettings().VignetteIntensity, 0);

    effects->TriggerAttackDistortion(false);
    StepSeconds(0.3);
    // The reload cuts a pulse short. The settings are read without going through any scene object,
    // so a leftover would show here.
    game->ReloadScene();
    Step(3);
    EXPECT_EQ(PostProcessVolume::CurrentSettings().VignetteIntensity, 0);
}

TEST_F(FighterTest, AScreenEffectGivesTheCameraItsSwayBack) {
    const Ref<ScreenEffectsManager> effects = At<ScreenEffectsManager>("Match");
    const Ref<CameraNoise> noise = At<CameraNoise>("Camera");
    const auto gains = [&] { return Vec2(noise->AmplitudeGain, noise->FrequencyGain); };
    // Two different values, so that swapped or defaulted gains would be noticed.
    noise->AmplitudeGain = 0.5f;
    noise->FrequencyGain = 0.25f;

    effects->Shake();
    StepSeconds(0.5);
    EXPECT_GT(gains().x, 1);
    // Starts while the shake still holds the gains up. Were the raised gains taken for the
    // original ones, they would stay after both effects end.
    effects->TriggerAttackDistortion(true);
    StepSeconds(1.1);
    EXPECT_EQ(gains(), Vec2(0.5f, 0.25f));

    effects->Shake();
    // Written during the shake. Its end must not put back the 0.5 and 0.25 that it found when it
    // began.
    noise->AmplitudeGain = noise->FrequencyGain = 2;
    StepSeconds(1.1);
    EXPECT_EQ(gains(), Vec2(2)) << "gains that the speed option set meanwhile are kept";
}

} // namespace
