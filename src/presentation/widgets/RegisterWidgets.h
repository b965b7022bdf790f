/*
 * Declares the one call that registers the shared widgets' components.
 */
#pragma once

class TypeRegistry;

void RegisterWidgets(TypeRegistry& types);
