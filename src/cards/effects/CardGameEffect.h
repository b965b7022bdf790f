#pragma once

#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/serialization/Schema.h"

class Card;
class MatchManager;

/// Something that happens because of one card during a match.
class CardGameEffect : public Polymorphic {
public:
    /// `triggerVisual` asks for the card's feedback: a shake, a sound and a popup.
    virtual Routine PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const = 0;
    std::string ToString() const override { return ShortTypeName(typeid(*this)); }
};

using CardGameEffects = std::vector<Inline<CardGameEffect>>;

/// Performs the effects on `card` one after another, with their feedback. A `companion`, such as the joker that is
/// behind them, flashes along with each. `effects` belongs to an asset, and so outlives the routine.
Routine PerformEffects(const CardGameEffects& effects, Ref<MatchManager> match, Ref<Card> card,
                       Ref<Card> companion = {});
