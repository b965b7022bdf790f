#include <cstdlib>
#include <future>

#include "app/Launch.h"
#include "backend/CurlWebClient.h"
#include "backend/OpenALDevice.h"
#include "backend/Window.h"
#include "engine/audio/DeferredAudioDevice.h"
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
    // The content, the window and the sound device need nothing of one another, and each takes a good part of a
    // launch, so they are made side by side: the content is read and loaded on threads while the window opens here.
    std::future<Content> content = std::async(std::launch::async, Content::BesideExecutable);
    Application app(GameOptions(UserFolder("XDG_DATA_HOME", ".local/share"), UserFolder("XDG_CACHE_HOME", ".cache")));
    FileSystem::Current().CreateFolder(app.Options().DataFolder);
    // As with the saves, the log is written only into a file of the game's own, and never through a link.
    for (const char* name : {"game.log", "game.1.log"})
        Guarded(nullptr, [&] { FileSystem::Current().ClearTheWay(app.Options().DataFolder / name); });
    // Once the log has its file, which should hear if there is no sound device.
    Log::OpenFile(app.Options().DataFolder / "game.log");
    std::future<std::shared_ptr<AudioDevice>> sound =
        std::async(std::launch::async, [] { return std::shared_ptr<AudioDevice>(OpenALDevice::Open()); });
    app.GetServices().Provide<AudioDevice>(std::make_shared<DeferredAudioDevice>(std::move(sound)));
    app.GetServices().Provide<WebClient>(std::make_shared<CurlWebClient>());

    std::future<std::vector<std::string>> loading =
        std::async(std::launch::async, [&content] { return LoadContent(content.get()); });
    // Until the content is in, this thread touches nothing of the running application.
    std::unique_ptr<Window::Parts> window = Window::Prepare(app.Options().ProductName);
    const std::vector<std::string> mistakes = loading.get();
    for (const std::string& mistake : mistakes) Log::Error(mistake);
    if (!mistakes.empty()) return EXIT_FAILURE;

    Window& opened = Window::Open(std::move(window));
    PlaceScene();
    opened.Run();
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
