#pragma once

#include "utilities/ValueModification.h"

/// A modifier that changes a whole number by an authored `Modification`. Unlike an `IntModifier` it stores the result
/// itself, so it can go through a setter.
template <class T>
class WholeNumberModifier : public ValueModifier<T> {
public:
    Inline<IntModification> Modification;

    static void Describe(Schema<WholeNumberModifier>& type) { DescribeAs("Modification", type); }
    std::string ToString() const override { return Format("{0} {1}", Polymorphic::ToString(), Modification); }

protected:
    /// For the kinds whose content calls the field something else.
    template <class Kind>
    static void DescribeAs(std::string_view name, Schema<Kind>& type) {
        type.Field(name, &WholeNumberModifier::Modification).Required();
    }

    int Modified(int value) const { return Modification->GetModifiedValue(value); }
};
