#pragma once

#include <string>

#include "engine/localization/LocalizedString.h"
#include "run/storage/SaveLoadManager.h"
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
    /// The popup's heading and button for a card, and for a save notice.
    LocalizedString CardHeading{"notice.title"};
    LocalizedString CardButton{"notice.next"};
    LocalizedString SaveHeading{"notice.saves"};
    LocalizedString SaveButton{"notice.ok"};
    /// Cards that are unlocked during a run wait for the main menu.
    bool PreventNotificationsInGame = true;

    static void Describe(Schema<NotificationUI>& type);

    bool IsShown() const { return activeObject && activeObject->ActiveSelf(); }
    bool CanDisplay() const;
    const Ref<CardDefinition>& ShownCardDefinition() const { return shownCardDefinition; }

    void QueueCardUnlockDisplay(const Ref<CardDefinition>& definition);
    /// Tells the player what became of a save: `text` names an entry of the string tables, and `<text>.detail` its
    /// second line. Each is told once in a launch, unless `again` is set. Shown before any card, whether or not the
    /// popup exists yet, and also in a run, between its matches; an empty key is nothing to tell.
    static void QueueSaveNotice(const std::string& text, bool again = false);
    /// The key of the notice for what became of a damaged `record` ("profile" or "run"); empty for nothing.
    static std::string SaveNoticeFor(SaveLoadManager::Recovery outcome, std::string_view record);
    /// Shows the next card, or hides the popup when there is none.
    void ShowQueuedPacks();
    void Show(const Ref<CardDefinition>& definition);
    void Hide();
    void OnSkip() { ShowQueuedPacks(); }

private:
    void OnCreated() override;
    void Tick() override;
    bool CanDisplaySaveNotice() const;
    void RestoreQueue() const;
    void SaveQueue() const;
    void ShowSaveNotice(const std::string& text);
    void SetHeadings(const LocalizedString& heading, const LocalizedString& button) const;
    void ShowLayout(bool ofCard) const;

    Ref<GameManager> gameManager;
    Ref<Button> skipButton;
    Ref<Entity> activeObject;
    Ref<Label> headingText;
    Ref<Label> buttonText;
    Ref<Label> cardNameText;
    Ref<Label> unlockNameText;
    Ref<Label> descriptionText;
    Ref<Image> cardImage;
    /// What lights the card from behind, shown only while there is a card to light.
    Ref<Entity> cardLight;
    Ref<Tooltip> tooltip;
    /// What a card is laid out in, and what a save notice, which has no card, is laid out in instead.
    Ref<Entity> cardGroup;
    Ref<Entity> saveGroup;
    Ref<Label> saveTitleText;
    Ref<Label> saveDetailText;

    Ref<CardDefinition> shownCardDefinition;
};
