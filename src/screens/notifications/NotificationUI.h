#pragma once

#include <string>

#include "utilities/Singleton.h"

class Button;
class CardDefinition;
class GameManager;
class Image;
class Label;
class Tooltip;

/// Announces unlocked cards one at a time. Those that are still waiting outlast the scene and the launch.
class NotificationUI final : public Singleton<NotificationUI> {
public:
    std::string PrefsUnlockQueueKey = "UnlockQueue";
    /// Cards that are unlocked during a run wait for the main menu.
    bool PreventNotificationsInGame = true;

    static void Describe(Schema<NotificationUI>& type);

    bool IsShown() const { return activeObject && activeObject->ActiveSelf(); }
    bool CanDisplay() const;
    const Ref<CardDefinition>& ShownCardDefinition() const { return shownCardDefinition; }

    void QueueCardUnlockDisplay(const Ref<CardDefinition>& definition);
    /// Shows the next card, or hides the popup when there is none.
    void ShowQueuedPacks();
    void Show(const Ref<CardDefinition>& definition);
    void Hide();
    void OnSkip() { ShowQueuedPacks(); }

private:
    void OnCreated() override;
    void Tick() override;
    void RestoreQueue() const;
    void SaveQueue() const;

    Ref<GameManager> gameManager;
    Ref<Button> skipButton;
    Ref<Entity> activeObject;
    Ref<Label> cardNameText;
    Ref<Label> unlockNameText;
    Ref<Label> descriptionText;
    Ref<Image> cardImage;
    Ref<Tooltip> tooltip;

    Ref<CardDefinition> shownCardDefinition;
};
