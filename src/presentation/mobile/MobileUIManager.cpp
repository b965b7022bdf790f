/*
 * Turns the desktop layout into the mobile one in a single pass: originals take over the placement
 * of their mobile counterparts, then desktop objects are switched off and mobile ones on.
 */
#include "presentation/mobile/MobileUIManager.h"

#include "presentation/mobile/Placement.h"

void MobileUIManager::TogglePair::Describe(Schema<TogglePair>& type) {
    type.Field("desktopObject", &TogglePair::desktopObject);
    type.Field("mobileObject", &TogglePair::mobileObject);
    type.Field("revertOnNonMobile", &TogglePair::revertOnNonMobile);
}

void MobileUIManager::Describe(Schema<MobileUIManager>& type) {
    type.Field("rectPairs", &MobileUIManager::rectPairs);
    type.Field("transformPairs", &MobileUIManager::transformPairs);
    type.Field("toggles", &MobileUIManager::toggles);
    type.Operation("TryApply", &MobileUIManager::TryApply);
}

void MobileUIManager::TryApply() {
    // A pair with either side missing is skipped.
    for (const auto& [original, mobile] : transformPairs)
        if (original && mobile) Placement(*mobile).ApplyTransformTo(*original);
    for (const auto& [original, mobile] : rectPairs)
        if (original && mobile) Placement(*mobile).ApplyTo(*original);
    for (const TogglePair& toggle : toggles) {
        // Each side is optional, so a toggle can also just hide a desktop object or just show a
        // mobile one.
        if (toggle.desktopObject) toggle.desktopObject->SetActive(false);
        if (toggle.mobileObject) toggle.mobileObject->SetActive(true);
    }
}
