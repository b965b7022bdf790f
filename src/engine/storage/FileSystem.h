#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// A file operation that failed, with the path and the system's reason.
class FileError : public std::runtime_error {
public:
    /// Denied: the file or a folder on its way may not be opened, which says nothing of what the file holds.
    enum class Cause { Failed, Denied };

    explicit FileError(const std::string& what, Cause cause = Cause::Failed) : runtime_error(what), cause(cause) {}

    bool IsDenied() const { return cause == Cause::Denied; }

private:
    Cause cause;
};

/// The one way to the player's files. Each virtual operation is a single step on the disk, so that a test can fail or
/// cut off any of them. All but `Exists` throw `FileError`.
class FileSystem {
public:
    using Path = std::filesystem::path;

    /// What stands at a name itself, never what a link there points to. `Denied` when a folder on the way may not be
    /// searched, so that nothing can be told of the name.
    enum class Entry { Missing, File, Folder, Link, Other, Denied };
    /// Whether a read of the player's own files goes through a link at the name.
    enum class Links { Refused, Followed };

    /// Far above any file the game writes, so that a device or a runaway file is refused before it is read.
    static constexpr std::size_t MostBytesRead = std::size_t{64} << 20;
    /// How many names beside a damaged file are tried before it is given up as one that cannot be set aside.
    static constexpr int MostNamesAside = 1000;

    virtual ~FileSystem() = default;

    /// The one that was provided for this launch, or else the real disk.
    static FileSystem& Current();

    virtual bool Exists(const Path& path) = 0;
    /// Looks at the name itself, never through a link.
    virtual Entry EntryAt(const Path& path) = 0;
    /// The whole file, through any link: for what comes with the game.
    virtual std::string Read(const Path& file) = 0;
    /// For the player's saves: only a regular file, of no more than `MostBytesRead`, and through a link only when
    /// `links` says so. Never waits on a pipe or a device.
    virtual std::string ReadSaved(const Path& file, Links links) = 0;
    /// Creates a new file, and fails when anything stands at that name. Nothing is sure to be on the disk before
    /// `FlushFile`.
    virtual void Write(const Path& file, std::string_view bytes) = 0;
    virtual void FlushFile(const Path& file) = 0;
    /// Replaces `to` in one step. The new name is not sure to be on the disk before `FlushFolder`.
    virtual void Rename(const Path& from, const Path& to) = 0;
    virtual void FlushFolder(const Path& folder) = 0;
    /// With any missing parents.
    virtual void CreateFolder(const Path& folder) = 0;
    /// Nothing happens when there is no such file.
    virtual void Remove(const Path& file) = 0;
    /// Whether the folder takes no writes at all, as on a read-only disk or where the player may not write; false when
    /// that cannot be told.
    virtual bool IsReadOnly(const Path& folder) = 0;

    /// Whenever this fails or the power goes, the file holds either its old content or all of the new. A failure
    /// leaves no scratch file behind.
    void WriteSafely(const Path& file, std::string_view bytes);
    /// Leaves `file` holding all of `bytes` under a name of its own, flushed, for a `Rename` into place.
    Path WriteScratch(const Path& file, std::string_view bytes);
    /// The game makes only regular files, so anything else at one of its names (a folder, a link, a pipe) was put there
    /// from outside, and would block every write that needs the name: it is moved aside, and logged.
    void ClearTheWay(const Path& path);
    /// Makes the folder, after moving aside whatever stands in its place, such as a file. A link there is left to lead
    /// where the player wants the saves.
    void MakeFolder(const Path& folder);
    /// Removes a file, and gives false for anything else, which it leaves alone.
    bool RemoveFile(const Path& file);
    void CopySafely(const Path& from, const Path& to) { WriteSafely(to, Read(from)); }
    /// Moves a damaged file to an unused name beside it, and returns that. Throws when no such name can be found, as in
    /// a folder that may not be searched.
    Path SetAside(const Path& file);
};

/// The real disk.
class DiskFileSystem : public FileSystem {
public:
    bool Exists(const Path& path) override;
    Entry EntryAt(const Path& path) override;
    std::string Read(const Path& file) override;
    std::string ReadSaved(const Path& file, Links links) override;
    void Write(const Path& file, std::string_view bytes) override;
    void FlushFile(const Path& file) override;
    void Rename(const Path& from, const Path& to) override;
    void FlushFolder(const Path& folder) override;
    void CreateFolder(const Path& folder) override;
    void Remove(const Path& file) override;
    bool IsReadOnly(const Path& folder) override;
};

/// The real disk without the waits for it, for throwaway folders that no power cut can matter to.
class UnflushedFileSystem final : public DiskFileSystem {
public:
    void FlushFile(const Path&) override {}
    void FlushFolder(const Path&) override {}
};
