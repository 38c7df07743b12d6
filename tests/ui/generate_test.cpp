// The generator dialog driven through its widgets: its form, and the wiring
// of its buttons, fields, boxes, save dialog and progress to its logic (whose
// decisions are tested without Qt).

#include "U_generate.h"
#include "scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using lq::BoxAnswer;
using lq::BoxButtons;
using lq::BoxIcon;

namespace {

// Looks up a child widget by its object name and ends the whole test run with qFatal when it is
// missing, so callers can dereference the result without a null check.
template <typename T> T* child(QWidget* dialog, const char* name)
{
    T* w = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// A radio button reacts to clicks on its indicator and caption only.
void clickRadio(QRadioButton* button)
{
    // QTest clicks at the widget's centre by default, which on a wide radio button can fall past
    // its caption; x = 6 at half the height lands on the indicator instead.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace

// Each slot gets a fresh ScriptedDialogs from init and a fresh TFGenerate from open(), so boxes,
// answers and file names never carry over between tests.
class GenerateTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void opensInListModeWithDefaults();
    void radioButtonsSwitchCaptionsAndResult();
    void okClosesWithTheSeries();
    void refusedFieldTakesTheFocus();
    void longSeriesIsConfirmed();
    void hugeSeriesGoesToAFile();
    void failedFileIsReported();
    void cancelledFileKeepsTheOldOne();
    void cancelButtonCancels();

private:
    TFGenerate& open();
    void setFields(const QString& from, const QString& to, const QString& step);
    void clickOk()
    {
        QTest::mouseClick(child<QPushButton>(dialog.get(), "Button1"), Qt::LeftButton);
    }

    // Records every box shown, the queued answers, the file name the save dialog returns and the
    // progress calls; the dialog holds a reference to it.
    std::unique_ptr<ScriptedDialogs> dialogs;
    // One temporary directory serves the whole run; init clears the series file in it before each
    // test.
    QTemporaryDir dir;
    // Declared after dialogs, so it is destroyed first and never outlives the object it refers to.
    std::unique_ptr<TFGenerate> dialog;
};

void GenerateTest::init()
{
    // The old dialog refers to the old ScriptedDialogs, so it is dropped before that object is
    // replaced.
    dialog.reset();
    dialogs = std::make_unique<ScriptedDialogs>();
    dialogs->fileName = dir.filePath(QStringLiteral("series.txt"));
    // Removes a series file left by an earlier test, so the file checks only see what the current
    // test wrote.
    QFile::remove(dialogs->fileName);
}

TFGenerate& GenerateTest::open()
{
    // The separators let the fields accept "100,000" and let counts read "10,001 numbers."
    dialog = std::make_unique<TFGenerate>(
        *dialogs, lq::GeneratorLogic(lq::Separators { ',', '.' }, 1));
    // Shown so that isVisible, focus and the close on OK or Cancel behave as they do for the user.
    dialog->show();
    return *dialog;
}

void GenerateTest::setFields(const QString& from, const QString& to, const QString& step)
{
    // Sets the text directly, without key events; only the values read on OK matter here.
    child<QLineEdit>(dialog.get(), "Edit1")->setText(from);
    child<QLineEdit>(dialog.get(), "Edit2")->setText(to);
    child<QLineEdit>(dialog.get(), "Edit3")->setText(step);
}

void GenerateTest::opensInListModeWithDefaults()
{
    TFGenerate& d = open();
    QCOMPARE(d.windowTitle(), QStringLiteral("Generate"));
    // A fixed size: its minimum equals its maximum, so the dialog cannot be resized.
    QCOMPARE(d.size(), QSize(320, 189));
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QVERIFY(child<QRadioButton>(&d, "RadioButton1")->isChecked());
    QCOMPARE(child<QRadioButton>(&d, "RadioButton1")->text(), QStringLiteral("&List"));
    QCOMPARE(child<QRadioButton>(&d, "RadioButton2")->text(), QStringLiteral("&Random"));
    QCOMPARE(child<QLabel>(&d, "Label1")->text(), QStringLiteral("From:"));
    QCOMPARE(child<QLabel>(&d, "Label2")->text(), QStringLiteral("To:"));
    QCOMPARE(child<QLabel>(&d, "Label4")->text(), QStringLiteral("Increment:"));
    // Each field holds the longest value it takes, with its sign and
    // separators: "-999,999,999,999,999".
    for (const char* name : { "Edit1", "Edit2", "Edit3" })
        QCOMPARE(child<QLineEdit>(&d, name)->maxLength(), 20);
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(&d, "Edit2")->text(), QStringLiteral("10"));
    QCOMPARE(child<QLineEdit>(&d, "Edit3")->text(), QStringLiteral("1"));
    QVERIFY(child<QPushButton>(&d, "Button1")->isDefault());
    QCOMPARE(child<QPushButton>(&d, "Button2")->text(), QStringLiteral("&Cancel"));
}

void GenerateTest::radioButtonsSwitchCaptionsAndResult()
{
    TFGenerate& d = open();
    clickRadio(child<QRadioButton>(&d, "RadioButton2"));
    QCOMPARE(child<QLabel>(&d, "Label1")->text(), QStringLiteral("Lower limit:"));
    QCOMPARE(child<QLabel>(&d, "Label2")->text(), QStringLiteral("Upper limit:"));
    QCOMPARE(child<QLabel>(&d, "Label4")->text(), QStringLiteral("How many:"));
    clickRadio(child<QRadioButton>(&d, "RadioButton1"));
    QCOMPARE(child<QLabel>(&d, "Label1")->text(), QStringLiteral("From:"));
    QCOMPARE(child<QLabel>(&d, "Label4")->text(), QStringLiteral("Increment:"));

    // In Random mode, limits given high to low come back in order: 7 and 3 give from 3, to 7.
    clickRadio(child<QRadioButton>(&d, "RadioButton2"));
    setFields(QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("0"));
    clickOk();
    // mrYes marks a random series, while a list closes with mrOk, so the caller can tell the two
    // apart from the result alone.
    QCOMPARE(d.result(), TFGenerate::mrYes);
    QCOMPARE(d.logic().series().mode, lq::SeriesMode::Random);
    QCOMPARE(d.logic().series().from, 3);
    QCOMPARE(d.logic().series().to, 7);
    QCOMPARE(d.logic().series().step, 0);
}

void GenerateTest::okClosesWithTheSeries()
{
    TFGenerate& d = open();
    // The defaults 0 to 10 step 1 make 11 numbers, too few for any question, so no box appears.
    clickOk();
    QCOMPARE(d.result(), TFGenerate::mrOk);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.logic().series().mode, lq::SeriesMode::List);
    QCOMPARE(d.logic().series().from, 0);
    QCOMPARE(d.logic().series().to, 10);
    QCOMPARE(d.logic().series().step, 1);
    QVERIFY(dialogs->shown.empty());
}

// A refused field: an error box owned by the dialog, which stays open with
// the field focused.
void GenerateTest::refusedFieldTakesTheFocus()
{
    TFGenerate& d = open();
    setFields(QStringLiteral("9.3e18"), QStringLiteral("10"), QStringLiteral("1"));
    // The focus starts on Edit3 so the test shows that the refusal moves it to the refused field,
    // Edit1.
    child<QLineEdit>(&d, "Edit3")->setFocus();
    clickOk();
    QCOMPARE(dialogs->shown.size(), std::size_t(1));
    const auto& box = dialogs->shown.front();
    QCOMPARE(box.caption, QStringLiteral("Lexiquanta"));
    QCOMPARE(box.icon, BoxIcon::Error);
    QCOMPARE(box.buttons, BoxButtons::Ok);
    QCOMPARE(box.owner, &d);
    QCOMPARE(
        box.text, QStringLiteral("The value of \"From:\" is not a valid integer: \"9.3e18\"."));
    QVERIFY(d.isVisible());
    // 0 means the dialog never closed, so no modal result was set.
    QCOMPARE(d.result(), 0);
    QCOMPARE(d.focusWidget()->objectName(), QStringLiteral("Edit1"));
}

// A question box under the program's name: No keeps the dialog open, Yes
// closes it with the series for the pane.
void GenerateTest::longSeriesIsConfirmed()
{
    open();
    // 1 to 10001 is 10,001 numbers, enough for the count question.
    setFields(QStringLiteral("1"), QStringLiteral("10001"), QStringLiteral("1"));
    // Queued answers are used in order, one for each question box.
    dialogs->setNextAnswer(BoxAnswer::No);
    clickOk();
    QCOMPARE(dialogs->shown.size(), std::size_t(1));
    QCOMPARE(dialogs->shown[0].text, QStringLiteral("10,001 numbers.\nAre you sure?"));
    QCOMPARE(dialogs->shown[0].icon, BoxIcon::Question);
    QCOMPARE(dialogs->shown[0].buttons, BoxButtons::YesNo);
    QCOMPARE(dialogs->shown[0].caption, QStringLiteral("Lexiquanta"));
    QCOMPARE(dialogs->shown[0].owner, dialog.get());
    QVERIFY(dialog->isVisible());

    dialogs->setNextAnswer(BoxAnswer::Yes);
    // The No left the dialog open, so OK is clicked again; this time the queued Yes closes it
    // without a save dialog.
    clickOk();
    QCOMPARE(dialog->result(), TFGenerate::mrOk);
    QCOMPARE(dialogs->saveDialogs, 0);
}

void GenerateTest::hugeSeriesGoesToAFile()
{
    TFGenerate& d = open();
    setFields(QStringLiteral("1"), QStringLiteral("100,000"), QStringLiteral("1"));
    // Two answers: the first confirms the count, the second accepts the offer of a file.
    dialogs->setNextAnswer(BoxAnswer::Yes);
    dialogs->setNextAnswer(BoxAnswer::Yes);
    clickOk();
    QCOMPARE(dialogs->shown.size(), std::size_t(2));
    QCOMPARE(dialogs->shown[0].text, QStringLiteral("100,000 numbers.\nAre you sure?"));
    QCOMPARE(dialogs->shown[1].text,
        QStringLiteral("Wait; consider I can generate a file with this huge list of numbers "
                       "instead.\nLater, you can translate it by chunks.\nWould I?"));
    QCOMPARE(dialogs->saveDialogs, 1);
    QCOMPARE(dialogs->saveSetup.nameFilters, QStringList { "Text File (*txt)" });
    QCOMPARE(dialogs->saveSetup.defaultSuffix, QStringLiteral("TXT"));
    QVERIFY(dialogs->saveSetup.confirmOverwrite);
    // The series went to the file and not to the pane, so the dialog closes with mrCancel.
    QCOMPARE(d.result(), TFGenerate::mrCancel);
    QVERIFY(!d.isVisible());

    // Written with progress; its lines are the series file's, tested below.
    QCOMPARE(dialogs->progressLabels,
        std::vector<QString> { QStringLiteral("Writing %1 ...").arg(dialogs->fileName) });
    QVERIFY(dialogs->progressSteps > 0);
    QFile file(dialogs->fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The numbers are written without thousand separators and each line ends with CRLF.
    QVERIFY(file.readAll().endsWith("\r\n100000\r\n"));
}

void GenerateTest::failedFileIsReported()
{
    TFGenerate& d = open();
    // The folder does not exist, so the file cannot be opened once the save dialog returns this
    // name.
    dialogs->fileName = dir.filePath(QStringLiteral("missing/series.txt"));
    setFields(QStringLiteral("0"), QStringLiteral("200000"), QStringLiteral("1"));
    clickOk();
    QCOMPARE(dialogs->shown.size(), std::size_t(3));
    // The first two boxes are the questions; the third is the error.
    const auto& box = dialogs->shown[2];
    QCOMPARE(box.icon, BoxIcon::Error);
    QCOMPARE(box.caption, QStringLiteral("Lexiquanta"));
    // On failure QVERIFY2 prints the actual box text.
    QVERIFY2(box.text.startsWith(QStringLiteral("Cannot open output file.\n") + dialogs->fileName),
        qPrintable(box.text));
    QCOMPARE(d.result(), TFGenerate::mrCancel);
}

// Cancel in the progress dialog stops the file: an older file of that name
// stays as it was, and no partial file is left.
void GenerateTest::cancelledFileKeepsTheOldOne()
{
    QFile old(dialogs->fileName);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old series\r\n");
    old.close();
    // The scripted progress reports Cancel once it reaches step 1.
    dialogs->cancelProgressAt = 1;
    TFGenerate& d = open();
    setFields(QStringLiteral("0"), QStringLiteral("2000000"), QStringLiteral("1"));
    clickOk();
    QCOMPARE(d.result(), TFGenerate::mrCancel);
    // Only the two questions: a cancelled write shows no error box.
    QCOMPARE(dialogs->shown.size(), std::size_t(2));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old series\r\n"));
    // Only series.txt is listed, so no partial or temporary file was left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("series.txt") });
}

void GenerateTest::cancelButtonCancels()
{
    TFGenerate& d = open();
    QTest::mouseClick(child<QPushButton>(&d, "Button2"), Qt::LeftButton);
    QCOMPARE(d.result(), TFGenerate::mrCancel);
    QVERIFY(!d.isVisible());
    // open() replaces the dialog; closing the window, without any button, also gives mrCancel.
    open();
    dialog->close();
    QCOMPARE(dialog->result(), TFGenerate::mrCancel);
}

// QTEST_MAIN creates the QApplication and runs the private slots in order, calling init before
// each.
QTEST_MAIN(GenerateTest)
#include "generate_test.moc"
