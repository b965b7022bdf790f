// check-content [FOLDER]: reports every mistake in the authored content, by default the copy that the build made.

#include <iostream>

#include "app/ContentAudit.h"
#include "app/Launch.h"
#include "engine/core/Log.h"

namespace {

Content ContentIn(const std::filesystem::path& folder) {
    Content content;
    content.AddFolder(folder);
    content.AddFolder(Content::ExecutableFolder() / "assets");
    return content;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: check-content [FOLDER]\n";
        return 2;
    }
    Log::SetLevel(LogLevel::Warning);
    RegisterAllTypes();
    const Application application;
    const Content content = argc == 2 ? ContentIn(argv[1]) : Content::BesideExecutable();

    const std::vector<std::string> mistakes = AuditContent(content);
    for (const std::string& mistake : mistakes) std::cout << mistake << '\n';
    if (mistakes.empty()) std::cout << "The content is clean.\n";
    return mistakes.empty() ? 0 : 1;
}
