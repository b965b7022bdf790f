/*
 * Declares the call that registers the notification types with a registry.
 */
#pragma once

class TypeRegistry;

void RegisterNotifications(TypeRegistry& types);
