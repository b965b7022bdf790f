/*
 * Creates card instances and keeps the deck, the jokers' rules and the save in step as cards come,
 * change and go. Each creation path starts in `SpawnCard`, which picks the template, and the paths
 * differ in how the card is initialised and whether `OnCardCreated` runs the run's rules on it.
 * The `OnCard...` and `OnJoker...` handlers then update `OwnedDeck`, let rules react and ask for a
 * save. While `restoring` or `leaving` is set, much of that reaction is held back.
 */
#include "run/GameManager.h"

#include <algorithm>

#include "cards/BoosterPack.h"
#include "cards/definitions/BlessingDefinition.h"
#include "cards/definitions/BoosterPackDefinition.h"
#include "cards/definitions/ConsumableCardDefinition.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/holders/ShopCardHolder.h"
#include "cards/jokers/Joker.h"
#include "cards/jokers/JokerScoringModification.h"
#include "cards/jokers/MetaJokerEffect.h"
#include "engine/scene/Scene.h"
#include "run/match/MatchManager.h"
#include "run/progression/UnlockTriggers.h"
#include "run/storage/CardSaveData.h"
#include "screens/shop/ShopUI.h"

namespace {

/// The rule that a joker imposes on the deck, if it has one and is not on its way out.
const ModifyDeck* DeckRuleOf(const Ref<Card>& card) {
    const Ref<Joker> joker = card.As<Joker>();
    // A joker without a meta effect yields null here as well, since a `dynamic_cast` of null is
    // null.
    return joker && !joker->IsDestroying() ? dynamic_cast<const ModifyDeck*>(joker->MetaEffect()) : nullptr;
}

} // namespace

// Gives a bare instance that the caller still has to initialise, be it fresh, as a copy or from
// save data. The template decides the class, which is what lets the casts to `BoosterPack` and
// `Joker` in the creators succeed.
Ref<Card> GameManager::SpawnCard(const Ref<CardDefinition>& definition) {
    if (definition.Is<BoosterPackDefinition>()) return Instantiate(boosterPackTemplate, cardSpawnParent);
    if (definition.Is<JokerDefinition>()) return Instantiate(jokerTemplate, cardSpawnParent);
    return Instantiate(cardTemplate, cardSpawnParent);
}

Ref<Card> GameManager::SpawnCard(const Ref<CardDefinition>& definition, bool initialize) {
    const Ref<Card> card = SpawnCard(definition);
    if (initialize) card->Initialize(definition, ChosenDeck, this);
    return card;
}

// Jokers and plain cards end in `CreateCard` and so pass through `OnCardCreated`. Packs,
// consumables and blessings do not, so the run's card modifiers are not applied to them here.
Ref<Card> GameManager::CreateCardForDefinition(const Ref<CardDefinition>& definition, bool initialized) {
    if (const auto pack = definition.As<BoosterPackDefinition>()) return CreateBoosterPack(pack, initialized);
    if (const auto joker = definition.As<JokerDefinition>()) return CreateJoker(joker, initialized);
    if (const auto usable = definition.As<ConsumableCardDefinition>()) return CreateConsumable(usable, initialized);
    if (const auto blessing = definition.As<BlessingDefinition>()) return CreateBlessing(blessing, initialized);
    return CreateCard(definition, initialized);
}

Ref<BoosterPack> GameManager::CreateBoosterPack(const Ref<BoosterPackDefinition>& definition, bool initialized) {
    return SpawnCard(definition, initialized).As<BoosterPack>();
}

Ref<Joker> GameManager::CreateJoker(const Ref<JokerDefinition>& definition, bool initialized) {
    return CreateCard(definition, initialized).As<Joker>();
}

Ref<Card> GameManager::CreateConsumable(const Ref<ConsumableCardDefinition>& definition, bool initialized) {
    return SpawnCard(definition, initialized);
}

Ref<Card> GameManager::CreateBlessing(const Ref<BlessingDefinition>& definition, bool initialized) {
    return SpawnCard(definition, initialized);
}

Ref<Card> GameManager::CreateCard(const Ref<CardDefinition>& definition, bool initialized) {
    const Ref<Card> card = SpawnCard(definition, initialized);
    OnCardCreated(card);
    return card;
}

// Skips `OnCardCreated`, so the rules for new cards do not run on a copy.
Ref<Card> GameManager::CopyCard(const Ref<Card>& card) {
    const Ref<Card> copy = SpawnCard(card->CardDefinition());
    copy->InitializeCopy(card, ChosenDeck, this);
    return copy;
}

Ref<Card> GameManager::CreateCardFromSaveData(const CardSaveData& cardSaveData) {
    const auto definition = ObjectLookupTable::GetObject<CardDefinition>(cardSaveData.CardDefinitionId);
    if (!definition) {
        Log::Error("CardDefinition with ID {0} not found.", cardSaveData.CardDefinitionId);
        return {};
    }
    const Ref<Card> card = SpawnCard(definition);
    card->InitializeFromSaveData(cardSaveData, ChosenDeck, this);
    if (const Ref<Joker> joker = card.As<Joker>()) cardSaveData.LastApplied.ApplyTo(*joker);
    return card;
}

Ref<Card> GameManager::CreateAndAddJokerOrCard(const Ref<CardDefinition>& cardDefinition, bool ignoerUseOnBuy) {
    const Ref<Card> card = CreateCardForDefinition(cardDefinition, true);
    card->AquireToCorrectHolder(ignoerUseOnBuy, true);
    return card;
}

// Must agree with the kinds that `CreateCardForDefinition` tells apart: a kind that is not tested
// here lands in the deck's row.
Ref<HorizontalCardHolder> GameManager::GetHolderForCardDefinition(const Ref<CardDefinition>& definition) const {
    if (definition.Is<BoosterPackDefinition>()) return ShopUI->boosterPacksHolder;
    if (definition.Is<JokerDefinition>()) return JokerHolder;
    if (definition.Is<ConsumableCardDefinition>()) return ConsumableCardHolder;
    return DeckHolder;
}

void GameManager::DestroyCard(Ref<Card> card) {
    if (!card) return;
    // Set before the removal starts, because in a match the removal is a routine that may go on
    // for some time. From here on `DeckRuleOf` ignores a joker that is on its way out.
    card->SetIsDestroying(true);
    if (IsInMatch()) StartRoutine(MatchManager->DestroyCard(card, false));
    else card->DestroySelf();
}

void GameManager::AquireBlessing(const Ref<BlessingDefinition>& blessing) {
    if (std::ranges::count(ActiveBlessings, blessing) > 0) {
        Log::Info("Failed to aquiring blessing: {0}. Already aquired", blessing);
        return;
    }
    Log::Info("Aquiring blessing: {0}", blessing);
    // The blessing is not yet in `ActiveBlessings` while its effect runs. It is listed before
    // `Save`, so that the save includes it.
    blessing->OnAquire(this);
    ActiveBlessings.push_back(blessing);
    Save(false);
}

void GameManager::OnCardCreated(const Ref<Card>& cardInstance) {
    if (restoring) return;
    for (const AddCardModifier* rule : GetAllCardModifiersExcludingJokers()) rule->ModifyCard(this, cardInstance);
}

void GameManager::OnCardChanged(const Ref<Card>& cardInstance) {
    if (restoring || leaving) return;
    for (const AddCardModifier* rule : GetAllCardModifiersExcludingJokers()) rule->OnCardChanged(this, cardInstance);
    // The row is copied first, so that a rule which adds or removes a joker does not upset the
    // loop. Jokers' card modifiers hear of changes here, whereas `OnCardCreated` leaves them out.
    for (const Ref<Card>& joker : CardList(JokerHolder->Cards()))
        if (const ModifyDeck* deckRule = DeckRuleOf(joker))
            for (const AddCardModifier& rule : deckRule->CardModifiers) rule.OnCardChanged(this, cardInstance);
    if (cardInstance->IsInDeck) Save(false);
}

template <class Modification>
void GameManager::RefreshJokersWith() {
    // The updates are started as routines, one for each joker whose scoring modification is of the
    // given type, and are not waited for.
    if (restoring) return;
    for (const Ref<Card>& card : CardList(JokerHolder->Cards()))
        if (const Ref<Joker> joker = card.As<Joker>())
            if (const auto* modification = dynamic_cast<const Modification*>(joker->ScoringModification()))
                StartRoutine(modification->UpdateScore(this, joker));
}

void GameManager::OnCardAddedToDeck(const Ref<Card>& cardInstance) {
    // A second add must stop here, or the card would count twice and the jokers' rules would run
    // on it again.
    if (std::ranges::count(OwnedDeck, cardInstance) > 0) {
        Log::Warning("Double add to deck of card: {0}", cardInstance);
        return;
    }
    // The card joins the deck before anything reacts, so the rules, the joker scores and the
    // unlocks all see the new deck: a 53rd card is counted as the 53rd.
    OwnedDeck.push_back(cardInstance);
    cardInstance->IsInDeck = true;
    if (restoring) return;
    for (const Ref<Card>& joker : CardList(JokerHolder->Cards()))
        if (const ModifyDeck* deckRule = DeckRuleOf(joker)) deckRule->OnCardAddedToDeck(this, cardInstance);
    RefreshJokersWith<PerCardThatMeetsCriteria>();
    TestDeckUnlocks();
    Save(false);
}

void GameManager::OnCardDestroyed(Ref<Card> cardInstance) {
    // The parameter is taken by value because a reference into `OwnedDeck` would be disturbed by
    // this erase. Cards that were not in the deck, such as jokers, give false and lead only to a
    // save.
    const bool wasInDeck = std::erase(OwnedDeck, cardInstance) > 0;
    cardInstance->IsInDeck = false;
    // The list is kept right even while leaving, but no save is asked for, as it would record a
    // deck that is being taken down.
    if (leaving) return;
    if (wasInDeck) {
        Log::Info("Removed Card: {0}", cardInstance);
        RefreshJokersWith<PerCardThatMeetsCriteria>();
        TestDeckUnlocks();
    }
    Save(false);
}

void GameManager::TestDeckUnlocks() {
    // Outside a run the deck is half built or half gone, and could meet a condition that the player never did.
    if (!isInGame || leaving) return;
    Unlock::TestUnlock<DeckBasedUnlock>([&](const auto& unlock) { unlock.OnDeckUpdated(MatchManager, OwnedDeck); });
}

void GameManager::OnJokerAdded(Ref<Card> card) {
    const Ref<Joker> joker = card.As<Joker>();
    if (!joker) {
        Log::Error("{0} added to JokerHolder is not a Joker", card);
        return;
    }
    Log::Info("Aquired Joker: {0}", joker);
    // The effect comes before the refresh, so that jokers scoring by empty slots are updated after
    // whatever it changes.
    if (const MetaJokerEffect* effect = joker->MetaEffect()) effect->OnJokerAdded(joker, this);
    RefreshJokersWith<PerEmptyJokerSlot>();
    Save(false);
}

void GameManager::OnJokerRemoved(Ref<Card> card) {
    // While leaving, the joker's effect is not undone and no save is asked for, since the run
    // itself has not lost the joker.
    if (!card.Is<Joker>() || leaving) return;
    const Ref<Joker> joker = card.As<Joker>();
    Log::Info("Removed Joker: {0}", joker);
    if (const MetaJokerEffect* effect = joker->MetaEffect()) effect->OnJokerRemoved(joker, this);
    Save(false);
}

// A crumbling joker is left out of the save, so the modifiers that it keeps on the deck must go too: with the joker
// gone, nothing would take them off a resumed run.
void GameManager::LiftRulesOfLeavingJokers() {
    // `DeckRuleOf` cannot serve here, because it passes over exactly the jokers that this loop is
    // after.
    for (const Ref<Card>& card : CardList(JokerHolder->Cards()))
        if (const Ref<Joker> joker = card.As<Joker>(); joker && joker->IsDestroying())
            if (const auto* deckRule = dynamic_cast<const ModifyDeck*>(joker->MetaEffect()))
                deckRule->OnJokerRemoved(joker, this);
}

// Keeps the order of the row and any duplicates, and still counts jokers that are being destroyed.
std::vector<Ref<JokerDefinition>> GameManager::CurrentJokers() const {
    std::vector<Ref<JokerDefinition>> definitions;
    for (const Ref<Card>& card : *JokerHolder)
        if (const auto joker = card->CardDefinition().As<JokerDefinition>()) definitions.push_back(joker);
    return definitions;
}

GameManager::CardList GameManager::AllSelectedCards() const {
    // The hand's selection is held in a list of its own, so appending the jokers does not alter
    // the row.
    CardList selected = PlayerHandHolder->GetSelectedCards();
    std::ranges::copy(JokerHolder->GetSelectedCards(), std::back_inserter(selected));
    return selected;
}

int GameManager::JokerSlotsAvailable() const { return JokerHolder->FreeSlots(); }
