#pragma once

#include "engine/localization/LocalizedString.h"
#include "utilities/DataAssetWithID.h"

/// One of the suits. They sort by their assets' names.
class Suit final : public DataAssetWithID<Suit> {
public:
    LocalizedString SuitName;
    LocalizedString SuitPlural;
    /// Where this suit's pictures start in a deck's `FaceImages`.
    int ArrayIndexOffset = 0;

    static void Describe(Schema<Suit>& type);

    int CompareTo(const Suit& other) const { return ObjectName().compare(other.ObjectName()); }
    /// Throws `std::invalid_argument` for anything but a suit.
    int CompareTo(const Object& other) const;
};
