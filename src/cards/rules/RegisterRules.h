#pragma once

class TypeRegistry;

/// Registers the scoring rules, and the modifiers of the run's, the match's and the shop's values.
void RegisterRules(TypeRegistry& types);
