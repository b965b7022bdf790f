/*
 * Declares the one function that adds the hand types to a `TypeRegistry`.
 */
#pragma once

class TypeRegistry;

void RegisterHands(TypeRegistry& types);
