/*
 * Shows card unlocks and notices about saves one at a time on a shared panel. Both kinds wait in
 * queues held by a service, outside the component; the card queue is also written to preferences
 * and read back on creation. Tick tries to show the next item while the panel is hidden, and
 * ShowQueuedPacks decides which one may appear. The shown card definition is empty while a save
 * notice is up, which is how the two are told apart.
 */
#include "screens/notifications/NotificationUI.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "cards/definitions/CardDefinition.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelTransition.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "run/progression/Unlock.h"
#include "run/storage/SavedIds.h"
#include "screens/tooltips/Tooltip.h"
#include "utilities/UIUtils.h"

namespace {

struct UnlockQueue {
    std::vector<Ref<CardDefinition>> queuedCards;
    std::vector<std::string> saveNotices;
    // Every notice queued so far in this launch, kept after it leaves the queue so that
    // QueueSaveNotice can refuse a repeat.
    std::vector<std::string> toldSaveNotices;
};

/// Oldest first.
std::vector<Ref<CardDefinition>>& QueuedCards() { return Service<UnlockQueue>().queuedCards; }
/// Kept for this launch only: what they tell is true only of this one.
std::vector<std::string>& SaveNotices() { return Service<UnlockQueue>().saveNotices; }

} // namespace

void NotificationUI::Describe(Schema<NotificationUI>& type) {
    type.Field("gameManager", &NotificationUI::gameManager);
    type.Field("headingText", &NotificationUI::headingText);
    type.Field("buttonText", &NotificationUI::buttonText);
    // Required because OnCreated adds its click listener without a null check.
    type.Field("skipButton", &NotificationUI::skipButton).Required();
    type.Field("activeObject", &NotificationUI::activeObject);
    type.Field("cardNameText", &NotificationUI::cardNameText);
    type.Field("unlockNameText", &NotificationUI::unlockNameText);
    type.Field("descriptionText", &NotificationUI::descriptionText);
    type.Field("cardImage", &NotificationUI::cardImage);
    type.Field("cardLight", &NotificationUI::cardLight);
    type.Field("tooltip", &NotificationUI::tooltip);
    type.Field("cardGroup", &NotificationUI::cardGroup);
    type.Field("saveGroup", &NotificationUI::saveGroup);
    type.Field("saveTitleText", &NotificationUI::saveTitleText);
    type.Field("saveDetailText", &NotificationUI::saveDetailText);
    type.Field("PrefsUnlockQueueKey", &NotificationUI::PrefsUnlockQueueKey);
    type.Field("PreventNotificationsInGame", &NotificationUI::PreventNotificationsInGame);
    type.Field("CardHeading", &NotificationUI::CardHeading);
    type.Field("CardButton", &NotificationUI::CardButton);
    type.Field("SaveHeading", &NotificationUI::SaveHeading);
    type.Field("SaveButton", &NotificationUI::SaveButton);
}

void NotificationUI::OnCreated() {
    Singleton::OnCreated();
    if (!gameManager) gameManager = Scene::Find<GameManager>();
    if (!activeObject) activeObject = GetEntity();
    if (!shownCardDefinition) activeObject->SetActive(false);
    skipButton->OnClick.Add(this, &NotificationUI::OnSkip);
    RestoreQueue();
}

// Merges the stored ids into the queue, which may already hold cards. From "12,x,12" the first 12
// is looked up and queued, x is skipped as it does not parse to its end, and the second 12 is
// dropped as a duplicate.
void NotificationUI::RestoreQueue() const {
    const std::string ids = Preferences::GetString(PrefsUnlockQueueKey);
    for (const auto part : std::views::split(ids, ',')) {
        const char* const end = part.data() + part.size();
        // Stays -1 for an empty part or a number too large for int; both pass the test below and
        // are looked up as -1.
        int id = -1;
        if (std::from_chars(part.data(), end, id).ptr != end) continue;
        const auto card = ObjectLookupTable::GetObject<CardDefinition>(id);
        if (card && std::ranges::count(QueuedCards(), card) == 0) QueuedCards().push_back(card);
    }
}

void NotificationUI::SaveQueue() const {
    Preferences::SetString(PrefsUnlockQueueKey, Join(",", IdsOf(QueuedCards())));
    Preferences::Save();
}

// With PreventNotificationsInGame set, cards wait for the main menu, and a missing game manager
// counts as not being there.
bool NotificationUI::CanDisplay() const {
    return !PreventNotificationsInGame || (gameManager && gameManager->OnMainMenu());
}

// What the player is told of the saves cannot wait for the end of a run, but it waits for the end of a match.
bool NotificationUI::CanDisplaySaveNotice() const {
    if (CanDisplay()) return true;
    return gameManager && !gameManager->MatchStarting() &&
           !(gameManager->MatchManager && gameManager->MatchManager->IsInMatch());
}

void NotificationUI::Tick() {
    // Asked again on every tick, so an item held back during a run appears once it is allowed.
    if ((!QueuedCards().empty() || !SaveNotices().empty()) && !IsShown()) ShowQueuedPacks();
}

void NotificationUI::QueueCardUnlockDisplay(const Ref<CardDefinition>& definition) {
    QueuedCards().push_back(definition);
    if (!IsShown()) ShowQueuedPacks();
    // Needed even after ShowQueuedPacks, which does not save when the card has to stay in the
    // queue.
    SaveQueue();
}

// Only queues the text; Tick shows it later. A text still waiting is not added twice, even with
// `again`, which lifts just the check against notices already told.
void NotificationUI::QueueSaveNotice(const std::string& text, bool again) {
    std::vector<std::string>& told = Service<UnlockQueue>().toldSaveNotices;
    if (text.empty() || std::ranges::count(SaveNotices(), text) > 0) return;
    // Once dismissed, it would come back with every reading of a file that is still as it was.
    if (!again && std::ranges::count(told, text) > 0) return;
    told.push_back(text);
    SaveNotices().push_back(text);
}

// Builds a localization key: Lost with the record "Run" gives "notice.RunLost", and ReadFromBackup
// gives "notice.RunFromBackup". Other outcomes give an empty text, which QueueSaveNotice ignores.
std::string NotificationUI::SaveNoticeFor(SaveLoadManager::Recovery outcome, std::string_view record) {
    using enum SaveLoadManager::Recovery;
    const std::string_view what = outcome == Restored         ? "Restored"
                                  : outcome == ReadFromBackup ? "FromBackup"
                                  : outcome == Lost           ? "Lost"
                                  : outcome == Unopened       ? "Unopened"
                                                              : "";
    return what.empty() ? "" : Format("notice.{0}{1}", record, what);
}

// Save notices go before cards, and one that may not be shown yet does not hold the cards back.
// While cards are not allowed, a card already on the panel stays and the queue is left as it is.
void NotificationUI::ShowQueuedPacks() {
    if (!SaveNotices().empty() && CanDisplaySaveNotice()) {
        // Copied, because the erase below would leave a reference pointing at the wrong element.
        const std::string next = SaveNotices().front();
        SaveNotices().erase(SaveNotices().begin());
        return ShowSaveNotice(next);
    }
    if (!CanDisplay()) {
        // A save notice shown in a run has been dismissed.
        if (IsShown() && !shownCardDefinition) Hide();
        return;
    }
    if (QueuedCards().empty()) return Hide();
    const Ref<CardDefinition> next = QueuedCards().front();
    QueuedCards().erase(QueuedCards().begin());
    // Saved before the card is shown, so a card that has reached the panel is not restored at the
    // next launch.
    SaveQueue();
    Show(next);
}

void NotificationUI::Show(const Ref<CardDefinition>& definition) {
    shownCardDefinition = definition;
    // An empty definition moves on to the next item. This ends, since each round has taken one
    // card off the queue.
    if (!definition) return ShowQueuedPacks();
    const Ref<CardDefinitionUnlock> unlock = definition->UnlockRequirement;
    SetHeadings(CardHeading, CardButton);
    ShowLayout(true);
    UIUtils::TrySetText(cardNameText, definition->Name());
    // A card without an unlock requirement gets blank texts, so those of the card before do not
    // linger.
    UIUtils::TrySetText(unlockNameText, unlock ? unlock->UnlockName.Text() : "");
    UIUtils::TrySetText(descriptionText, unlock ? unlock->UnlockDescription.Text() : "");
    if (cardImage) {
        cardImage->SetSprite(definition->Image());
        cardImage->SetEnabled(bool(definition->Image()));
    }
    if (cardLight) cardLight->SetActive(bool(definition->Image()));
    if (tooltip) tooltip->SetDefinition(definition);
    PanelTransition::SetEntityShown(activeObject, true);
}

void NotificationUI::ShowSaveNotice(const std::string& text) {
    // Marks the panel as holding a notice, which lets ShowQueuedPacks hide it during a run.
    shownCardDefinition = {};
    SetHeadings(SaveHeading, SaveButton);
    ShowLayout(false);
    UIUtils::TrySetText(saveTitleText, LocalizedString(text).Text());
    // The text is a key with a partner: "notice.RunLost" is the title and "notice.RunLost.detail"
    // the body.
    UIUtils::TrySetText(saveDetailText, LocalizedString(text + ".detail").Text());
    // The image and tooltip may still hold the last card, so they are cleared here.
    if (cardImage) cardImage->SetEnabled(false);
    if (tooltip) tooltip->Clear();
    PanelTransition::SetEntityShown(activeObject, true);
}

void NotificationUI::SetHeadings(const LocalizedString& heading, const LocalizedString& button) const {
    UIUtils::TrySetText(headingText, heading.Text());
    UIUtils::TrySetText(buttonText, button.Text());
}

void NotificationUI::ShowLayout(bool ofCard) const {
    if (cardGroup) cardGroup->SetActive(ofCard);
    if (saveGroup) saveGroup->SetActive(!ofCard);
}

void NotificationUI::Hide() { PanelTransition::SetEntityShown(activeObject, false); }
