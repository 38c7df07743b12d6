// The desktop program: builds the application, shows the main window and runs
// until it closes.

#include "U_num.h"
#include "close_on_signals.h"
#include "dialogs.h"
#include "settings_location.h"
#include "widget_parts.h"
#include "widget_text.h"
#include "window_texts.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include <exception>

namespace {

// An error that escapes an event handler is shown in an error box, and the
// program goes on.
class Application final : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv, lq::Dialogs& dialogs)
        : QApplication(argc, argv)
        , m_dialogs(dialogs)
    {
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            m_dialogs.error(activeWindow(), QString::fromLocal8Bit(e.what()));
        }
        return false;
    }

private:
    lq::Dialogs& m_dialogs;
};

} // namespace

int main(int argc, char* argv[])
{
    lq::SystemDialogs dialogs;
    Application app(argc, argv, dialogs);
    const QString title = lq::WidgetText(lq::kProductName);
    try {
        // No display name: Qt would append it to every dialog's title
        // ("Remember — Lexiquanta"), and the windows are titled as they are.
        QApplication::setApplicationName(title);
        QApplication::setApplicationVersion(lq::WidgetText(lq::kProductVersion));
        QApplication::setWindowIcon(lq::ProgramIcon());
        // The desktop entry that started the program, for the task bar.
        QGuiApplication::setDesktopFileName(QStringLiteral("lexiquanta"));

        const std::filesystem::path exe
            = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
        const std::filesystem::path configFolder = QFile::encodeName(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                                       .toStdString();
        TFormMain FormMain(lq::SettingsLocation(exe, configFolder), dialogs,
            lq::RegionalSeparators(QLocale::system()));
        // Logout, kill and Ctrl+C in the terminal close the window as File >
        // Close does, so the settings are kept.
        return lq::RunMainWindow(FormMain);
    } catch (const std::exception& e) {
        dialogs.error(nullptr, QString::fromLocal8Bit(e.what()));
        return 1;
    }
}

#include "main.moc"
