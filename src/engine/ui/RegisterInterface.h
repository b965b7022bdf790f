/*
 * Declares the call that adds the engine's interface components to a type registry.
 */
#pragma once

class TypeRegistry;

void RegisterInterface(TypeRegistry& types);
