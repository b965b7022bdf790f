/*
 * Replaces the match's own references to its buttons and label, so that the match goes on working
 * with the mobile ones. The swap is done at most once, on creation or on request.
 */
#include "presentation/mobile/MobileButtonSwapper.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "run/match/MatchManager.h"

void MobileButtonSwapper::Describe(Schema<MobileButtonSwapper>& type) {
    type.Field("matchManager", &MobileButtonSwapper::matchManager);
    type.Field("mobilePlayButton", &MobileButtonSwapper::mobilePlayButton);
    type.Field("mobileDiscardButton", &MobileButtonSwapper::mobileDiscardButton);
    type.Field("mobileCriteriaNameText", &MobileButtonSwapper::mobileCriteriaNameText);
    type.Field("applyOnCreated", &MobileButtonSwapper::applyOnCreated);
    type.Operation("ApplySwap", &MobileButtonSwapper::ApplySwap);
}

void MobileButtonSwapper::OnCreated() {
    if (applyOnCreated) ApplySwap();
}

void MobileButtonSwapper::ApplySwap() {
    // Without a match manager `swapped` stays false, so a later call can still do the work.
    if (swapped || !matchManager) return;
    MatchManager* match = matchManager.Get();
    const auto swap = [match](Ref<Button>& button, const Ref<Button>& mobile, void (MatchManager::*action)()) {
        // Detached first, or the old button would still trigger the action.
        if (button) button->OnClick.Remove(match, action);
        button = mobile;
        // Outside a match the button is handed over without a listener.
        if (match->IsInMatch()) button->OnClick.Add(match, action);
    };

    // Both or neither, so the match never has a mixed pair.
    if (mobilePlayButton && mobileDiscardButton) {
        swap(match->playButton, mobilePlayButton, &MatchManager::PlaySelectedCards);
        swap(match->discardButton, mobileDiscardButton, &MatchManager::DiscardSelectedCards);
    }
    if (mobileCriteriaNameText) match->criteriaNameText = mobileCriteriaNameText;
    swapped = true;
}
