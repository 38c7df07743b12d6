#pragma once
// The one way the programs replace a file (the settings file, a saved pane,
// a series file): the new contents go into a temporary file in the target's
// folder, are written and synced, and the temporary file then takes the
// target's name in one step; the folder is synced after it. On any failure,
// and when the writer gives up, the target stays as it was and nothing of
// the temporary file is left.
//
// The temporary file has no name at all where the file system allows it
// (O_TMPFILE): it is linked into the folder only when it is complete, so a
// writer that is killed leaves nothing behind. Elsewhere it is a hidden file
// ".<name>.<8 letters or digits>.tmp", created exclusively and removed on
// every failure and cancel. No other file of the folder is ever removed.
//
// A target that is a symbolic link is followed only when the link belongs to
// the user running the program (or to root, as a system's own links do) and
// the file it leads to belongs to that user; otherwise nothing is written
// and the result says why. So a link that someone else planted in a folder
// they can write never makes the program write another file.
//
// An existing target that is not a regular file (a device, a pipe) is
// written in place, as nothing can be renamed over it. An existing file that
// the user may not write, or that nobody may write (no write permission
// bit), is not replaced. A replaced file keeps its permissions and its owner
// and group; when its owner cannot be kept (a file of another user, written
// by someone who may not give files away), it is not replaced. A new file
// takes the usual permissions (0666 less the umask).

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
        Refused, // a link or a file of another user: nothing was written
    };
    Status status = Status::Written;
    // The system's words for a failure, or why the target was refused ("It
    // is a symbolic link that belongs to another user"); empty otherwise.
    std::string reason;

    bool written() const { return status == Status::Written; }
};

class AtomicFile {
public:
    // Which temporary file to use: one without a name where the file system
    // allows it, else a named one; or a named one in any case.
    enum class Temporary : std::uint8_t { Unnamed, Named };

    // Makes the temporary file for `target`; see ok() and result().
    explicit AtomicFile(
        const std::filesystem::path& target, Temporary temporary = Temporary::Unnamed);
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

    // Syncs the file and puts it in the target's place. The result is that
    // of the whole write.
    FileWriteResult commit();

    // Gives up: the temporary file is removed, the target untouched.
    FileWriteResult cancel();

private:
    void open(const std::filesystem::path& target, Temporary temporary);
    bool openTemporary(Temporary temporary, unsigned mode);
    bool linkUnnamed();
    void fail(FileWriteResult::Status status, int error);
    void refuse(std::string reason);
    void discard();

    int m_folder = -1; // the folder the file goes into
    std::string m_name; // the file's name in it
    int m_fd = -1;
    bool m_inPlace = false; // a device or a pipe, written where it is
    bool m_unnamed = false; // the temporary file has no name yet
    bool m_existed = false; // a file of that name was there when writing began
    std::string m_temporary; // the temporary file's name in the folder, when it has one
    FileWriteResult m_result;
};

// Writes `contents` as the whole new file.
FileWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view contents);

} // namespace lq
