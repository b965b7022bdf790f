/*
 * Declares the one call that registers the deck screens' types.
 */
#pragma once

class TypeRegistry;

void RegisterDeckViewers(TypeRegistry& types);
