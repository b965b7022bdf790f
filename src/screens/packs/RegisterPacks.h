/*
 * Declares the call that registers the pack screen's type.
 */
#pragma once

class TypeRegistry;

void RegisterPacks(TypeRegistry& types);
