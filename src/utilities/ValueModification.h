#pragma once

#include "engine/core/Format.h"
#include "engine/serialization/Schema.h"
#include "utilities/Utilkit.h"

namespace Quorvel::Utilkit {

/// The base of types whose kind the author chooses.
class ChoosableType : public Polymorphic {};

namespace ValueModification {

/// A change to a whole number. Sums stop at the ends of the range.
class IntModification : public ChoosableType {
public:
    virtual int GetModifiedValue(int value) const = 0;
    void ModifyRef(int& value) const { value = GetModifiedValue(value); }
};

class FloatModification : public ChoosableType {
public:
    virtual float GetModifiedValue(float value) const = 0;
    void Modify(float& value) const { value = GetModifiedValue(value); }
};

class AddInt final : public IntModification {
public:
    int Amount = 0;

    static void Describe(Schema<AddInt>& type);
    int GetModifiedValue(int value) const override { return SaturatingAdd(value, Amount); }
    std::string ToString() const override;
};

class SubtractInt final : public IntModification {
public:
    int Amount = 0;

    static void Describe(Schema<SubtractInt>& type);
    int GetModifiedValue(int value) const override { return SaturatingSubtract(value, Amount); }
    std::string ToString() const override;
};

class SetInt final : public IntModification {
public:
    int Amount = 0;

    static void Describe(Schema<SetInt>& type);
    int GetModifiedValue(int) const override { return Amount; }
    std::string ToString() const override;
};

class MultiplyFloat final : public FloatModification {
public:
    float Amount = 0;

    static void Describe(Schema<MultiplyFloat>& type);
    float GetModifiedValue(float value) const override { return value * Amount; }
    std::string ToString() const override;
};

/// An authored change to one value of a `T`: the run, the match or the shop.
template <class T>
class ValueModifier : public ChoosableType {
public:
    virtual void DoModification(const Ref<T>& context) const = 0;
};

/// A modifier whose kind picks a number of the context, and whose authored `Modification` says how it changes.
template <class T, class Number, class Change>
class NumberModifier : public ValueModifier<T> {
public:
    Inline<Change> Modification;

    static void Describe(Schema<NumberModifier>& type) {
        type.Field("Modification", &NumberModifier::Modification).Required();
    }

    void DoModification(const Ref<T>& context) const override {
        Number& value = GetValueRef(context);
        value = Modification->GetModifiedValue(value);
    }
    std::string ToString() const override { return Format("{0} {1}", FullTypeName(typeid(*this)), Modification); }

protected:
    virtual Number& GetValueRef(const Ref<T>& context) const = 0;
};

template <class T>
using IntModifier = NumberModifier<T, int, IntModification>;
template <class T>
using FloatModifier = NumberModifier<T, float, FloatModification>;

} // namespace ValueModification
} // namespace Quorvel::Utilkit
