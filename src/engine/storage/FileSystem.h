#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// A file operation that failed, with the path and the system's reason.
class FileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The one way to the player's files. Each virtual operation is a single step on the disk, so that a test can fail or
/// cut off any of them. All but `Exists` throw `FileError`.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    /// The one that was provided for this launch, or else the real disk.
    static FileSystem& Current();

    virtual bool Exists(const Path& path) = 0;
    virtual std::string Read(const Path& file) = 0;
    /// Creates or truncates the file. Nothing is sure to be on the disk before `FlushFile`.
    virtual void Write(const Path& file, std::string_view bytes) = 0;
    virtual void FlushFile(const Path& file) = 0;
    /// Replaces `to` in one step. The new name is not sure to be on the disk before `FlushFolder`.
    virtual void Rename(const Path& from, const Path& to) = 0;
    virtual void FlushFolder(const Path& folder) = 0;
    /// With any missing parents.
    virtual void CreateFolder(const Path& folder) = 0;
    /// Nothing happens when there is no such file.
    virtual void Remove(const Path& file) = 0;

    /// Whenever this fails or the power goes, the file holds either its old content or all of the new.
    void WriteSafely(const Path& file, std::string_view bytes);
    void CopySafely(const Path& from, const Path& to) { WriteSafely(to, Read(from)); }
    /// Moves a damaged file to an unused name beside it, and returns that.
    Path SetAside(const Path& file);
};

/// The real disk.
class DiskFileSystem : public FileSystem {
public:
    bool Exists(const Path& path) override;
    std::string Read(const Path& file) override;
    void Write(const Path& file, std::string_view bytes) override;
    void FlushFile(const Path& file) override;
    void Rename(const Path& from, const Path& to) override;
    void FlushFolder(const Path& folder) override;
    void CreateFolder(const Path& folder) override;
    void Remove(const Path& file) override;
};

/// The real disk without the waits for it, for throwaway folders that no power cut can matter to.
class UnflushedFileSystem final : public DiskFileSystem {
public:
    void FlushFile(const Path&) override {}
    void FlushFolder(const Path&) override {}
};
