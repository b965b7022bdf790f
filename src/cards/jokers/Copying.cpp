/*
 * Finds the joker to copy and keeps account of running copies in the copying joker's own list. The
 * guard must live until the copied routine has ended.
 */
#include "cards/jokers/Copying.h"

#include <algorithm>

#include "engine/core/Log.h"

CopyInProgress::CopyInProgress(const Ref<Joker>& copier, const Polymorphic* running) : joker(copier), effect(running) {
    joker->copiesInProgress.push_back(effect);
}

CopyInProgress::~CopyInProgress() { joker->copiesInProgress.erase(std::ranges::find(joker->copiesInProgress, effect)); }

bool CopyInProgress::Exists(const Joker& copier, const Polymorphic* running) {
    return std::ranges::count(copier.copiesInProgress, running) > 0;
}

// An empty place gives null without a message, since a joker at the end of the row is normal.
Ref<JokerDefinition> DefinitionToCopy(const Joker& joker, int spotsToTheRight) {
    const Ref<Card> neighbour = joker.Neighbour(spotsToTheRight);
    if (!neighbour) return {};
    Ref<JokerDefinition> definition = neighbour->CardDefinition().As<JokerDefinition>();
    if (!definition) Log::Error("Tried to copy joker {0} but it is not a joker", neighbour);
    return definition;
}
