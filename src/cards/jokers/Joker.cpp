/*
 * Scores a joker and keeps its numbers in step with its scoring rule. Trigger brings the rule's
 * share up to date, scores the resulting data and then runs the definition's effect for the hand.
 * The rules report back through SetScoringModification, which changes the data only by the
 * difference from what was applied before. Moves and tooltips start the same update outside
 * scoring.
 */
#include "cards/jokers/Joker.h"

#include "cards/definitions/JokerDefinition.h"
#include "cards/effects/ScoringSteps.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/jokers/AfterHandScoredEffect.h"
#include "cards/jokers/JokerScoringModification.h"
#include "cards/jokers/MetaJokerEffect.h"
#include "run/GameManager.h"
#include "utilities/Utils.h"

namespace {

// Gives a plain pointer into the definition, which keeps ownership. A card without a joker
// definition gives null, just like an empty slot.
template <class Effect>
const Effect* SlotOf(const Ref<JokerDefinition>& definition, Inline<Effect> JokerDefinition::* slot) {
    return definition ? std::invoke(slot, *definition).get() : nullptr;
}

// Parts that are zero are not logged. BonusMultiplier is the part above one, so 0.5 is logged as
// x1.5.
void LogScoring(const Joker& joker, const ScoredNumbers& numbers) {
    if (numbers.Value != 0) Log::Info("{0} added <color=blue>+{1}</color> score", joker, numbers.Value);
    if (numbers.FlatMultiplier != 0)
        Log::Info("{0} added <color=red>+{1}</color> multiplier", joker, numbers.FlatMultiplier);
    if (numbers.BonusMultiplier != 0)
        Log::Info("{0} multiplied <color=red>x{1}</color> multiplier", joker, numbers.BonusMultiplier + 1);
}

} // namespace

void Joker::Describe(Schema<Joker>& type) {
    type.Base<Card>();
    type.Field("CommonRarityText", &Joker::CommonRarityText);
    type.Field("UncommonRarityText", &Joker::UncommonRarityText);
    type.Field("RareRarityText", &Joker::RareRarityText);
    type.Field("LegendaryRarityText", &Joker::LegendaryRarityText);
}

Ref<JokerDefinition> Joker::Definition() const { return CardDefinition().As<JokerDefinition>(); }

const OnCardTriggeredJokerEffect* Joker::OnCardScoredEffect() const {
    return SlotOf(Definition(), &JokerDefinition::OnCardScoredEffect);
}

const AfterHandScoredEffect* Joker::AfterHandScoredEffect() const {
    return SlotOf(Definition(), &JokerDefinition::AfterHandScoredEffect);
}

const BeforeHandDiscardedEffect* Joker::BeforeHandDiscardedEffect() const {
    return SlotOf(Definition(), &JokerDefinition::BeforeHandDiscardedEffect);
}

const MetaJokerEffect* Joker::MetaEffect() const { return SlotOf(Definition(), &JokerDefinition::MetaEffect); }

const JokerScoringModification* Joker::ScoringModification() const {
    return SlotOf(Definition(), &JokerDefinition::ScoringModification);
}

Ref<Card> Joker::Neighbour(int spotsToTheRight) const {
    if (!GameManager || spotsToTheRight == 0) return {};
    const CardList& row = GameManager->JokerHolder->Cards();
    const auto place = std::find(row.begin(), row.end(), this);
    const int index = static_cast<int>(place - row.begin()) + spotsToTheRight;
    // The end check matters for negative offsets: if this joker is not in a row of five, the
    // search ends at 5, and an offset of -1 would give the valid index 4, the last card.
    return place != row.end() && Utils::BoundsCheck(row, index) ? row[index] : Ref<Card>();
}

bool Joker::SitsOut(const FormatArgument& actor) const {
    if (!ScoringDisabled()) return false;
    Log::Info("{0} <color=grey>DISABLED</color>", actor);
    return true;
}

// The update must finish before the data is read, or the hand would be scored with old numbers.
// The numbers are then a fixed copy, so what the after-hand effect adds to the joker does not
// change this hand's score. A disabled joker skips all of it, the effect included.
Routine Joker::Trigger(Ref<CurrentHandData> hand) {
    if (SitsOut(*this)) co_return;
    if (const auto* modification = ScoringModification()) co_await modification->UpdateScore(GameManager, this);

    const ScoredNumbers numbers = ScoredNumbers::Of(Data());
    LogScoring(*this, numbers);
    co_await ScoreNumbers(this, hand, numbers, scoringTriggeredAudio);

    if (const auto* effect = AfterHandScoredEffect()) co_await effect->AfterHandScored(this, hand);
}

// Calls may overlap while a popup is shown, so the difference is taken from the latest announced
// values. Say a flat 3 is applied and 5 is asked for: the popup shows +2. If 6 is asked for
// meanwhile, the second popup shows only +1. Whichever call finishes first applies 6, and the
// other finds nothing left to do.
Routine Joker::SetScoringModification(BaseAndMultiplier scoreMod, float flatBonusMult, float bonusMult, bool trigger) {
    const ValueIncrease wanted{scoreMod, flatBonusMult, bonusMult};
    const ValueIncrease news = wanted.Since(announcedModification.value_or(AppliedModification()));
    announcedModification = wanted;

    if (trigger && !news.IsNothing()) {
        // Each number has a form for positive, negative and zero, and the one for zero prints
        // nothing.
        constexpr auto popup = "<color=blue>{0: +#; -#;''}</color><color=red>{1: +#; -#;''}</color>"
                               "<color=red>{2: x#; x-#;''}</color>";
        co_await OnTrigger(Format(popup, news.Score.Value(), news.FlatMultiplier, news.BonusMultiplier), Color::White(),
                           {});
    }
    ApplyAnnouncedModification();
}

ValueIncrease Joker::AppliedModification() const {
    return {ScoreModificationScoreBaseAndMultiplier, ScoreModificationFlatBonus, ScoreModificationBonusMultiplier};
}

// The data and the record of what is in it change together, so that a save or a copy is right at any moment.
void Joker::ApplyAnnouncedModification() {
    // Taking the value out also clears it, so an overlapping call cannot apply it twice.
    const std::optional<ValueIncrease> wanted = std::exchange(announcedModification, {});
    if (!wanted) return;
    // Only the difference goes into the data. With a flat multiplier of 7, of which 3 came from
    // here, a wanted 5 gives 9 and keeps the other 4.
    const ValueIncrease difference = wanted->Since(AppliedModification());
    if (difference.IsNothing()) return;

    ScoreModificationScoreBaseAndMultiplier = wanted->Score;
    ScoreModificationFlatBonus = wanted->FlatMultiplier;
    ScoreModificationBonusMultiplier = wanted->BonusMultiplier;
    SetCardData(difference.AddedTo(Data()), Name());
}

// The record has to come along with the data. If the data held a flat 3 and the record said 0, the
// next update to 3 would add it again and make 6.
void Joker::InitializeCopy(const Ref<Card>& card, const Ref<DeckDefinition>& deck,
                           const Ref<class GameManager>& gameManager) {
    Card::InitializeCopy(card, deck, gameManager);
    if (const Ref<Joker> original = card.As<Joker>()) {
        ScoreModificationScoreBaseAndMultiplier = original->ScoreModificationScoreBaseAndMultiplier;
        ScoreModificationFlatBonus = original->ScoreModificationFlatBonus;
        ScoreModificationBonusMultiplier = original->ScoreModificationBonusMultiplier;
    }
}

// After a move another joker may stand at the copied offset, so both the borrowed scoring rule and
// the borrowed standing rule are looked up again.
void Joker::OnCardMoved() {
    if (dynamic_cast<const CopyJokerScoringModification*>(ScoringModification())) RefreshNumbers();
    RetargetCopiedMetaEffect();
}

void Joker::OnHolderChanged(const Ref<HorizontalCardHolder>& lastHolder) {
    Card::OnHolderChanged(lastHolder);
    RetargetCopiedMetaEffect();
}

// Starts the update without waiting for it, unlike Trigger, which needs the result.
void Joker::RefreshNumbers() {
    // The saved numbers are right, and a run that is half put together would count differently.
    if (GameManager && !GameManager->IsRestoring() && ScoringModification() && GetEntity()->ActiveInHierarchy())
        StartRoutine(ScoringModification()->UpdateScore(GameManager, this));
}

void Joker::RetargetCopiedMetaEffect() {
    if (const auto* copy = dynamic_cast<const CopyMetaJokerEffect*>(MetaEffect()))
        copy->OnJokerMoved(this, GameManager);
}

std::string Joker::GetTooltipText() {
    RefreshNumbers();
    return Card::GetTooltipText();
}

std::string Joker::ToString() const {
    // Named without what it copies in turn, because two jokers may copy each other.
    return Card::ToString() + (CopiedMetaJoker ? Format(". Copying: {0}", CopiedMetaJoker->Card::ToString()) : "");
}
