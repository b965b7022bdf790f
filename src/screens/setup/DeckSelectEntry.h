#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

class DeckDefinition;
class DifficultyDefinition;
class Image;
class Label;
class Toggle;

/// One deck on offer, with its starting numbers at the difficulty that its toggles show. Every widget is optional.
class DeckSelectEntry final : public Component, public IClickHandler {
public:
    Ref<Entity> SelectedActiveObject;
    Ref<class Toggle> Toggle;
    /// By difficulty index. They fill up like a gauge.
    std::vector<Ref<class Toggle>> DifficultyToggles;
    Event<Ref<DeckSelectEntry>> OnClick;

    static void Describe(Schema<DeckSelectEntry>& type);
    /// Empty for a deck without a template of its own.
    static Ref<DeckSelectEntry> TemplateOf(const DeckDefinition& deck);

    /// Shows the deck at its first difficulty.
    void Init(const Ref<DeckDefinition>& definition);
    const Ref<DeckDefinition>& Deck() const { return deck; }

    int ShownDifficulty() const { return shownDifficulty; }
    void ShowDifficulty(int index);
    void OnDifficultySelected(const Ref<DifficultyDefinition>& difficulty);
    /// For a run under way, the health, the cards and the places for jokers and spells that it has now, instead of
    /// those it began with.
    void ShowRunSoFar(int runHealth, int runCards, int jokerSlots, int consumableSlots);

    void OnToggleValueChanged(bool isOn);
    void OnPointerClick(PointerEvent& event) override;

private:
    void OnCreated() override;

    Ref<Label> text;
    Ref<Label> difficultyDescription;
    Ref<Label> health;
    Ref<Label> jokerCount;
    Ref<Label> attackCount;
    Ref<Label> cardCount;
    Ref<Label> discardCount;
    Ref<Label> consumableCount;
    Ref<Image> cardBackImage;

    Ref<DeckDefinition> deck;
    int shownDifficulty = 0;
};
