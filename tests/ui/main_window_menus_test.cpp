// The main window's menus: the edit items and their enabling, Font and
// Background, Save As, Print and the Help menu, wired to the pane, the dialogs
// and the settings. The saved files' bytes and the printed pages are tested
// below the window (pane files) and beside it (pane commands).

#include "window_driver.h"

#include "U_about.h"
#include "colors.h"
#include "test_files.h"

#include <QClipboard>
#include <QDialog>
#include <QLabel>

namespace {
constexpr int kHungarian = lq::Index(lq::LanguageId::Hungarian);
}

class MainWindowMenusTest : public QObject {
    Q_OBJECT

private slots:
    void init() { d = std::make_unique<WindowDriver>(); }
    void cleanup() { d.reset(); }

    void editMenus();
    void fontAndBackground();
    void undoAfterARewrite();
    void invisibleColoursAreRefused();
    void saveAs();
    void print();
    void helpMenu();

private:
    std::unique_ptr<WindowDriver> d;
};

// The enabling of the edit items is worked out anew each time a menu opens.
void MainWindowMenusTest::editMenus()
{
    QVERIFY(d->start());
    QApplication::clipboard()->clear();
    for (const Menu menu : { Menu::Edit, Menu::Context })
        QCOMPARE(d->openMenu(menu), QStringList());

    // A result and text on the clipboard, nothing selected: only Paste.
    QApplication::clipboard()->setText(QStringLiteral("7"));
    d->convert(QStringLiteral("21"));
    const QString result = QStringLiteral("21\ntwenty-one");
    for (const Menu menu : { Menu::Edit, Menu::Context, Menu::ContextKey })
        QCOMPARE(d->openMenu(menu), QStringList { QStringLiteral("Paste") });

    // A selection can be cut, copied and deleted.
    d->choose(Menu::Context, "SelectAll2");
    const QStringList selected { QStringLiteral("Cut"), QStringLiteral("Copy"),
        QStringLiteral("Paste"), QStringLiteral("Delete") };
    for (const Menu menu : { Menu::Edit, Menu::Context, Menu::ContextKey })
        QCOMPARE(d->openMenu(menu), selected);

    d->choose(Menu::Context, "Copy2");
    QCOMPARE(QApplication::clipboard()->text(), result);
    d->choose(Menu::Edit, "Delete1");
    QCOMPARE(d->pane()->toPlainText(), QString());
    QCOMPARE(
        d->openMenu(Menu::Edit), QStringList({ QStringLiteral("Undo"), QStringLiteral("Paste") }));
    d->choose(Menu::Context, "Undo2");
    QCOMPARE(d->pane()->toPlainText(), result);

    d->choose(Menu::Edit, "SelectAll1");
    d->choose(Menu::Edit, "Cut1");
    QCOMPARE(d->pane()->toPlainText(), QString());
    d->choose(Menu::Edit, "Paste1");
    d->choose(Menu::Context, "Paste2");
    QCOMPARE(d->pane()->toPlainText(), result + result);
}

// Font (with the text's colour) and Background change the pane, and the
// settings file keeps them.
void MainWindowMenusTest::fontAndBackground()
{
    d->writeSettings("[bkgrnd]\r\ncolor=65535\r\n");
    QVERIFY(d->start());
    const QFont original = d->pane()->font();
    QCOMPARE(original.family(), QStringLiteral("Arial"));

    // Cancelled, nothing changes, and no colour is asked for.
    d->trigger("Font1");
    d->trigger("Background1");
    QCOMPARE(d->dialogs.initialFont, original);
    QCOMPARE(d->pane()->font(), original);
    QCOMPARE(d->pane()->palette().color(QPalette::Base), QColor(255, 255, 0));
    // One spelling of "colour" in the window's own titles.
    QCOMPARE(d->dialogs.colorTitles, std::vector<QString> { QStringLiteral("Background Colour") });

    // A font, then its colour, opened on the pane's text colour.
    QFont chosenFont(QStringLiteral("Courier New"), 14);
    chosenFont.setItalic(true);
    d->dialogs.font = chosenFont;
    d->dialogs.color = QColor(Qt::red);
    const QColor text = d->pane()->palette().color(QPalette::Text);
    d->trigger("Font1");
    QCOMPARE(d->pane()->font().family(), chosenFont.family());
    QCOMPARE(d->pane()->font().pointSize(), 14);
    QVERIFY(d->pane()->font().italic());
    QCOMPARE(d->dialogs.colorTitles.back(), QStringLiteral("Text Colour"));
    QCOMPARE(d->dialogs.initialColors.back(), text);
    QCOMPARE(d->pane()->palette().color(QPalette::Text), QColor(Qt::red));

    // The background's dialog opens on the colour last chosen in it, black
    // at first, not on the pane's colour.
    const QColor mint(0x80, 0xFF, 0xC0);
    d->dialogs.color = mint;
    d->trigger("Background1");
    QCOMPARE(d->pane()->palette().color(QPalette::Base), mint);
    d->dialogs.color.reset();
    d->trigger("Background1");
    QCOMPARE(d->dialogs.initialColors.back(), mint);
    QCOMPARE(d->pane()->palette().color(QPalette::Base), mint);
    QCOMPARE(d->pane()->palette().color(QPalette::Text), QColor(Qt::red));

    d->trigger("Open1");
    const QByteArray saved = ReadFile(d->settingsPath());
    QVERIFY2(saved.contains("[font]\r\nname=Courier New\r\nsize=14\r\ncolor=255\r\n"),
        saved.constData());
    QVERIFY2(saved.contains("[bkgrnd]\r\ncolor=12648320\r\n"), saved.constData());
    QVERIFY(d->dialogs.shown.empty());
}

// A note typed into the pane survives the program's rewrites of it: Undo,
// from the menu or Ctrl+Z in the pane, brings the pane back as it was in one
// step, after a page turn or a re-translation.
void MainWindowMenusTest::undoAfterARewrite()
{
    QVERIFY(d->start());
    d->convert(QStringLiteral("21"));
    d->pane()->setFocus();
    QTest::keyClick(d->pane(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(d->pane(), QStringLiteral(" (the deposit)"));
    const QString edited = d->pane()->toPlainText();

    d->showPage(1);
    d->showPage(0);
    QVERIFY(d->pane()->toPlainText().isEmpty());
    QVERIFY(d->openMenu(Menu::Edit).contains(QStringLiteral("Undo")));
    d->trigger("Undo1");
    QCOMPARE(d->pane()->toPlainText(), edited);
    QVERIFY(!d->openMenu(Menu::Context).contains(QStringLiteral("Undo")));

    // With the input field empty another language writes the pane again.
    QVERIFY(d->pick("ComboBox1", kHungarian));
    QVERIFY(d->pane()->toPlainText().startsWith(QStringLiteral("21\nhuszonegy")));
    d->pane()->setFocus();
    QTest::keyClick(d->pane(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(d->pane()->toPlainText(), edited);
}

// Text that could not be seen is refused, whether chosen as a colour of the
// text or of the background, a theme's colour compared as the desktop shows
// it; a file holding it is read as the defaults.
void MainWindowMenusTest::invisibleColoursAreRefused()
{
    QVERIFY(d->start());
    const QColor background = d->pane()->palette().color(QPalette::Base);
    const QColor text = d->pane()->palette().color(QPalette::Text);
    d->dialogs.font = d->pane()->font();
    d->dialogs.color = background;
    d->trigger("Font1");
    QCOMPARE(d->pane()->palette().color(QPalette::Text), text);
    QCOMPARE(d->dialogs.shown.size(), std::size_t(1));
    QCOMPARE(d->dialogs.shown[0].icon, lq::BoxIcon::Warning);

    d->dialogs.color = text;
    d->trigger("Background1");
    QCOMPARE(d->pane()->palette().color(QPalette::Base), background);
    QCOMPARE(d->dialogs.shown.size(), std::size_t(2));
    d->trigger("Open1");
    const QByteArray saved = ReadFile(d->settingsPath());
    QVERIFY2(saved.contains("[font]\r\nname=Arial\r\nsize=10\r\ncolor=-2147483640\r\n")
            && saved.contains("[bkgrnd]\r\ncolor=-2147483643\r\n"),
        saved.constData());

    // White text on the window colour of a light desktop.
    const QByteArray value = QByteArray::number(lq::ColorValueOf(lq::FromQColor(background)));
    d->writeSettings("[font]\r\ncolor=" + value + "\r\n");
    d->reopen();
    QVERIFY(d->start());
    QCOMPARE(d->pane()->palette().color(QPalette::Text), text);
}

// Save As hands the pane's text as it is shown (its code page, its colour
// from the settings) to the chosen file, in the form its extension or the
// type shown in the dialog calls for; a failure is an error box.
void MainWindowMenusTest::saveAs()
{
    d->writeSettings("[font]\r\ncolor=255\r\n");
    QVERIFY(d->start());
    QVERIFY(d->pick("ComboBox1", kHungarian));
    d->convert(QStringLiteral("2"));

    d->dialogs.fileName = d->dir.filePath(QStringLiteral("result.TXT"));
    d->trigger("SaveAs1");
    QCOMPARE(d->dialogs.saveDialogs, 1);
    QVERIFY(ReadFile(d->dialogs.fileName).startsWith("2\r\nkett\xF5"));

    d->dialogs.fileName = d->dir.filePath(QStringLiteral("result.rtf"));
    d->trigger("SaveAs1");
    const QByteArray rtf = ReadFile(d->dialogs.fileName);
    QVERIFY(rtf.contains("\\ansicpg1250"));
    QVERIFY(rtf.contains("\\red255\\green0\\blue0;"));
    QVERIFY(rtf.contains("kett\\'f5\\par"));
    QVERIFY(d->dialogs.shown.empty());

    d->dialogs.fileName = d->dir.filePath(QStringLiteral("missing/result.txt"));
    d->trigger("SaveAs1");
    QCOMPARE(d->dialogs.shown.size(), std::size_t(1));
    QCOMPARE(d->dialogs.shown[0].icon, lq::BoxIcon::Error);
    QVERIFY(d->dialogs.shown[0].text.startsWith(
        QStringLiteral("Unable to write to ") + d->dialogs.fileName));
    d->dialogs.shown.clear();

    // A name typed without an extension is written as the type shown: RTF
    // as the dialog opens, plain text when the user shows "Text File".
    d->dialogs.fileName = d->dir.filePath(QStringLiteral("pane"));
    d->trigger("SaveAs1");
    QVERIFY(!QFile::exists(d->dialogs.fileName));
    QVERIFY(ReadFile(d->dir.filePath(QStringLiteral("pane.rtf"))).startsWith("{\\rtf1"));
    d->dialogs.filter = 1;
    d->trigger("SaveAs1");
    QVERIFY(ReadFile(d->dir.filePath(QStringLiteral("pane.TXT"))).startsWith("2\r\nkett\xF5"));
    // The file that the added extension names is replaced only when the user says so.
    d->dialogs.setNextAnswer(lq::BoxAnswer::No);
    d->dialogs.filter = 0;
    d->convert(QStringLiteral("3"));
    d->trigger("SaveAs1");
    QCOMPARE(d->dialogs.shown.size(), std::size_t(1));
    QCOMPARE(d->dialogs.shown[0].buttons, lq::BoxButtons::YesNo);
    QVERIFY(ReadFile(d->dir.filePath(QStringLiteral("pane.rtf"))).contains("kett"));
}

// Ctrl+P prints the pane; a short result is one page.
void MainWindowMenusTest::print()
{
    QVERIFY(d->start());
    d->convert(QStringLiteral("21"));
    d->dialogs.pdfFile = d->dir.filePath(QStringLiteral("result.pdf"));
    QCOMPARE(d->find<QAction>("Print1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QTest::keyClick(d->pane(), Qt::Key_P, Qt::ControlModifier);

    QVERIFY(d->dialogs.printer);
    QCOMPARE(d->dialogs.offeredFirst, 1);
    QCOMPARE(d->dialogs.offeredLast, 1);
    QCOMPARE(PdfPageCount(d->dialogs.pdfFile), 1);
    QVERIFY(d->dialogs.shown.empty());
}

// "License agreement" and "Home page" hand their addresses to the desktop,
// and say so when it cannot open them; "About..." shows the About box owned
// by the window.
void MainWindowMenusTest::helpMenu()
{
    QVERIFY(d->start());
    d->trigger("Licenseagriment1");
    d->trigger("Homepage1");
    QCOMPARE(d->dialogs.opened, (std::vector<QUrl> { lq::LicenseUrl(), lq::HomePageUrl() }));
    QVERIFY(d->dialogs.shown.empty());

    d->dialogs.desktopOpens = false;
    d->trigger("Homepage1");
    QCOMPARE(d->dialogs.shown.size(), std::size_t(1));
    QCOMPARE(d->dialogs.shown[0].icon, lq::BoxIcon::Warning);
    QVERIFY(d->dialogs.shown[0].text.contains(lq::HomePageUrl().toString()));

    // A licence that is not beside the program (a portable copy without it)
    // is said, not handed to the desktop, whose opener would say nothing.
    d->dialogs.desktopOpens = true;
    d->dialogs.shown.clear();
    d->dialogs.opened.clear();
    const QString missing = d->dir.filePath(QStringLiteral("License.txt"));
    OpenOrTell(d->dialogs, d->window.get(), QUrl::fromLocalFile(missing),
        QStringLiteral("the licence agreement (%1)").arg(missing));
    QVERIFY(d->dialogs.opened.empty());
    QCOMPARE(d->dialogs.shown.size(), std::size_t(1));
    QCOMPARE(d->dialogs.shown[0].text,
        QStringLiteral("Cannot open the licence agreement (%1): the file does not exist.")
            .arg(missing));

    QWidget* owner = nullptr;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&owner] {
        auto* box = qobject_cast<TFAbout*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        owner = box->parentWidget();
        box->accept();
    });
    user.start();
    d->trigger("about1");
    QCOMPARE(owner, d->window.get());
    // The box is gone once it closed.
    QVERIFY(d->window->findChildren<QDialog*>().isEmpty());
}

QTEST_MAIN(MainWindowMenusTest)
#include "main_window_menus_test.moc"
