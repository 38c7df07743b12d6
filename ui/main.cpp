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
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include <exception>
#include <string_view>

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

// Answers --help and --version on the terminal, as a command-line program
// does, before anything of the window is made, so that no display is needed;
// QCommandLineParser prints the answer and ends the program. Any other
// arguments are left to Qt's own options (-platform, -style...), as before.
void answerHelpOrVersion(int argc, char* argv[])
{
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        asked = asked || arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-?"
            || arg == "-v" || arg == "--version";
    }
    if (!asked)
        return;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexiquanta"));
    QCoreApplication::setApplicationVersion(lq::WidgetText(lq::kProductVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes numbers and amounts of money out in words, in a window (see lexiquanta(1); "
        "lexiquanta-cli does it on the command line).\n"
        "Besides Qt's own options (-platform, -style...; see --help-all), it takes no "
        "arguments."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
}

} // namespace

int main(int argc, char* argv[])
{
    answerHelpOrVersion(argc, argv);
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
        // The separators, and on a first start the language and the
        // country, follow the system's locale.
        const QLocale locale = QLocale::system();
        TFormMain FormMain(lq::SettingsLocation(exe, configFolder), dialogs,
            lq::RegionalSeparators(locale), lq::ChoicesForLocale(locale.name().toStdString()));
        // Logout, kill and Ctrl+C in the terminal close the window as File >
        // Close does, so the settings are kept.
        return lq::RunMainWindow(FormMain);
    } catch (const std::exception& e) {
        dialogs.error(nullptr, QString::fromLocal8Bit(e.what()));
        return 1;
    }
}

#include "main.moc"
