/*
 * Keeps the running score and multiplier of a played hand and reports each change with its new and
 * old value. The plain Update methods change a figure at once, while the Routine versions go
 * through Apply, which also shows popups and waits for them.
 */
#include "run/match/CurrentHandData.h"

#include "cards/ITriggeredVisual.h"
#include "run/match/MatchManager.h"
#include "utilities/Utils.h"

namespace {

// Parameters are taken by value because a coroutine can outlive the caller's temporaries. Without
// a visual an empty routine stands in, so that the effects beside it still run.
Routine ShowPopup(Ref<MatchManager> match, Ref<ITriggeredVisual> visual, std::string text, Color color,
                  CurrentHandData::AdditionalTriggers beside) {
    Routine popup = visual ? visual->OnTrigger(std::move(text), color, {}) : Routine();
    if (beside) co_await Utils::WaitAll(match, std::move(popup), beside());
    else co_await std::move(popup);
}

} // namespace

CurrentHandData::CurrentHandData(Ref<class MatchManager> match)
    : MatchManager(std::move(match)),
      score(MatchManager->TotalBaseScore()),
      multiplier((MatchManager->TotalBaseMultiplier() + 1) * MatchManager->TotalBonusMultiplier()) {}

const std::string& CurrentHandData::ObjectName() const {
    static const std::string name = "CurrentHandData";
    return name;
}

void CurrentHandData::SetPlayedCards(CardList cards) {
    playedCards = std::move(cards);
    for (const Ref<Card>& card : playedCards) playedCardPins.emplace_back(card.GetLifeline());
}

void CurrentHandData::UpdateScore(float newScore, bool playSound) {
    // The new value is stored before listeners run, so one that reads score already finds it, and
    // the old value is passed along.
    OnScoreChanged.Invoke(newScore, std::exchange(score, newScore), playSound);
}

void CurrentHandData::UpdateMultiplier(float newMultiplier, bool playSound) {
    OnMultiplierChanged.Invoke(newMultiplier, std::exchange(multiplier, newMultiplier), playSound);
}

Routine CurrentHandData::UpdateScore(Ref<ITriggeredVisual> triggerVisual, BaseAndMultiplier baseAndMultiplier,
                                     AdditionalTriggers additionalTriggers) {
    return Apply(Figure::Score, std::move(triggerVisual), baseAndMultiplier, std::move(additionalTriggers));
}

Routine CurrentHandData::UpdateMultiplier(Ref<ITriggeredVisual> triggerVisual, BaseAndMultiplier baseAndMultiplier,
                                          AdditionalTriggers additionalTriggers) {
    return Apply(Figure::Multiplier, std::move(triggerVisual), baseAndMultiplier, std::move(additionalTriggers));
}

Routine CurrentHandData::Apply(Figure figure, Ref<ITriggeredVisual> visual, BaseAndMultiplier change,
                               AdditionalTriggers beside) {
    const bool isScore = figure == Figure::Score;
    // A reference, so the second step works on the result of the first: 10 with a base of 5 and a
    // multiplier of 2 becomes 15, then 30.
    const float& value = isScore ? score : multiplier;
    const Color color = isScore ? ScorePopupColor : MultiplierPopupColor;
    const auto update = [&](float to) { isScore ? UpdateScore(to, true) : UpdateMultiplier(to, true); };

    // A base of 0 and a multiplier of 1 change nothing, so they cause neither an event nor a
    // popup. When both steps apply, beside is started once for each.
    if (change.baseValue != 0) {
        update(value + change.baseValue);
        co_await ShowPopup(MatchManager, visual, Format("+{0}", change.baseValue), color, beside);
    }
    if (change.multiplier != 1) {
        update(value * change.multiplier);
        co_await ShowPopup(MatchManager, visual, Format("x{0}", change.multiplier), color, beside);
    }
}
