#pragma once
// An exclusive lock that programs sharing a file hold while they read it,
// change it and write it back, so that two of them never write over each
// other's changes: a flock() on a lock file beside the file, named
// ".<name>.lock", which is made when it is missing and left in place (a lock
// file that is removed could be locked by two programs at once).
//
// The lock is advisory and taken for a moment only. When it cannot be had
// (a folder that cannot be written, a lock file that is a symbolic link, a
// holder that does not let go within the wait), the work goes on without it:
// a lost merge is better than a lost save.

#include <chrono>
#include <filesystem>

namespace lq {

class FileLock {
public:
    // Locks the lock file of `target`, waiting up to `wait` for another holder.
    explicit FileLock(const std::filesystem::path& target,
        std::chrono::milliseconds wait = std::chrono::milliseconds(2000));
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return m_fd >= 0; }

    // The lock file of `target`.
    static std::filesystem::path lockPath(const std::filesystem::path& target);

private:
    int m_fd = -1;
};

} // namespace lq
