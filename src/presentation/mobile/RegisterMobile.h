/*
 * Declares the one call that registers the phone interface's components.
 */
#pragma once

class TypeRegistry;

void RegisterMobile(TypeRegistry& types);
