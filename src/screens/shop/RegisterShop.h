/*
 * Declares the call that registers the shop screen's type.
 */
#pragma once

class TypeRegistry;

void RegisterShop(TypeRegistry& types);
