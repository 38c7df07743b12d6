#pragma once
// The signals that end a program from outside (SIGTERM from kill or a
// logout, SIGINT from Ctrl+C in a terminal, SIGHUP when the terminal goes),
// turned into a byte on a pipe: the signal handler only writes that byte,
// and the program's event loop, watching the pipe, then ends the program as
// its own Close does, outside the handler.

namespace lq {

class TerminationSignals {
public:
    // Installs the handlers; one object at a time.
    TerminationSignals();
    // Puts the handlers that were there before back.
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Readable when a signal has come.
    int fd() const { return m_read; }
    // The signal that came, or 0 when none is waiting; never blocks.
    int take();

private:
    int m_read = -1;
    int m_write = -1;
};

} // namespace lq
