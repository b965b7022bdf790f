/*
 * Binds a suit's fields, and lets a suit be compared through the general `Object` type by checking
 * the type before comparing names.
 */
#include "cards/definitions/Suit.h"

#include <stdexcept>

void Suit::Describe(Schema<Suit>& type) {
    type.Base<DataAssetWithID>();
    type.Field("SuitName", &Suit::SuitName);
    type.Field("SuitPlural", &Suit::SuitPlural);
    type.Field("ArrayIndexOffset", &Suit::ArrayIndexOffset);
}

int Suit::CompareTo(const Object& other) const {
    const auto* suit = dynamic_cast<const Suit*>(&other);
    if (!suit) throw std::invalid_argument("Object is not a Suit");
    return CompareTo(*suit);
}
