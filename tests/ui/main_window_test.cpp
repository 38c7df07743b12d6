// The main window driven through its widgets: conversions on both pages, the
// key filter and separator fields, list and page changes, the settings file
// read at the first show and written when the window goes, the batches (the
// clipboard command, the re-translations of the pane, the generator), the
// pane's commands in the menus and the Help menu.

#include "U_about.h"
#include "U_generate.h"
#include "U_num.h"
#include "recording_message_boxes.h"
#include "scripted_pane_dialogs.h"
#include "test_files.h"
#include "widget_text.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using lq::BoxIcon;

namespace {

constexpr int kFrench = 7;
constexpr int kGerman = 8;
constexpr int kHungarian = 9;
constexpr int kSpanish = 15;
constexpr int kAndorra = 0;
constexpr int kEnglishUS = 4;
constexpr int kHungary = 43;
constexpr int kSpain = 77;
constexpr int kUnitedStates = 89;

const QString kNote = QStringLiteral(" Note the different format of the input and output numbers.");

// The scripted dialogs, whose print dialog also sends the job to a PDF file,
// as a user choosing to print to a file would.
class PdfPaneDialogs final : public lq::PaneDialogs {
public:
    ScriptedPaneDialogs scripted;
    QString pdfFile;
    // The printer of the last print dialog.
    QPrinter* printer = nullptr;

    QString saveFileName(QWidget* owner, const lq::SaveDialogSetup& setup) override
    {
        return scripted.saveFileName(owner, setup);
    }
    std::optional<QFont> chooseFont(QWidget* owner, const QFont& initial) override
    {
        return scripted.chooseFont(owner, initial);
    }
    std::optional<QColor> chooseColor(QWidget* owner, const QColor& initial) override
    {
        return scripted.chooseColor(owner, initial);
    }
    bool choosePrint(QWidget* owner, QPrinter& device, int first, int last) override
    {
        printer = &device;
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(pdfFile);
        return scripted.choosePrint(owner, device, first, last);
    }
};

enum class Menu { Edit, Context };

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void convertsTypedIntegers_data();
    void convertsTypedIntegers();
    void convertReplacesAndTrims();
    void keyFilter_data();
    void keyFilter();
    void separatorFields();
    void languageChange();
    void genderChange();
    void pageChange();
    void currencyPage();
    void startupFromSettings_data();
    void startupFromSettings();
    void settingsRoundTrip();
    void unwritableSettings();
    void hintsAndGrowth();
    void regionalSeparators_data();
    void regionalSeparators();

    void clipboardIntegers();
    void clipboardMessages_data();
    void clipboardMessages();
    void clipboardAmounts();
    void generate();

    void editMenus();
    void fontAndBackground();
    void saveAs_data();
    void saveAs();
    void print();
    void helpMenu();

private:
    std::unique_ptr<TFormMain> makeWindow(const QString& path);
    // Shows the window, which reads the settings file.
    void start();
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("lexiquanta.INI")); }
    void writeSettings(const QByteArray& text);

    template <typename T> T* find(const char* name) const
    {
        T* child = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no widget %s", name);
        return child;
    }
    QLineEdit* input() const { return find<QLineEdit>("Edit1"); }
    QLineEdit* thousandField() const { return find<QLineEdit>("Edit2"); }
    QLineEdit* decimalField() const { return find<QLineEdit>("Edit3"); }
    QPlainTextEdit* pane() const { return find<QPlainTextEdit>("Memo1"); }
    QString status() const { return m_window->statusBar()->currentMessage(); }

    // What a user does.
    void type(QWidget* widget, const QString& keys) { QTest::keyClicks(widget, keys); }
    void enter(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Return); }
    void convert(const QString& keys);
    void clearInput();
    void retypeSeparator(QLineEdit* field, const QString& text);
    void pick(const char* listName, int index);
    void showPage(int index);
    void trigger(const char* item) { find<QAction>(item)->trigger(); }
    // Runs "Generate", in whose dialog `answer` acts as the user.
    void generate(const std::function<void(TFGenerate&)>& answer);
    // The status-bar texts shown from now on, the cleared text as "".
    void recordStatus();
    // Opens the "Edit" menu from the menu bar or the pane's context menu with
    // a right click, and gives the edit items it enables; then closes it.
    QStringList openMenu(Menu menu);
    // Picks an item of a menu: opens the menu, closes it and triggers the
    // item, which does nothing when the menu has disabled it.
    void choose(Menu menu, const char* item);

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingMessageBoxes m_boxes;
    PdfPaneDialogs m_dialogs;
    std::vector<QUrl> m_opened;
    std::unique_ptr<TFormMain> m_window;
    QStringList m_statusTexts;
};

void MainWindowTest::initTestCase()
{
    QApplication::setApplicationDisplayName(QStringLiteral("Lexiquanta"));
}

void MainWindowTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_boxes.clear();
    m_dialogs.scripted = ScriptedPaneDialogs();
    m_dialogs.printer = nullptr;
    m_opened.clear();
    m_statusTexts.clear();
    m_window = makeWindow(settingsPath());
}

std::unique_ptr<TFormMain> MainWindowTest::makeWindow(const QString& path)
{
    return std::make_unique<TFormMain>(path, m_boxes, m_dialogs, lq::Separators { ',', '.' },
        [this](const QUrl& url) { m_opened.push_back(url); });
}

void MainWindowTest::cleanup()
{
    m_window.reset();
    m_dir.reset();
}

void MainWindowTest::start()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void MainWindowTest::writeSettings(const QByteArray& text)
{
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void MainWindowTest::convert(const QString& keys)
{
    clearInput();
    type(input(), keys);
    enter(input());
}

void MainWindowTest::clearInput()
{
    // Ctrl+A is refused by the key filter; select with Shift+End instead.
    QTest::keyClick(input(), Qt::Key_Home);
    QTest::keyClick(input(), Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(input(), Qt::Key_Backspace);
}

void MainWindowTest::retypeSeparator(QLineEdit* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        type(field, text);
}

void MainWindowTest::pick(const char* listName, int index)
{
    // Drop the list down, move to the entry and press Enter, as a user would.
    auto* list = find<QComboBox>(listName);
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(view->viewport(), Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(list->currentIndex(), index);
}

void MainWindowTest::showPage(int index)
{
    QTabBar* tabs = find<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

QStringList MainWindowTest::openMenu(Menu menu)
{
    QMenu* shown = nullptr;
    const char* const* items = nullptr;
    static const char* const editItems[] = { "Undo1", "Cut1", "Copy1", "Paste1", "Delete1" };
    static const char* const contextItems[] = { "Undo2", "Cut2", "Copy2", "Paste2", "Delete2" };
    if (menu == Menu::Edit) {
        shown = find<QMenu>("Edit4");
        items = editItems;
        QMenuBar* bar = m_window->menuBar();
        QTest::mouseClick(
            bar, Qt::LeftButton, {}, bar->actionGeometry(shown->menuAction()).center());
    } else {
        shown = find<QMenu>("PopupMenu1");
        items = contextItems;
        const QPoint inPane(5, 5);
        QContextMenuEvent click(
            QContextMenuEvent::Mouse, inPane, pane()->viewport()->mapToGlobal(inPane));
        QApplication::sendEvent(pane()->viewport(), &click);
    }
    if (!QTest::qWaitFor([shown] { return shown->isVisible(); }))
        return { QStringLiteral("(the menu did not open)") };

    QStringList enabled;
    for (std::size_t i = 0; i < std::size(editItems); ++i) {
        if (find<QAction>(items[i])->isEnabled())
            enabled << QString::fromLatin1(items[i]).chopped(1);
    }
    shown->close();
    if (!QTest::qWaitFor([shown] { return !shown->isVisible(); }))
        enabled << QStringLiteral("(the menu did not close)");
    return enabled;
}

void MainWindowTest::choose(Menu menu, const char* item)
{
    openMenu(menu);
    trigger(item);
}

void MainWindowTest::generate(const std::function<void(TFGenerate&)>& answer)
{
    bool answered = false;
    QTimer user;
    user.setInterval(10);
    connect(&user, &QTimer::timeout, this, [&] {
        auto* dialog = dynamic_cast<TFGenerate*>(QApplication::activeModalWidget());
        if (answered || !dialog || !dialog->isVisible())
            return;
        answered = true;
        answer(*dialog);
    });
    user.start();
    trigger("Generate1");
    QVERIFY(answered);
}

// Records the status texts from now on. Empty texts before the first one are
// dropped: a dialog closing can clear the status bar through the hover of
// whatever widget is under the pointer, which says nothing about the command.
void MainWindowTest::recordStatus()
{
    connect(m_window->statusBar(), &QStatusBar::messageChanged, this, [this](const QString& text) {
        if (!m_statusTexts.isEmpty() || !text.isEmpty())
            m_statusTexts << text;
    });
}

void MainWindowTest::convertsTypedIntegers_data()
{
    QTest::addColumn<QString>("thousandSep");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("statusText");

    const QString million
        = QStringLiteral("one million two hundred thirty-four thousand five hundred sixty-seven");
    QTest::newRow("plain") << ","
                           << "1234567"
                           << "1,234,567\n" + million << "";
    QTest::newRow("other input format, decimals dropped") << "."
                                                          << "1.234.567,89"
                                                          << "1,234,567\n" + million << kNote;
    QTest::newRow("negative") << ","
                              << "-1234567"
                              << "-1,234,567\nminus " + million << "";
    QTest::newRow("misplaced separator") << ","
                                         << "12,34"
                                         << "12,34\n(Misplaced Thousand separator)"
                                         << "";
    QTest::newRow("not an integer") << ","
                                    << "1-2"
                                    << "1-2\n(is not a valid integer)"
                                    << "";
    QTest::newRow("sixteen digits")
        << ","
        << "1234567890123456"
        << "1234,567,890,123,456\n(Not converted - a valid integer is less than or equal to "
           "999,999,999,999,999)"
        << "";
}

void MainWindowTest::convertsTypedIntegers()
{
    QFETCH(QString, thousandSep);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, statusText);

    start();
    retypeSeparator(thousandField(), thousandSep);
    type(input(), typed);
    QCOMPARE(input()->text(), typed);
    enter(input());
    QCOMPARE(pane()->toPlainText(), shown);
    QCOMPARE(status(), statusText);
}

void MainWindowTest::convertReplacesAndTrims()
{
    start();
    convert(QStringLiteral("21"));
    QCOMPARE(pane()->toPlainText(), QStringLiteral("21\ntwenty-one"));

    // The button converts as Enter does, and replaces the earlier result.
    clearInput();
    type(input(), QStringLiteral("7"));
    find<QPushButton>("BitBtn1")->click();
    QCOMPARE(pane()->toPlainText(), QStringLiteral("7\nseven"));

    // Pasted text is not filtered; blanks around it are trimmed away at Convert.
    QApplication::clipboard()->setText(QStringLiteral("  42 "));
    clearInput();
    QTest::keyClick(input(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(input()->text(), QStringLiteral("  42 "));
    enter(input());
    QCOMPARE(input()->text(), QStringLiteral("42"));
    QCOMPARE(pane()->toPlainText(), QStringLiteral("42\nforty-two"));

    // Only blanks: the field and the pane are emptied.
    QApplication::clipboard()->setText(QStringLiteral("   "));
    clearInput();
    QTest::keyClick(input(), Qt::Key_V, Qt::ControlModifier);
    enter(input());
    QCOMPARE(input()->text(), QString());
    QCOMPARE(pane()->toPlainText(), QString());

    // An empty field converts nothing: the pane keeps its text.
    pane()->setPlainText(QStringLiteral("kept"));
    enter(input());
    QCOMPARE(pane()->toPlainText(), QStringLiteral("kept"));
}

void MainWindowTest::keyFilter_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("expected");

    // Input separators "." and ",".
    const auto clicks = [](const char* text) {
        QTestEventList events;
        events.addKeyClicks(QString::fromLatin1(text));
        return events;
    };
    QTest::newRow("separator three after another is refused") << clicks("1.23.") << "1.23";
    QTest::newRow("separator four after another passes") << clicks("1.234.") << "1.234.";
    QTest::newRow("separator eight after another passes") << clicks("1.2345678.") << "1.2345678.";
    QTest::newRow("second decimal separator is refused") << clicks("12,3,4") << "12,34";
    QTest::newRow("letters and blanks are refused, minus passes") << clicks("a1 b-2x") << "1-2";

    QTestEventList undo = clicks("12");
    undo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    QTest::newRow("Ctrl+Z types a refused character") << undo << "12";

    QTestEventList backspace = clicks("123");
    backspace.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("Backspace passes") << backspace << "12";

    // The caret decides where a thousand separator would stand: "1.2.34" is refused
    // although "1.234." passes.
    QTestEventList caret = clicks("1.234");
    caret.addKeyClick(Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        caret.addKeyClick(Qt::Key_Right);
    caret.addKeyClicks(QStringLiteral("."));
    QTest::newRow("separator at the caret") << caret << "1.234";
}

void MainWindowTest::keyFilter()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, expected);

    start();
    retypeSeparator(thousandField(), QStringLiteral("."));
    QCOMPARE(m_window->inputSeparators().decimal, ',');
    keys.simulate(input());
    QCOMPARE(input()->text(), expected);
    QVERIFY(pane()->toPlainText().isEmpty());
}

void MainWindowTest::separatorFields()
{
    start();
    auto* spaceLabel = find<QLabel>("Label9");
    QCOMPARE(thousandField()->text(), QStringLiteral(","));
    QCOMPARE(decimalField()->text(), QStringLiteral("."));
    QVERIFY(!spaceLabel->isVisible());

    // "." as thousand separator moves the decimal separator to ",".
    retypeSeparator(thousandField(), QStringLiteral("."));
    QCOMPARE(decimalField()->text(), QStringLiteral(","));
    QCOMPARE(m_window->inputSeparators().thousand, '.');
    QCOMPARE(m_window->inputSeparators().decimal, ',');

    // An emptied field means a space, but only a typed space shows "(Space)".
    retypeSeparator(thousandField(), QString());
    QCOMPARE(m_window->inputSeparators().thousand, ' ');
    QVERIFY(!spaceLabel->isVisible());
    retypeSeparator(thousandField(), QStringLiteral(" "));
    QVERIFY(spaceLabel->isVisible());
    // The field takes one typed character.
    type(thousandField(), QStringLiteral("x"));
    QCOMPARE(thousandField()->text(), QStringLiteral(" "));
    QVERIFY(m_boxes.shown().empty());

    // Equal separators other than "." and "," are kept after a reminder.
    showPage(1);
    retypeSeparator(decimalField(), QStringLiteral(";"));
    QVERIFY(m_boxes.shown().empty());
    retypeSeparator(thousandField(), QStringLiteral(";"));
    QCOMPARE(m_boxes.shown().size(), std::size_t(1));
    QCOMPARE(m_boxes.shown()[0].caption, QStringLiteral("Remember"));
    QCOMPARE(m_boxes.shown()[0].text, QStringLiteral("Change the Decimal separator also"));
    QCOMPARE(m_boxes.shown()[0].icon, BoxIcon::Information);
    QCOMPARE(m_boxes.shown()[0].owner, m_window.get());
    QCOMPARE(m_window->inputSeparators().thousand, ';');
    QCOMPARE(m_window->inputSeparators().decimal, ';');
    QVERIFY(!spaceLabel->isVisible());

    // The key filter then takes the character as a thousand separator.
    type(input(), QStringLiteral("1;23;"));
    QCOMPARE(input()->text(), QStringLiteral("1;23"));

    retypeSeparator(decimalField(), QStringLiteral("x"));
    retypeSeparator(decimalField(), QStringLiteral(";"));
    QCOMPARE(m_boxes.shown().size(), std::size_t(2));
    QCOMPARE(m_boxes.shown()[1].text, QStringLiteral("Change the Thousand separator also"));

    // "," in the decimal field while it is the thousand separator swaps the other way.
    retypeSeparator(thousandField(), QStringLiteral(","));
    retypeSeparator(decimalField(), QStringLiteral(","));
    QCOMPARE(thousandField()->text(), QStringLiteral("."));
    QCOMPARE(m_boxes.shown().size(), std::size_t(2));
}

void MainWindowTest::languageChange()
{
    start();
    // With both the field and the pane empty only the record and the character set change.
    pick("ComboBox1", kHungarian);
    QCOMPARE(m_window->paneCharset(), 238);
    QCOMPARE(int(m_window->currentLanguage().Id), kHungarian);
    QVERIFY(pane()->toPlainText().isEmpty());

    // Hungarian words are shown through the East European code page.
    convert(QStringLiteral("2"));
    QCOMPARE(pane()->toPlainText(), QStringLiteral("2\nkett\u0151"));

    // With text in the field the new language converts it at once.
    convert(QStringLiteral("1234"));
    pick("ComboBox1", kGerman);
    QCOMPARE(m_window->paneCharset(), 0);
    QCOMPARE(
        pane()->toPlainText(), QStringLiteral("1.234\neintausendzweihundertvierunddrei\u00dfig"));
    QCOMPARE(status(), kNote);
}

void MainWindowTest::genderChange()
{
    start();
    pick("ComboBox1", kSpanish);
    convert(QStringLiteral("1"));
    QCOMPARE(pane()->toPlainText(), QStringLiteral("1\nuno"));
    pick("ComboBox4", 0);
    QCOMPARE(m_window->currentGender(), lq::Feminine);
    QCOMPARE(pane()->toPlainText(), QStringLiteral("1\nuna"));

    // With an empty field a change of gender empties the pane.
    clearInput();
    pick("ComboBox4", 1);
    QVERIFY(pane()->toPlainText().isEmpty());
}

void MainWindowTest::pageChange()
{
    start();
    convert(QStringLiteral("5"));
    showPage(1);
    QVERIFY(input()->text().isEmpty());
    QVERIFY(pane()->toPlainText().isEmpty());
    for (const char* shown : { "ComboBox3", "Label4", "Edit3", "Label6" })
        QVERIFY2(find<QWidget>(shown)->isVisible(), shown);
    for (const char* hidden : { "ComboBox1", "Label1", "ComboBox4", "Label7" })
        QVERIFY2(!find<QWidget>(hidden)->isVisible(), hidden);
    QCOMPARE(find<QLabel>("Label11")->text(), QStringLiteral("US $"));

    // Andorra writes in Catalan whatever the language list shows.
    pick("ComboBox3", kAndorra);
    QCOMPARE(find<QLabel>("Label11")->text(), QStringLiteral("EUR"));
    QCOMPARE(int(m_window->currentLanguage().Id), 0);

    // Hungary sets the East European character set, which the Integers page keeps.
    pick("ComboBox3", kHungary);
    QCOMPARE(m_window->paneCharset(), 238);
    convert(QStringLiteral("7"));
    showPage(0);
    QVERIFY(pane()->toPlainText().isEmpty());
    QVERIFY(find<QWidget>("ComboBox1")->isVisible());
    QVERIFY(!find<QWidget>("Edit3")->isVisible());
    QCOMPARE(m_window->paneCharset(), 238);
    QCOMPARE(int(m_window->currentLanguage().Id), 4);
    QCOMPARE(m_window->currentGender(), lq::Neuter);

    // The country stays selected for the next visit.
    showPage(1);
    QCOMPARE(find<QComboBox>("ComboBox3")->currentIndex(), kHungary);
    QCOMPARE(int(m_window->currentLanguage().Id), kHungarian);
}

void MainWindowTest::currencyPage()
{
    start();
    retypeSeparator(thousandField(), QStringLiteral("."));
    showPage(1);
    pick("ComboBox3", kSpain);
    convert(QStringLiteral("12,5"));
    QCOMPARE(
        pane()->toPlainText(), QStringLiteral("12,5\ndoce euros, con cincuenta c\u00e9ntimos"));
    QCOMPARE(status(), QString());

    // Another country converts the field again, echoed in its own format.
    clearInput();
    type(input(), QStringLiteral("1234,5"));
    pick("ComboBox3", kUnitedStates);
    QCOMPARE(pane()->toPlainText(),
        QStringLiteral("1,234.5\none thousand two hundred thirty-four dollars and fifty cents"));
    QCOMPARE(status(), kNote);
    QCOMPARE(find<QLabel>("Label11")->text(), QStringLiteral("US $"));

    // A field of blanks is no amount.
    QApplication::clipboard()->setText(QStringLiteral("  "));
    clearInput();
    QTest::keyClick(input(), Qt::Key_V, Qt::ControlModifier);
    enter(input());
    QVERIFY(pane()->toPlainText().isEmpty());
}

void MainWindowTest::startupFromSettings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("thousand");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<bool>("spaceShown");

    QTest::newRow("no file") << QByteArray() << 4 << 89 << 2 << ","
                             << "." << false;
    QTest::newRow("indexes outside the lists")
        << QByteArray("[Combos]\r\nLang=40\r\ncountry=-1\r\ngender=3\r\n") << 4 << 89 << 2 << ","
        << "." << false;
    QTest::newRow("key names in any case")
        << QByteArray("[COMBOS]\r\nLANG=7\r\nCountry=77\r\ngender=0\r\n") << kFrench << kSpain << 0
        << ","
        << "." << false;
    QTest::newRow("space as thousand separator")
        << QByteArray("[separators]\r\nthousand= \r\ndecimal=.\r\n") << 4 << 89 << 2 << " "
        << "." << true;
    QTest::newRow("equal separators resolved in reading order")
        << QByteArray("[separators]\r\nthousand=.\r\ndecimal=.\r\n") << 4 << 89 << 2 << ","
        << "." << false;
    QTest::newRow("decimal saved empty")
        << QByteArray("[separators]\r\nthousand=,\r\ndecimal=\r\n") << 4 << 89 << 2 << ","
        << "" << false;
}

void MainWindowTest::startupFromSettings()
{
    QFETCH(QByteArray, file);
    QFETCH(int, language);
    QFETCH(int, country);
    QFETCH(int, gender);
    QFETCH(QString, thousand);
    QFETCH(QString, decimal);
    QFETCH(bool, spaceShown);

    if (!file.isNull())
        writeSettings(file);
    start();
    QCOMPARE(find<QComboBox>("ComboBox1")->currentIndex(), language);
    QCOMPARE(find<QComboBox>("ComboBox3")->currentIndex(), country);
    QCOMPARE(find<QComboBox>("ComboBox4")->currentIndex(), gender);
    QCOMPARE(int(m_window->currentLanguage().Id), language);
    QCOMPARE(int(m_window->currentGender()), gender);
    QCOMPARE(thousandField()->text(), thousand);
    QCOMPARE(decimalField()->text(), decimal);
    QCOMPARE(find<QLabel>("Label9")->isVisible(), spaceShown);
    QCOMPARE(
        m_window->inputSeparators().thousand, thousand.isEmpty() ? ' ' : thousand[0].toLatin1());
    // An empty decimal field keeps the separator in force.
    QCOMPARE(m_window->inputSeparators().decimal, decimal.isEmpty() ? '.' : decimal[0].toLatin1());
    QVERIFY(m_boxes.shown().empty());

    // The window works from whatever it restored.
    convert(QStringLiteral("3"));
    QVERIFY(pane()->toPlainText().startsWith(QStringLiteral("3\n")));
}

void MainWindowTest::settingsRoundTrip()
{
    // A first run without a file writes the defaults.
    start();
    m_window.reset();
    QFile written(settingsPath());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(),
        QByteArray("[Combos]\r\nLang=4\r\ncountry=89\r\ngender=2\r\n"
                   "[separators]\r\nthousand=,\r\ndecimal=.\r\n"
                   "[font]\r\nname=Arial\r\nsize=10\r\ncolor=-2147483640\r\ncharset=0\r\n"
                   "[bkgrnd]\r\ncolor=-2147483643\r\n"));
    written.close();

    // Font and colours come from the file (red text on yellow, East European).
    writeSettings("[font]\r\nname=Courier New\r\nsize=14\r\ncolor=0x0000FF\r\ncharset=238\r\n"
                  "[bkgrnd]\r\ncolor=65535\r\n");
    m_window = makeWindow(settingsPath());
    start();
    QCOMPARE(pane()->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(pane()->font().pointSize(), 14);
    QCOMPARE(pane()->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(pane()->palette().color(QPalette::Base), QColor(255, 255, 0));
    QCOMPARE(m_window->paneCharset(), 238);

    // The user's choices, then Close.
    pick("ComboBox1", kFrench);
    pick("ComboBox4", 0);
    retypeSeparator(thousandField(), QStringLiteral(" "));
    showPage(1);
    pick("ComboBox3", kSpain);
    retypeSeparator(decimalField(), QStringLiteral(","));
    find<QAction>("Open1")->trigger();
    QVERIFY(!m_window->isVisible());
    m_window.reset();
    QVERIFY(m_boxes.shown().empty());

    m_window = makeWindow(settingsPath());
    start();
    QCOMPARE(find<QComboBox>("ComboBox1")->currentIndex(), kFrench);
    QCOMPARE(find<QComboBox>("ComboBox3")->currentIndex(), kSpain);
    QCOMPARE(find<QComboBox>("ComboBox4")->currentIndex(), 0);
    QCOMPARE(int(m_window->currentLanguage().Id), kFrench);
    QCOMPARE(thousandField()->text(), QStringLiteral(" "));
    QVERIFY(find<QLabel>("Label9")->isVisible());
    QCOMPARE(decimalField()->text(), QStringLiteral(","));
    QCOMPARE(pane()->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(pane()->font().pointSize(), 14);
    QCOMPARE(pane()->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(pane()->palette().color(QPalette::Base), QColor(255, 255, 0));
    // French was picked last, so the character set went back to Western.
    QCOMPARE(m_window->paneCharset(), 0);
    convert(QStringLiteral("1 234"));
    QCOMPARE(pane()->toPlainText(), QStringLiteral("1 234\nmille deux cent trente-quatre"));
}

void MainWindowTest::unwritableSettings()
{
    // The settings folder is a file, so nothing can be written there.
    QFile blocker(m_dir->filePath(QStringLiteral("folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = m_dir->filePath(QStringLiteral("folder/lexiquanta.INI"));
    m_window = makeWindow(path);
    start();
    convert(QStringLiteral("9"));
    find<QAction>("Open1")->trigger();
    m_window.reset();

    QCOMPARE(m_boxes.shown().size(), std::size_t(1));
    QCOMPARE(m_boxes.shown()[0].icon, BoxIcon::Error);
    QCOMPARE(m_boxes.shown()[0].caption, QStringLiteral("Lexiquanta"));
    QCOMPARE(m_boxes.shown()[0].text, QStringLiteral("Unable to write to ") + path);
    QVERIFY(!QFile::exists(path));
}

void MainWindowTest::hintsAndGrowth()
{
    start();
    auto* load = find<QPushButton>("BitBtn2");
    QCOMPARE(load->toolTip(), QStringLiteral("Load from Clipboard "));
    QTest::mouseMove(load);
    QTRY_COMPARE(
        status(), QStringLiteral(" Load and translate numbers from Clipboard (Ctrl+Alt+V)"));
    QTest::mouseMove(thousandField());
    QTRY_COMPARE(status(), QStringLiteral(" Thousand separator must match the numbers format"));

    // The pane and the pages grow with the window; the lists' panel only gets taller.
    auto* lists = find<QWidget>("Panel1");
    auto* panel = find<QWidget>("Panel2");
    const QRect listsBefore = lists->geometry();
    const QRect paneBefore = panel->geometry();
    const QRect inputBefore = input()->geometry();
    m_window->resize(m_window->size() + QSize(100, 50));
    QTRY_COMPARE(panel->geometry(), paneBefore.adjusted(0, 0, 100, 50));
    QCOMPARE(lists->geometry(), listsBefore.adjusted(0, 0, 0, 50));
    QCOMPARE(input()->geometry(), inputBefore);
    QCOMPARE(paneBefore, QRect(186, 96, 402, 258));
    QVERIFY(m_window->minimumHeight() > 355);
    QVERIFY(m_window->minimumWidth() >= 592);
}

void MainWindowTest::regionalSeparators_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<char>("thousand");
    QTest::addColumn<char>("decimal");

    QTest::newRow("C") << "C" << ',' << '.';
    QTest::newRow("German") << "de_DE" << '.' << ',';
    QTest::newRow("narrow no-break space") << "fr_FR" << ' ' << ',';
    QTest::newRow("no-break space") << "pl_PL" << ' ' << ',';
    QTest::newRow("apostrophe outside ASCII") << "de_CH" << '\x92' << '.';
    QTest::newRow("no Windows-1252 form") << "ar_EG" << ',' << '.';
}

void MainWindowTest::regionalSeparators()
{
    QFETCH(QString, locale);
    QFETCH(char, thousand);
    QFETCH(char, decimal);

    const lq::Separators sep = lq::RegionalSeparators(QLocale(locale));
    QCOMPARE(sep.thousand, thousand);
    QCOMPARE(sep.decimal, decimal);
}

// Ctrl+Alt+V writes every integer of the clipboard's text in words, three pane
// lines each; a change of language reads them back in the format they were
// written in and writes them in the new language.
void MainWindowTest::clipboardIntegers()
{
    start();
    recordStatus();
    type(input(), QStringLiteral("5"));
    QApplication::clipboard()->setText(QStringLiteral("Pay 1,234 now, 12.5 and -17"));
    QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);

    const QString english = QStringLiteral("1,234\none thousand two hundred thirty-four\n\n"
                                           "12\ntwelve\n\n5\nfive\n\n17\nseventeen\n\n");
    QCOMPARE(pane()->toPlainText(), english);
    QVERIFY(input()->text().isEmpty());
    QCOMPARE(m_statusTexts,
        QStringList({ QStringLiteral("Translating from Clipboard... Please wait."), QString() }));
    QVERIFY(!QApplication::overrideCursor());

    // The entries copy and save as plain lines.
    choose(Menu::Edit, "SelectAll1");
    choose(Menu::Edit, "Copy1");
    QCOMPARE(QApplication::clipboard()->text(), english);
    m_dialogs.scripted.fileName = m_dir->filePath(QStringLiteral("batch.txt"));
    trigger("SaveAs1");
    QCOMPARE(ReadFile(m_dialogs.scripted.fileName), english.toLatin1().replace("\n", "\r\n"));

    pick("ComboBox1", kGerman);
    QCOMPARE(pane()->toPlainText(),
        QStringLiteral("1.234\neintausendzweihundertvierunddrei\u00dfig\n\n"
                       "12\nzw\u00f6lf\n\n5\nf\u00fcnf\n\n17\nsiebzehn\n\n"));
    QCOMPARE(status(), kNote);
    QCOMPARE(m_window->inputSeparators().thousand, ',');
    QCOMPARE(m_window->inputSeparators().decimal, '.');

    // Back to English: "1.234" is read with German's separators.
    pick("ComboBox1", kEnglishUS);
    QCOMPARE(pane()->toPlainText(), english);
    QVERIFY(m_boxes.shown().empty());
}

void MainWindowTest::clipboardMessages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("sevenShown");

    const QString noText = QStringLiteral("The clipboard does not contain text.");
    const QString noNumbers = QStringLiteral("The clipboard does not contain numbers.");
    QTest::newRow("no text") << 0 << false << noText << "7\nseven\n\n";
    QTest::newRow("no numbers") << 0 << true << noNumbers << "7\nseven\n\n";
    QTest::newRow("no amounts") << 1 << true << noNumbers << "7\nseven dollars\n\n";
}

// The pane shows only the message; the command then runs again as usual.
void MainWindowTest::clipboardMessages()
{
    QFETCH(int, page);
    QFETCH(bool, hasText);
    QFETCH(QString, message);
    QFETCH(QString, sevenShown);

    start();
    showPage(page);
    convert(QStringLiteral("21"));
    if (hasText) {
        QApplication::clipboard()->setText(QStringLiteral("Signs - + and words, no digits."));
    } else {
        auto* picture = new QMimeData;
        picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QApplication::clipboard()->setMimeData(picture);
    }
    auto* load = find<QPushButton>("BitBtn2");
    load->click();
    QCOMPARE(pane()->toPlainText(), message);
    QCOMPARE(status(), QString());
    QVERIFY(!QApplication::overrideCursor());

    QApplication::clipboard()->setText(QStringLiteral("7"));
    load->click();
    QCOMPARE(pane()->toPlainText(), sevenShown);
}

// On the Currency page the amounts are written for the country in the list;
// a change of country reads them back in the outgoing country's format.
void MainWindowTest::clipboardAmounts()
{
    start();
    showPage(1);
    pick("ComboBox3", kSpain);
    QApplication::clipboard()->setText(QStringLiteral("Due 1,234.50 and 2"));
    find<QPushButton>("BitBtn2")->click();
    QCOMPARE(pane()->toPlainText(),
        QStringLiteral("1.234,50\nmil doscientos treinta y cuatro euros, con cincuenta "
                       "c\u00e9ntimos\n\n2\ndos euros\n\n"));
    QCOMPARE(status(), QString());

    pick("ComboBox3", kUnitedStates);
    QCOMPARE(pane()->toPlainText(),
        QStringLiteral("1,234.50\none thousand two hundred thirty-four dollars and fifty cents"
                       "\n\n2\ntwo dollars\n\n"));
    QCOMPARE(status(), kNote);

    // A language picked on the Integers page leaves the Western character set
    // while Hungary stays selected; the command puts the country's back.
    pick("ComboBox3", kHungary);
    showPage(0);
    pick("ComboBox1", kGerman);
    showPage(1);
    QCOMPARE(m_window->paneCharset(), 0);
    QApplication::clipboard()->setText(QStringLiteral("2.5"));
    trigger("FromClipboard1");
    QCOMPARE(m_window->paneCharset(), 238);
    QCOMPARE(pane()->toPlainText(),
        QStringLiteral("2,5\nkett\u0151 forint, \u00f6tven fill\u00e9r\n\n"));
    QCOMPARE(find<QLabel>("Label11")->text(), QStringLiteral("Ft"));
}

// "Generate" goes to the Integers page with the lists' language and gender;
// Cancel leaves the pane as it was, OK writes the series, and a series too
// long for the pane goes to the file chosen in the save dialog.
void MainWindowTest::generate()
{
    start();
    showPage(1);
    pick("ComboBox3", kAndorra);
    convert(QStringLiteral("5"));
    const QString amount = pane()->toPlainText();
    QVERIFY(!amount.isEmpty());

    generate([](TFGenerate& dialog) { dialog.findChild<QPushButton*>("Button2")->click(); });
    QCOMPARE(find<QTabWidget>("PageControl1")->currentIndex(), 0);
    for (const char* shown : { "ComboBox1", "Label1", "ComboBox4", "Label7" })
        QVERIFY2(find<QWidget>(shown)->isVisible(), shown);
    for (const char* hidden : { "ComboBox3", "Label4", "Edit3", "Label6" })
        QVERIFY2(!find<QWidget>(hidden)->isVisible(), hidden);
    QVERIFY(input()->text().isEmpty());
    QCOMPARE(pane()->toPlainText(), amount);
    QCOMPARE(int(m_window->currentLanguage().Id), kEnglishUS);

    // The defaults: a List from 0 to 10 by 1.
    recordStatus();
    generate([](TFGenerate& dialog) { dialog.findChild<QPushButton*>("Button1")->click(); });
    QCOMPARE(pane()->toPlainText(),
        QStringLiteral("0\nzero\n\n1\none\n\n2\ntwo\n\n3\nthree\n\n4\nfour\n\n5\nfive\n\n"
                       "6\nsix\n\n7\nseven\n\n8\neight\n\n9\nnine\n\n10\nten\n\n"));
    QCOMPARE(m_statusTexts,
        QStringList({ QStringLiteral("Generating... Wait a moment, please"), QString() }));
    QCOMPARE(status(), QString());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(m_boxes.shown().empty());

    // 0 to 100,000: both questions answered Yes, then the file.
    m_dialogs.scripted.fileName = m_dir->filePath(QStringLiteral("series.txt"));
    generate([](TFGenerate& dialog) {
        dialog.findChild<QLineEdit*>("Edit2")->setText(QStringLiteral("100000"));
        dialog.findChild<QPushButton*>("Button1")->click();
    });
    QCOMPARE(m_boxes.shown().size(), std::size_t(2));
    QCOMPARE(m_dialogs.scripted.saveDialogs, 1);
    QCOMPARE(m_dialogs.scripted.saveSetup.nameFilters, QStringList { "Text File (*txt)" });
    QCOMPARE(m_dialogs.scripted.saveSetup.defaultSuffix, QStringLiteral("TXT"));
    QVERIFY(m_dialogs.scripted.saveSetup.confirmOverwrite);
    const QByteArray file = ReadFile(m_dialogs.scripted.fileName);
    QVERIFY(file.startsWith("0\r\n1\r\n2\r\n"));
    QVERIFY(file.endsWith("\r\n99999\r\n100000\r\n"));
    QCOMPARE(file.count("\r\n"), 100001);
    QVERIFY(pane()->toPlainText().startsWith(QStringLiteral("0\nzero\n")));
}

// The enabling of the edit items is worked out anew each time a menu opens.
void MainWindowTest::editMenus()
{
    start();
    QApplication::clipboard()->clear();
    for (const Menu menu : { Menu::Edit, Menu::Context })
        QCOMPARE(openMenu(menu), QStringList());

    // A result and text on the clipboard, nothing selected: only Paste.
    QApplication::clipboard()->setText(QStringLiteral("7"));
    convert(QStringLiteral("21"));
    const QString result = QStringLiteral("21\ntwenty-one");
    for (const Menu menu : { Menu::Edit, Menu::Context })
        QCOMPARE(openMenu(menu), QStringList { QStringLiteral("Paste") });

    // A selection can be cut, copied and deleted.
    choose(Menu::Context, "SelectAll2");
    const QStringList selected { QStringLiteral("Cut"), QStringLiteral("Copy"),
        QStringLiteral("Paste"), QStringLiteral("Delete") };
    for (const Menu menu : { Menu::Edit, Menu::Context })
        QCOMPARE(openMenu(menu), selected);

    choose(Menu::Context, "Copy2");
    QCOMPARE(QApplication::clipboard()->text(), result);
    choose(Menu::Edit, "Delete1");
    QCOMPARE(pane()->toPlainText(), QString());
    QCOMPARE(
        openMenu(Menu::Edit), QStringList({ QStringLiteral("Undo"), QStringLiteral("Paste") }));
    choose(Menu::Context, "Undo2");
    QCOMPARE(pane()->toPlainText(), result);

    choose(Menu::Edit, "SelectAll1");
    choose(Menu::Edit, "Cut1");
    QCOMPARE(pane()->toPlainText(), QString());
    choose(Menu::Edit, "Paste1");
    choose(Menu::Context, "Paste2");
    QCOMPARE(pane()->toPlainText(), result + result);
}

// Font and Background change the pane, and the settings file keeps them.
void MainWindowTest::fontAndBackground()
{
    writeSettings("[bkgrnd]\r\ncolor=65535\r\n");
    start();
    const QFont original = pane()->font();
    QCOMPARE(original.family(), QStringLiteral("Arial"));

    // Cancelled, nothing changes.
    trigger("Font1");
    trigger("Background1");
    QCOMPARE(m_dialogs.scripted.initialFont, original);
    QCOMPARE(pane()->font(), original);
    QCOMPARE(pane()->palette().color(QPalette::Base), QColor(255, 255, 0));

    QFont chosenFont(QStringLiteral("Courier New"), 14);
    chosenFont.setItalic(true);
    m_dialogs.scripted.font = chosenFont;
    trigger("Font1");
    QCOMPARE(pane()->font(), chosenFont);

    // The colour dialog opens on the colour last chosen in it, black at
    // first, not on the pane's colour.
    QCOMPARE(m_dialogs.scripted.initialColor, QColor(Qt::black));
    const QColor mint(0x80, 0xFF, 0xC0);
    m_dialogs.scripted.color = mint;
    trigger("Background1");
    QCOMPARE(pane()->palette().color(QPalette::Base), mint);
    m_dialogs.scripted.color.reset();
    trigger("Background1");
    QCOMPARE(m_dialogs.scripted.initialColor, mint);
    QCOMPARE(pane()->palette().color(QPalette::Base), mint);

    trigger("Open1");
    m_window.reset();
    const QByteArray saved = ReadFile(settingsPath());
    QVERIFY2(saved.contains("[font]\r\nname=Courier New\r\nsize=14\r\n"), saved.constData());
    QVERIFY2(saved.contains("[bkgrnd]\r\ncolor=12648320\r\n"), saved.constData());
    QVERIFY(m_boxes.shown().empty());
}

void MainWindowTest::saveAs_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");

    // Red text from the settings file.
    QTest::newRow("Spanish as RTF")
        << kSpanish << "1000016"
        << "result.rtf"
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
               "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
               "\\pard\\plain\\f0\\fs20\\cf1 1.000.016\\par\r\n"
               "un mill\\'f3n diecis\\'e9is\\par\r\n}\r\n");
    QTest::newRow("Spanish as text")
        << kSpanish << "1000016"
        << "result.txt" << QByteArray("1.000.016\r\nun mill\xF3n diecis\xE9is");
    QTest::newRow("Hungarian as text") << kHungarian << "2"
                                       << "result.TXT" << QByteArray("2\r\nkett\xF5");
}

// The pane's text as it is shown: its words, its code page and, for RTF, its
// font and text colour.
void MainWindowTest::saveAs()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);

    writeSettings("[font]\r\ncolor=255\r\n");
    start();
    pick("ComboBox1", language);
    convert(typed);
    m_dialogs.scripted.fileName = m_dir->filePath(name);
    trigger("SaveAs1");

    QCOMPARE(m_dialogs.scripted.saveDialogs, 1);
    QCOMPARE(ReadFile(m_dialogs.scripted.fileName), expected);
    QVERIFY(m_boxes.shown().empty());
}

// Ctrl+P prints the pane; a short result is one page.
void MainWindowTest::print()
{
    start();
    convert(QStringLiteral("21"));
    m_dialogs.pdfFile = m_dir->filePath(QStringLiteral("result.pdf"));
    QCOMPARE(find<QAction>("Print1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QTest::keyClick(pane(), Qt::Key_P, Qt::ControlModifier);

    QVERIFY(m_dialogs.printer);
    QCOMPARE(m_dialogs.scripted.offeredFirst, 1);
    QCOMPARE(m_dialogs.scripted.offeredLast, 1);
    QCOMPARE(m_dialogs.printer->docName(), QStringLiteral("Printing Lexiquanta"));
    QCOMPARE(PdfPageCount(m_dialogs.pdfFile), 1);
    QCOMPARE(pane()->toPlainText(), QStringLiteral("21\ntwenty-one"));
    QVERIFY(m_boxes.shown().empty());
}

// "License agreement" and "Home page" hand their addresses to the desktop;
// "About..." shows a new box each time, placed beside the window wherever it
// stands, whose contact link goes to the desktop too.
void MainWindowTest::helpMenu()
{
    start();
    trigger("Licenseagriment1");
    trigger("Homepage1");
    QCOMPARE(m_opened, (std::vector<QUrl> { lq::LicenseUrl(), lq::HomePageUrl() }));
    m_opened.clear();

    struct Box {
        bool about;
        QWidget* owner;
        QPoint pos;
        QString version;
    };
    std::vector<Box> boxes;
    // Answers each box as a user would: notes it, clicks the contact link and OK.
    QTimer user;
    user.setInterval(10);
    connect(&user, &QTimer::timeout, this, [&boxes] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        auto* version = box->findChild<QLabel*>(QStringLiteral("Label7"));
        boxes.push_back({ dynamic_cast<TFAbout*>(box) != nullptr, box->parentWidget(), box->pos(),
            version ? version->text() : QString() });
        if (auto* link = box->findChild<QLabel*>(QStringLiteral("Label3")))
            QTest::mouseClick(link, Qt::LeftButton);
        if (auto* ok = box->findChild<QPushButton*>(QStringLiteral("Button1")))
            ok->click();
        else
            box->reject();
    });
    user.start();
    const QPoint corners[] = { QPoint(200, 100), QPoint(40, 260) };
    for (const QPoint corner : corners) {
        m_window->move(corner);
        trigger("about1");
    }
    user.stop();

    QCOMPARE(boxes.size(), std::size(corners));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QVERIFY(boxes[i].about);
        QCOMPARE(boxes[i].owner, m_window.get());
        QCOMPARE(boxes[i].pos, corners[i] + QPoint(150, 30));
        QCOMPARE(boxes[i].version, lq::VersionText(lq::ProgramVersion()));
    }
    QCOMPARE(m_opened, (std::vector<QUrl> { lq::ContactUrl(), lq::ContactUrl() }));
    // Each box is gone once it closed.
    QVERIFY(m_window->findChildren<QDialog*>().isEmpty());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
