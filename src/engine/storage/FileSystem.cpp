#include "engine/storage/FileSystem.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace {

using Path = FileSystem::Path;

void Check(std::error_code error, std::string_view action, const Path& path) {
    if (error) throw FileError("Cannot " + std::string(action) + ' ' + path.string() + ": " + error.message());
}

class OpenFile {
public:
    OpenFile(const Path& file, int flags) : path(file), descriptor(::open(file.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) Fail("open");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    /// A pipe or a device could hang the game or fill its memory, so only a regular file of a sane size is read.
    std::string ReadAll() const {
        struct stat status{};
        if (::fstat(descriptor, &status) != 0) Fail("read");
        if (!S_ISREG(status.st_mode)) Refuse("it is not a regular file");
        if (static_cast<std::uintmax_t>(status.st_size) > FileSystem::MostBytesRead) Refuse("it is far too large");
        std::string bytes;
        std::array<char, 16384> block;
        while (const ssize_t count = ::read(descriptor, block.data(), block.size())) {
            if (count > 0) bytes.append(block.data(), count);
            else if (errno != EINTR) Fail("read");
            if (bytes.size() > FileSystem::MostBytesRead) Refuse("it is far too large");
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
            if (count >= 0) bytes.remove_prefix(count);
            else if (errno != EINTR) Fail("write");
        }
    }

    void Flush() const {
        // Some file systems cannot flush a folder, and say so with EINVAL.
        if (::fsync(descriptor) != 0 && errno != EINVAL) Fail("flush");
    }

private:
    void Fail(std::string_view action) const {
        // A link at the name, which O_NOFOLLOW refuses to open.
        if (errno == ELOOP) Refuse("it is a link");
        Check({errno, std::generic_category()}, action, path);
    }
    [[noreturn]] void Refuse(std::string_view reason) const {
        throw FileError("Cannot read " + path.string() + ": " + std::string(reason));
    }

    const Path& path;
    int descriptor;
};

} // namespace

FileSystem& FileSystem::Current() {
    FileSystem* provided = FindService<FileSystem>();
    return provided ? *provided : Service<DiskFileSystem>();
}

void FileSystem::WriteSafely(const Path& file, std::string_view bytes) {
    const Path scratch = WriteScratch(file, bytes);
    try {
        Rename(scratch, file);
    } catch (...) {
        RemoveFile(scratch);
        throw;
    }
    FlushFolder(file.parent_path());
}

Path FileSystem::WriteScratch(const Path& file, std::string_view bytes) {
    const Path scratch = file.string() + ".tmp";
    // What an interrupted write left is ours to drop. Anything else at that name is kept, but out of the way: the new
    // file is always made afresh, so nothing is ever written through a link.
    if (!RemoveFile(scratch)) ClearTheWay(scratch);
    try {
        Write(scratch, bytes);
        FlushFile(scratch);
    } catch (...) {
        RemoveFile(scratch);
        throw;
    }
    return scratch;
}

void FileSystem::ClearTheWay(const Path& path) {
    if (EntryAt(path) != Entry::Other) return;
    Log::Warning("Kept aside {0}, which is not a file that the game made", SetAside(path).string());
}

bool FileSystem::RemoveFile(const Path& file) {
    try {
        if (EntryAt(file) != Entry::File) return false;
        Remove(file);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

Path FileSystem::SetAside(const Path& file) {
    Path aside = file.string() + ".damaged";
    for (int number = 2; EntryAt(aside) != Entry::Missing; ++number)
        aside = file.string() + ".damaged" + std::to_string(number);
    Rename(file, aside);
    FlushFolder(file.parent_path());
    return aside;
}

bool DiskFileSystem::Exists(const Path& path) {
    std::error_code unreadable;
    return std::filesystem::exists(path, unreadable);
}

FileSystem::Entry DiskFileSystem::EntryAt(const Path& path) {
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR ? Entry::Missing : Entry::Other;
    return S_ISREG(status.st_mode) ? Entry::File : Entry::Other;
}

// Not blocking, so that opening a pipe returns at once and is then refused for what it is.
std::string DiskFileSystem::Read(const Path& file) {
    return OpenFile(file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK).ReadAll();
}

void DiskFileSystem::Write(const Path& file, std::string_view bytes) {
    OpenFile(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW).WriteAll(bytes);
}

void DiskFileSystem::FlushFile(const Path& file) { OpenFile(file, O_WRONLY).Flush(); }

void DiskFileSystem::FlushFolder(const Path& folder) { OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush(); }

void DiskFileSystem::Rename(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    Check(error, "replace", to);
}

void DiskFileSystem::CreateFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    Check(error, "create", folder);
}

void DiskFileSystem::Remove(const Path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    Check(error, "remove", file);
}
