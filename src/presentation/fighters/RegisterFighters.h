/*
 * Declares the single entry point that registers the fighters' presentation types.
 */
#pragma once

class TypeRegistry;

void RegisterFighters(TypeRegistry& types);
