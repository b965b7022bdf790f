#pragma once

#include "cards/definitions/IDescription.h"
#include "cards/definitions/IImage.h"
#include "cards/definitions/IName.h"

/// Content with a name, a description and a picture.
class IDisplayable : public virtual IName, public virtual IDescription, public virtual IImage {};
