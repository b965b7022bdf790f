/*
 * Declares the call that registers the rewards types with a registry.
 */
#pragma once

class TypeRegistry;

void RegisterRewards(TypeRegistry& types);
