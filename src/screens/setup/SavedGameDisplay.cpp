/*
 * Reads the saved run each time the component is activated and fills the widgets from it, or
 * raises SavedGameUnAvailable when there is none. Refresh leads: it switches the visuals for the
 * deck, writes the numbers, and has ShowDeck replace the spawned deck entry before giving that
 * entry the run's health, deck size and slots.
 */
#include "screens/setup/SavedGameDisplay.h"

#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "run/storage/GameSaveData.h"
#include "screens/setup/DeckCardParts.h"
#include "screens/setup/DeckSelectEntry.h"
#include "utilities/UIUtils.h"
#include "utilities/Utils.h"

void VisualsOnOffEvents::Describe(Schema<VisualsOnOffEvents>& type) {
    type.Field("OnEvent", &VisualsOnOffEvents::OnEvent);
    type.Field("OffEvent", &VisualsOnOffEvents::OffEvent);
}

void SavedGameDisplay::Describe(Schema<SavedGameDisplay>& type) {
    type.Field("gameManager", &SavedGameDisplay::gameManager);
    type.Field("SavedGameAvailable", &SavedGameDisplay::SavedGameAvailable);
    type.Field("SavedGameUnAvailable", &SavedGameDisplay::SavedGameUnAvailable);
    type.Field("Ante", &SavedGameDisplay::Ante);
    type.Field("Round", &SavedGameDisplay::Round);
    type.Field("Money", &SavedGameDisplay::Money);
    type.Field("DeckName", &SavedGameDisplay::DeckName);
    type.Field("DeckDescription", &SavedGameDisplay::DeckDescription);
    type.Field("StatValueDisplay", &SavedGameDisplay::StatValueDisplay);
    type.Field("StatDescriptionDisplay", &SavedGameDisplay::StatDescriptionDisplay);
    type.Field("DeckDisplayParent", &SavedGameDisplay::DeckDisplayParent);
    type.Field("DifficultyDisplay", &SavedGameDisplay::DifficultyDisplay);
    type.Field("DeckBasedVisuals", &SavedGameDisplay::DeckBasedVisuals);
}

void SavedGameDisplay::OnCreated() {
    if (!gameManager) gameManager = Scene::Find<GameManager>();
}

void SavedGameDisplay::Refresh() {
    const GameSaveData run = gameManager->ReadSavedRun();
    // Returns before any widget is written, so hiding what they last showed is left to the
    // listeners of this event.
    if (!run.IsInGame) return SavedGameUnAvailable.Invoke();
    SavedGameAvailable.Invoke();
    // The deck id doubles as an index: with three elements and deck 1, element 1 gets OnEvent
    // while 0 and 2 get OffEvent. An id outside the list switches all of them off.
    for (int id = 0; id < std::ssize(DeckBasedVisuals); ++id)
        (id == run.DeckId ? DeckBasedVisuals[id].OnEvent : DeckBasedVisuals[id].OffEvent).Invoke();
    // Ante and round are stored from 0 and shown from 1, so a stored 0 reads as 1. The saturating
    // sum keeps a huge stored value from overflowing.
    UIUtils::TrySetText(Ante, SaturatingAdd(run.Ante, 1));
    UIUtils::TrySetText(Round, SaturatingAdd(run.Round, 1));
    // Money not yet paid out is included: 12 held and 5 unpaid show as 17.
    UIUtils::TrySetText(Money, SaturatingAdd(run.Money, run.UnpaidMoney));
    const Ref<DeckDefinition> deck = ObjectLookupTable::GetObject<DeckDefinition>(run.DeckId);
    // Has to come before the block below, which writes to the entry that this call spawns.
    ShowDeck(deck, run.DifficultyIndex);
    if (spawnedTemplate)
        spawnedTemplate->ShowRunSoFar(run.Health, static_cast<int>(run.OwnedDeck.size()), run.JokerSlots(*deck),
                                      run.ConsumableSlots(*deck));
    UIUtils::TrySetText(StatValueDisplay, run.RunStats.GetStat(RunFloatStats::HighestDamageDealt));
    UIUtils::TrySetText(StatDescriptionDisplay, "Highest Damage");
}

void SavedGameDisplay::ShowDeck(const Ref<DeckDefinition>& deck, int difficultyIndex) {
    UIUtils::TrySetText(DeckName, deck->Name());
    UIUtils::TrySetText(DeckDescription, deck->Description());
    // The saved index may not fit the deck's list, so it is clamped, and clamping needs at least
    // one element to land on.
    if (DifficultyDisplay && !deck->Difficulties.empty())
        DifficultyDisplay->SetDifficulty(Utils::GetValueAtClampedIndex(deck->Difficulties, difficultyIndex));

    // The former entry goes first; otherwise each activation would leave one more under the
    // parent.
    if (spawnedTemplate) Destroy(spawnedTemplate->GetEntity());
    const Ref<DeckSelectEntry> original = DeckSelectEntry::TemplateOf(*deck);
    if (!DeckDisplayParent || !original) return;
    spawnedTemplate = Instantiate(original, DeckDisplayParent);
    spawnedTemplate->Init(deck);
    spawnedTemplate->ShowDifficulty(difficultyIndex);
}
