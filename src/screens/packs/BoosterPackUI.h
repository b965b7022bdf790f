#pragma once

#include <vector>

#include "engine/localization/LocalizedString.h"
#include "engine/scene/Component.h"

class BoosterPack;
class BoosterPackDefinition;
class Button;
class Card;
class GameManager;
class HorizontalCardHolder;
class Label;
class ShopUI;
class Tooltip;

/// Opens bought packs one after another: deals each pack's cards and lets the player pick from them or skip.
class BoosterPackUI final : public Component {
public:
    Ref<HorizontalCardHolder> cardHolder;

    static void Describe(Schema<BoosterPackUI>& type);

    void QueuePackOpen(const Ref<BoosterPack>& pack);
    void ShowQueuedPacks();
    void Show(const Ref<BoosterPackDefinition>& boosterPack);
    void Hide();
    void OnChoose();
    void OnSkip();

    /// False from the moment that the last pack ends, while the screen is still fading.
    bool IsShown() const { return static_cast<bool>(shownBooster); }
    Ref<BoosterPackDefinition> ShownBooster() const { return shownBooster; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;

    void Deal();
    void OnCardSelected(Ref<Card> card, bool isSelected);
    void ShowPrompt() const;
    int PicksLeft() const;
    bool CanChoose() const;
    /// The card that the shared panel explains, if it is shown.
    static Ref<Card> PanelCard();

    Ref<Button> skipButton;
    Ref<Button> chooseButton;
    Ref<GameManager> gameManager;
    Ref<Entity> activeObject;
    LocalizedString pickAmountDescriptionLocalized;
    Ref<Label> pickAmountText;
    Ref<Label> refusalText;
    Ref<Label> takeCaption;
    /// One argument: how many cards are picked.
    LocalizedString takeText;
    Ref<Tooltip> packTooltip;
    Ref<class ShopUI> ShopUI;

    Ref<BoosterPackDefinition> shownBooster;
    std::vector<Ref<BoosterPack>> queuedPacks;
    int chosenCount = 0;
};
