/*
 * Declares the single call that registers the card presentation types.
 */
#pragma once

class TypeRegistry;

void RegisterCardPresentation(TypeRegistry& types);
