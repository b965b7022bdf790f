#pragma once

class TypeRegistry;

/// The small components that screens are assembled from.
void RegisterEvents(TypeRegistry& types);
