/*
 * Declares the one call that registers the card definition types.
 */
#pragma once

class TypeRegistry;

void RegisterDefinitions(TypeRegistry& types);
