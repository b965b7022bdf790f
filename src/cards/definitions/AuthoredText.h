#pragma once

#include <string>

#include "cards/definitions/IDescription.h"
#include "cards/definitions/IName.h"
#include "engine/localization/LocalizedString.h"
#include "engine/serialization/Schema.h"

/// Gives an asset a localised name with a plain-text fallback. Its `Describe` calls `DescribeName`.
class AuthoredName : public virtual IName {
public:
    LocalizedString _name;
    std::string oldName;

    std::string Name() const override;

protected:
    template <class T>
    static void DescribeName(Schema<T>& type) {
        type.Field("_name", &AuthoredName::_name);
        type.Field("oldName", &AuthoredName::oldName);
        type.Property("Name", [](const T& asset) { return asset.Name(); });
    }
};

/// Gives an asset a localised description, whose placeholders read the asset itself, with a plain-text fallback.
/// Its `Describe` calls `DescribeDescription`.
class AuthoredDescription : public virtual IDescription {
public:
    LocalizedString _description;
    std::string oldDescription;

    std::string Description() const override;

protected:
    template <class T>
    static void DescribeDescription(Schema<T>& type) {
        type.Field("_description", &AuthoredDescription::_description);
        type.Field("oldDescription", &AuthoredDescription::oldDescription);
    }
};
