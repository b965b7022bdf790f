/*
 * Awaits each effect in list order, so a later effect starts from what the earlier ones left
 * behind. A companion's flash runs alongside each effect, and the next waits for both.
 */
#include "cards/effects/CardGameEffect.h"

#include "cards/Card.h"
#include "run/match/MatchManager.h"
#include "utilities/Utils.h"

// The effects belong to an asset, which outlives every routine.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine PerformEffects(const CardGameEffects& effects, Ref<MatchManager> match, Ref<Card> card, Ref<Card> companion) {
    for (const auto& effect : effects) {
        Routine performance = effect->PerformEffect(match, card, true);
        if (companion)
            co_await Utils::WaitAll(match, std::move(performance), companion->OnTrigger({}, Color::White(), {}));
        else co_await performance;
    }
}
