/*
 * Declares the single entry point that registers the HUD's component types.
 */
#pragma once

class TypeRegistry;

void RegisterHud(TypeRegistry& types);
