#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/Format.h"

enum class LogLevel { Info, Warning, Error, Off };

/// The log: standard error, and a size-limited file once one is opened. Safe to use from any thread.
/// With arguments the text is a `Format` pattern, which is not even looked at when its level is off.
namespace Log {

void SetLevel(LogLevel level);
bool IsEnabled(LogLevel level);
void OpenFile(const std::filesystem::path& path);
void CloseFile();
void Write(LogLevel level, std::string_view text);

using Sink = std::function<void(LogLevel, std::string_view)>;
/// Sends lines to `sink` in place of standard error (none restores it), and returns the sink it replaces.
Sink Redirect(Sink sink);

template <class... Args>
void At(LogLevel level, std::string_view text, const Args&... arguments) {
    if (!IsEnabled(level)) return;
    if constexpr (sizeof...(Args) == 0) Write(level, text);
    else Write(level, Format(text, arguments...));
}

template <class... Args>
void Info(std::string_view text, const Args&... arguments) {
    At(LogLevel::Info, text, arguments...);
}
template <class... Args>
void Warning(std::string_view text, const Args&... arguments) {
    At(LogLevel::Warning, text, arguments...);
}
template <class... Args>
void Error(std::string_view text, const Args&... arguments) {
    At(LogLevel::Error, text, arguments...);
}

/// Logs an exception that escaped from a callback or a routine of `owner`, which may be null.
void Failure(const Object* owner, const std::exception& error);

} // namespace Log

/// Runs a callback on behalf of `owner`. What it throws is logged, and the frame goes on.
template <class Callback>
void Guarded(const Object* owner, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Failure(owner, error);
    }
}
