/*
 * Turns health into a fill between 0 and 1 and polls it each tick. One bar copies the enemy's
 * share straight to its image. The other reads either fighter, sets its front layer at once and
 * starts a timed ease of the layer behind whenever the share changes.
 */
#include "screens/hud/HealthBars.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

namespace {

// Health of 30 out of 120 gives 0.25. Health above the maximum fills the bar and no more, and a
// maximum of zero gives an empty bar instead of a division by zero.
float ShareOf(double current, double maximum) {
    return maximum > 0 ? static_cast<float>(Clamp(current / maximum, 0.0, 1.0)) : 0;
}

} // namespace

void EnemyHealthBar::Describe(Schema<EnemyHealthBar>& type) {
    type.Field("healthFill", &EnemyHealthBar::healthFill);
    type.Field("matchManager", &EnemyHealthBar::matchManager);
}

void EnemyHealthBar::OnCreated() {
    if (!matchManager) matchManager = Scene::Find<MatchManager>();
    if (!healthFill) Log::Error("HealthFill Image not assigned!");
}

void EnemyHealthBar::Tick() {
    // While the enemy has no maximum health, the image keeps its last fill rather than dropping to
    // empty.
    if (matchManager && healthFill && matchManager->enemyMaxHealth > 0)
        healthFill->SetFillAmount(ShareOf(matchManager->enemyCurrentHealth, matchManager->enemyMaxHealth));
}

void Describe(Schema<FlexibleHealthBarUpdater::HealthSource>& type) {
    type.Enumerator("Player", FlexibleHealthBarUpdater::HealthSource::Player);
    type.Enumerator("Enemy", FlexibleHealthBarUpdater::HealthSource::Enemy);
}

void FlexibleHealthBarUpdater::Describe(Schema<FlexibleHealthBarUpdater>& type) {
    type.Field("source", &FlexibleHealthBarUpdater::source);
    type.Field("healthBar", &FlexibleHealthBarUpdater::healthBar);
    type.Field("lerpHealthBar", &FlexibleHealthBarUpdater::lerpHealthBar);
    type.Field("lerpDuration", &FlexibleHealthBarUpdater::lerpDuration);
    type.Field("lerpCurve", &FlexibleHealthBarUpdater::lerpCurve);
    type.Field("gameManager", &FlexibleHealthBarUpdater::gameManager);
    type.Field("matchManager", &FlexibleHealthBarUpdater::matchManager);
}

// Only the manager that the chosen source reads from is looked up.
void FlexibleHealthBarUpdater::OnCreated() {
    if (source == HealthSource::Player && !gameManager) gameManager = Scene::Find<GameManager>();
    if (source == HealthSource::Enemy && !matchManager) matchManager = Scene::Find<MatchManager>();
    if (!healthBar || !lerpHealthBar) Log::Error("Health bar Image not assigned!");
}

float FlexibleHealthBarUpdater::HealthShare() const {
    if (source == HealthSource::Player)
        return gameManager && gameManager->ChosenDeck ? ShareOf(gameManager->Health, gameManager->StartingHealth) : 0;
    return matchManager ? ShareOf(matchManager->enemyCurrentHealth, matchManager->enemyMaxHealth) : 0;
}

void FlexibleHealthBarUpdater::Tick() {
    if (!healthBar || !lerpHealthBar) return;
    // The front layer's own fill serves as the memory of the last share, so nothing else may
    // change it without starting an ease.
    if (const float amount = HealthShare(); amount != healthBar->FillAmount()) {
        healthBar->SetFillAmount(amount);
        // The ease starts from where the rear layer is now, so a second hit midway causes no jump.
        // Falling from 1 to 0.6 on a linear curve, it stands at 0.8 halfway; a hit to 0.4 then
        // eases from 0.8.
        startValue = lerpHealthBar->FillAmount();
        targetValue = amount;
        elapsed = 0;
        isAnimating = true;
    }
    if (!isAnimating) return;

    elapsed += Time::Delta();
    isAnimating = elapsed < lerpDuration;
    // The last step uses exactly 1, however far the frame overshot, and a duration of zero never
    // reaches the division.
    const float progress = isAnimating ? elapsed / lerpDuration : 1;
    lerpHealthBar->SetFillAmount(Lerp(startValue, targetValue, Clamp01(lerpCurve.Evaluate(progress))));
}
