/*
 * Declares the single call that registers the progression types.
 */
#pragma once

class TypeRegistry;

void RegisterProgression(TypeRegistry& types);
