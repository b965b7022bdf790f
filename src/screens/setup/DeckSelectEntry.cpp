/*
 * Shows one deck with its starting numbers and reports when the player picks it. Init stores the
 * deck and has to run before the difficulty methods, which read it unchecked. ShowDifficulty
 * lights the gauge and passes the matching definition to OnDifficultySelected, which fills the
 * labels. A pick reaches OnClick through the toggle if there is one, and through the pointer click
 * otherwise.
 */
#include "screens/setup/DeckSelectEntry.h"

#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "utilities/UIUtils.h"
#include "utilities/Utils.h"

namespace {

// These stand in when the difficulty gives no number of its own to display for attacks or
// discards.
constexpr int UsualAttacks = 3;
constexpr int UsualDiscards = 3;

} // namespace

void DeckSelectEntry::Describe(Schema<DeckSelectEntry>& type) {
    type.Field("text", &DeckSelectEntry::text);
    type.Field("difficultyDescription", &DeckSelectEntry::difficultyDescription);
    type.Field("health", &DeckSelectEntry::health);
    type.Field("jokerCount", &DeckSelectEntry::jokerCount);
    type.Field("attackCount", &DeckSelectEntry::attackCount);
    type.Field("cardCount", &DeckSelectEntry::cardCount);
    type.Field("discardCount", &DeckSelectEntry::discardCount);
    type.Field("consumableCount", &DeckSelectEntry::consumableCount);
    type.Field("cardBackImage", &DeckSelectEntry::cardBackImage);
    type.Field("SelectedActiveObject", &DeckSelectEntry::SelectedActiveObject);
    type.Field("Toggle", &DeckSelectEntry::Toggle);
    type.Field("DifficultyToggles", &DeckSelectEntry::DifficultyToggles);
}

Ref<DeckSelectEntry> DeckSelectEntry::TemplateOf(const DeckDefinition& deck) {
    return deck.DeckSelectionTemplate ? deck.DeckSelectionTemplate->GetComponent<DeckSelectEntry>() : nullptr;
}

void DeckSelectEntry::OnCreated() {
    if (!Toggle) return;
    Toggle->OnValueChanged.Add(this, &DeckSelectEntry::OnToggleValueChanged);
    // A group that was already assigned is kept. Otherwise the toggle joins the group found among
    // its parents.
    if (!Toggle->Group()) Toggle->SetGroup(GetComponentInParent<ToggleGroup>());
}

void DeckSelectEntry::Init(const Ref<DeckDefinition>& definition) {
    deck = definition;
    UIUtils::TrySetText(text, deck->Name());
    if (cardBackImage) cardBackImage->SetSprite(deck->Back);
    ShowDifficulty(0);
}

void DeckSelectEntry::ShowDifficulty(int index) {
    shownDifficulty = index;
    // Index 1 of three toggles gives on, on, off. The toggles are set without notice because their
    // handlers may call ShowDifficulty again.
    for (int i = 0; i < std::ssize(DifficultyToggles); ++i) DifficultyToggles[i]->SetIsOnWithoutNotify(i <= index);
    // The lookup clamps the index, while shownDifficulty keeps it as given. A deck without
    // difficulties passes none, and the labels then show the deck's own numbers.
    OnDifficultySelected(deck->Difficulties.empty() ? nullptr
                                                    : Utils::GetValueAtClampedIndex(deck->Difficulties, index));
}

void DeckSelectEntry::OnDifficultySelected(const Ref<DifficultyDefinition>& difficulty) {
    const auto show = [&](const Ref<Label>& label, int DifficultyDefinition::* displayed, int own) {
        // A negative number in the difficulty means "use the deck's own": -1 shows a deck's 5
        // jokers as 5, whereas 0 is a real value and shows 0.
        UIUtils::TrySetText(label, difficulty && (*difficulty).*displayed >= 0 ? (*difficulty).*displayed : own);
    };
    // Health is computed from the deck's HP by the difficulty, not replaced by a displayed number
    // like the counts below.
    UIUtils::TrySetText(health, difficulty ? difficulty->ModifyHealth(deck->HP) : deck->HP);
    UIUtils::TrySetText(difficultyDescription, difficulty ? difficulty->Description() : "");
    show(jokerCount, &DifficultyDefinition::jokerCountDisplayed, deck->JokerCount);
    show(attackCount, &DifficultyDefinition::attacksDisplayed, UsualAttacks);
    show(cardCount, &DifficultyDefinition::deckSizeDisplayed, static_cast<int>(deck->Cards.size()));
    show(discardCount, &DifficultyDefinition::discardsDisplayed, UsualDiscards);
    show(consumableCount, &DifficultyDefinition::consumabledDisplayed, deck->ConsumableCount);
}

// A later ShowDifficulty or Init writes the starting numbers over these, so this call has to come
// last. Attacks and discards stay as they are.
void DeckSelectEntry::ShowRunSoFar(int runHealth, int runCards, int jokerSlots, int consumableSlots) {
    UIUtils::TrySetText(health, runHealth);
    UIUtils::TrySetText(cardCount, runCards);
    UIUtils::TrySetText(jokerCount, jokerSlots);
    UIUtils::TrySetText(consumableCount, consumableSlots);
}

void DeckSelectEntry::OnToggleValueChanged(bool isOn) {
    // Switching off is ignored, so a toggle that goes off because another was chosen does not
    // count as a pick.
    if (isOn) OnClick.Invoke(this);
}

void DeckSelectEntry::OnPointerClick(PointerEvent&) {
    // With a toggle, the pick is already reported by its change event, and reporting it here too
    // would invoke OnClick twice.
    if (!Toggle) OnClick.Invoke(this);
}
