#include "engine/storage/FileSystem.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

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

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16384> block;
        while (const ssize_t count = ::read(descriptor, block.data(), block.size())) {
            if (count > 0) bytes.append(block.data(), count);
            else if (errno != EINTR) Fail("read");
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
    void Fail(std::string_view action) const { Check({errno, std::generic_category()}, action, path); }

    const Path& path;
    int descriptor;
};

} // namespace

FileSystem& FileSystem::Current() {
    FileSystem* provided = FindService<FileSystem>();
    return provided ? *provided : Service<DiskFileSystem>();
}

void FileSystem::WriteSafely(const Path& file, std::string_view bytes) {
    const Path temporary = file.string() + ".tmp";
    Write(temporary, bytes);
    FlushFile(temporary);
    Rename(temporary, file);
    FlushFolder(file.parent_path());
}

Path FileSystem::SetAside(const Path& file) {
    Path aside = file.string() + ".damaged";
    for (int number = 2; Exists(aside); ++number) aside = file.string() + ".damaged" + std::to_string(number);
    Rename(file, aside);
    FlushFolder(file.parent_path());
    return aside;
}

bool DiskFileSystem::Exists(const Path& path) {
    std::error_code unreadable;
    return std::filesystem::exists(path, unreadable);
}

std::string DiskFileSystem::Read(const Path& file) { return OpenFile(file, O_RDONLY).ReadAll(); }

void DiskFileSystem::Write(const Path& file, std::string_view bytes) {
    OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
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
