#pragma once

#include <functional>
#include <memory>

#include "engine/localization/LocalizedString.h"
#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"

class AbilityDisplay;
class Blind;
class Button;
class GambitDefinition;
class GambitDisplay;
class Label;
class MatchSelectMenu;
class ShowBlindUIVisual;
class Toggle;
class WarningManager;
class Tooltip;
struct MatchSettings;

/// One blind on the selection screen, with its gambit, its skip ability and, for the boss, its reroll.
class MatchOptionEntry final : public Component {
public:
    static void Describe(Schema<MatchOptionEntry>& type);

    void SetMatch(const Ref<MatchSelectMenu>& owner, std::shared_ptr<struct MatchSettings> matchSettings,
                  std::function<void()> OnStartPressed, std::function<void()> OnSkipPressed);
    void ClearButtonListeners();
    /// `OnRerollPressed` runs once the reroll has been paid for.
    void EnableReroll(std::function<void()> OnRerollPressed);

    // These two change the run's own match.
    void ChangeBlind(const Ref<Blind>& blind);
    void ChangeGambit(const Ref<GambitDefinition>& gambitDefinition);

    void SetActive();
    void SetSkipped();
    void SetInactive();
    void SetDefeated();
    /// Whether the blind can be started and skipped. The component itself goes on.
    void SetEnabled(bool enabled);

    const std::shared_ptr<struct MatchSettings>& MatchSettings() const { return match; }
    bool TakesGambit() const;
    int RerollCost() const;

private:
    void OnCreated() override;
    void Tick() override;

    void ShowSkipAbility();
    void ExplainGambitRefusal();
    void RefreshPrices();
    bool CanAfford(int price) const;

    Ref<Label> nameLabel;
    Ref<Label> descriptionLabel;
    Ref<Label> requiredScoreLabel;
    Ref<Label> damageLabel;
    Ref<Label> rewardLabel;
    Ref<ShowBlindUIVisual> portrait;
    Ref<Button> SkipButton;
    Ref<Button> StartButton;
    Ref<Button> RerollButton;
    Ref<Entity> RerollActiveObject;
    Ref<Label> RerollCostText;
    Ref<class GambitDisplay> GambitDisplay;
    Ref<Toggle> ActivateGambitToggle;
    Ref<Entity> GambitActiveObject;
    Ref<class AbilityDisplay> AbilityDisplay;
    // These stay in view, so that both offers can be read without a touch.
    Ref<Tooltip> gambitSummary;
    Ref<Tooltip> skipSummary;
    Ref<WarningManager> warningManager;
    LocalizedString notEnoughMoneyText;

    DesignerEvent<> OnBlindActive;
    DesignerEvent<> OnBlindDefeated;
    DesignerEvent<> OnBlindInactive;
    DesignerEvent<> OnBlindSkipped;

    Ref<MatchSelectMenu> menu;
    std::shared_ptr<struct MatchSettings> match;
    /// Nothing raises it, so every reroll costs the same.
    int rerollCount = 0;
};
