#pragma once

class TypeRegistry;

/// Registers every kind under this folder that content may name.
void RegisterScreens(TypeRegistry& types);
