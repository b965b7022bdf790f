#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/assets/Content.h"

/// Registers every kind that content may name. Calling it again changes nothing.
void RegisterAllTypes();

/// The game's name and version, with the given folders for its files.
LaunchOptions GameOptions(std::filesystem::path dataFolder, std::filesystem::path cacheFolder);

/// Loads the content into the running application, and returns its mistakes. Needs no window or sound device yet.
[[nodiscard]] std::vector<std::string> LoadContent(const Content& content);
/// Places the scene of loaded content, whose components take up the window and the sound device from the start.
void PlaceScene();
/// Loads the content into the running application and, if it has no mistakes, places the scene. Returns the mistakes.
[[nodiscard]] std::vector<std::string> StartGame(const Content& content);
