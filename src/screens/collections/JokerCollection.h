#pragma once

#include "cards/CardList.h"
#include "screens/collections/PagedCollection.h"

class CardDefinition;
class CardDefinitionList;
class CardMovement;
class DeckDefinition;
class GenericStyleCollection;
class HorizontalCardHolder;

/// The part of the collection that shows card definitions as real cards. One that the player has not earned or not met
/// wears a stand-in's look.
class JokerCollection final : public PagedCollection {
public:
    Ref<CardDefinition> LockedCardDefinition;
    Ref<CardDefinition> UndiscoveredCardDefinition;
    Ref<DeckDefinition> DefaultDeckDefinition;
    Ref<Card> JokerTemplate;
    Ref<Card> LockedJokerTemplate;
    Ref<Transform> JokerDisplayParent;
    Ref<Label> SelectedJokerNameText;
    Ref<Label> SelectedJokerDescriptionText;
    Ref<Image> SelectedJokerDisplayImage;
    Ref<HorizontalCardHolder> CardHolder;
    int CardsPerPage = 15;
    CardList SpawnedCards;

    static void Describe(Schema<JokerCollection>& type);

    void ShowJokers();
    void ShowBlessings();
    /// The level-up cards.
    void ShowToys();
    void ShowSpells();
    void ShowCardDefinitionList(const Ref<CardDefinitionList>& list);
    void ShowCards(std::vector<Ref<CardDefinition>> cards);
    void SetStyle(const Ref<GenericStyleCollection>& style);
    void Clear() override;

    void OnSelect(const Ref<CardDefinition>& definition);
    /// `backingDefinition` is the card that a stand-in hides.
    void OnCardSelected(const Ref<CardMovement>& cardMovement, bool selected,
                        const Ref<CardDefinition>& backingDefinition);

private:
    void OnCreated() override;
    int PageSize() const override { return CardsPerPage; }
    void FillPage() override;

    template <class Kind>
    void ShowEvery();
    void SpawnCard(const Ref<CardDefinition>& definition);
    /// The definition itself, or its stand-in.
    Ref<CardDefinition> LookOf(const Ref<CardDefinition>& definition) const;
    std::string DescriptionOf(const CardDefinition& definition) const;

    std::vector<Ref<CardDefinition>> shownCards;
    Ref<GenericStyleCollection> _style;
};
