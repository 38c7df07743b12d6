// The main window's pages through their widgets: typing and Enter, the key
// filter, the separator fields with their reminder boxes, the lists and the
// pages, hints and growth. What each conversion writes is the logic's and is
// tested below the window; here the widgets must carry it.

#include "window_driver.h"

#include "widget_text.h"

#include <QLabel>
#include <QLocale>
#include <QMenu>

namespace {

constexpr int kHungarian = lq::Index(lq::LanguageId::Hungarian);
constexpr int kSpanish = lq::Index(lq::LanguageId::Spanish);
constexpr int kAndorra = lq::Index(lq::CountryId::Andorra);
constexpr int kGermany = lq::Index(lq::CountryId::Germany);
constexpr int kHungary = lq::Index(lq::CountryId::Hungary);
constexpr int kUnitedStates = lq::Index(lq::CountryId::UnitedStates);
constexpr int kEnglishUS = lq::Index(lq::LanguageId::EnglishUS);

const QString kNote = QStringLiteral(" Note the different format of the input and output numbers.");

} // namespace

class MainWindowPagesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { d = std::make_unique<WindowDriver>(); }
    void cleanup() { d.reset(); }

    void typedNumberAndEnter();
    void keyFilter_data();
    void keyFilter();
    void separatorFields();
    void listsAndPages();
    void currencyPage();
    void keyboard();
    void altLettersThatAreNoAccessKeys();
    void noteClearedWithThePane();
    void countryList();
    void hintsAndGrowth();
    void regionalSeparators_data();
    void regionalSeparators();

private:
    std::unique_ptr<WindowDriver> d;
};

// Enter converts and the button converts; the pane shows the logic's text in
// lines, the field its trimmed text, the status bar the format note.
void MainWindowPagesTest::typedNumberAndEnter()
{
    QVERIFY(d->start());
    d->retypeSeparator(d->thousandField(), QStringLiteral("."));
    d->type(d->input(), QStringLiteral("1.234.567"));
    QCOMPARE(d->input()->text(), QStringLiteral("1.234.567"));
    d->enter(d->input());
    QCOMPARE(d->pane()->toPlainText(),
        QStringLiteral(
            "1,234,567\none million two hundred thirty-four thousand five hundred sixty-seven"));
    QCOMPARE(d->status(), kNote);

    // Read as the tool reads it: a fraction is refused, not cut, and the
    // text is echoed as typed.
    d->type(d->input(), QStringLiteral(",89"));
    d->enter(d->input());
    QCOMPARE(d->pane()->toPlainText(), QStringLiteral("1.234.567,89\n(is not a valid integer)"));

    // The longest value, with its sign and separators, fits in the field.
    d->clearInput();
    d->type(d->input(), QStringLiteral("-999.999.999.999.999"));
    d->enter(d->input());
    QVERIFY(d->pane()->toPlainText().startsWith(QStringLiteral("-999,999,999,999,999\nminus ")));

    // A separator field refuses a digit or a sign, and shows its separator again.
    d->retypeSeparator(d->thousandField(), QStringLiteral("7"));
    QCOMPARE(d->thousandField()->text(), QStringLiteral("."));

    d->clearInput();
    d->type(d->input(), QStringLiteral("7"));
    d->find<QPushButton>("BitBtn1")->click();
    QCOMPARE(d->pane()->toPlainText(), QStringLiteral("7\nseven"));

    // Pasted text is not filtered; Convert trims it in the field.
    QApplication::clipboard()->setText(QStringLiteral("  42 "));
    d->clearInput();
    QTest::keyClick(d->input(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d->input()->text(), QStringLiteral("  42 "));
    d->enter(d->input());
    QCOMPARE(d->input()->text(), QStringLiteral("42"));
    QCOMPARE(d->pane()->toPlainText(), QStringLiteral("42\nforty-two"));
}

void MainWindowPagesTest::keyFilter_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("expected");
    // What the status bar says of the last refused key.
    QTest::addColumn<QString>("note");

    // Input separators "." and ",".
    const auto clicks = [](const char* text) {
        QTestEventList events;
        events.addKeyClicks(QString::fromLatin1(text));
        return events;
    };
    const QString misplaced = QStringLiteral(
        "A thousand separator cannot go here: thousand separators stand three digits apart.");
    const QString notANumber
        = QStringLiteral("Only digits, the minus sign and the separators can be typed here.");
    QTest::newRow("separator three after another is refused")
        << clicks("1.23.") << "1.23" << misplaced;
    QTest::newRow("separator four after another passes") << clicks("1.234.") << "1.234."
                                                         << "";
    QTest::newRow("second decimal separator is refused")
        << clicks("12,3,4") << "12,34"
        << "The number has a decimal separator already.";
    QTest::newRow("letters and blanks are refused, minus passes")
        << clicks("a1 b-2x") << "1-2" << notANumber;
    QTest::newRow("a full field refuses more")
        << clicks("1234567890123456789012345") << "123456789012345678901234"
        << "The input field holds at most 24 characters.";

    QTestEventList undo = clicks("12");
    undo.addKeyClick(Qt::Key_Backspace);
    undo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    QTest::newRow("Ctrl+Z undoes") << undo << "12"
                                   << "";

    QTestEventList all = clicks("12");
    all.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    all.addKeyClicks(QStringLiteral("7"));
    QTest::newRow("Ctrl+A selects all") << all << "7"
                                        << "";

    QTestEventList backspace = clicks("123");
    backspace.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("Backspace passes") << backspace << "12"
                                      << "";

    // The caret decides where a thousand separator would stand: "1.2.34" is refused
    // although "1.234." passes.
    QTestEventList caret = clicks("1.234");
    caret.addKeyClick(Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        caret.addKeyClick(Qt::Key_Right);
    caret.addKeyClicks(QStringLiteral("."));
    QTest::newRow("separator at the caret") << caret << "1.234" << misplaced;
}

// The key filter: a refused key changes nothing in the field and is said in
// the status bar (with a beep); editing keys work.
void MainWindowPagesTest::keyFilter()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, expected);
    QFETCH(QString, note);

    QVERIFY(d->start());
    d->retypeSeparator(d->thousandField(), QStringLiteral("."));
    d->window->statusBar()->clearMessage();
    keys.simulate(d->input());
    QCOMPARE(d->input()->text(), expected);
    QCOMPARE(d->status(), note);
    QVERIFY(d->pane()->toPlainText().isEmpty());
}

// The fields show what their rules settle on; a reminder is a message box
// owned by the window.
void MainWindowPagesTest::separatorFields()
{
    QVERIFY(d->start());
    auto* spaceLabel = d->find<QLabel>("Label9");
    QCOMPARE(d->thousandField()->text(), QStringLiteral(","));
    QCOMPARE(d->decimalField()->text(), QStringLiteral("."));
    QVERIFY(!spaceLabel->isVisible());

    d->retypeSeparator(d->thousandField(), QStringLiteral("."));
    QCOMPARE(d->decimalField()->text(), QStringLiteral(","));
    d->retypeSeparator(d->thousandField(), QStringLiteral(" "));
    QVERIFY(spaceLabel->isVisible());
    // The field takes one typed character.
    d->type(d->thousandField(), QStringLiteral("x"));
    QCOMPARE(d->thousandField()->text(), QStringLiteral(" "));
    QVERIFY(d->dialogs.shown.empty());

    d->showPage(1);
    d->retypeSeparator(d->decimalField(), QStringLiteral(";"));
    d->retypeSeparator(d->thousandField(), QStringLiteral(";"));
    QCOMPARE(d->dialogs.shown.size(), std::size_t(1));
    QCOMPARE(d->dialogs.shown[0].caption, QStringLiteral("Remember"));
    QCOMPARE(d->dialogs.shown[0].text, QStringLiteral("Change the Decimal separator also"));
    QCOMPARE(d->dialogs.shown[0].icon, lq::BoxIcon::Information);
    QCOMPARE(d->dialogs.shown[0].owner, d->window.get());
    QVERIFY(!spaceLabel->isVisible());
    // The key filter follows the fields.
    d->type(d->input(), QStringLiteral("1;23;"));
    QCOMPARE(d->input()->text(), QStringLiteral("1;23"));
}

// Picking from a list or a page runs the change, and the widgets follow the
// window's state: visibility, selections, the pane in its code page.
void MainWindowPagesTest::listsAndPages()
{
    QVERIFY(d->start());
    QVERIFY(d->pick("ComboBox1", kHungarian));
    d->convert(QStringLiteral("2"));
    QCOMPARE(d->pane()->toPlainText(), QStringLiteral("2\nkett\u0151"));

    QVERIFY(d->pick("ComboBox1", kSpanish));
    QCOMPARE(d->pane()->toPlainText(), QStringLiteral("2\ndos"));
    QVERIFY(d->pick("ComboBox4", lq::Feminine));
    d->convert(QStringLiteral("1"));
    QCOMPARE(d->pane()->toPlainText(), QStringLiteral("1\nuna"));

    d->showPage(1);
    QCOMPARE(d->find<QTabWidget>("PageControl1")->currentIndex(), 1);
    QVERIFY(d->input()->text().isEmpty());
    QVERIFY(d->pane()->toPlainText().isEmpty());
    for (const char* shown : { "ComboBox3", "Label4", "Edit3", "Label6" })
        QVERIFY2(d->find<QWidget>(shown)->isVisible(), shown);
    for (const char* hidden : { "ComboBox1", "Label1", "ComboBox4", "Label7" })
        QVERIFY2(!d->find<QWidget>(hidden)->isVisible(), hidden);
    QCOMPARE(d->find<QLabel>("Label11")->text(), QStringLiteral("US $"));

    QVERIFY(d->pick("ComboBox3", kAndorra));
    QCOMPARE(d->find<QLabel>("Label11")->text(), QStringLiteral("EUR"));
    // The symbol label keeps its right edge beside the field.
    const int right = d->find<QLabel>("Label11")->geometry().right();
    QVERIFY(d->pick("ComboBox3", kHungary));
    QCOMPARE(d->find<QLabel>("Label11")->text(), QStringLiteral("Ft"));
    QCOMPARE(d->find<QLabel>("Label11")->geometry().right(), right);

    d->showPage(0);
    QVERIFY(d->find<QWidget>("ComboBox1")->isVisible());
    QVERIFY(!d->find<QWidget>("Edit3")->isVisible());
    QCOMPARE(d->find<QComboBox>("ComboBox1")->currentIndex(), kSpanish);
    QCOMPARE(d->find<QComboBox>("ComboBox4")->currentIndex(), int(lq::Feminine));
}

void MainWindowPagesTest::currencyPage()
{
    QVERIFY(d->start());
    d->showPage(1);
    QVERIFY(d->pick("ComboBox3", kUnitedStates));
    d->convert(QStringLiteral("1234.5"));
    QCOMPARE(d->pane()->toPlainText(),
        QStringLiteral("1,234.5\none thousand two hundred thirty-four dollars and fifty cents"));

    // Another country converts the field again, in its own format and language.
    QVERIFY(d->pick("ComboBox3", kGermany));
    QCOMPARE(d->pane()->toPlainText(),
        QStringLiteral(
            "1.234,5\neintausendzweihundertvierunddrei\u00dfig euro und f\u00fcnfzig cent"));
    QCOMPARE(d->status(), kNote);
    QCOMPARE(d->find<QLabel>("Label11")->text(), QStringLiteral("EUR"));
}

// A user without a mouse: typing goes to the input field from the start and
// after a change of page, the menus and labels answer their access keys,
// Alt combinations do not type past the key filter, and Tab leaves the pane.
void MainWindowPagesTest::keyboard()
{
    QVERIFY(d->start());
    QTRY_COMPARE(QApplication::focusWidget(), d->input());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12345678"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(
        d->pane()->toPlainText().section(QLatin1Char('\n'), 0, 0), QStringLiteral("12,345,678"));

    // Alt with a letter or a digit goes through the filter like any key.
    d->clearInput();
    QTest::keyClick(d->input(), Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(d->input(), Qt::Key_7, Qt::AltModifier);
    QCOMPARE(d->input()->text(), QStringLiteral("7"));

    // An access key still works from the field: Alt+G goes to the gender list,
    // Alt+F opens the File menu.
    QTest::keyClick(d->input(), Qt::Key_G, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), d->find<QWidget>("ComboBox4"));
    QCOMPARE(d->input()->text(), QStringLiteral("7"));
    auto* file = d->find<QMenu>("File1");
    QTest::keyClick(d->window.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());

    // Tab leaves the pane, whose text stays as it was.
    d->pane()->setFocus();
    const QString shown = d->pane()->toPlainText();
    QTest::keyClick(d->pane(), Qt::Key_Tab);
    QVERIFY(!d->pane()->hasFocus());
    d->pane()->setFocus();
    QTest::keyClick(d->pane(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!d->pane()->hasFocus());
    QCOMPARE(d->pane()->toPlainText(), shown);

    // The keyboard's order follows the window from top left to bottom right.
    QStringList order;
    QWidget* w = d->find<QWidget>("ComboBox1");
    for (int i = 0; i < 6; ++i, w = w->nextInFocusChain()) {
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisible())
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    QCOMPARE(
        order, QStringList({ "ComboBox1", "ComboBox4", "Edit2", "Edit1", "BitBtn1", "BitBtn2" }));

    // Every page brings the keyboard back to the input field; Ctrl+Tab and the
    // pages' access keys turn them.
    QTest::keyClick(d->input(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(d->find<QTabWidget>("PageControl1")->currentIndex(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), d->input());
    QTest::keyClick(d->input(), Qt::Key_I, Qt::AltModifier);
    QCOMPARE(d->find<QTabWidget>("PageControl1")->currentIndex(), 0);
    QTest::keyClick(d->input(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(d->find<QTabWidget>("PageControl1")->currentIndex(), 1);
    QVERIFY(!d->window->windowIcon().isNull());

    // Ctrl+Shift+Tab turns back, however the keyboard map reports Shift+Tab.
    auto* pages = d->find<QTabWidget>("PageControl1");
    QTest::keyClick(d->input(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentIndex(), 0);
    QTest::keyClick(d->input(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentIndex(), 1);
    QTest::keyClick(d->input(), Qt::Key_Backtab, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), 0);
}

// Alt with a letter that is no access key picks nothing in a list and types
// nothing anywhere; the access keys still work.
void MainWindowPagesTest::altLettersThatAreNoAccessKeys()
{
    QVERIFY(d->start());
    auto* languages = d->find<QComboBox>("ComboBox1");
    languages->setFocus();
    QTest::keyClick(languages, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(languages->currentIndex(), kEnglishUS);

    d->showPage(1);
    auto* countries = d->find<QComboBox>("ComboBox3");
    countries->setFocus();
    for (const Qt::Key key : { Qt::Key_L, Qt::Key_N })
        QTest::keyClick(countries, key, Qt::AltModifier);
    QCOMPARE(countries->currentIndex(), kUnitedStates);
    d->thousandField()->setFocus();
    QTest::keyClick(d->thousandField(), Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(d->thousandField()->text(), QStringLiteral(","));
    d->pane()->setFocus();
    QTest::keyClick(d->pane(), Qt::Key_Q, Qt::AltModifier);
    QVERIFY(d->pane()->document()->isEmpty());
    // A plain letter still searches the list, and Alt+O (Country) still
    // takes the keyboard to it.
    QTest::keyClick(d->input(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), countries);
    QTest::keyClick(countries, Qt::Key_L);
    QCOMPARE(countries->currentText().front(), QLatin1Char('L'));
}

// The note about the numbers' format goes with the pane they were in.
void MainWindowPagesTest::noteClearedWithThePane()
{
    QVERIFY(d->start());
    d->thousandField()->setFocus();
    d->retypeSeparator(d->thousandField(), QStringLiteral("."));
    d->convert(QStringLiteral("1.234"));
    QCOMPARE(d->status(), kNote);
    QTest::keyClick(d->input(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(d->status(), QString());
    QVERIFY(d->pane()->document()->isEmpty());
}

// The country list drops down with twelve rows, wide enough for the longest
// name, which the closed list shows as its tooltip.
void MainWindowPagesTest::countryList()
{
    QVERIFY(d->start());
    d->showPage(1);
    auto* countries = d->find<QComboBox>("ComboBox3");
    countries->showPopup();
    QAbstractItemView* view = countries->view();
    QTRY_VERIFY(view->isVisible());
    const int row = view->sizeHintForRow(0);
    QVERIFY(view->height() <= 12 * row + 2 * view->frameWidth() + 4);
    QVERIFY(view->height() >= 11 * row);
    QVERIFY(view->width() >= view->sizeHintForColumn(0));
    countries->hidePopup();

    const int vincent = countries->findText(QStringLiteral("St. Vincent and the Grenadines"));
    QVERIFY(vincent > 0);
    QVERIFY(d->pick("ComboBox3", vincent));
    QCOMPARE(countries->toolTip(), QStringLiteral("St. Vincent and the Grenadines"));
}

void MainWindowPagesTest::hintsAndGrowth()
{
    QVERIFY(d->start());
    auto* load = d->find<QPushButton>("BitBtn2");
    QCOMPARE(load->toolTip(), QStringLiteral("Load from Clipboard"));
    QTest::mouseMove(load);
    QTRY_COMPARE(
        d->status(), QStringLiteral(" Load and translate numbers from Clipboard (Ctrl+Alt+V)"));
    QTest::mouseMove(d->thousandField());
    QTRY_COMPARE(d->status(), QStringLiteral(" Thousand separator must match the numbers format"));

    // The pane and the pages grow with the window; the lists' panel only gets taller.
    auto* lists = d->find<QWidget>("Panel1");
    auto* panel = d->find<QWidget>("Panel2");
    const QRect listsBefore = lists->geometry();
    const QRect paneBefore = panel->geometry();
    const QRect inputBefore = d->input()->geometry();
    d->window->resize(d->window->size() + QSize(100, 50));
    QTRY_COMPARE(panel->geometry(), paneBefore.adjusted(0, 0, 100, 50));
    QCOMPARE(lists->geometry(), listsBefore.adjusted(0, 0, 0, 50));
    QCOMPARE(d->input()->geometry(), inputBefore);
    // The pane stands right of the lists and below the input field, all in the window.
    const auto inWindow
        = [&](QWidget* w) { return QRect(w->mapTo(d->window.get(), QPoint(0, 0)), w->size()); };
    QVERIFY(inWindow(panel).left() > inWindow(lists).right());
    QVERIFY(inWindow(panel).top() > inWindow(d->input()).bottom());
    QVERIFY(d->window->rect().contains(inWindow(panel)));
    QVERIFY(d->window->minimumHeight() > 355);
    QVERIFY(d->window->minimumWidth() >= 592);
}

void MainWindowPagesTest::regionalSeparators_data()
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

void MainWindowPagesTest::regionalSeparators()
{
    QFETCH(QString, locale);
    QFETCH(char, thousand);
    QFETCH(char, decimal);

    const lq::Separators sep = lq::RegionalSeparators(QLocale(locale));
    QCOMPARE(sep.thousand, thousand);
    QCOMPARE(sep.decimal, decimal);
}

QTEST_MAIN(MainWindowPagesTest)
#include "main_window_pages_test.moc"
