#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/GlObjects.h"
#include "engine/graphics/Texture.h"

/// An atlas page on its way to the device while the game goes on: a thread reads its strips from the file and halves
/// them into the smaller mipmap levels, and the main thread hands one strip a frame to the device, so that no frame
/// takes the whole page's time.
class PageUpload {
public:
    // A frame's share, of about 2 MB. Even, so that each strip halves into whole rows of the smaller levels.
    static constexpr int StripHeight = 128;

    /// Starts reading at once. `copy` is the device's texture, with room for `levels` levels.
    PageUpload(const Texture& page, const GlTexture& copy, int levels);
    PageUpload(const PageUpload&) = delete;

    /// Hands the next strip that is ready to the device, without waiting for one. True once the page is complete.
    /// Throws what reading the page threw.
    bool UploadNext();
    /// Hands all that is left to the device, waiting for the reader where it must.
    void Finish();

private:
    /// The rows of one strip at each level, the largest first.
    using Strip = std::vector<Bitmap>;

    void Read(const std::stop_token& stop);
    void Upload(const Strip& strip, int top) const;
    /// The next strip, waiting for it if `wait`; empty when there is none yet or the page is complete.
    std::optional<Strip> Take(bool wait);

    std::filesystem::path file;
    int width = 0;
    int height = 0;
    int levels = 1;
    GLuint texture = 0;
    int uploadedRows = 0;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Strip> ready;
    std::exception_ptr failure;
    std::jthread reader;
};
