#include "close_on_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

namespace lq {

CloseOnSignals::CloseOnSignals(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    if (m_signals.fd() < 0)
        return;
    m_notifier = new QSocketNotifier(m_signals.fd(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CloseOnSignals::signalled);
}

int RunMainWindow(QWidget& window)
{
    new CloseOnSignals(&window);
    QTimer::singleShot(0, &window, [&window] { window.show(); });
    return QApplication::exec();
}

void CloseOnSignals::signalled()
{
    while (m_signals.take() != 0) { }
    // The event loop ends, and so does every dialog's loop, now and later:
    // nothing the window does on its way out (a box about its settings, a
    // reminder still to come) can wait for an answer.
    QCoreApplication::exit(0);
    // A dialog in front (a question, a save dialog) is closed as Escape would
    // close it; then the window closes as File > Close closes it.
    for (int open = 0; open < 16; ++open) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_window)
            break;
        modal->close();
    }
    if (m_window)
        m_window->close();
}

} // namespace lq
