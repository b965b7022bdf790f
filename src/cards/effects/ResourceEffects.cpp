/*
 * Changes the attacks, discards, coins or health of a match or its run on behalf of a card. Each
 * effect logs itself and works out its amount from authored fields and current state. Attacks,
 * discards and coins change before the card's feedback starts, while a health change is awaited
 * together with it. Without `triggerVisual` the change still happens, but the card gives no
 * feedback.
 */
#include "cards/effects/ResourceEffects.h"

#include "cards/Card.h"
#include "engine/audio/AudioClip.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "utilities/Utils.h"

namespace {

// Without `canGoOverMax` the sum stops at `fullTurn`, yet never drops below `left`. With 2 left, 3
// more and a full turn of 4, the result is 4; with 5 left already, 1 more leaves it at 5.
int Raised(int left, int amount, int fullTurn, bool canGoOverMax) {
    const int sum = SaturatingAdd(left, amount);
    return canGoOverMax ? sum : std::max(left, std::min(sum, fullTurn));
}

// Puts a space and a sign before the number for the log: 3 becomes +3.
std::string Signed(int amount) { return Format(" {0:+#;-#;}", amount); }

} // namespace

void AddAttacks::Describe(Schema<AddAttacks>& type) {
    type.Field("AttacksToAdd", &AddAttacks::AttacksToAdd);
    type.Field("triggerAudio", &AddAttacks::triggerAudio);
    type.Field("CanGoOverMax", &AddAttacks::CanGoOverMax);
}

Routine AddAttacks::PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const {
    Log::Info("{0} {1}", card, *this);
    // A full turn is the number of plays that the match starts with.
    match->SetPlaysLeft(Raised(match->PlaysLeft(), AttacksToAdd, match->StartingPlays(), CanGoOverMax));
    if (triggerVisual) co_await card->OnTrigger({}, Color::White(), triggerAudio);
}

std::string AddAttacks::ToString() const { return CardGameEffect::ToString() + Signed(AttacksToAdd); }

void AddDiscards::Describe(Schema<AddDiscards>& type) {
    type.Field("DiscardsToAdd", &AddDiscards::DiscardsToAdd);
    type.Field("triggerAudio", &AddDiscards::triggerAudio);
    type.Field("CanGoOverMax", &AddDiscards::CanGoOverMax);
}

Routine AddDiscards::PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const {
    Log::Info("{0} {1}", card, *this);
    match->SetDiscardsLeft(Raised(match->DiscardsLeft(), DiscardsToAdd, match->StartingDiscards(), CanGoOverMax));
    if (triggerVisual) co_await card->OnTrigger({}, Color::White(), triggerAudio);
}

std::string AddDiscards::ToString() const { return CardGameEffect::ToString() + Signed(DiscardsToAdd); }

void AddCoin::Describe(Schema<AddCoin>& type) {
    type.Field("coinAmount", &AddCoin::coinAmount);
    type.Field("canGoNegative", &AddCoin::canGoNegative);
    type.Field("visualColor", &AddCoin::visualColor);
    type.Field("triggerAudio", &AddCoin::triggerAudio);
}

Routine AddCoin::PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const {
    Log::Info("{0} {1}", card, *this);
    const Ref<GameManager> game = match->GameManager();
    if (canGoNegative || coinAmount > 0 || game->Money() > 0) game->SetMoney(SaturatingAdd(game->Money(), coinAmount));
    // The popup shows the authored amount with its sign.
    if (triggerVisual) co_await card->OnTrigger(Format("{0:+#;-#;' '}", coinAmount), visualColor, triggerAudio);
}

std::string AddCoin::ToString() const { return CardGameEffect::ToString() + Signed(coinAmount); }

// A free function, because an enum cannot have a static `Describe` member as the classes do.
void Describe(Schema<ModifyHealth::Target>& type) {
    type.Enumerator("Player", ModifyHealth::Target::Player);
    type.Enumerator("Enemy", ModifyHealth::Target::Enemy);
}

void ModifyHealth::Describe(Schema<ModifyHealth>& type) {
    type.Field("target", &ModifyHealth::target);
    type.Field("flatModification", &ModifyHealth::flatModification);
    type.Field("percentOfMaxModification", &ModifyHealth::percentOfMaxModification);
    type.Field("hurtColor", &ModifyHealth::hurtColor);
    type.Field("healColor", &ModifyHealth::healColor);
    type.Field("triggerAudio", &ModifyHealth::triggerAudio);
}

Routine ModifyHealth::PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const {
    Log::Info("{0} {1}", card, *this);
    // Worked out once, before anything is hurt, so the popup and the health change use the same
    // figure.
    const double damage = Damage(*match);
    // Healing takes this path too, as negative damage. The player's amount is converted to an
    // integer first, while the enemy's is passed as a double.
    Routine hurt = target == Target::Enemy ? match->HurtEnemy(damage) : match->HurtPlayer(ToInt(damage));
    if (triggerVisual) {
        // Zero damage counts as healing for the colour. The popup drops the sign, so the colour
        // tells the two apart.
        const Color color = damage <= 0 ? healColor : hurtColor;
        co_await Utils::WaitAll(match, std::move(hurt),
                                card->OnTrigger(Format("{0}", std::abs(damage)), color, triggerAudio));
    } else {
        co_await hurt;
    }
}

// Turns a modification, where positive heals, into damage, where positive hurts. Rounding down
// comes before the sign flips, so halves go against the target: with a maximum of 25, a percentage
// of -0.5 gives -12.5, then -13, so 13 damage, while 0.5 heals 12.
double ModifyHealth::Damage(const MatchManager& match) const {
    if (target == Target::Enemy) return -std::floor(match.enemyMaxHealth * percentOfMaxModification + flatModification);
    // The player's percentage is taken from the run's starting health, not from the current
    // health.
    const auto fullHealth = static_cast<float>(match.GameManager()->StartingHealth);
    return -std::floor(percentOfMaxModification * fullHealth + static_cast<float>(flatModification));
}

std::string ModifyHealth::ToString() const {
    return Format("{0} {1} {2:+#;-#;0} {3:P0}", CardGameEffect::ToString(),
                  target == Target::Enemy ? "Enemy" : "Player", flatModification, percentOfMaxModification);
}
