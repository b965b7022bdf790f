#pragma once

#include "cards/effects/CardGameEffect.h"

class AudioClip;

/// Gives more plays for this turn.
class AddAttacks final : public CardGameEffect {
public:
    int AttacksToAdd = 1;
    Ref<AudioClip> triggerAudio;
    /// When off, it only tops the plays up towards a full turn.
    bool CanGoOverMax = true;

    static void Describe(Schema<AddAttacks>& type);
    Routine PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const override;
    std::string ToString() const override;
};

/// Gives more discards for this turn.
class AddDiscards final : public CardGameEffect {
public:
    int DiscardsToAdd = 1;
    Ref<AudioClip> triggerAudio;
    /// When off, it only tops the discards up towards a full turn.
    bool CanGoOverMax = true;

    static void Describe(Schema<AddDiscards>& type);
    Routine PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const override;
    std::string ToString() const override;
};

/// Pays or charges money. Without `canGoNegative` an empty purse is spared, but any other pays the whole charge.
class AddCoin final : public CardGameEffect {
public:
    int coinAmount = 0;
    bool canGoNegative = false;
    Color visualColor{1, 0.92156863f, 0.015686275f, 1};
    Ref<AudioClip> triggerAudio;

    static void Describe(Schema<AddCoin>& type);
    Routine PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const override;
    std::string ToString() const override;
};

/// Heals a fighter, or hurts one by a negative amount.
class ModifyHealth final : public CardGameEffect {
public:
    enum class Target { Player, Enemy };

    Target target = Target::Player;
    int flatModification = 0;
    /// A fraction: 0.1 is a tenth of the fighter's full health.
    float percentOfMaxModification = 0;
    Color hurtColor{1, 0, 0, 1};
    Color healColor{0, 1, 0, 1};
    Ref<AudioClip> triggerAudio;

    static void Describe(Schema<ModifyHealth>& type);
    Routine PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const override;
    std::string ToString() const override;

private:
    double Damage(const MatchManager& match) const;
};

void Describe(Schema<ModifyHealth::Target>& type);
