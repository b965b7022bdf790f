/*
 * Runs the custom effect against the match's run, then plays the card's feedback if asked. The
 * effect is a plain call, so it has returned before the feedback starts. Without an effect, only
 * the feedback remains.
 */
#include "cards/effects/CustomCardGameEffect.h"

#include "cards/Card.h"
#include "cards/effects/custom/CustomGameEffect.h"
#include "engine/audio/AudioClip.h"
#include "run/match/MatchManager.h"

void CustomCardGameEffect::Describe(Schema<CustomCardGameEffect>& type) {
    type.Field("effect", &CustomCardGameEffect::effect);
    type.Field("triggerAudio", &CustomCardGameEffect::triggerAudio);
}

Routine CustomCardGameEffect::PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const {
    Log::Info("{0} {1}", card, *this);
    if (effect) effect->DoEffect(match->GameManager(), card);
    if (triggerVisual) co_await card->OnTrigger({}, Color::White(), triggerAudio);
}
