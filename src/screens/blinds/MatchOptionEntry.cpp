/*
 * Presents one match of the ante and writes the player's changes back to it. SetMatch must come
 * first: it stores the menu and the shared match that nearly everything else dereferences, then
 * fills the labels through ChangeBlind, ShowSkipAbility and ChangeGambit. After that the menu
 * picks a state such as SetActive or SetSkipped, which decides whether the buttons respond. While
 * the entry ticks, the prices are checked again against the player's money.
 */
#include "screens/blinds/MatchOptionEntry.h"

#include "cards/blinds/Ability.h"
#include "cards/blinds/Blind.h"
#include "cards/definitions/GambitDefinition.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "presentation/widgets/RefusedTap.h"
#include "presentation/widgets/WarningManager.h"
#include "run/GameManager.h"
#include "screens/blinds/GambitDisplay.h"
#include "screens/blinds/MatchSelectMenu.h"
#include "screens/blinds/ShowBlindUIVisual.h"
#include "screens/info/AbilityDisplay.h"
#include "screens/tooltips/Tooltip.h"
#include "utilities/UIUtils.h"

namespace {

// Sizes from 0.001 up to, but not including, 1e9 use the grouped pattern, and the rest use the
// exponent pattern. So 1234567.5 is written in full, while 2.5e9 goes to the exponent form. The
// sign plays no part in the choice.
std::string RequiredScoreText(double score) {
    const bool isReadableInFull = std::abs(score) >= 0.001 && std::abs(score) < 1e9;
    return FormatValue(score, isReadableInFull ? "#,0.###" : "0.###E+0");
}

/// What the blind pays however the match goes.
int SureReward(const Blind& blind) {
    int money = 0;
    // Rewards of other kinds fail the cast and are left out of the sum. Flat rewards of 3 and 4
    // beside one of another kind give 7.
    for (const Inline<BlindReward>& reward : blind.BlindRewards)
        if (const auto* flat = dynamic_cast<const FlatMoneyBlindReward*>(reward.get())) money += flat->MoneyReward;
    return money;
}

} // namespace

void MatchOptionEntry::Describe(Schema<MatchOptionEntry>& type) {
    type.Field("nameLabel", &MatchOptionEntry::nameLabel);
    type.Field("descriptionLabel", &MatchOptionEntry::descriptionLabel);
    type.Field("requiredScoreLabel", &MatchOptionEntry::requiredScoreLabel);
    type.Field("damageLabel", &MatchOptionEntry::damageLabel);
    type.Field("rewardLabel", &MatchOptionEntry::rewardLabel);
    type.Field("portrait", &MatchOptionEntry::portrait);
    type.Field("SkipButton", &MatchOptionEntry::SkipButton).Required();
    type.Field("StartButton", &MatchOptionEntry::StartButton).Required();
    type.Field("RerollButton", &MatchOptionEntry::RerollButton);
    type.Field("RerollActiveObject", &MatchOptionEntry::RerollActiveObject);
    type.Field("RerollCostText", &MatchOptionEntry::RerollCostText);
    type.Field("GambitDisplay", &MatchOptionEntry::GambitDisplay).Required();
    type.Field("ActivateGambitToggle", &MatchOptionEntry::ActivateGambitToggle).Required();
    type.Field("warningManager", &MatchOptionEntry::warningManager);
    type.Field("notEnoughMoneyText", &MatchOptionEntry::notEnoughMoneyText);
    type.Field("GambitActiveObject", &MatchOptionEntry::GambitActiveObject).Required();
    type.Field("AbilityDisplay", &MatchOptionEntry::AbilityDisplay).Required();
    type.Field("gambitSummary", &MatchOptionEntry::gambitSummary).Required();
    type.Field("skipSummary", &MatchOptionEntry::skipSummary).Required();
    type.Field("OnBlindActive", &MatchOptionEntry::OnBlindActive);
    type.Field("OnBlindDefeated", &MatchOptionEntry::OnBlindDefeated);
    type.Field("OnBlindInactive", &MatchOptionEntry::OnBlindInactive);
    type.Field("OnBlindSkipped", &MatchOptionEntry::OnBlindSkipped);
}

// Puts the entry on a new match. Either callback may be empty, in which case its button gets no
// listener.
void MatchOptionEntry::SetMatch(const Ref<MatchSelectMenu>& owner, std::shared_ptr<struct MatchSettings> matchSettings,
                                std::function<void()> OnStartPressed, std::function<void()> OnSkipPressed) {
    menu = owner;
    match = std::move(matchSettings);
    // Entries are reused, so the old listeners have to go before new ones are added, or one press
    // would also run the actions of an earlier match.
    ClearButtonListeners();
    // The reroll stays hidden until EnableReroll is called. That call has to follow SetMatch,
    // which would otherwise remove its listener and hide the object again.
    if (RerollActiveObject) RerollActiveObject->SetActive(false);
    if (OnSkipPressed) SkipButton->OnClick.Add(this, std::move(OnSkipPressed));
    if (OnStartPressed) StartButton->OnClick.Add(this, std::move(OnStartPressed));
    // The choice made for an earlier match must not carry over to this one.
    ActivateGambitToggle->SetIsOn(false);
    // Passing the match's own blind leaves the match as it was; the call is there to fill the
    // labels. The same goes for the gambit below.
    ChangeBlind(match->blind);
    ShowSkipAbility();
    ChangeGambit(match->gambit);
}

// Also drops the reroll listener, so EnableReroll is needed again afterwards.
void MatchOptionEntry::ClearButtonListeners() {
    SkipButton->OnClick.Clear();
    StartButton->OnClick.Clear();
    if (RerollButton) RerollButton->OnClick.Clear();
}

void MatchOptionEntry::EnableReroll(std::function<void()> OnRerollPressed) {
    if (RerollActiveObject) RerollActiveObject->SetActive(true);
    if (!RerollButton) return;
    RerollButton->OnClick.Add(this, [this, reroll = std::move(OnRerollPressed)] {
        // The price is checked again at the press, since the button's state dates from the last
        // refresh. The check uses EffectiveMoney, while the price is taken from Money.
        if (!CanAfford(RerollCost())) return;
        menu->GameManager->SetMoney(menu->GameManager->Money() - RerollCost());
        reroll();
    });
}

// Writes to the shared match, so the run sees the new blind too. Without a blind the labels show
// "No Blind", no description and zeros.
void MatchOptionEntry::ChangeBlind(const Ref<Blind>& blind) {
    match->blind = blind;
    // The blind works out its score from the ante's base score, so the same blind can ask for a
    // different score in another ante.
    const double score = blind ? blind->CalculateRequiredScore(menu->GameManager->CurrentAnte().RequiredScore) : 0;
    UIUtils::TrySetText(nameLabel, blind ? blind->Name() : "No Blind");
    UIUtils::TrySetText(descriptionLabel, blind ? blind->Description() : "");
    UIUtils::TrySetText(requiredScoreLabel, RequiredScoreText(score));
    UIUtils::TrySetText(damageLabel, blind ? blind->damageOnFail : 0);
    // The dollar sign is plain text and {0} is the amount, so a sure reward of 7 reads "$7". Only
    // flat rewards are counted.
    UIUtils::TrySetText(rewardLabel, Format("${0}", blind ? SureReward(*blind) : 0));
    if (portrait) portrait->Display(blind);
}

// Without a gambit the active object and the icon are hidden.
void MatchOptionEntry::ChangeGambit(const Ref<GambitDefinition>& gambitDefinition) {
    match->gambit = gambitDefinition;
    GambitActiveObject->SetActive(static_cast<bool>(gambitDefinition));
    GambitDisplay->Initialize(gambitDefinition);
    if (gambitDefinition) gambitSummary->SetText(gambitDefinition->Name(), gambitDefinition->Description());
    // The toggle depends on the new gambit's cost, so it is refreshed after the match has been
    // changed.
    RefreshPrices();
}

// The ability comes from the match's SkipTag. Without one, the summary is hidden and its text is
// left alone.
void MatchOptionEntry::ShowSkipAbility() {
    const Ref<Ability>& ability = match->SkipTag;
    skipSummary->GetEntity()->SetActive(static_cast<bool>(ability));
    AbilityDisplay->Initialize(ability);
    if (ability) skipSummary->SetText(ability->Name(), ability->Description());
}

void MatchOptionEntry::SetActive() {
    OnBlindActive.Invoke();
    SetEnabled(true);
}

void MatchOptionEntry::SetSkipped() {
    OnBlindSkipped.Invoke();
    SetEnabled(false);
}

void MatchOptionEntry::SetInactive() {
    OnBlindInactive.Invoke();
    SetEnabled(false);
}

void MatchOptionEntry::SetDefeated() {
    OnBlindDefeated.Invoke();
    SetEnabled(false);
}

// Reads the match, so SetMatch must have run.
void MatchOptionEntry::SetEnabled(bool enabled) {
    StartButton->SetInteractable(enabled);
    // An unskippable blind keeps its skip button off even while it can be started. A match without
    // a blind counts as skippable.
    SkipButton->SetInteractable(enabled && !(match->blind && match->blind->Unskippable));
}

bool MatchOptionEntry::TakesGambit() const { return ActivateGambitToggle->IsOn(); }

// Grows by a fixed step per counted reroll: a base of 10 and a step of 5 give 10 at a count of 0.
int MatchOptionEntry::RerollCost() const {
    return menu->GameManager->BossBlindRerollCost + menu->GameManager->BossBlindRerollCostPerReroll * rerollCount;
}

void MatchOptionEntry::OnCreated() {
    // The toggle need not carry a RefusedTap; without one, a refused tap goes unexplained.
    if (const Ref<RefusedTap> refusal = ActivateGambitToggle->GetComponent<RefusedTap>())
        refusal->OnRefused.Add(this, &MatchOptionEntry::ExplainGambitRefusal);
}

void MatchOptionEntry::Tick() {
    // Money can change while the entry is in view, so the prices are refreshed on every tick.
    // Before SetMatch there is no menu or match to read.
    if (menu) RefreshPrices();
}

// A gambit that is not to be had says what is missing, as the shop does.
void MatchOptionEntry::ExplainGambitRefusal() {
    if (!menu || !match || !match->gambit || !warningManager || !warningManager->IsActiveAndEnabled()) return;
    // A cost of 8 with 5 to spend leaves 3 missing, and the message names 3. A cost of 5 with 8 to
    // spend gives -3, so nothing is said.
    const int missing = SaturatingSubtract(match->gambit->cost, menu->GameManager->EffectiveMoney());
    if (missing > 0) warningManager->Message(notEnoughMoneyText.Text(missing));
}

void MatchOptionEntry::RefreshPrices() {
    if (RerollButton) RerollButton->SetInteractable(CanAfford(RerollCost()));
    UIUtils::TrySetText(RerollCostText, RerollCost());
    // Without a gambit the toggle cannot be used at all.
    ActivateGambitToggle->SetInteractable(match->gambit && CanAfford(match->gambit->cost));
}

// Having exactly the price is enough.
bool MatchOptionEntry::CanAfford(int price) const { return menu->GameManager->EffectiveMoney() >= price; }
