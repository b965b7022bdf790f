/*
 * Wraps each poker hand's own Recognize in a common entry point that resets the output list and
 * logs matches.
 */
#include "cards/hands/HandCriteria.h"

#include "cards/Card.h"
#include "engine/core/Log.h"

void HandCriteria::Describe(Schema<HandCriteria>& type) {
    type.Base<DataAssetWithID>();
    DescribeName(type);
    type.Field("tags", &HandCriteria::tags);
    type.Field("baseScore", &HandCriteria::baseScore);
    type.Field("scorePerLevel", &HandCriteria::scorePerLevel);
    type.Field("multiplier", &HandCriteria::multiplier);
    type.Field("multiplierPerLevel", &HandCriteria::multiplierPerLevel);
    type.Field("storeUserStatTrackingId", &HandCriteria::storeUserStatTrackingId);
}

bool HandCriteria::IsCriteriaMet(const CardList& cards, CardList& matchedCards) const {
    // Must come first, since Recognize expects an empty list.
    matchedCards.clear();
    if (!Recognize(cards, matchedCards)) return false;
    // The level test avoids building the text when it would not be logged.
    if (Log::IsEnabled(LogLevel::Info)) Log::Info(ObjectName() + " matched with: " + Join(", ", matchedCards));
    return true;
}

void HandCriteria::OnEdited() {
    // An existing id is kept, even if the asset's name changes later.
    if (storeUserStatTrackingId.empty()) storeUserStatTrackingId = "hand_criteria_" + ObjectName();
}
