#pragma once

#include <string>
#include <string_view>

/// The key-value store for options and small interface states, kept in the data folder. A key that is missing, or holds
/// another type, reads as the fallback. Changes reach the disk on `Save` and when the application quits.
namespace Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);

/// Writes nothing when nothing has changed. A failure is logged.
void Save();

} // namespace Preferences
