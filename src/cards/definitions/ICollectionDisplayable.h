#pragma once

#include "cards/definitions/IDiscoverable.h"
#include "cards/definitions/IDisplayable.h"
#include "cards/definitions/IUnlockable.h"

/// Content that has a place in the collection.
class ICollectionDisplayable : public virtual IDisplayable, public virtual IDiscoverable, public virtual IUnlockable {};
