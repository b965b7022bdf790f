#pragma once

#include <optional>
#include <vector>

#include "cards/Card.h"
#include "cards/effects/ClampedIncrease.h"
#include "engine/core/Format.h"
#include "engine/localization/LocalizedString.h"

class AfterHandScoredEffect;
class BeforeHandDiscardedEffect;
class JokerDefinition;
class JokerScoringModification;
class MetaJokerEffect;
class OnCardTriggeredJokerEffect;

/// A card of the joker row. It scores its own numbers after the played cards, and carries the effects of its
/// definition.
class Joker final : public Card {
public:
    LocalizedString CommonRarityText;
    LocalizedString UncommonRarityText;
    LocalizedString RareRarityText;
    LocalizedString LegendaryRarityText;

    /// The joker whose standing rule this one is applying as its own.
    Ref<Joker> CopiedMetaJoker;
    /// That rule, which must be withdrawn even if its joker is gone by then.
    Inline<MetaJokerEffect> CopiedMetaEffect;

    // The share of `Data` that came from `SetScoringModification`. Whatever saves or copies the data keeps these too.
    BaseAndMultiplier ScoreModificationScoreBaseAndMultiplier;
    float ScoreModificationFlatBonus = 0;
    float ScoreModificationBonusMultiplier = 0;

    static void Describe(Schema<Joker>& type);

    Ref<JokerDefinition> Definition() const;
    // The definition's effect slots; null for an empty one.
    const OnCardTriggeredJokerEffect* OnCardScoredEffect() const;
    const class AfterHandScoredEffect* AfterHandScoredEffect() const;
    const class BeforeHandDiscardedEffect* BeforeHandDiscardedEffect() const;
    const MetaJokerEffect* MetaEffect() const;
    const JokerScoringModification* ScoringModification() const;

    /// The card that many places further along the joker row, to the left when negative. Never this joker itself.
    Ref<Card> Neighbour(int spotsToTheRight) const;
    /// Whether its scoring is disabled, in which case the log says that `actor`, the joker or its effect, did nothing.
    bool SitsOut(const FormatArgument& actor) const;

    /// Replaces what earlier calls added to the joker's numbers, and leaves every other change to them alone.
    /// With `trigger` the difference is shown in a popup first.
    Routine SetScoringModification(BaseAndMultiplier scoreMod, float flatBonusMult, float bonusMult, bool trigger);

    Routine Trigger(Ref<CurrentHandData> hand) override;
    void InitializeCopy(const Ref<Card>& card, const Ref<DeckDefinition>& deck,
                        const Ref<class GameManager>& gameManager) override;
    void OnCardMoved() override;
    std::string GetTooltipText() override;
    std::string ToString() const override;

protected:
    void OnHolderChanged(const Ref<HorizontalCardHolder>& lastHolder) override;

private:
    friend class CopyInProgress;

    ValueIncrease AppliedModification() const;
    void ApplyAnnouncedModification();
    void RefreshNumbers();
    void RetargetCopiedMetaEffect();

    /// The latest modification that was asked for, while its popup keeps it from being applied.
    std::optional<ValueIncrease> announcedModification;
    std::vector<const Polymorphic*> copiesInProgress;
};
