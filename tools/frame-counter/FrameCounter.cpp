// Counts the frames that the game puts on the screen, from outside it: loaded into the game's process ahead of SDL, it
// stands in for the buffer swap, counts each call and passes it on. After each swap the file that FRAME_COUNTER_FILE
// names holds the count and the refresh rate that the display reports (0 when it reports none), as "FRAMES HERTZ".
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Swap = void (*)(SDL_Window*);

Swap RealSwap() {
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    return swap;
}

int CountFile() {
    static const int file = [] {
        const char* name = std::getenv("FRAME_COUNTER_FILE");
        return name ? open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    }();
    return file;
}

} // namespace

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(SDL_Window* window) {
    static long frames = 0;
    RealSwap()(window);
    ++frames;

    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) != 0) mode.refresh_rate = 0;
    char line[64];
    // Padded to one length, so that a reader never sees the end of a longer line that came before.
    const int length = std::snprintf(line, sizeof line, "%20ld %6d\n", frames, mode.refresh_rate);
    if (CountFile() >= 0 && length > 0) (void)pwrite(CountFile(), line, static_cast<std::size_t>(length), 0);
}
