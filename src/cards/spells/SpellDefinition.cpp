#include "cards/spells/SpellDefinition.h"

#include "cards/Card.h"
#include "engine/core/RaisedFlag.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

void SpellDefinition::Describe(Schema<SpellDefinition>& type) {
    type.Base<ConsumableCardDefinition>();
    type.Field("RecordsAsLastUsed", &SpellDefinition::RecordsAsLastUsed);
}

void SpellDefinition::Consume(const Ref<Card>& card, const Ref<GameManager>& game) {
    Log::Info("Consuming card: {0}", card);
    if (RecordsAsLastUsed) game->LastUsedSpell = this;
    ConsumableCardDefinition::Consume(card, game);

    const RaisedFlag whileCasting(beingCast);
    Cast(card, game);
    // The cards that are still selected may now form another hand than the one on show.
    if (game->MatchManager->IsWaitingForPlayer()) game->MatchManager->OnCardSelected({}, false);
}
