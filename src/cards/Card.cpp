/*
 * Carries a card from its setting up, through its moves between rows, to its removal. A fresh,
 * copied or saved card is built between BeginInitializing, which silences the run's rules and
 * fixes the deck whose pictures are worn, and FinishInitializing, which installs the numbers and
 * lets the rules hear again; pictures and modifiers go on in between. Rows then report through
 * SetHolder, and the stored row and index must agree with the row's own list, since removal relies
 * on them.
 */
#include "cards/Card.h"

#include "cards/BoosterPack.h"
#include "cards/definitions/BlessingDefinition.h"
#include "cards/definitions/ConsumableCardDefinition.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/definitions/Suit.h"
#include "cards/holders/ShopCardHolder.h"
#include "cards/modifiers/CardModifier.h"
#include "engine/audio/AudioClip.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "presentation/cards/CardMovement.h"
#include "presentation/cards/CardVisual.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "run/progression/PlayerDataManager.h"
#include "run/storage/CardSaveData.h"
#include "screens/packs/BoosterPackUI.h"
#include "screens/shop/ShopUI.h"
#include "screens/tooltips/Tooltip.h"
#include "utilities/Utils.h"

// Only Movement and Visual are required. The other references may be empty, which is why the
// price, buy button and tooltip code tests them before use.
void Card::Describe(Schema<Card>& type) {
    type.Field("Movement", &Card::Movement).Required();
    type.Field("Visual", &Card::Visual).Required();
    type.Field("Tooltip", &Card::Tooltip);
    type.Field("TooltipPositioner", &Card::TooltipPositioner);
    type.Field("TextPopupTemplate", &Card::TextPopupTemplate);
    type.Field("PriceTag", &Card::PriceTag);
    type.Field("PriceText", &Card::PriceText);
    type.Field("BuyButton", &Card::BuyButton);
    type.Field("defaultTriggeredAudio", &Card::defaultTriggeredAudio);
    type.Field("disabledTriggeredAudio", &Card::disabledTriggeredAudio);
    type.Field("scoringTriggeredAudio", &Card::scoringTriggeredAudio);
    type.Field("destroyingTriggeredAudio", &Card::destroyingTriggeredAudio);
}

// Fills references that were left empty from the entities around them. The default position is
// read last, because it must come from the positioner that was finally chosen;
// ResetTooltipPosition returns to it.
void Card::OnCreated() {
    if (!PriceText && PriceTag) PriceText = PriceTag->GetComponentInChildren<Label>(true);
    if (!TooltipPositioner && Tooltip) TooltipPositioner = Tooltip->GetTransform()->Parent();
    if (TooltipPositioner) tooltipDefaultPosition = TooltipPositioner->LocalPosition();
}

void Card::OnStarted() { GetEntity()->SetObjectName(ToString()); }

// A visual under the card comes and goes with the card's entity by itself; these two are for the component's own flag.
void Card::OnActivated() {
    if (Visual) Visual->GetEntity()->SetActive(true);
}

void Card::OnDeactivated() {
    // If the component is still enabled here, it was the entity that went inactive. The visual's
    // own flag is then left alone, so that it returns together with the entity.
    if (Visual && !Enabled()) Visual->GetEntity()->SetActive(false);
}

// The flag is raised before anyone is told, so that the manager and the row already see a card
// that is going away.
void Card::OnRemoved() {
    IsBeingDestroyed = true;
    if (GameManager) GameManager->OnCardDestroyed(this);
    if (!currentHolder) return;

    const CardList& row = currentHolder->Cards();
    // Both tests are needed: an outdated index may lie past the end, or point at a neighbour that
    // would be removed in this card's place.
    if (Utils::BoundsCheck(row, CurrentHolderIndex) && row[CurrentHolderIndex] == this)
        currentHolder->RemoveCardAtIndex(CurrentHolderIndex);
    else
        Log::Error("Card {0} was destroyed but could not be found in it's CurrentHolder ({1}, {2})", Name(),
                   currentHolder->ObjectName(), CurrentHolderIndex);
}

void Card::Initialize(const Ref<class CardDefinition>& definition, const Ref<DeckDefinition>& deck,
                      const Ref<class GameManager>& gameManager) {
    BeginInitializing(deck, gameManager);
    // The look comes first, so that what a starting modifier shows, such as an enhanced face or a seal, stays on top.
    ApplyLook(definition);
    // Adds the starting modifiers too, but only if the definition differs from the one already
    // bound.
    SetCardDefinition(definition);
    // Offered once more, which only a modifier that allows duplicates takes up.
    AddStartingModifiers();
    // The numbers come last and replace the whole record, so whatever was written to it during the
    // steps above does not last.
    FinishInitializing(definition->Data);
}

// Takes definition, pictures, modifiers and numbers from the original, but the deck from the
// caller. The original must have its Visual.
void Card::InitializeCopy(const Ref<Card>& card, const Ref<DeckDefinition>& deck,
                          const Ref<class GameManager>& gameManager) {
    BeginInitializing(deck, gameManager);
    RemoveAllModifiers();
    // Not bound the usual way: whichever starting modifiers the original still has come with its list.
    cardDefinition = card->cardDefinition;

    // Copied from the images as they stand rather than worked out from the definition, so that a
    // face changed during play is carried over.
    const CardVisual& original = *card->Visual;
    Visual->BackImage->SetSprite(original.BackImage->GetSprite());
    Visual->FrontImage->SetSprite(original.FrontImage->GetSprite());
    Visual->FrontBG->SetSprite(original.FrontBG->GetSprite());
    Visual->FrontBG->SetEnabled(original.FrontBG->Enabled());

    for (const Ref<CardModifier>& modifier : card->cardModifiers) AddModifier(modifier);
    FinishInitializing(card->data);
}

// Rebuilds a card from ids. A modifier whose id is no longer known is logged and skipped, and the
// rest of the card still loads.
void Card::InitializeFromSaveData(const CardSaveData& saveData, const Ref<DeckDefinition>& deck,
                                  const Ref<class GameManager>& gameManager) {
    BeginInitializing(deck, gameManager);
    if (!cardModifiers.empty()) {
        Log::Error("Loading card data but cardModifiers already had elments");
        RemoveAllModifiers();
    }
    cardDefinition = ObjectLookupTable::GetObject<class CardDefinition>(saveData.CardDefinitionId);
    ApplyLook(cardDefinition);

    for (const int id : saveData.Modifiers) {
        if (const Ref<CardModifier> modifier = ObjectLookupTable::GetObject<CardModifier>(id))
            RestoreModifier(modifier);
        else Log::Warning("Modifier with ID {0} not found for card {1}", id, this);
    }

    // A copy, since the save record is constant. If the suit's id finds nothing, the suit already
    // in the record stays.
    CardData saved = saveData.CardData;
    if (const Ref<Suit> suit = ObjectLookupTable::GetObject<Suit>(saveData.SuitId)) saved.Suit = suit;
    FinishInitializing(saved);
}

// Must come before any look or modifier is applied: ApplyLook reads the deck, and
// OnCardDataChanged stays silent until FinishInitializing clears the flag.
void Card::BeginInitializing(const Ref<DeckDefinition>& deck, const Ref<class GameManager>& gameManager) {
    rulesMuted = true;
    GameManager = gameManager;
    lookDeck = deck;
}

// The order matters: the face is chosen by the suit in the new numbers, and the rules may hear of
// the card only once both are in place.
void Card::FinishInitializing(const CardData& numbers) {
    data = numbers;
    UpdateVisualForRank(data.Rank, false);
    rulesMuted = false;
}

// Later layers win: the deck's pictures go on first, then a joker's own over them. A missing
// sprite leaves the picture that is there.
void Card::ApplyLook(const Ref<class CardDefinition>& definition) {
    const auto show = [](const Ref<Image>& image, const Ref<Sprite>& sprite) {
        if (sprite) image->SetSprite(sprite);
    };
    show(Visual->FrontImage, definition->FrontSpriteOverride);
    Visual->FrontBG->SetEnabled(definition->UseFrontBG);
    if (lookDeck) {
        show(Visual->FrontBG, lookDeck->FrontBG);
        show(Visual->BackImage, lookDeck->Back);
    }
    if (const Ref<JokerDefinition> joker = definition.As<JokerDefinition>()) {
        show(Visual->FrontBG, joker->FrontBGOverride);
        show(Visual->BackImage, joker->BackSpriteOverride);
    }
}

// Old starting modifiers go before the new ones come, so one that both definitions share is taken
// off and put back. The rules are told only when a definition was replaced, not when the first is
// bound. The method itself touches neither numbers nor pictures.
void Card::SetCardDefinition(const Ref<class CardDefinition>& definition) {
    if (cardDefinition == definition) return;
    const Ref<class CardDefinition> previous = cardDefinition;
    if (previous)
        for (const Ref<CardModifier>& modifier : previous->StartingModifiers) RemoveModifier(modifier);
    cardDefinition = definition;
    AddStartingModifiers();
    if (previous) OnCardDataChanged();
}

void Card::AddStartingModifiers() {
    if (!cardDefinition) return;
    for (const Ref<CardModifier>& modifier : cardDefinition->StartingModifiers) AddModifier(modifier);
}

std::string Card::Name() const { return cardDefinition ? cardDefinition->Name() : std::string(); }

// Gives, for example, "King (Gold, Red)" for a definition named King with those two unique
// modifiers. Empty slots are skipped, and with none filled the brackets stay empty.
std::string Card::ToString() const {
    if (!cardDefinition) return ObjectName();
    std::vector<std::string> names;
    for (const Ref<CardModifier>& modifier : UniqueModifiers)
        if (modifier) names.push_back(modifier->ObjectName());
    return cardDefinition->ObjectName() + " (" + Join(", ", names) + ")";
}

// The text is built only if it will be logged, and before the assignment, while the old numbers
// are still there to compare. A changed bonus shows up through Value; a changed base cost is not
// logged. The rules are not notified.
void Card::SetCardData(const CardData& newData, std::string_view source) {
    if (Log::IsEnabled(LogLevel::Info)) {
        std::string text = Format("{0} updated {1} data:", source, this);
        const auto note = [&](std::string_view line, const auto& before, const auto& after) {
            if (before != after) text += "\n" + Format(line, before, after);
        };
        note("Rank: {0} -> {1}", data.Rank, newData.Rank);
        note("Value: {0} -> {1}", data.Value(), newData.Value());
        note("AdditionalFlatMultiplier: {0} -> {1}", data.AdditionalFlatMultiplier, newData.AdditionalFlatMultiplier);
        note("BonusMultiplier: {0} -> {1}", data.BonusMultiplier, newData.BonusMultiplier);
        note("Suit: {0} -> {1}", data.Suit, newData.Suit);
        Log::Info(text);
    }
    data = newData;
}

// Drops every change made to the numbers since the definition supplied them. It needs a
// definition, and neither redraws the face nor notifies the rules.
void Card::ResetCardData() { data = cardDefinition->Data; }

void Card::OnCardDataChanged() {
    if (GameManager && !rulesMuted) GameManager->OnCardChanged(this);
}

// Picks the face for the rank passed in, which need not be the stored one, with the stored suit. A
// definition's own front picture is kept unless forced; without a deck even force does nothing.
void Card::UpdateVisualForRank(int rank, bool force) {
    if (!lookDeck || (cardDefinition->FrontSpriteOverride && !force)) return;
    // With a suit offset of 13, rank 2 gives 2 + 13 - 2 = 13 and an ace 14 + 13 - 2 = 25. Without
    // a suit the rank itself is the index. The sum saturates instead of wrapping, and an index
    // outside the list leaves the face unchanged.
    const int index = data.Suit ? SaturatingAdd(rank, data.Suit->ArrayIndexOffset - CardData::LowestRank) : rank;
    if (Utils::BoundsCheck(lookDeck->FaceImages, index)) Visual->FrontImage->SetSprite(lookDeck->FaceImages[index]);
}

void Card::SetHolder(const Ref<HorizontalCardHolder>& holder, int index) {
    CurrentHolderIndex = index;
    // The exchange happens before the call, so the hook finds the new row in currentHolder and
    // receives the old one as its argument.
    OnHolderChanged(std::exchange(currentHolder, holder));
}

// Decides everything from the new row: a shop row gets a price, tag and buy button, and any other
// row hides them again. An override that skips this base version loses that.
void Card::OnHolderChanged(const Ref<HorizontalCardHolder>&) {
    Movement->ClearAllButtons();
    if (Visual) Visual->OnHolderChanged();
    const Ref<ShopCardHolder> shopRow = currentHolder.As<ShopCardHolder>();
    const bool isOffer = static_cast<bool>(shopRow);
    if (isOffer && shopRow->ShopUI) SetPrice(shopRow->ShopUI->GetBuyCost(this));
    ShowPriceTag(isOffer);
    if (BuyButton) BuyButton->SetActive(isOffer);
}

void Card::SetPrice(int price) {
    // The tag shows a coin beside the figure.
    if (PriceText) PriceText->SetText(Format("{0}", price));
}

void Card::ShowPriceTag(bool shown) {
    if (PriceTag) PriceTag->SetActive(shown);
}

// A card in a row is handed over by that row, which also receives the deselect wish. Only a loose
// card is deselected and added directly here.
void Card::SendTo(const Ref<HorizontalCardHolder>& cardHolder, bool deselectCard) {
    if (currentHolder) return currentHolder->SendCardTo(cardHolder, this, deselectCard);
    if (deselectCard) Movement->Deselect();
    cardHolder->AddCard(this);
}

// The discovery is recorded before placing, because placing may consume or destroy the card. The
// run's count rises only if the profile reports the card as new.
void Card::AquireToCorrectHolder(bool preventAutoUse, bool canAddToHand) {
    PlayerStats& profile = PlayerDataManager::Profile();
    if (cardDefinition && profile.DiscoverCard(cardDefinition))
        GameManager->Stats().IncrementStat(RunIntStats::NewDiscoveries);
    Log::Info("Aquiring card: {0}", this);
    PlaceAcquired(preventAutoUse, canAddToHand);
    // Copied after placing, so modifiers gained on the way are discovered too, and a change to the
    // live list cannot upset the walk.
    for (const auto snapshot = cardModifiers; const Ref<CardModifier>& modifier : snapshot)
        profile.DiscoverModifier(modifier);
}

// The first matching kind decides. A consumable is used at once or stored, a blessing gives up its
// card and goes to the run, a joker joins its row, a pack waits to be opened, and anything else
// becomes a playing card of the deck.
void Card::PlaceAcquired(bool preventAutoUse, bool canAddToHand) {
    const Ref<Card> self = this;
    if (const auto consumable = cardDefinition.As<ConsumableCardDefinition>()) {
        if (consumable->UseOnBuy() && !preventAutoUse) consumable->Consume(self, GameManager);
        else GameManager->ConsumableCardHolder->AddCard(self);
        GameManager->Save(false);
    } else if (const auto blessing = cardDefinition.As<BlessingDefinition>()) {
        GameManager->DestroyCard(self);
        GameManager->AquireBlessing(blessing);
    } else if (cardDefinition.Is<JokerDefinition>()) {
        GameManager->JokerHolder->AddCard(self);
        GameManager->Save(false);
    } else if (const auto pack = self.As<BoosterPack>(); pack && pack->Definition()) {
        GameManager->ShopUI->BoosterPackUI->QueuePackOpen(pack);
    } else {
        // The hand is chosen only if the caller allows it and a match is under way. The run is
        // told of a new deck card in either case.
        const bool toHand = canAddToHand && GameManager->MatchManager && GameManager->MatchManager->IsInMatch();
        (toHand ? GameManager->PlayerHandHolder : GameManager->DeckHolder)->AddCard(self);
        GameManager->OnCardAddedToDeck(self);
    }
}

std::string Card::GetTooltipText() {
    std::string text;
    const auto addLine = [&](const std::string& line) { text += line + "\n"; };
    if (cardDefinition && cardDefinition->HasDescription())
        addLine(cardDefinition->IsDynamic() ? cardDefinition->GetDynamicDescription(GameManager)
                                            : cardDefinition->Description());
    // Rounded down, so 10.7 reads +10 and -2.5 reads -3.
    if (data.Value() != 0) addLine(Format("<color=blue>{0:+#;-#;''}</color>", std::floor(data.Value())));
    if (data.AdditionalFlatMultiplier != 0)
        addLine(Format("<color=red>{0:+#.##;-#.##;''}</color>", data.AdditionalFlatMultiplier));
    // The factor is stored minus 1, so a stored 0.5 reads x1.5.
    if (data.BonusMultiplier != 0) addLine(Format("<color=red>{0:x#.##;x-#.##;''}</color>", data.BonusMultiplier + 1));
    return text;
}

// A display card has no manager, so for it the debug switch counts as off.
std::vector<Ref<ITooltipTag>> Card::GetTooltipTags() const {
    return cardDefinition->TooltipTagsWith(cardModifiers, GameManager && GameManager->DebugForceShowTags);
}

// The sign of y tells the side: at -120 the box hangs from its top edge and grows downwards; at 0
// or above it stands on its bottom edge and grows upwards.
void Card::OverrideTooltipPosition(Vec3 localPosition) {
    if (!TooltipPositioner) return;
    TooltipPositioner->SetLocalPosition(localPosition);

    // It grows away from the card, so that a long text does not cover it, and its explanations beside it line up
    // along the edge nearer the card.
    if (const Ref<RectTransform> box = Tooltip ? Tooltip->GetEntity()->GetRectTransform() : nullptr)
        box->SetPivot({0.5f, localPosition.y < 0 ? 1 : 0});
    if (const Ref<RowLayout> row = Tooltip ? Tooltip->GetComponent<RowLayout>() : nullptr)
        row->Align = localPosition.y < 0 ? LayoutAlign::Top : LayoutAlign::Bottom;
}
