/*
 * Declares the function that registers the settings screen's component types.
 */
#pragma once

class TypeRegistry;

void RegisterSettings(TypeRegistry& types);
