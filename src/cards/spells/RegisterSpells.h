#pragma once

class TypeRegistry;

/// Registers the kinds of spell, and the conditions on using one.
void RegisterSpells(TypeRegistry& types);
