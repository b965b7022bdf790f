/*
 * Sends log lines to standard error or a redirected sink, and also to a file while one is open.
 * The level is checked by the callers of Write, not by Write itself. The outputs live in one
 * shared object, whose lock is held for as long as a line is written or an output is changed.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <mutex>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/serialization/TypeInfo.h"

namespace Log {
namespace {

constexpr std::size_t FileSizeLimit = std::size_t{1} << 20;

std::atomic<LogLevel> activeLevel = LogLevel::Info;

struct Outputs {
    // Recursive, because OpenFile and Write log a warning of their own while they hold it.
    std::recursive_mutex lock;
    // The _st sinks do no locking themselves and depend on `lock`.
    spdlog::sinks::stderr_sink_st console;
    std::unique_ptr<spdlog::sinks::rotating_file_sink_st> file;
    Sink redirected;

    Outputs() { console.set_pattern("[%l] %v"); }
};

Outputs& GetOutputs() {
    static Outputs outputs;
    return outputs;
}

spdlog::level::level_enum Translate(LogLevel level) {
    return level == LogLevel::Info      ? spdlog::level::info
           : level == LogLevel::Warning ? spdlog::level::warn
                                        : spdlog::level::err;
}

} // namespace

void SetLevel(LogLevel level) { activeLevel = level; }

bool IsEnabled(LogLevel level) { return level >= activeLevel.load(std::memory_order_relaxed); }

void OpenFile(const std::filesystem::path& path) {
    Outputs& outputs = GetOutputs();
    const std::scoped_lock guard(outputs.lock);
    try {
        // Rotates at 1 MiB and keeps one older file beside the current one.
        outputs.file = std::make_unique<spdlog::sinks::rotating_file_sink_st>(path.string(), FileSizeLimit, 1);
        outputs.file->set_pattern("%Y-%m-%d %T.%e [%l] %v");
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file: {0}", error.what());
    }
}

void CloseFile() {
    Outputs& outputs = GetOutputs();
    const std::scoped_lock guard(outputs.lock);
    outputs.file.reset();
}

void Write(LogLevel level, std::string_view text) {
    Outputs& outputs = GetOutputs();
    const std::scoped_lock guard(outputs.lock);
    const spdlog::details::log_msg line({}, Translate(level), {text.data(), text.size()});
    if (outputs.redirected) outputs.redirected(level, text);
    else outputs.console.log(line);

    if (!outputs.file) return;
    try {
        outputs.file->log(line);
        // Flushed at each line, so that the last ones are not left in a buffer if the game
        // crashes.
        outputs.file->flush();
    } catch (const spdlog::spdlog_ex& error) {
        // A full disk must not turn every log line into an exception.
        outputs.file.reset();
        // The file must be closed before this, as the warning comes back into Write and would
        // otherwise try the failing file again.
        Warning("The log file is closed: {0}", error.what());
    }
}

Sink Redirect(Sink sink) {
    Outputs& outputs = GetOutputs();
    const std::scoped_lock guard(outputs.lock);
    return std::exchange(outputs.redirected, std::move(sink));
}

void Failure(const Object* owner, const std::exception& error) {
    // Without an owner the message is passed without arguments, so braces in it are not taken for
    // placeholders.
    if (owner) Error("{0} ({1}): {2}", owner->ObjectName(), ShortTypeName(typeid(*owner)), error.what());
    else Error(error.what());
}

} // namespace Log
