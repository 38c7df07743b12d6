#pragma once
// The one way the programs replace a file (the settings file, a saved pane,
// a series file): the new contents go into a temporary file created
// exclusively in the target's folder, are written, flushed and synced, and
// the temporary file is then renamed over the target. On any failure, and
// when the writer gives up, the target stays as it was and the temporary file
// is removed; the reason is returned.
//
// A link is followed, so the file it names is replaced and the link stays.
// An existing target that is not a regular file (a device, a pipe) is
// written in place, as nothing can be renamed over it. An existing target
// that nobody may write (no write permission bit) is not replaced. A new
// file takes the usual permissions (0666 less the umask), a replaced one
// keeps its own.
//
// The temporary file is named after the target, "<name>.part-" and eight
// letters or digits, and is locked while it is written. A writer that was
// killed leaves it behind unlocked; RemoveStalePartialFiles removes such
// leftovers, and every new AtomicFile does so in its folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace lq {

struct FileWriteResult {
    enum class Status : std::uint8_t {
        Written,
        CannotCreate, // no file could be made (folder, permissions, a read-only target)
        Failed, // writing, syncing or renaming failed
        Cancelled, // the writer gave up
    };
    Status status = Status::Written;
    // The system's words for a failure, empty otherwise.
    std::string reason;

    bool written() const { return status == Status::Written; }
};

class AtomicFile {
public:
    // Makes the temporary file for `target`; see ok() and result().
    explicit AtomicFile(const std::filesystem::path& target);
    // Removes the temporary file unless it was committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Nothing has failed so far.
    bool ok() const { return m_result.written(); }
    // Written while ok(); else the first failure.
    const FileWriteResult& result() const { return m_result; }

    // Writes all of `bytes`; false (and nothing more written) after a failure.
    bool write(std::string_view bytes);

    // Syncs the file and renames it over the target. The result is that of
    // the whole write.
    FileWriteResult commit();

    // Gives up: the temporary file is removed, the target untouched.
    FileWriteResult cancel();

private:
    void fail(FileWriteResult::Status status, int error);
    void discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary; // empty when the target is written in place
    int m_fd = -1;
    FileWriteResult m_result;
};

// Writes `contents` as the whole new file.
FileWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view contents);

// Removes from `folder` the temporary files of writers that were killed before
// they finished: files named as AtomicFile names them that no writer holds.
// Returns how many were removed.
int RemoveStalePartialFiles(const std::filesystem::path& folder);

} // namespace lq
