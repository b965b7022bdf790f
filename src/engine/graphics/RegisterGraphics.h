/*
 * Declares the call that adds the graphics types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterGraphics(TypeRegistry& types);
