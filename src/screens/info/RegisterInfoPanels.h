/*
 * Declares the call that adds the info panel components to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterInfoPanels(TypeRegistry& types);
