/*
 * Declares the one call that registers the collection screens' types.
 */
#pragma once

class TypeRegistry;

void RegisterCollections(TypeRegistry& types);
