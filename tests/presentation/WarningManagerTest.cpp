/*
 * Checks how long a WarningManager toast stays up, counted in stepped seconds that pass even at a
 * time scale of 0, and that switching its screen off and on does not bring it back.
 */
#include "presentation/widgets/WarningManager.h"

#include "engine/text/Label.h"
#include "support/game/GameTest.h"

using WarningManagerTest = GameTest;

TEST_F(WarningManagerTest, EachMessageRestartsTheToastEvenWhileTimeStandsStill) {
    Launch("Toaster: !Template {WarningManager: {warningScreen: !Template WarningToast, warningParent: self}}");
    const Ref<WarningManager> toaster = Instantiate(Resources::Load<WarningManager>("Toaster"));
    Time::SetScale(0);
    toaster->Message("First");
    StepSeconds(1.5);
    toaster->Message("Second");
    StepSeconds(1.9);
    // Second is 1.9 s old here and First 3.4 s. At 2.1 s the toast is gone, so only a countdown
    // begun afresh by Second passes both checks.
    EXPECT_EQ(toaster->GetComponentInChildren<Label>()->Text(), "Second");
    StepSeconds(0.2);
    EXPECT_FALSE(toaster->GetComponentInChildren<Label>());
    EXPECT_EQ(toaster->GetTransform()->ChildCount(), 1);
}

TEST_F(WarningManagerTest, AToastDoesNotComeBackWithItsScreen) {
    Launch("Toaster: !Template {WarningManager: {warningScreen: !Template WarningToast, warningParent: self}}");
    const Ref<WarningManager> toaster = Instantiate(Resources::Load<WarningManager>("Toaster"));
    toaster->Message("No room");
    toaster->GetEntity()->SetActive(false);
    toaster->GetEntity()->SetActive(true);
    StepSeconds(3);
    EXPECT_FALSE(toaster->GetComponentInChildren<Label>());
}
