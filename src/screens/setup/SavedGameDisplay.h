#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"

class DeckDefinition;
class DeckSelectEntry;
class DifficultySelectEntry;
class GameManager;
class Label;

/// What to switch on for one deck, and off again for the others.
struct VisualsOnOffEvents {
    DesignerEvent<> OnEvent;
    DesignerEvent<> OffEvent;

    static void Describe(Schema<VisualsOnOffEvents>& type);
};

/// Sums up the saved run whenever it is shown, or announces that there is none. Every widget is optional.
class SavedGameDisplay final : public Component {
public:
    DesignerEvent<> SavedGameAvailable;
    DesignerEvent<> SavedGameUnAvailable;

    static void Describe(Schema<SavedGameDisplay>& type);
    void Refresh();

private:
    void OnCreated() override;
    void OnActivated() override { Refresh(); }
    void ShowDeck(const Ref<DeckDefinition>& deck, int difficultyIndex);

    Ref<GameManager> gameManager;
    Ref<Label> Ante;
    Ref<Label> Round;
    Ref<Label> Money;
    Ref<Label> DeckName;
    Ref<Label> DeckDescription;
    Ref<Label> StatValueDisplay;
    Ref<Label> StatDescriptionDisplay;
    Ref<Transform> DeckDisplayParent;
    Ref<DifficultySelectEntry> DifficultyDisplay;
    /// By deck id.
    std::vector<VisualsOnOffEvents> DeckBasedVisuals;

    Ref<DeckSelectEntry> spawnedTemplate;
};
