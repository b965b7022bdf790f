/*
 * Keeps the scene references, timings and sounds of the rewards sequence. Show is the routine to
 * run, and Hide is what lets it finish; the private methods are its steps and rely on the order in
 * which Show takes them.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "utilities/GenericListPanel.h"

class AudioClip;
class AudioSource;
class Button;
class CoinsScreenEffect;
class GameManager;
class Label;
class MatchManager;
class MatchRewardsEntry;
struct MatchRewards;

/// Lists what a won match pays, has the run pay it, and counts the coins into the purse.
class MatchRewardsScreen final : public Component {
public:
    static void Describe(Schema<MatchRewardsScreen>& type);

    /// Ends when the player has left the screen.
    Routine Show(Ref<MatchManager> matchManager);
    void Hide();

private:
    void OnCreated() override;

    void Open(const MatchManager& match);
    void AddLine(const std::string& name, int amount);
    void ShowDungeonPoints(int points);
    void SizeCoinBursts(const MatchRewards& rewards);
    void CountCoins(const Ref<GameManager>& run, int previousMoney);
    void ShowMoney(int money);
    void OfferContinue(const Ref<GameManager>& run);
    void Play(const Ref<AudioClip>& sound);

    Ref<Entity> ActiveObject;
    Ref<Label> BlindName;
    Ref<Label> BlindRequiredScore;
    // The first argument is the damage dealt, the second the enemy's full health.
    std::string damageDealtFormat = "{0:0}/{1:0}";
    GenericListPanel<MatchRewardsEntry> MatchRewardsPanel;
    Ref<Label> MoneyText;
    Ref<Button> MatchCompleteButton;
    // Seconds before each line, and once more before the coins are counted: three lines take 4 ×
    // 0.8 = 3.2 s.
    float DelayPerReward = 0.8f;
    // Seconds for the whole count, however large the sum.
    float AddTotalTime = 1;
    // The word class is needed because the member takes the name of its own type.
    Ref<class AudioSource> AudioSource;
    Ref<AudioClip> DisplayRewardSound;
    Ref<AudioClip> GainCoinSound;
    Ref<class CoinsScreenEffect> CoinsScreenEffect;
    Ref<Label> DungeonPoints;
    Ref<Entity> DungeonModeActiveObject;

    int shownMoney = 0;
};
