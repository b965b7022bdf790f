#pragma once

class TypeRegistry;

/// The components that only add motion.
void RegisterVisualEffects(TypeRegistry& types);
