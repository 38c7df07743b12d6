// The desktop program: builds the application, shows the main window and runs
// until it closes.

#include "U_num.h"
#include "message_boxes.h"
#include "pane_commands.h"
#include "profile_file.h"
#include "widget_text.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMessageBox>

#include <exception>

namespace {

constexpr char kTitle[] = "Lexiquanta";

// An error that escapes an event handler is shown in an error box, and the
// program goes on.
class Application final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            QMessageBox::critical(
                activeWindow(), applicationDisplayName(), QString::fromLocal8Bit(e.what()));
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    try {
        QApplication::setApplicationName(QString::fromLatin1(kTitle));
        QApplication::setApplicationDisplayName(QString::fromLatin1(kTitle));

        const std::filesystem::path exe
            = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
        const QString settingsPath
            = QFile::decodeName(QByteArray::fromStdString(lq::SettingsPathFor(exe).string()));

        lq::SystemMessageBoxes boxes;
        lq::SystemPaneDialogs paneDialogs;
        TFormMain FormMain(
            settingsPath, boxes, paneDialogs, lq::RegionalSeparators(QLocale::system()));
        FormMain.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(
            nullptr, QString::fromLatin1(kTitle), QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
