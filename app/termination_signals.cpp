/*
 * Installs handlers for SIGTERM, SIGINT and SIGHUP that write the signal's number as one byte into
 * a nonblocking socket pair, whose read end the event loop watches and drains with take. The
 * constructor publishes the write end before installing the handlers. The destructor restores the
 * earlier handlers before clearing that end and closing both.
 */
#include "termination_signals.h"

#include <cerrno>
#include <csignal>
#include <iterator>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lq {

namespace {

constexpr int kSignals[] = { SIGTERM, SIGINT, SIGHUP };

// The pipe's write end, for the handler; -1 while no object is alive.
volatile sig_atomic_t g_writeEnd = -1;
struct sigaction g_previous[std::size(kSignals)];

extern "C" void onTermination(int signal)
{
    // The handler keeps errno as it found it, so the interrupted code never sees the write's
    // error.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    if (g_writeEnd >= 0) {
        // A full pipe already holds a signal to answer; nothing more to do.
        const ssize_t written = ::write(g_writeEnd, &byte, 1);
        static_cast<void>(written);
    }
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals()
{
    int ends[2];
    // If this fails, no handler is installed and both ends stay -1, so fd() returns -1 and the
    // destructor does nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    m_read = ends[0];
    m_write = ends[1];
    g_writeEnd = m_write;

    struct sigaction action { };
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (m_write < 0)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    g_writeEnd = -1;
    ::close(m_read);
    ::close(m_write);
}

int TerminationSignals::take()
{
    unsigned char byte = 0;
    ssize_t n;
    do
        n = ::read(m_read, &byte, 1);
    while (n < 0 && errno == EINTR);
    // A nonblocking read with nothing waiting fails, so that case, end of file and any other error
    // all give 0.
    return n == 1 ? byte : 0;
}

} // namespace lq
