#pragma once

#include "utilities/ObjectLookupTable.h"

namespace Quorvel::Utilkit {

/// What `DataAssetWithID` does, whichever its root is.
class IdentifiedAsset : public Asset, public IObjectWithID {
public:
    static void Describe(Schema<IdentifiedAsset>& type);

    Ref<Object> EngineObject() override { return this; }
    int Id() const final { return id; }
    void SetID(int newId) final;
    virtual Ref<ObjectLookupTable> GetLookup() const = 0;

    /// Takes its place in its table, or reports why it cannot.
    void Enlist(ContentProblems& problems) final;

protected:
    virtual void OnIdChanged([[maybe_unused]] int lastId) {}

private:
    int id = 0;
};

/// An asset with an authored `Id`, which is never reused because saves hold it. `T` is the root of the id space:
/// `class Suit : public DataAssetWithID<Suit>`. A kind's `Describe` starts with `type.Base<DataAssetWithID>()`.
template <class T>
class DataAssetWithID : public IdentifiedAsset {
public:
    using LookupRoot = T;

    Ref<ObjectLookupTable> GetLookup() const override {
        return ObjectLookupTable::GetLookup(typeid(*this), typeid(T), true);
    }
};

/// An asset's id as saves write it: -1 for none.
template <class T>
int IdOrNone(const Ref<T>& asset) {
    return asset ? asset->Id() : -1;
}

} // namespace Quorvel::Utilkit
