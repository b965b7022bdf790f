/*
 * Declares the tooltip registration, for which a forward declaration of TypeRegistry is enough.
 */
#pragma once

class TypeRegistry;

void RegisterTooltips(TypeRegistry& types);
