/*
 * Streams an atlas page from its file to a texture in strips of rows. The reader thread runs
 * `Read` and fills a short queue; the thread that calls `UploadNext` or `Finish` empties it and
 * makes the GL calls. The mutex guards the queue and the failure, while `uploadedRows` belongs to
 * the uploading side.
 */
#include "backend/PageUpload.h"

#include <fstream>

#include "engine/assets/Resources.h"

namespace {

// Enough that the device never waits for the reader, few enough that the page is never in memory twice.
constexpr std::size_t StripsAhead = 4;

} // namespace

PageUpload::PageUpload(const Texture& page, const GlTexture& copy, int levels)
    : file(Resources::FindFile(page.File()).value_or("")),
      width(page.Width()),
      height(page.Height()),
      levels(levels),
      texture(copy.Id()) {
    // The reader is the last member, so on destruction it is stopped and joined while the queue
    // and the mutex still exist.
    reader = std::jthread([this](const std::stop_token& stop) { Read(stop); });
}

void PageUpload::Read(const std::stop_token& stop) {
    try {
        std::ifstream stream(file, std::ios::binary);
        for (int top = 0; top < height && !stop.stop_requested(); top += StripHeight) {
            Strip strip{Bitmap::Blank(width, std::min(StripHeight, height - top))};
            stream.seekg(std::streamoff{top} * width * 4);
            stream.read(reinterpret_cast<char*>(strip[0].Bytes.data()), std::ssize(strip[0].Bytes));
            // A missing or short file ends up here; the catch below keeps the error for the
            // uploading thread.
            if (!stream) throw std::runtime_error("Cannot read the page " + file.string());
            while (std::ssize(strip) < levels) strip.push_back(strip.back().Halved());

            std::unique_lock lock(mutex);
            changed.wait(lock, stop, [&] { return ready.size() < StripsAhead; });
            ready.push_back(std::move(strip));
            changed.notify_all();
        }
    } catch (const std::exception&) {
        const std::scoped_lock lock(mutex);
        failure = std::current_exception();
        changed.notify_all();
    }
}

std::optional<PageUpload::Strip> PageUpload::Take(bool wait) {
    std::unique_lock lock(mutex);
    if (wait) changed.wait(lock, [&] { return !ready.empty() || failure || uploadedRows >= height; });
    // Strips read before a failure are still handed out; the error is thrown once the queue is
    // empty.
    if (ready.empty()) {
        if (failure) std::rethrow_exception(failure);
        return std::nullopt;
    }
    Strip strip = std::move(ready.front());
    ready.pop_front();
    changed.notify_all();
    return strip;
}

void PageUpload::Upload(const Strip& strip, int top) const {
    glBindTexture(GL_TEXTURE_2D, texture);
    for (int level = 0; level < std::ssize(strip); ++level) {
        // Rows halve with the levels: the strip at row 128 goes to row 64 of level 1. On a page
        // 129 rows high that level has just 64 rows, so the strip has no place there and is
        // skipped.
        const int levelHeight = std::max(1, height >> level), y = top >> level;
        if (y >= levelHeight) continue;
        const Bitmap& rows = strip[level];
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, rows.Width, std::min(rows.Height, levelHeight - y), GL_RGBA,
                        GL_UNSIGNED_BYTE, rows.Bytes.data());
    }
}

bool PageUpload::UploadNext() {
    if (uploadedRows >= height) return true;
    if (const std::optional<Strip> strip = Take(false)) {
        Upload(*strip, uploadedRows);
        uploadedRows += StripHeight;
    }
    return uploadedRows >= height;
}

void PageUpload::Finish() {
    while (uploadedRows < height) {
        if (const std::optional<Strip> strip = Take(true)) {
            Upload(*strip, uploadedRows);
            uploadedRows += StripHeight;
        }
    }
}
