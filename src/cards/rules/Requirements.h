#pragma once

#include <vector>

#include "cards/CardList.h"
#include "engine/serialization/TypeInfo.h"

class MatchManager;
class PlayedHandCriteria;

/// Conditions on a played or discarded selection. Empty entries are passed over, and an empty list always holds.
using HandRequirements = std::vector<Inline<PlayedHandCriteria>>;

bool AreMet(const HandRequirements& requirements, const Ref<MatchManager>& match, const CardList& cards);

/// Passes the cards through each requirement in turn, and gives those that are left: none, if one is not met.
CardList Narrowed(const HandRequirements& requirements, const Ref<MatchManager>& match, CardList cards);
