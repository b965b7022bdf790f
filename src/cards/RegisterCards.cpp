#include "cards/RegisterCards.h"

#include "cards/blinds/RegisterBlinds.h"
#include "engine/serialization/Schema.h"

void RegisterCards(TypeRegistry& types) { RegisterBlinds(types); }
