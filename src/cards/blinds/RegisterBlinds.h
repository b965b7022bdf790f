/*
 * Declares the function that puts the blind types into the registry.
 */
#pragma once

class TypeRegistry;

void RegisterBlinds(TypeRegistry& types);
