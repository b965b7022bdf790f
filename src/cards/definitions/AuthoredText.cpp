/*
 * Returns the localised text if there is one, and the plain old string otherwise.
 */
#include "cards/definitions/AuthoredText.h"

std::string AuthoredName::Name() const { return _name.IsEmpty() ? oldName : _name.Text(); }

std::string AuthoredDescription::Description() const {
    return _description.IsEmpty() ? oldDescription : _description.Text(dynamic_cast<const Object*>(this));
}
