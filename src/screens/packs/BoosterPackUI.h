#pragma once

#include <vector>

#include "engine/scene/Component.h"

class BoosterPack;
class BoosterPackDefinition;
class Button;
class Card;
class GameManager;
class HorizontalCardHolder;
class Label;
class ShopUI;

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

    bool IsShown() const;
    Ref<BoosterPackDefinition> ShownBooster() const { return shownBooster; }
    /// The packs that are paid for and have given nothing yet, in the order of opening.
    std::vector<Ref<BoosterPackDefinition>> UnopenedPacks() const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;

    Ref<Button> skipButton;
    Ref<Button> chooseButton;
    Ref<GameManager> gameManager;
    Ref<Entity> activeObject;
    Ref<Label> pickAmountText;
    Ref<class ShopUI> ShopUI;

    Ref<BoosterPackDefinition> shownBooster;
    std::vector<Ref<BoosterPack>> queuedPacks;
    int chosenCount = 0;
};
