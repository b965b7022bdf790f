/*
 * Registers the notification popup, the requirements lock and the lock's deck condition as types.
 */
#include "screens/notifications/RegisterNotifications.h"

#include "screens/notifications/NotificationUI.h"
#include "screens/notifications/UIRequirementsLock.h"

void RegisterNotifications(TypeRegistry& types) {
    types.Add<NotificationUI, UIRequirementsLock, DeckDifficultyBeaten>();
}
