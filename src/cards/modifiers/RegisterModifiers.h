#pragma once

class TypeRegistry;

/// Registers the kinds of card modifier, and of their looks.
void RegisterModifiers(TypeRegistry& types);
