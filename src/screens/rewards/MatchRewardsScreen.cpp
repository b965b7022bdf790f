/*
 * Plays the payout of a match as one routine. Show lists the unpaid rewards line by line, has the
 * run pay them, and then counts the lines down while the money counts up. The continue button
 * appears only after that count, and pressing it hides the screen, which lets the waiting routine
 * end. shownMoney holds the amount last written, so it serves both as the start of the count and
 * as the test for a change.
 */
#include "screens/rewards/MatchRewardsScreen.h"

#include "cards/blinds/Blind.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "screens/rewards/CoinsScreenEffect.h"
#include "screens/rewards/MatchRewardsEntry.h"
#include "utilities/UIUtils.h"

void MatchRewardsScreen::Describe(Schema<MatchRewardsScreen>& type) {
    type.Field("ActiveObject", &MatchRewardsScreen::ActiveObject);
    type.Field("BlindName", &MatchRewardsScreen::BlindName);
    type.Field("BlindRequiredScore", &MatchRewardsScreen::BlindRequiredScore);
    type.Field("damageDealtFormat", &MatchRewardsScreen::damageDealtFormat);
    type.Field("MatchRewardsPanel", &MatchRewardsScreen::MatchRewardsPanel);
    type.Field("MoneyText", &MatchRewardsScreen::MoneyText);
    type.Field("MatchCompleteButton", &MatchRewardsScreen::MatchCompleteButton).Required();
    type.Field("DelayPerReward", &MatchRewardsScreen::DelayPerReward);
    type.Field("AddTotalTime", &MatchRewardsScreen::AddTotalTime);
    type.Field("AudioSource", &MatchRewardsScreen::AudioSource).Required();
    type.Field("DisplayRewardSound", &MatchRewardsScreen::DisplayRewardSound);
    type.Field("GainCoinSound", &MatchRewardsScreen::GainCoinSound);
    type.Field("CoinsScreenEffect", &MatchRewardsScreen::CoinsScreenEffect).Required();
    type.Field("DungeonPoints", &MatchRewardsScreen::DungeonPoints);
    type.Field("DungeonModeActiveObject", &MatchRewardsScreen::DungeonModeActiveObject).Required();
}

void MatchRewardsScreen::OnCreated() {
    if (!ActiveObject) ActiveObject = GetEntity();
    MatchRewardsPanel.Init();
}

Routine MatchRewardsScreen::Show(Ref<MatchManager> matchManager) {
    const Ref<GameManager> run = matchManager->GameManager();
    // A copy of its own, because the lines are still needed for the coin bursts after PayRewards.
    const MatchRewards rewards = run->UnpaidRewards();
    Open(*matchManager);
    // Puts the balance from before the payment in shownMoney, from which CountCoins later starts.
    ShowMoney(run->Money());
    for (const MatchRewards::Line& line : rewards.Lines) {
        co_await WaitSeconds(DelayPerReward);
        AddLine(line.Name, line.Amount);
    }
    ShowDungeonPoints(rewards.DungeonPoints);
    // Paid in one step before the coins move, so the count that follows is only display and its
    // end value can be read from the run.
    run->PayRewards();
    SizeCoinBursts(rewards);

    co_await WaitSeconds(DelayPerReward);
    CountCoins(run, shownMoney);
    // Watches the object's own active flag, which Hide clears.
    co_await WaitUntil([this] { return !ActiveObject->ActiveSelf(); });
}

void MatchRewardsScreen::Hide() {
    ActiveObject->SetActive(false);
    DungeonModeActiveObject->SetActive(false);
}

void MatchRewardsScreen::Open(const MatchManager& match) {
    // Hidden until OfferContinue, so the player can't press it before the rewards are paid and
    // counted.
    MatchCompleteButton->GetEntity()->SetActive(false);
    ActiveObject->SetActive(true);
    MatchRewardsPanel.Clear();
    UIUtils::TrySetText(BlindName, match.Blind()->Name());
    // Damage dealt is the health that the enemy has lost: with 300 at most and 20 left, the
    // default format gives 280/300.
    UIUtils::TrySetText(BlindRequiredScore, Format(damageDealtFormat, match.enemyMaxHealth - match.enemyCurrentHealth,
                                                   match.enemyMaxHealth));
}

void MatchRewardsScreen::AddLine(const std::string& name, int amount) {
    const Ref<MatchRewardsEntry> entry = MatchRewardsPanel.CreateEntry();
    entry->Name->SetText(name);
    entry->SetRewardAmount(amount);
    Play(DisplayRewardSound);
}

void MatchRewardsScreen::ShowDungeonPoints(int points) {
    // Without points, or without a label to write them in, the whole group stays hidden.
    DungeonModeActiveObject->SetActive(points > 0 && DungeonPoints);
    UIUtils::TrySetText(DungeonPoints, points);
}

void MatchRewardsScreen::SizeCoinBursts(const MatchRewards& rewards) {
    // Lines that don't exist count as zero. Two rewards of 4 and 3 give 4, 3 and 0, which switches
    // the third particle system off and leaves 5 pulses.
    const auto amount = [&](std::size_t line) { return line < rewards.Lines.size() ? rewards.Lines[line].Amount : 0; };
    CoinsScreenEffect->SetParticleSystems(amount(0), amount(1), amount(2));
}

void MatchRewardsScreen::CountCoins(const Ref<GameManager>& run, int previousMoney) {
    CoinsScreenEffect->StartSequence();
    // Rows and purse share one duration, so they finish together: rows of 4 and 3 fall to 0 while
    // the purse goes from 10 to 17.
    for (const Ref<MatchRewardsEntry>& entry : MatchRewardsPanel)
        Tweens::Int(entry, entry->RewardAmount(), 0, AddTotalTime, [entry](int left) { entry->SetRewardAmount(left); });

    const auto count = [this](int money) {
        // The tween can report the same whole number on several frames, and the sound belongs only
        // to a change.
        if (money != shownMoney) Play(GainCoinSound);
        ShowMoney(money);
    };
    Tweens::Int(this, previousMoney, run->Money(), AddTotalTime, count).OnComplete([this, run] { OfferContinue(run); });
}

void MatchRewardsScreen::ShowMoney(int money) {
    shownMoney = money;
    UIUtils::TrySetText(MoneyText, money);
}

void MatchRewardsScreen::OfferContinue(const Ref<GameManager>& run) {
    // A handler is added for each match, so without clearing, one press would also run those of
    // earlier matches.
    MatchCompleteButton->OnClick.Clear();
    MatchCompleteButton->OnClick.Add(this, [this, run] {
        Hide();
        run->OnRewardsContinue();
    });
    MatchCompleteButton->GetEntity()->SetActive(true);
}

void MatchRewardsScreen::Play(const Ref<AudioClip>& sound) {
    if (sound) AudioSource->PlayOneShot(sound);
}
