/*
 * Plays particle systems from small scenes in stepped time and checks how many particles they
 * emit, when a finished system deactivates its entity, and where a particle is drawn.
 */
#include "engine/particles/ParticleSystem.h"

#include "support/engine/EngineTest.h"

namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, EmitsTheSameNumberAtAnyFrameRate) {
    LoadSceneYaml(R"(
Scene: !Template
  ParticleSystem: {PlayOnActivate: false, Duration: 0.5, Rate: 21, Lifetime: 60, Bursts: [{Count: 3, Interval: 0.1}]}
)");
    const Ref<ParticleSystem> system = At<ParticleSystem>("Scene");
    for (const double frameTime : {1.0 / 120, 0.35}) {
        for (const int cycles : {0, 1, 12}) {
            system->Clear();
            system->Bursts[0].CycleCount = cycles;
            system->Play();
            for (double time = 0; time < 3; time += frameTime) app->Step(frameTime);
            // The rate gives 0.5 s * 21 = 10.5, so 10 whole particles, and none of them dies
            // within the 3 s run. Twelve bursts 0.1 s apart last beyond the Duration and still
            // count in full, 10 + 36 = 46, even when one long frame spans several of them.
            EXPECT_EQ(system->Particles().size(), 10 + 3 * cycles) << frameTime;
        }
    }
}

TEST_F(ParticleSystemTest, WaitsForThoseUnderItBeforeItGoesAndPlaysAgainWhenActivated) {
    LoadSceneYaml(R"(
Scene: !Template
  Children:
    Flash:
      ParticleSystem: {Duration: 0.1, Lifetime: 0.2, Bursts: [{Count: 1}], WhenFinished: Deactivate}
      Children:
        Smoke: {ParticleSystem: {Duration: 0.1, Lifetime: 1, Bursts: [{Count: 1}]}}
)");
    const Ref<Entity> flash = Scene::FindByPath("Flash");
    for (int showing = 0; showing < 2; ++showing) {
        flash->SetActive(true);
        StepSeconds(0.8);
        // Flash's own particle is gone after 0.2 s, but Smoke's lives for 1 s and holds the entity
        // active.
        EXPECT_TRUE(flash->ActiveSelf());
        StepSeconds(0.4);
        EXPECT_FALSE(flash->ActiveSelf());
    }
}

TEST_F(ParticleSystemTest, AParticleIsDrawnWhereItsSpeedAndGravityHaveTakenIt) {
    LoadSceneYaml(R"(
Scene: !Template
  ParticleSystem: {Lifetime: 5, Direction: 0, Spread: 0, Speed: 3, Gravity: [0, -2], WorldSpace: true}
)");
    const Ref<ParticleSystem> system = At<ParticleSystem>("Scene");
    system->Emit(1);
    // In world space the particle already emitted must not follow this move.
    system->GetTransform()->SetPosition({50, 50, 0});
    Step(120);

    DrawList list;
    list.BuildFromScene();
    ASSERT_EQ(list.Vertices().size(), 4);
    // After 2 s the centre is at x = 3 * 2 = 6 and y = -2 * 2 * 2 / 2 = -4; this corner lies half
    // a unit below and to the left.
    EXPECT_LT(glm::distance(list.Vertices()[0].Position, Vec3(5.5f, -4.5f, 0)), 0.01f);
}

} // namespace
