// The main window and its settings file: what it reads at the first show
// reaches the widgets, Close writes the file, and a file that cannot be
// written is reported in an error box. Which values are read and written is
// tested below the window.

#include "window_driver.h"

#include "close_on_signals.h"
#include "test_files.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <functional>

#include <csignal>

namespace {
constexpr int kFrench = lq::Index(lq::LanguageId::French);
int RunProgram(QWidget& window, const std::function<void()>& user);
constexpr int kSpain = lq::Index(lq::CountryId::Spain);
} // namespace

class MainWindowSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { d = std::make_unique<WindowDriver>(); }
    void cleanup() { d.reset(); }

    void startupShowsTheSavedChoices();
    void closeWritesTheFile();
    void unwritableSettings();
    void signalsCloseLikeClose();
    void signalDuringTheStartUpReminder();

private:
    std::unique_ptr<WindowDriver> d;
};

void MainWindowSettingsTest::startupShowsTheSavedChoices()
{
    d->writeSettings("[Combos]\r\nLang=7\r\ncountry=77\r\ngender=0\r\n"
                     "[separators]\r\nthousand= \r\ndecimal=,\r\n"
                     "[font]\r\nname=Courier New\r\nsize=14\r\ncolor=0x0000FF\r\ncharset=238\r\n"
                     "bold=1\r\nitalic=1\r\nunderline=0\r\nstrikeout=1\r\n"
                     "[bkgrnd]\r\ncolor=65535\r\n");
    QVERIFY(d->start());
    QCOMPARE(d->find<QComboBox>("ComboBox1")->currentIndex(), kFrench);
    QCOMPARE(d->find<QComboBox>("ComboBox3")->currentIndex(), kSpain);
    QCOMPARE(d->find<QComboBox>("ComboBox4")->currentIndex(), 0);
    QCOMPARE(d->thousandField()->text(), QStringLiteral(" "));
    QVERIFY(d->find<QLabel>("Label9")->isVisible());
    QCOMPARE(d->decimalField()->text(), QStringLiteral(","));
    QCOMPARE(d->pane()->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(d->pane()->font().pointSize(), 14);
    QVERIFY(d->pane()->font().bold());
    QVERIFY(d->pane()->font().italic());
    QVERIFY(!d->pane()->font().underline());
    QVERIFY(d->pane()->font().strikeOut());
    QCOMPARE(d->pane()->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(d->pane()->palette().color(QPalette::Base), QColor(255, 255, 0));
    QVERIFY(d->dialogs.shown.empty());

    // The window works from what it restored.
    d->convert(QStringLiteral("1 234"));
    QCOMPARE(d->pane()->toPlainText(), QStringLiteral("1 234\nmille deux cent trente-quatre"));
}

// File ▸ Close and the window's close box write the choices; a window that
// was never shown writes nothing.
void MainWindowSettingsTest::closeWritesTheFile()
{
    d->reopen();
    d->window.reset();
    QVERIFY(!QFile::exists(d->settingsPath()));

    d->reopen();
    QVERIFY(d->start());
    QVERIFY(d->pick("ComboBox1", kFrench));
    d->trigger("Open1");
    QVERIFY(!d->window->isVisible());
    QVERIFY(ReadFile(d->settingsPath()).startsWith("[Combos]\r\nLang=7\r\ncountry=89\r\n"));

    d->reopen();
    QVERIFY(d->start());
    QCOMPARE(d->find<QComboBox>("ComboBox1")->currentIndex(), kFrench);
    QVERIFY(d->pick("ComboBox4", 1));
    QVERIFY(d->window->close());
    QVERIFY(ReadFile(d->settingsPath()).contains("gender=1\r\n"));
    QVERIFY(d->dialogs.shown.empty());
}

// A settings file that cannot be written goes to the user's configuration
// folder, which an information box names once; when that fails too, an
// error box names the file.
void MainWindowSettingsTest::unwritableSettings()
{
    // The settings folder is a file, so nothing can be written there; nor,
    // at first, in the configuration folder.
    for (const char* name : { "folder", "config" }) {
        QFile blocker(d->dir.filePath(QString::fromLatin1(name)));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QString path = d->dir.filePath(QStringLiteral("folder/lexiquanta.INI"));
    d->reopen(path);
    QVERIFY(d->start());
    d->trigger("Open1");

    QCOMPARE(d->dialogs.shown.size(), std::size_t(1));
    QCOMPARE(d->dialogs.shown[0].icon, lq::BoxIcon::Error);
    QCOMPARE(d->dialogs.shown[0].caption, QStringLiteral("Lexiquanta"));
    QCOMPARE(d->dialogs.shown[0].text, QStringLiteral("Unable to write to ") + path);
    QCOMPARE(d->dialogs.shown[0].owner, d->window.get());

    QVERIFY(QFile::remove(d->dir.filePath(QStringLiteral("config"))));
    d->dialogs.shown.clear();
    d->reopen(path);
    QVERIFY(d->start());
    QVERIFY(d->pick("ComboBox1", kFrench));
    QTRY_COMPARE(d->dialogs.shown.size(), std::size_t(1));
    QCOMPARE(d->dialogs.shown[0].icon, lq::BoxIcon::Information);
    QCOMPARE(d->dialogs.shown[0].caption, QStringLiteral("Lexiquanta"));
    QCOMPARE(d->dialogs.shown[0].text,
        QStringLiteral(
            "The settings could not be saved in %1, so they are saved in %2 from now on.")
            .arg(path, d->fallbackPath()));
    QVERIFY(ReadFile(d->fallbackPath()).startsWith("[Combos]\r\nLang=7\r\n"));
    QVERIFY(d->pick("ComboBox4", 0));
    d->trigger("Open1");
    QCOMPARE(d->dialogs.shown.size(), std::size_t(1));
    QVERIFY(ReadFile(d->fallbackPath()).contains("gender=0\r\n"));
}

namespace {

// Runs `window` as the program runs it, with `user` called once the window
// shows; the loop's exit status, or -1 when it did not end within 20 s.
int RunProgram(QWidget& window, const std::function<void()>& user)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    deadline.start(20'000);
    QTimer::singleShot(0, &window, [&] {
        if (QTest::qWaitFor([&] { return window.isVisible(); })
            && QTest::qWaitForWindowExposed(&window))
            user();
    });
    return lq::RunMainWindow(window);
}

} // namespace

// SIGTERM, SIGINT and SIGHUP close the window as Close does, a dialog in
// front included, keep the choices and end the event loop.
void MainWindowSettingsTest::signalsCloseLikeClose()
{
    bool picked = false;
    QCOMPARE(RunProgram(*d->window,
                 [&] {
                     picked = d->pick("ComboBox1", kFrench);
                     std::raise(SIGTERM);
                 }),
        0);
    QVERIFY(picked);
    QVERIFY(!d->window->isVisible());
    QVERIFY(ReadFile(d->settingsPath()).startsWith("[Combos]\r\nLang=7\r\n"));

    d->reopen();
    bool generated = false;
    QCOMPARE(RunProgram(*d->window,
                 [&] {
                     picked = d->pick("ComboBox4", 0);
                     generated = d->generate([](TFGenerate&) { std::raise(SIGHUP); });
                 }),
        0);
    QVERIFY(picked);
    QVERIFY(generated);
    QVERIFY(!d->window->isVisible());
    QVERIFY(ReadFile(d->settingsPath()).contains("gender=0\r\n"));
    QVERIFY(d->dialogs.shown.empty());
}

// A signal while the "Remember" box of the start-up is open (the settings
// file holds the same character for both separators) ends the program too.
void MainWindowSettingsTest::signalDuringTheStartUpReminder()
{
    d->writeSettings("[Combos]\r\nLang=7\r\n[separators]\r\nthousand=;\r\ndecimal=;\r\n");
    lq::SystemDialogs boxes;
    TFormMain window(lq::SettingsFiles { d->settingsPath().toStdString(), {} }, boxes,
        lq::Separators { ',', '.' });
    QString reminder;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !reminder.isEmpty())
            return;
        reminder = box->windowTitle();
        std::raise(SIGTERM);
    });
    user.start(10);
    QCOMPARE(RunProgram(window, [] {}), 0);
    QCOMPARE(reminder, QStringLiteral("Remember"));
    QVERIFY(!window.isVisible());
    QVERIFY(ReadFile(d->settingsPath()).contains("Lang=7\r\n"));
}

QTEST_MAIN(MainWindowSettingsTest)
#include "main_window_settings_test.moc"
