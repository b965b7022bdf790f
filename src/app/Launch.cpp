/*
 * Takes the game from registered types through loaded content to a placed scene. `StartGame` does
 * it all in one call, while `LoadContent` and `PlaceScene` serve a caller that has work to do in
 * between, and must run in that order.
 */
#include "app/Launch.h"

#include "cards/RegisterCards.h"
#include "engine/serialization/Schema.h"
#include "presentation/RegisterPresentation.h"
#include "run/RegisterRun.h"
#include "screens/RegisterScreens.h"
#include "utilities/RegisterUtilities.h"
#include "utilities/Singleton.h"

void RegisterAllTypes() {
    TypeRegistry& types = TypeRegistry::Instance();
    RegisterEngine(types);
    RegisterUtilities(types);
    RegisterCards(types);
    RegisterRun(types);
    RegisterScreens(types);
    RegisterPresentation(types);
}

LaunchOptions GameOptions(std::filesystem::path dataFolder, std::filesystem::path cacheFolder) {
    return {.DataFolder = std::move(dataFolder),
            .CacheFolder = std::move(cacheFolder),
            .ProductName = "Cindersuit",
            .Version = CINDERSUIT_VERSION,
            .PlatformName = "Linux"};
}

std::vector<std::string> LoadContent(const Content& content) {
    // Content names these types, so they must be there before it loads. Code that calls
    // `Content::Load` directly has to register them itself.
    RegisterAllTypes();
    return content.Load();
}

void PlaceScene() {
    Application::Current().LoadScene("Scene");
    ApplicationIsQuitting::RunOnStart();
}

std::vector<std::string> StartGame(const Content& content) {
    std::vector<std::string> mistakes = LoadContent(content);
    if (mistakes.empty()) PlaceScene();
    return mistakes;
}
