#include <cstdlib>
#include <future>

#include "app/Launch.h"
#include "backend/CurlWebClient.h"
#include "backend/OpenALDevice.h"
#include "backend/Window.h"
#include "engine/storage/FileSystem.h"

namespace {

/// The game's folder under the one that an XDG variable names, or else under the usual place in the home folder.
std::filesystem::path UserFolder(const char* variable, const char* usualPlace) {
    const char* chosen = std::getenv(variable);
    if (chosen && std::filesystem::path(chosen).is_absolute()) return std::filesystem::path(chosen) / "cindersuit";
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("Neither HOME nor " + std::string(variable) + " says where to keep the saves.");
    return std::filesystem::path(home) / usualPlace / "cindersuit";
}

int Play() {
    // Read while the window and the sound device open, which take about as long.
    std::future<Content> content = std::async(std::launch::async, Content::BesideExecutable);
    Application app(GameOptions(UserFolder("XDG_DATA_HOME", ".local/share"), UserFolder("XDG_CACHE_HOME", ".cache")));
    FileSystem::Current().CreateFolder(app.Options().DataFolder);
    Log::OpenFile(app.Options().DataFolder / "game.log");

    Window& window = Window::Open();
    app.GetServices().Provide<AudioDevice>(OpenALDevice::Open());
    app.GetServices().Provide<WebClient>(std::make_shared<CurlWebClient>());
    const std::vector<std::string> mistakes = StartGame(content.get());
    for (const std::string& mistake : mistakes) Log::Error(mistake);
    if (!mistakes.empty()) return EXIT_FAILURE;

    window.Run();
    return EXIT_SUCCESS;
}

} // namespace

int main() {
    try {
        return Play();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
