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

FileError::Cause CauseOf(std::error_code error) {
    const bool denied = error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
    return denied ? FileError::Cause::Denied : FileError::Cause::Failed;
}

void Check(std::error_code error, std::string_view action, const Path& path) {
    if (error)
        throw FileError("Cannot " + std::string(action) + ' ' + path.string() + ": " + error.message(), CauseOf(error));
}

class OpenFile {
public:
    OpenFile(const Path& file, int flags) : path(file), descriptor(::open(file.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) Fail("open");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    std::string ReadAll(std::size_t mostBytes = std::string().max_size()) const {
        std::string bytes;
        std::array<char, 16384> block;
        while (const ssize_t count = ::read(descriptor, block.data(), block.size())) {
            if (count > 0) bytes.append(block.data(), count);
            else if (errno != EINTR) Fail("read");
            if (bytes.size() > mostBytes) Refuse("it is far too large");
        }
        return bytes;
    }

    /// A pipe or a device could hang the game or fill its memory, so only a regular file of a sane size is read.
    std::string ReadAllOfASave() const {
        struct stat status{};
        if (::fstat(descriptor, &status) != 0) Fail("read");
        if (!S_ISREG(status.st_mode)) Refuse("it is not a regular file");
        if (static_cast<std::uintmax_t>(status.st_size) > FileSystem::MostBytesRead) Refuse("it is far too large");
        return ReadAll(FileSystem::MostBytesRead);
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
    // What cannot be looked at cannot be moved either, and the step that needs the name says why.
    const Entry entry = EntryAt(path);
    if (entry == Entry::Missing || entry == Entry::File || entry == Entry::Denied) return;
    Log::Warning("Kept aside {0}, which is not a file that the game made", SetAside(path).string());
}

void FileSystem::MakeFolder(const Path& folder) {
    const Path name = folder.has_filename() ? folder : folder.parent_path();
    const Entry entry = EntryAt(name);
    if (entry == Entry::Folder || entry == Entry::Link) return;
    if (entry == Entry::File || entry == Entry::Other)
        Log::Warning("Kept aside {0}, which stood where a folder of the saves belongs", SetAside(name).string());
    CreateFolder(name);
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
    for (int number = 1; number <= MostNamesAside; ++number) {
        const Path aside = file.string() + ".damaged" + (number > 1 ? std::to_string(number) : "");
        const Entry entry = EntryAt(aside);
        if (entry == Entry::Denied)
            throw FileError("Cannot set aside " + file.string() + ": the folder cannot be searched",
                            FileError::Cause::Denied);
        if (entry != Entry::Missing) continue;
        Rename(file, aside);
        FlushFolder(file.parent_path());
        return aside;
    }
    throw FileError("Cannot set aside " + file.string() + ": every name for it is taken");
}

bool DiskFileSystem::Exists(const Path& path) {
    std::error_code unreadable;
    return std::filesystem::exists(path, unreadable);
}

FileSystem::Entry DiskFileSystem::EntryAt(const Path& path) {
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Entry::Missing : Entry::Denied;
    if (S_ISREG(status.st_mode)) return Entry::File;
    if (S_ISDIR(status.st_mode)) return Entry::Folder;
    return S_ISLNK(status.st_mode) ? Entry::Link : Entry::Other;
}

std::string DiskFileSystem::Read(const Path& file) { return OpenFile(file, O_RDONLY).ReadAll(); }

// Not blocking, so that opening a pipe returns at once and is then refused for what it is.
std::string DiskFileSystem::ReadSaved(const Path& file, Links links) {
    const int noFollow = links == Links::Refused ? O_NOFOLLOW : 0;
    return OpenFile(file, O_RDONLY | O_NONBLOCK | noFollow).ReadAllOfASave();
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

// A folder that the player may not write to, on a disk that takes writes, takes no save either, nor the removal of one.
bool DiskFileSystem::IsReadOnly(const Path& folder) {
    if (::access(folder.c_str(), W_OK) == 0) return false;
    return errno == EROFS || errno == EACCES || errno == EPERM;
}
