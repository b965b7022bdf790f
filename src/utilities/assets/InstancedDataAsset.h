#pragma once

#include "engine/assets/Asset.h"
#include "engine/serialization/CloneMap.h"
#include "utilities/Utilkit.h"

namespace Quorvel::Utilkit {

/// An asset with a run-time companion, which is made on first use.
template <class T>
class InstancedDataAsset : public Asset {
public:
    Ref<T> Instance() {
        if (!instance) instance = CreateInstance();
        return instance;
    }

protected:
    virtual Pinned<T> CreateInstance() = 0;

private:
    Pinned<T> instance;
};

/// An asset whose companion is a clone of itself, free to be changed. `T` is the deriving type.
template <class T>
class RuntimeInstantiateDataAsset : public InstancedDataAsset<T> {
protected:
    Pinned<T> CreateInstance() override {
        CloneMap clones;
        Pinned<T> clone = clones.AddBlankClone(*this).template As<T>();
        clones.CopyFields();
        clone->SetObjectName(this->ObjectName());
        return clone;
    }
};

} // namespace Quorvel::Utilkit
