#pragma once

#include <vector>

#include "screens/setup/DeckSelectEntry.h"
#include "utilities/GenericListPanel.h"

class Button;
class GameManager;

/// Lets the player pick a deck and one of its difficulties, and starts the run.
class DeckSelectMenu final : public Component {
public:
    std::vector<Ref<DeckDefinition>> decks;
    GenericListPanel<DeckSelectEntry> DeckSelectPanel;

    static void Describe(Schema<DeckSelectMenu>& type);

    Ref<DeckSelectEntry> SelectedDeck() const { return selectedDeck; }
    int SelectedDifficulty() const { return selectedDifficulty; }

    // The menu manager shows and hides the screen itself.
    void Show() { Refresh(); }
    void Hide() {}
    void Refresh();
    /// Builds the entries anew. The selection moves to the new entry of the same deck.
    void CreateEntries();
    void SelectDeck(Ref<DeckSelectEntry> selectedEntry);
    void SelectDifficulty(int index);
    void StartGameWithSelectedDeck();

private:
    void OnCreated() override;
    void OfferDifficulties(const Ref<DeckSelectEntry>& entry);

    Ref<GameManager> gameManager;
    Ref<Button> playButton;
    Ref<Label> SelectedName;
    Ref<Label> SelectedDescription;
    Ref<Image> SelectedImage;
    Ref<Label> DifficultyName;
    Ref<Label> DifficultyDescription;
    Ref<Image> DifficultyImage;
    /// Fills the empty details until a deck is picked.
    Ref<Entity> NothingSelectedObject;

    Ref<DeckSelectEntry> selectedDeck;
    int selectedDifficulty = 0;
};
