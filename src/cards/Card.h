#pragma once

#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardList.h"
#include "cards/ITriggeredVisual.h"
#include "engine/scene/Component.h"

class CardDefinition;
class CardModifier;
class CardMovement;
class CardVisual;
class CurrentHandData;
class DeckDefinition;
class GameManager;
class HorizontalCardHolder;
class ITooltipTag;
class Label;
class MatchManager;
class Tooltip;
struct CardSaveData;

/// A card of any kind in play: a definition bound to live numbers and modifiers, sitting in at most one row.
/// A card that is only on display has no `GameManager`.
class Card : public Component, public ITriggeredVisual {
public:
    /// Highest priority first, then highest unique type.
    struct ModifierPriorityComparer {
        int operator()(const CardModifier& first, const CardModifier& second) const;
    };

    Ref<class GameManager> GameManager;
    Ref<CardMovement> Movement;
    Ref<CardVisual> Visual;
    Ref<class Tooltip> Tooltip;
    Ref<Transform> TooltipPositioner;
    Ref<Label> TextPopupTemplate;
    Ref<Entity> PriceTag;
    Ref<Label> PriceText;
    Ref<Entity> BuyButton;
    Ref<AudioClip> defaultTriggeredAudio;
    Ref<AudioClip> disabledTriggeredAudio;
    Ref<AudioClip> scoringTriggeredAudio;
    Ref<AudioClip> destroyingTriggeredAudio;

    /// Queued unstarted by retrigger effects, and drained first to last by the scoring.
    std::vector<Routine> ReTriggers;
    bool Triggering = false;
    bool ReTriggering = false;
    bool IsInDeck = false;
    /// A rule is being taken off the card and put back, so that what changes meanwhile must not start another.
    bool ReapplyingRule = false;
    /// The entity itself is going away. `IsDestroying` is the crumbling that comes before.
    bool IsBeingDestroyed = false;
    int CurrentHolderIndex = 0;

    // Derived from the modifiers.
    bool IsWildSuit = false;
    bool CannotBeSold = false;
    bool IsFaceCard = false;
    bool NoRank = false;
    bool NoSuit = false;
    bool AlwaysScores = false;

    static void Describe(Schema<Card>& type);

    virtual void Initialize(const Ref<class CardDefinition>& definition, const Ref<DeckDefinition>& deck,
                            const Ref<class GameManager>& gameManager);
    virtual void InitializeCopy(const Ref<Card>& card, const Ref<DeckDefinition>& deck,
                                const Ref<class GameManager>& gameManager);
    virtual void InitializeFromSaveData(const CardSaveData& saveData, const Ref<DeckDefinition>& deck,
                                        const Ref<class GameManager>& gameManager);

    const Ref<class CardDefinition>& CardDefinition() const { return cardDefinition; }
    /// Exchanges the old definition's starting modifiers for the new one's.
    void SetCardDefinition(const Ref<class CardDefinition>& definition);
    virtual std::string Name() const;
    std::string ToString() const override;

    const CardData& Data() const { return data; }
    void SetData(const CardData& newData) { data = newData; }
    /// Like `SetData`, and logs what `source` changed.
    void SetCardData(const CardData& newData, std::string_view source);
    void ResetCardData();
    void SetBaseCost(int cost) { data.BaseCost = cost; }
    /// Lets the run's rules look at the card again. Does nothing for a display card or while it is being set up.
    void OnCardDataChanged();
    void UpdateVisualForRank(int rank, bool force);
    float TotalScore() const { return data.Value(); }
    float AdditionalFlatMultiplier() const { return data.AdditionalFlatMultiplier; }
    float BonusMultiplier() const { return data.BonusMultiplier; }
    int EffectiveRank() const { return NoRank ? 0 : data.Rank; }
    int GetBuyCost() const;

    /// The live list: copy it before a walk that runs hooks.
    const std::vector<Ref<CardModifier>>& CardModifiers() const { return cardModifiers; }
    bool HasModifier(const Ref<CardModifier>& modifier) const;
    void AddModifier(Ref<CardModifier> modifier);
    bool RemoveModifier(Ref<CardModifier> modifier);
    void RemoveEndOfMatchModifiers();
    Ref<CardModifier> GetUniqueModifier(int uniqueType);
    /// How many places the card adds to the row that holds it.
    int GetCardLimitModification() const { return grantedSlots; }
    bool ScoringDisabled() const;

    const Ref<HorizontalCardHolder>& CurrentHolder() const { return currentHolder; }
    /// For rows only; everyone else calls `SendTo`.
    void SetHolder(const Ref<HorizontalCardHolder>& holder, int index);
    void SendTo(const Ref<HorizontalCardHolder>& cardHolder, bool deselectCard);
    /// Puts a card that the player has just obtained where it belongs, or uses it.
    virtual void AquireToCorrectHolder(bool preventAutoUse, bool canAddToHand);
    /// Some card of its row came, went or changed its place.
    virtual void OnCardMoved() {}

    virtual Routine Trigger(Ref<CurrentHandData> currentHandData);
    virtual Routine OnDiscard(Ref<MatchManager> matchManager);
    Routine OnTrigger(std::string text, Color color, Ref<AudioClip> audio) override;
    Routine ShowTextPopup(std::string text, Color color);

    bool IsDestroying() const { return isDestroying; }
    void SetIsDestroying(bool value);
    /// Crumbles the card. The routine ends when it has left its row.
    RoutineHandle DestroySelf();

    virtual std::string GetTooltipText();
    virtual std::vector<Ref<ITooltipTag>> GetTooltipTags() const;
    void OverrideTooltipPosition(Vec3 localPosition);
    void ResetTooltipPosition() { OverrideTooltipPosition(tooltipDefaultPosition); }
    void SetPrice(int price);
    void ShowPriceTag(bool shown);

protected:
    virtual void OnHolderChanged(const Ref<HorizontalCardHolder>& lastHolder);

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnRemoved() override;

private:
    void BeginInitializing(const Ref<DeckDefinition>& deck, const Ref<class GameManager>& gameManager);
    void FinishInitializing(const CardData& numbers);
    void ApplyLook(const Ref<class CardDefinition>& definition);
    void AddStartingModifiers();
    void RemoveAllModifiers();
    void RestoreModifier(const Ref<CardModifier>& modifier);
    void VacateUniqueSlot(int uniqueType);
    void RefreshDerivedState();
    void PlaceAcquired(bool preventAutoUse, bool canAddToHand);
    Ref<Entity> SpawnPopup(const std::string& text, Color color);
    Routine DestroySelfRoutine();
    /// What runs the card's routines, so that they outlive the card.
    Ref<Component> RoutineOwner();

    CardData data;
    Ref<class CardDefinition> cardDefinition;
    /// The deck whose pictures it wears.
    Ref<DeckDefinition> lookDeck;
    Ref<HorizontalCardHolder> currentHolder;
    std::vector<Ref<CardModifier>> cardModifiers;
    std::vector<Ref<CardModifier>> UniqueModifiers;
    int grantedSlots = 0;
    Vec3 tooltipDefaultPosition{0};
    RoutineHandle destruction;
    bool isDestroying = false;
    /// Set while the card is made, copied or loaded: the run's card rules hear nothing of a card that is not whole yet.
    /// A new card meets them once it is; a copy or a saved card already carries what they gave it.
    bool rulesMuted = false;
};
