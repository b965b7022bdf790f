#pragma once

class TypeRegistry;

/// Registers the joker, and the kinds for each of its five effect slots.
void RegisterJokers(TypeRegistry& types);
