#pragma once
// Ends the program on SIGTERM, SIGINT and SIGHUP as its Close command does:
// open dialogs are closed and then the main window, which saves the settings
// on the way.

#include "termination_signals.h"

#include <QObject>
#include <QPointer>

class QSocketNotifier;
class QWidget;

namespace lq {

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
