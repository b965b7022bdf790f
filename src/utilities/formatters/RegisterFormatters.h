/*
 * Declares the registration call, with TypeRegistry only forward-declared to spare includers its
 * header.
 */
#pragma once

class TypeRegistry;

void RegisterFormatters(TypeRegistry& types);
