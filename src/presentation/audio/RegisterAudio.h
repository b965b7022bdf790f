/*
 * Declares the call that adds the audio component to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterAudio(TypeRegistry& types);
