/*
 * Takes an advisory exclusive flock on a hidden lock file beside the target, polling every 5 ms
 * until a deadline; when the lock cannot be had, the object is simply left unlocked and its
 * destructor does nothing.
 */
#include "file_lock.h"

#include <cerrno>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lq {

std::filesystem::path FileLock::lockPath(const std::filesystem::path& target)
{
    std::string name(1, '.');
    name.append(target.filename().native()).append(".lock");
    // For example, "/data/settings.ini" gives "/data/.settings.ini.lock".
    return target.parent_path() / name;
}

FileLock::FileLock(const std::filesystem::path& target, std::chrono::milliseconds wait)
{
    // O_NOFOLLOW: a link planted in the folder never makes the lock create
    // or open another file.
    const int fd
        = ::open(lockPath(target).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return;
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return;
        }
        // Only a busy lock or an interrupted call is retried, and only until the deadline; any
        // other error gives up at once and closes the descriptor, so locked() stays false.
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fd);
}

FileLock::~FileLock()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}

} // namespace lq
