// The main window's batches through their commands: Numbers from Clipboard
// from the menu, its shortcut and the Load button, the re-translation of the
// pane on a change of language or country, and the generator dialog. The
// entries themselves are the logic's and are tested below the window.

#include "window_driver.h"

#include "test_files.h"

#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>

namespace {

constexpr int kFrench = lq::Index(lq::LanguageId::French);
constexpr int kGerman = lq::Index(lq::LanguageId::German);
constexpr int kEnglishUS = lq::Index(lq::LanguageId::EnglishUS);
constexpr int kAndorra = lq::Index(lq::CountryId::Andorra);
constexpr int kSpain = lq::Index(lq::CountryId::Spain);
constexpr int kUnitedStates = lq::Index(lq::CountryId::UnitedStates);

const QString kNote = QStringLiteral(" Note the different format of the input and output numbers.");

} // namespace

class MainWindowBatchTest : public QObject {
    Q_OBJECT

private slots:
    void init() { d = std::make_unique<WindowDriver>(); }
    void cleanup() { d.reset(); }

    void clipboardIntegers();
    void numbersInProse();
    void clipboardMessages();
    void clipboardAmounts();
    void longDigitRun();
    void generator();
    void keyboardBackAfterEveryBox();

private:
    std::unique_ptr<WindowDriver> d;
};

// Ctrl+Alt+V: the entries in the pane as lines that copy and save as they
// are shown; the busy status while it runs, cleared at the end; a change of
// language translates them again with the note.
void MainWindowBatchTest::clipboardIntegers()
{
    QVERIFY(d->start());
    d->recordStatus();
    d->type(d->input(), QStringLiteral("5"));
    QApplication::clipboard()->setText(QStringLiteral("Pay 1,234 now, 12.5 and -17"));
    QTest::keyClick(d->window.get(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);

    const QString english = QStringLiteral("1,234\none thousand two hundred thirty-four\n\n"
                                           "12.5\n(is not a valid integer)\n\n17\nseventeen\n\n");
    QCOMPARE(d->pane()->toPlainText(), english);
    QVERIFY(d->input()->text().isEmpty());
    QVERIFY(d->statusTexts.contains(QStringLiteral("Translating from Clipboard... Please wait.")));
    QCOMPARE(d->status(), QString());
    QVERIFY(!QApplication::overrideCursor());

    d->choose(Menu::Edit, "SelectAll1");
    d->choose(Menu::Edit, "Copy1");
    QCOMPARE(QApplication::clipboard()->text(), english);

    QVERIFY(d->pick("ComboBox1", kGerman));
    QVERIFY(d->pane()->toPlainText().startsWith(
        QStringLiteral("1.234\neintausendzweihundertvierunddrei\u00dfig\n\n12.5\n(is not a valid "
                       "integer)\n\n17\nsiebzehn\n\n")));
    QCOMPARE(d->status(), kNote);
    QVERIFY(d->pick("ComboBox1", kEnglishUS));
    QCOMPARE(d->pane()->toPlainText(), english);
    QVERIFY(d->dialogs.shown.empty());
}

// Numbers in prose: a separator that no digit follows ends a number, in
// English ("3, 4, and 5") and where a space groups thousands (French).
void MainWindowBatchTest::numbersInProse()
{
    QVERIFY(d->start());
    QApplication::clipboard()->setText(QStringLiteral("I have 3, 4, and 5 apples."));
    d->trigger("FromClipboard1");
    QCOMPARE(d->pane()->toPlainText(), QStringLiteral("3\nthree\n\n4\nfour\n\n5\nfive\n\n"));

    d->retypeSeparator(d->thousandField(), QStringLiteral(" "));
    QVERIFY(d->pick("ComboBox1", kFrench));
    QApplication::clipboard()->setText(QStringLiteral("J'ai 3 pommes et 12 poires."));
    d->trigger("FromClipboard1");
    QCOMPARE(d->pane()->toPlainText(), QStringLiteral("3\ntrois\n\n12\ndouze\n\n"));
}

// The pane shows only the message, from the Load button as from the menu.
void MainWindowBatchTest::clipboardMessages()
{
    QVERIFY(d->start());
    d->convert(QStringLiteral("21"));
    auto* picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(picture);
    auto* load = d->find<QPushButton>("BitBtn2");
    load->click();
    QCOMPARE(d->pane()->toPlainText(), QStringLiteral("The clipboard does not contain text."));

    QApplication::clipboard()->setText(QStringLiteral("Signs - + and words, no digits."));
    d->trigger("FromClipboard1");
    QCOMPARE(d->pane()->toPlainText(), QStringLiteral("The clipboard does not contain numbers."));
    QCOMPARE(d->status(), QString());
    QVERIFY(!QApplication::overrideCursor());
}

// On the Currency page the amounts are written for the country in the list;
// a change of country writes them again for the new one.
void MainWindowBatchTest::clipboardAmounts()
{
    QVERIFY(d->start());
    d->showPage(1);
    QVERIFY(d->pick("ComboBox3", kSpain));
    QApplication::clipboard()->setText(QStringLiteral("Due 1,234.50 and 2"));
    d->find<QPushButton>("BitBtn2")->click();
    QCOMPARE(d->pane()->toPlainText(),
        QStringLiteral("1.234,50\nmil doscientos treinta y cuatro euros, con cincuenta "
                       "c\u00e9ntimos\n\n2\ndos euros\n\n"));

    QVERIFY(d->pick("ComboBox3", kUnitedStates));
    QCOMPARE(d->pane()->toPlainText(),
        QStringLiteral("1,234.50\none thousand two hundred thirty-four dollars and fifty cents"
                       "\n\n2\ntwo dollars\n\n"));
    QCOMPARE(d->status(), kNote);
    QCOMPARE(d->find<QLabel>("Label11")->text(), QStringLiteral("US $"));
}

// Watches the pane's layout: counts every layout of the document done while
// it wraps at word boundaries and holds a line of more than `longLine`
// characters, the layout whose time grows with the square of that line.
class WordWrapWatch final : public QPlainTextDocumentLayout {
public:
    WordWrapWatch(QPlainTextEdit& pane, int longLine)
        : QPlainTextDocumentLayout(pane.document())
        , m_longLine(longLine)
    {
        pane.document()->setDocumentLayout(this);
        // The pane takes the new layout as its own.
        pane.setDocument(pane.document());
    }
    QStringList slowLayouts;

protected:
    void documentChanged(int from, int removed, int added) override
    {
        const QTextDocument* doc = document();
        if (doc->defaultTextOption().wrapMode() != QTextOption::WrapAnywhere) {
            for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
                if (block.length() > m_longLine) {
                    slowLayouts << QStringLiteral("a line of %1 characters").arg(block.length());
                    break;
                }
            }
        }
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
    }

private:
    int m_longLine;
};

// A clipboard of one long run of digits: the pane wraps it anywhere, which
// lays it out in time that grows only with its length, and keeps all of its
// digits for a re-translation. A long line pasted into the pane does the
// same. Whatever comes next (a conversion with the pane scrolled to its end,
// another batch, a change of page or font, the generator), the long line is
// never laid out at word boundaries.
void MainWindowBatchTest::longDigitRun()
{
    QVERIFY(d->start());
    // Lines of more than this many characters are wrapped anywhere.
    constexpr int kLongLine = 10'000;
    const WordWrapWatch watch(*d->pane(), kLongLine);
    QCOMPARE(d->pane()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QString run(kLongLine + 1000, QLatin1Char('7'));
    const auto loadRun = [&] {
        QApplication::clipboard()->setText(QStringLiteral("x ") + run + QStringLiteral(" y"));
        d->trigger("FromClipboard1");
        return d->pane()->wordWrapMode() == QTextOption::WrapAnywhere;
    };
    QVERIFY(loadRun());
    // Echoed as found, with the range message, which a change of language
    // keeps as it stands.
    QVERIFY(d->pane()->toPlainText().startsWith(run + QStringLiteral("\n(Not converted")));

    QVERIFY(d->pick("ComboBox1", kGerman));
    QVERIFY(d->pane()->toPlainText().startsWith(run + QStringLiteral("\n(Not converted")));

    // Short entries again: words wrap at their boundaries.
    d->pane()->setFocus();
    QTest::keyClick(d->pane(), Qt::Key_End, Qt::ControlModifier);
    d->convert(QStringLiteral("5"));
    QCOMPARE(d->pane()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QVERIFY(d->pane()->toPlainText().startsWith(QStringLiteral("5\nf\u00fcnf")));

    QVERIFY(loadRun());
    QApplication::clipboard()->setText(QStringLiteral("1 2 3"));
    d->trigger("FromClipboard1");
    QCOMPARE(d->pane()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    QVERIFY(loadRun());
    d->showPage(1);
    QVERIFY(d->pane()->document()->isEmpty());

    d->showPage(0);
    QVERIFY(loadRun());
    d->trigger("Font1");
    QVERIFY(d->generate(
        [](TFGenerate& dialog) { dialog.findChild<QPushButton*>("Button1")->click(); }));
    QVERIFY(d->pane()->toPlainText().startsWith(QStringLiteral("0\nnull\n")));

    QApplication::clipboard()->setText(run);
    d->pane()->setFocus();
    QTest::keyClick(d->pane(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d->pane()->wordWrapMode(), QTextOption::WrapAnywhere);
    QVERIFY(d->pane()->toPlainText().contains(run));
    d->convert(QStringLiteral("6"));
    QCOMPARE(d->pane()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    QCOMPARE(watch.slowLayouts, QStringList());
}

// "Generate": Cancel leaves the pane as it was and goes back to the page the
// generator was called from, OK writes the series with the busy status
// meanwhile (and goes back too), and a series too long for the pane goes,
// after both questions, to the file of the save dialog.
void MainWindowBatchTest::generator()
{
    QVERIFY(d->start());
    d->showPage(1);
    QVERIFY(d->pick("ComboBox3", kAndorra));
    d->convert(QStringLiteral("5"));
    const QString amount = d->pane()->toPlainText();

    QVERIFY(d->generate(
        [](TFGenerate& dialog) { dialog.findChild<QPushButton*>("Button2")->click(); }));
    QCOMPARE(d->find<QTabWidget>("PageControl1")->currentIndex(), 1);
    QVERIFY(!d->find<QWidget>("ComboBox1")->isVisible());
    QVERIFY(d->find<QWidget>("ComboBox3")->isVisible());
    QVERIFY(d->input()->text().isEmpty());
    QCOMPARE(d->pane()->toPlainText(), amount);

    d->recordStatus();
    QVERIFY(d->generate(
        [](TFGenerate& dialog) { dialog.findChild<QPushButton*>("Button1")->click(); }));
    QVERIFY(d->pane()->toPlainText().startsWith(QStringLiteral("0\nzero\n\n1\none\n\n")));
    QVERIFY(d->pane()->toPlainText().endsWith(QStringLiteral("10\nten\n\n")));
    QCOMPARE(d->find<QTabWidget>("PageControl1")->currentIndex(), 1);
    QVERIFY(d->statusTexts.contains(QStringLiteral("Generating... Wait a moment, please")));
    QCOMPARE(d->status(), QString());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(d->dialogs.shown.empty());

    d->dialogs.fileName = d->dir.filePath(QStringLiteral("series.txt"));
    QVERIFY(d->generate([](TFGenerate& dialog) {
        dialog.findChild<QLineEdit*>("Edit2")->setText(QStringLiteral("100000"));
        dialog.findChild<QPushButton*>("Button1")->click();
    }));
    QCOMPARE(d->dialogs.shown.size(), std::size_t(2));
    QCOMPARE(d->dialogs.saveDialogs, 1);
    QCOMPARE(d->dialogs.saveSetup.nameFilters, QStringList { "Text File (*txt)" });
    QVERIFY(d->dialogs.progressSteps > 0);
    QVERIFY(ReadFile(d->dialogs.fileName).endsWith("\r\n99999\r\n100000\r\n"));
    QVERIFY(d->pane()->toPlainText().startsWith(QStringLiteral("0\nzero\n")));
}

// However a window manager leaves the activation when a box closes, the
// keyboard comes back to the main window: here every box takes the
// activation away, and the free-space box of the generator comes again and
// again, then a separator reminder.
void MainWindowBatchTest::keyboardBackAfterEveryBox()
{
    QVERIFY(d->start());
    QTRY_VERIFY(d->window->isActiveWindow());
    d->dialogs.boxesTakeActivation = true;
    d->dialogs.fileName = d->dir.filePath(QStringLiteral("series.txt"));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(d->generate([](TFGenerate& dialog) {
            dialog.findChild<QLineEdit*>("Edit2")->setText(QStringLiteral("99999999999999"));
            dialog.findChild<QPushButton*>("Button1")->click();
        }));
        QVERIFY(d->dialogs.shown.back().text.startsWith(
            QStringLiteral("There is not enough free space")));
        QTRY_VERIFY(d->window->isActiveWindow());
    }
    QVERIFY(!QFile::exists(d->dialogs.fileName));

    d->showPage(1);
    d->retypeSeparator(d->decimalField(), QStringLiteral("'"));
    d->thousandField()->setFocus();
    d->retypeSeparator(d->thousandField(), QStringLiteral("'"));
    QCOMPARE(d->dialogs.shown.back().caption, QStringLiteral("Remember"));
    QTRY_VERIFY(d->window->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), d->thousandField());
}

QTEST_MAIN(MainWindowBatchTest)
#include "main_window_batch_test.moc"
