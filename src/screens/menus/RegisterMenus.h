/*
 * Declares the call that adds the menu components to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterMenus(TypeRegistry& types);
