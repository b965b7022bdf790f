#pragma once

#include <stdexcept>
#include <string>

#include "engine/serialization/DataNode.h"

/// Text that is not YAML. The message starts with "file:line: ".
class YamlError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The text's one document, with aliases and `<<` keys resolved. Throws `YamlError`.
DataNode ParseYaml(const std::string& fileName, const std::string& text);
