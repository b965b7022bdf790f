/*
 * Refreshes labels by polling: a tick asks the subclass for its value and rewrites the text only
 * when that differs from what was last shown. The run and match bases find the manager that their
 * subclasses read from. The ante and the health replace the shared tick, because their formats
 * take a second number.
 */
#include "screens/hud/DisplayValue.h"

#include "cards/definitions/DeckDefinition.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

void DisplayValue::Describe(Schema<DisplayValue>& type) {
    type.Field("text", &DisplayValue::text);
    type.Field("textFormat", &DisplayValue::textFormat);
}

void DisplayValue::OnEdited() {
    if (!text) text = GetComponent<Label>();
}

void DisplayValue::Tick() {
    FormatArgument value = GetValue();
    // `shown` is empty before the first tick, so the first value is written whatever it is.
    if (shown && shown->Value == value.Value) return;
    text->SetText(FormatList(textFormat, {&value, 1}));
    shown = std::move(value);
}

void DisplayRunValue::Describe(Schema<DisplayRunValue>& type) {
    type.Base<DisplayValue>();
    type.Field("gameManager", &DisplayRunValue::gameManager);
}

void DisplayRunValue::OnCreated() {
    // This override replaces the base's, so without this call an unset label would not be looked
    // up.
    DisplayValue::OnCreated();
    if (!gameManager) gameManager = Scene::Find<GameManager>();
}

void DisplayMatchValue::Describe(Schema<DisplayMatchValue>& type) {
    type.Base<DisplayValue>();
    type.Field("matchManager", &DisplayMatchValue::matchManager);
}

void DisplayMatchValue::OnCreated() {
    DisplayValue::OnCreated();
    if (!matchManager) matchManager = Scene::Find<MatchManager>();
}

// The stored ante counts from zero for display: 0 is shown as 1.
FormatArgument DisplayAnte::GetValue() const { return SaturatingAdd(gameManager->Ante, 1); }
FormatArgument DisplayRound::GetValue() const { return SaturatingAdd(gameManager->Round, 1); }
FormatArgument DisplayMoney::GetValue() const { return gameManager->Money(); }
FormatArgument DisplayHealth::GetValue() const { return gameManager->Health; }
FormatArgument DisplayFinalScore::GetValue() const { return matchManager->enemyCurrentHealth; }
FormatArgument DisplayRequiredScore::GetValue() const { return matchManager->enemyMaxHealth; }

// Both numbers go into one string, such as "2/5", so a change of either alters the compared value
// and redraws the label.
FormatArgument DisplayJokerCount::GetValue() const {
    return Format("{0}/{1}", gameManager->JokerHolder->Count(), gameManager->JokerHolder->CardLimit());
}

FormatArgument DisplayDeckName::GetValue() const {
    return gameManager->ChosenDeck ? gameManager->ChosenDeck->Name() : "";
}

void DisplayAnte::Tick() {
    // The exchange stores the new ante and returns the old one, which is empty at first and so
    // unequal to any number.
    if (std::exchange(shownAnte, gameManager->Ante) == gameManager->Ante) return;
    text->SetText(Format(gameManager->IsEndlessMode() ? "{0}" : textFormat, GetValue(), gameManager->GameOverAnte));
}

void DisplayHealth::Tick() {
    // Comparing the pair redraws the label when only the maximum changes, as from 80 of 100 to 80
    // of 120.
    const std::pair health(gameManager->Health, gameManager->StartingHealth);
    if (std::exchange(shownHealth, health) != health) text->SetText(Format(textFormat, health.first, health.second));
}
