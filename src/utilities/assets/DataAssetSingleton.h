#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Services.h"
#include "utilities/Utilkit.h"

namespace Quorvel::Utilkit {

/// An asset of which there is one, called after its type. `T` is the deriving type.
template <class T>
class DataAssetSingleton : public Asset {
public:
    static Ref<T> Singleton() {
        Ref<T>& instance = Service<Slot>().soInstance;
        if (!instance) instance = Resources::Load<T>(ShortTypeName(typeid(T)));
        return instance;
    }

private:
    struct Slot {
        Ref<T> soInstance;
    };
};

} // namespace Quorvel::Utilkit
