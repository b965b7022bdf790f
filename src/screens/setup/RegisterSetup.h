/*
 * Declares the call that adds the setup screens' types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterSetup(TypeRegistry& types);
