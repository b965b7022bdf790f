/*
 * Declares the function that adds the card rows to a `TypeRegistry`.
 */
#pragma once

class TypeRegistry;

void RegisterHolders(TypeRegistry& types);
