/*
 * Builds one entry for each deck on offer, tracks the chosen entry and difficulty, and starts the
 * run with them. Refresh rebuilds the entries and then selects again, which also redraws the
 * details. Clicks on an entry lead to SelectDeck, and clicks on its difficulty toggles set the
 * entry's gauge first and then lead there too. SelectDeck takes the difficulty from the entry, so
 * the entry holds the choice and selectedDifficulty follows it.
 */
#include "screens/setup/DeckSelectMenu.h"

#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "run/GameManager.h"
#include "run/progression/PlayerDataManager.h"
#include "utilities/UIUtils.h"
#include "utilities/Utils.h"

void DeckSelectMenu::Describe(Schema<DeckSelectMenu>& type) {
    type.Field("decks", &DeckSelectMenu::decks);
    type.Field("gameManager", &DeckSelectMenu::gameManager).Required();
    type.Field("playButton", &DeckSelectMenu::playButton).Required();
    type.Field("SelectedName", &DeckSelectMenu::SelectedName).Required();
    type.Field("SelectedDescription", &DeckSelectMenu::SelectedDescription).Required();
    type.Field("SelectedImage", &DeckSelectMenu::SelectedImage).Required();
    type.Field("DeckSelectPanel", &DeckSelectMenu::DeckSelectPanel);
    type.Field("DifficultyName", &DeckSelectMenu::DifficultyName);
    type.Field("DifficultyDescription", &DeckSelectMenu::DifficultyDescription);
    type.Field("DifficultyImage", &DeckSelectMenu::DifficultyImage);
    type.Field("NothingSelectedObject", &DeckSelectMenu::NothingSelectedObject);
}

void DeckSelectMenu::OnCreated() {
    // The panel is initialised before Refresh clears it and creates entries in it.
    DeckSelectPanel.Init();
    playButton->OnClick.Add(this, &DeckSelectMenu::StartGameWithSelectedDeck);
    Refresh();
}

void DeckSelectMenu::Refresh() {
    CreateEntries();
    // This runs even with nothing selected, because it then blanks the details and disables the
    // play button.
    SelectDeck(selectedDeck);
}

void DeckSelectMenu::CreateEntries() {
    // The definition is remembered instead of the entry, since Clear discards the old entries. A
    // chosen deck that is no longer in the list leaves nothing selected.
    const Ref<DeckDefinition> chosen = selectedDeck ? selectedDeck->Deck() : nullptr;
    selectedDeck = {};
    DeckSelectPanel.Clear();
    for (const Ref<DeckDefinition>& deck : decks) {
        const Ref<DeckSelectEntry> entry = DeckSelectPanel.CreateEntry(DeckSelectEntry::TemplateOf(*deck));
        entry->Init(deck);
        entry->OnClick.Add(this, &DeckSelectMenu::SelectDeck);
        OfferDifficulties(entry);
        if (deck == chosen) selectedDeck = entry;
        // Set without notice, so that restoring the selection does not raise OnClick while the
        // list is still being built.
        if (entry->Toggle) entry->Toggle->SetIsOnWithoutNotify(deck == chosen);
    }
}

void DeckSelectMenu::OfferDifficulties(const Ref<DeckSelectEntry>& entry) {
    const int highestBeaten = PlayerDataManager::Profile().GetHighestBeatenDifficulty(entry->Deck());
    for (int i = 0; i < std::ssize(entry->DifficultyToggles); ++i) {
        Toggle& toggle = *entry->DifficultyToggles[i];
        const auto& difficulties = entry->Deck()->Difficulties;
        // A difficulty opens once the one before it is beaten. A highestBeaten of 0 opens indexes
        // 0 and 1, and -1 opens only index 0. Toggles beyond the deck's list, or at an empty place
        // in it, stay locked.
        toggle.SetInteractable(Utils::BoundsCheck(difficulties, i) && difficulties[i] && highestBeaten >= i - 1);
        // The new state is ignored because a click means "this level", even on a lit toggle. With
        // the gauge at 2, clicking toggle 1 switches it off, and ShowDifficulty lights 0 and 1
        // again.
        toggle.OnValueChanged.Add(this, [this, entry, i](bool) {
            entry->ShowDifficulty(i);
            if (entry->Toggle) entry->Toggle->SetIsOn(true);
            // The entry's toggle may be missing or already on, and then it raises no event, so the
            // deck is selected here as well. ShowDifficulty has to come first, because SelectDeck
            // reads the shown difficulty.
            SelectDeck(entry);
        });
    }
}

void DeckSelectMenu::SelectDeck(Ref<DeckSelectEntry> selectedEntry) {
    selectedDeck = std::move(selectedEntry);
    const Ref<DeckDefinition> deck = selectedDeck ? selectedDeck->Deck() : nullptr;
    SelectedName->SetText(deck ? deck->Name() : "");
    SelectedDescription->SetText(deck ? deck->Description() : "");
    SelectedImage->SetEnabled(bool(deck));
    playButton->SetInteractable(bool(deck));
    if (NothingSelectedObject) NothingSelectedObject->SetActive(!deck);
    // Runs over all entries, so the mark of the previous choice goes out in the same pass, also
    // when nothing is selected.
    for (const Ref<DeckSelectEntry>& entry : DeckSelectPanel)
        if (entry->SelectedActiveObject) entry->SelectedActiveObject->SetActive(entry->Deck() == deck);
    if (!deck) return;
    SelectedImage->SetSprite(deck->Back);
    // SelectDifficulty returns early for a deck without difficulties, and the index of the
    // previous deck would otherwise remain.
    selectedDifficulty = 0;
    SelectDifficulty(selectedDeck->ShownDifficulty());
}

void DeckSelectMenu::SelectDifficulty(int index) {
    if (!selectedDeck || selectedDeck->Deck()->Difficulties.empty()) return;
    const auto& difficulties = selectedDeck->Deck()->Difficulties;
    // With three difficulties, 5 becomes 2 and -1 becomes 0. The list must not be empty here, or
    // the upper bound would be -1.
    index = Clamp(index, 0, static_cast<int>(difficulties.size()) - 1);
    const Ref<DifficultyDefinition> difficulty = difficulties[index];
    if (!difficulty) return;
    selectedDifficulty = index;
    UIUtils::TrySetText(DifficultyName, difficulty->Name());
    UIUtils::TrySetText(DifficultyDescription, difficulty->Description());
    if (!DifficultyImage) return;
    DifficultyImage->SetSprite(difficulty->Sprite);
    // A difficulty without a sprite hides the image instead of leaving an empty one.
    DifficultyImage->SetEnabled(bool(difficulty->Sprite));
}

void DeckSelectMenu::StartGameWithSelectedDeck() {
    if (selectedDeck) gameManager->StartGameWithDeck(selectedDeck->Deck(), selectedDifficulty);
}
