#pragma once
// Ends the program on SIGTERM, SIGINT and SIGHUP as its Close command does:
// open dialogs are closed and then the main window, which saves the settings
// on the way; the event loop then ends, whatever was open, even while the
// window was still being shown.

#include "termination_signals.h"

#include <QObject>
#include <QPointer>

class QSocketNotifier;
class QWidget;

namespace lq {

// Shows `window` once the event loop runs, and runs the loop until the
// window closes or a termination signal ends the program; the exit status.
// The window is shown from inside the loop so that a signal that comes while
// a box of its start-up is open can end the loop.
int RunMainWindow(QWidget& window);

class CloseOnSignals final : public QObject {
    Q_OBJECT

public:
    explicit CloseOnSignals(QWidget* window);

private:
    void signalled();

    TerminationSignals m_signals;
    QPointer<QWidget> m_window;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace lq
