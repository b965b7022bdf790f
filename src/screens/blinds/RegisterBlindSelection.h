/*
 * Declares the call that registers the blind selection's component kinds.
 */
#pragma once

class TypeRegistry;

void RegisterBlindSelection(TypeRegistry& types);
