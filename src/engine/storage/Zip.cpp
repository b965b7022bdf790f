/*
 * Packs a folder into a zip archive with libzip. `ZipFolder` opens the archive, queues the files
 * that `FilesUnder` lists and then closes it; a failure in between throws, and the handle's
 * deleter discards the archive unwritten.
 */
#include "engine/storage/Zip.h"

#include <algorithm>
#include <memory>

#include <zip.h>

#include "engine/storage/FileSystem.h"

namespace fs = std::filesystem;

namespace {

constexpr zip_uint32_t BestCompression = 9;

using OpenZip = std::unique_ptr<zip_t, void (*)(zip_t*)>;

[[noreturn]] void Fail(const fs::path& archive, const std::string& reason) {
    throw FileError("Cannot write " + archive.string() + ": " + reason);
}

OpenZip Create(const fs::path& archive) {
    int code = 0;
    if (zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code)) return {zip, zip_discard};

    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    Fail(archive, reason);
}

bool AddFile(zip_t* zip, const fs::path& file, const std::string& entry) {
    zip_source_t* source = zip_source_file(zip, file.c_str(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(zip, entry.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
    // The archive owns the source once the file is added, so it is freed here only after a
    // failure.
    if (index < 0) zip_source_free(source);
    return index >= 0 && zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, BestCompression) == 0;
}

int IsStopped(zip_t*, void* stop) { return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0; }

} // namespace

// A file that vanishes during the walk counts as not regular and is skipped. Directory order is
// unspecified, so sorting gives the same folder the same list.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied))
        if (std::error_code gone; entry.is_regular_file(gone)) files.push_back(entry.path().lexically_relative(folder));
    std::ranges::sort(files);
    return files;
}

void ZipFolder(const fs::path& folder, const fs::path& archive, std::stop_token stop) {
    OpenZip zip = Create(archive);
    for (const fs::path& file : FilesUnder(folder))
        if (!AddFile(zip.get(), folder / file, file.generic_string())) Fail(archive, zip_strerror(zip.get()));

    // Closing is what reads and compresses the files. It frees the handle only when it succeeds.
    zip_register_cancel_callback_with_state(zip.get(), IsStopped, nullptr, &stop);
    if (zip_close(zip.get()) != 0) Fail(archive, zip_strerror(zip.get()));
    // A successful close has already freed the handle, so letting the deleter run would free it
    // twice. `stop` is a parameter, so it outlives the callback that points to it.
    std::ignore = zip.release();
}
