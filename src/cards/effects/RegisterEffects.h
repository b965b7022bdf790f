#pragma once

class TypeRegistry;

/// Registers card criteria, card effects and the pieces of custom effects.
void RegisterEffects(TypeRegistry& types);
