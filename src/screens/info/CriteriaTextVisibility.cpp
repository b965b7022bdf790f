/*
 * Matches the visibility of the match's hand name label to the card selection on every tick, and
 * does nothing while there is no label.
 */
#include "screens/info/CriteriaTextVisibility.h"

#include "engine/text/Label.h"
#include "run/match/MatchManager.h"

void CriteriaTextVisibility::Describe(Schema<CriteriaTextVisibility>& type) {
    type.Field("matchManager", &CriteriaTextVisibility::matchManager).Required();
}

void CriteriaTextVisibility::Tick() {
    if (const Ref<Label>& label = matchManager->criteriaNameText)
        label->GetEntity()->SetActive(matchManager->HasSelectedCardInHand());
}
