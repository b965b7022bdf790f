#include "screens/collections/JokerCollection.h"

#include "cards/Card.h"
#include "cards/definitions/BlessingDefinition.h"
#include "cards/definitions/CardDefinitionList.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/definitions/LevelUpHandDefinition.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/spells/SpellDefinition.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "presentation/cards/CardMovement.h"
#include "screens/collections/CollectionSlot.h"
#include "utilities/ObjectLookupTable.h"

void JokerCollection::Describe(Schema<JokerCollection>& type) {
    type.Base<PagedCollection>();
    type.Field("LockedCardDefinition", &JokerCollection::LockedCardDefinition).Required();
    type.Field("UndiscoveredCardDefinition", &JokerCollection::UndiscoveredCardDefinition).Required();
    type.Field("DefaultDeckDefinition", &JokerCollection::DefaultDeckDefinition);
    type.Field("JokerTemplate", &JokerCollection::JokerTemplate).Required();
    type.Field("LockedJokerTemplate", &JokerCollection::LockedJokerTemplate).Required();
    type.Field("JokerDisplayParent", &JokerCollection::JokerDisplayParent).Required();
    type.Field("SelectedJokerNameText", &JokerCollection::SelectedJokerNameText);
    type.Field("SelectedJokerDescriptionText", &JokerCollection::SelectedJokerDescriptionText);
    type.Field("SelectedJokerDisplayImage", &JokerCollection::SelectedJokerDisplayImage);
    type.Field("CardHolder", &JokerCollection::CardHolder).Required();
    type.Field("CardsPerPage", &JokerCollection::CardsPerPage);
    type.Field("_style", &JokerCollection::_style);
    type.Operation("ShowJokers", &JokerCollection::ShowJokers);
    type.Operation("ShowBlessings", &JokerCollection::ShowBlessings);
    type.Operation("ShowToys", &JokerCollection::ShowToys);
    type.Operation("ShowSpells", &JokerCollection::ShowSpells);
    type.Operation("ShowCardDefinitionList", &JokerCollection::ShowCardDefinitionList);
    type.Operation("SetStyle", &JokerCollection::SetStyle);
}

void JokerCollection::OnCreated() { DestroyPlaceholders(*JokerDisplayParent); }

template <class Kind>
void JokerCollection::ShowEvery() {
    const std::vector<Ref<Kind>> definitions = ObjectLookupTable::GetObjectsOfType<Kind>();
    // A vector of Ref<Kind> does not convert to one of Ref<CardDefinition>, so the elements are
    // converted one by one through the iterators.
    ShowCards({definitions.begin(), definitions.end()});
}

void JokerCollection::ShowJokers() { ShowEvery<JokerDefinition>(); }
void JokerCollection::ShowBlessings() { ShowEvery<BlessingDefinition>(); }
void JokerCollection::ShowToys() { ShowEvery<LevelUpHandDefinition>(); }
void JokerCollection::ShowSpells() { ShowEvery<SpellDefinition>(); }

void JokerCollection::ShowCardDefinitionList(const Ref<CardDefinitionList>& list) {
    std::vector<Ref<CardDefinition>> definitions;
    for (const auto& entry : list->Cards.Elements)
        if (entry.element) definitions.push_back(entry.element);
    // The style must be in place first, as ShowCards spawns the first page at once and SpawnCard
    // reads it. It stays for later pages until SetStyle is called again.
    SetStyle(list->genericStyleCollection);
    ShowCards(std::move(definitions));
}

void JokerCollection::ShowCards(std::vector<Ref<CardDefinition>> cards) {
    shownCards = std::move(cards);
    Browse(shownCards.size());
}

void JokerCollection::SetStyle(const Ref<GenericStyleCollection>& style) { _style = style; }

// Empties the page and the panel but keeps shownCards, so Refresh can build the same page again
// after the screen was deactivated.
void JokerCollection::Clear() {
    SpawnedCards.clear();
    CardHolder->ClearCards(true);
    OnSelect({});
}

void JokerCollection::FillPage() {
    for (const Ref<CardDefinition>& definition : PageOf(shownCards)) SpawnCard(definition);
    // The cards are positioned only after the parent's layout has been rebuilt with all of them in
    // it.
    Layout::RebuildNow(JokerDisplayParent);
    CardHolder->UpdateCardPositions();
}

void JokerCollection::SpawnCard(const Ref<CardDefinition>& definition) {
    const Ref<CardDefinition> look = LookOf(definition);
    const Ref<CardDefinition> hidden = look == definition ? nullptr : definition;
    const Ref<Card> card = Instantiate(hidden ? LockedJokerTemplate : JokerTemplate, JokerDisplayParent);
    card->Initialize(look, DefaultDeckDefinition, {});
    card->Movement->SelectEvent.Add(this, [this, hidden](const Ref<CardMovement>& movement, bool selected) {
        OnCardSelected(movement, selected, hidden);
    });

    if (const Ref<CardStyleReceiver> slot = card->GetComponentInChildren<CardStyleReceiver>(true); slot && _style) {
        slot->RemoveTooltip();
        if (hidden) slot->ApplyStyle(_style);
    }
    SpawnedCards.push_back(card);
    CardHolder->AddCard(card);
}

// Selecting a card deselects the others on the page, then fills the panel. The panel comes last so
// that a deselection reported during the loop cannot leave it blank.
void JokerCollection::OnCardSelected(const Ref<CardMovement>& cardMovement, bool selected,
                                     const Ref<CardDefinition>& backingDefinition) {
    if (!selected) return OnSelect({});
    for (const Ref<Card>& card : SpawnedCards)
        if (card->Movement != cardMovement) card->Movement->Deselect();
    OnSelect(backingDefinition ? backingDefinition : cardMovement->GetCard()->CardDefinition());
}

void JokerCollection::OnSelect(const Ref<CardDefinition>& definition) {
    Details details;
    if (definition) {
        const Ref<CardDefinition> look = LookOf(definition);
        details = {look->Name(), DescriptionOf(*definition), look->FrontSpriteOverride};
    }
    details.ShowIn(SelectedJokerNameText, SelectedJokerDescriptionText, SelectedJokerDisplayImage);
}

Ref<CardDefinition> JokerCollection::LookOf(const Ref<CardDefinition>& definition) const {
    switch (CollectionStateOf(*definition)) {
    case CollectionState::Locked: return LockedCardDefinition;
    case CollectionState::Undiscovered: return UndiscoveredCardDefinition;
    default: return definition;
    }
}

std::string JokerCollection::DescriptionOf(const CardDefinition& definition) const {
    switch (CollectionStateOf(definition)) {
    case CollectionState::Locked: return UnlockHint(definition);
    case CollectionState::Undiscovered: return UndiscoveredText.Text(0);
    default: return definition.Description();
    }
}
