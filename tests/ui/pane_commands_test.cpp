// The output pane's commands on a real pane: the edit items' enabling, the
// save dialog and a save that fails, Font and Background, and printing to PDF.
// What the saved files hold is tested below the window.

#include "pane_commands.h"
#include "scripted_dialogs.h"
#include "test_files.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <sys/resource.h>

#include <csignal>
#include <memory>
#include <optional>

using lq::EditItemStates;
using lq::PageRange;

namespace lq {
// Readable values in failure messages.
char* toString(const EditItemStates& s)
{
    return qstrdup(qPrintable(QStringLiteral("{undo %1, cut %2, copy %3, paste %4, delete %5}")
                                  .arg(s.undo)
                                  .arg(s.cut)
                                  .arg(s.copy)
                                  .arg(s.paste)
                                  .arg(s.del)));
}
char* toString(const TwipRect& r)
{
    return qstrdup(qPrintable(
        QStringLiteral("{%1, %2, %3, %4}").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom)));
}
} // namespace lq

Q_DECLARE_METATYPE(lq::EditItemStates)
Q_DECLARE_METATYPE(lq::PrintGeometry)
Q_DECLARE_METATYPE(lq::TwipRect)

namespace {

// A batch as the pane shows it: number, words, empty line.
const QString kSpanishBatch = QString::fromUtf8("16\ndiecis\u00e9is\n\n"
                                                "1.000.016\nun mill\u00f3n diecis\u00e9is\n\n"
                                                "a\u00f1o 2.000.000\ndos millones\n");

// `count` numbered lines.
QString NumberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

// The bounding box of everything darker than near-white.
QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 200)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class PaneCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editItems_data();
    void editItems();
    void deleteSelection();

    void cancelledSaveWritesNothing();
    void lostCharactersAreAskedAbout();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();

    void fontDialog();
    void backgroundDialog();

    void textRectangle_data();
    void textRectangle();
    void pageTable();
    void printsChosenPages_data();
    void printsChosenPages();
    void printedMargins();
    void unwritablePrintTarget();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // A printer that writes A4 PDF pages, with a printable area 10 mm in
    // from the paper's edges.
    QPrinter& pdfPrinter(const QString& fileName);
    // Short lines that fit on one page of the printer.
    int linesPerPage();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QPlainTextEdit> m_pane;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<lq::PaneCommands> m_commands;
    // The window's logic as it starts: Windows-1252, the design's font.
    lq::WindowLogic m_logic { lq::Separators { ',', '.' } };
};

void PaneCommandsTest::initTestCase()
{
    QApplication::setApplicationDisplayName(QStringLiteral("Lexiquanta"));
}

void PaneCommandsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_pane = std::make_unique<QPlainTextEdit>();
    m_pane->setFont(QFont(QStringLiteral("Arial"), 10));
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_commands = std::make_unique<lq::PaneCommands>(*m_pane, m_pane.get(), *m_dialogs);
}

void PaneCommandsTest::cleanup()
{
    m_commands.reset();
    m_pane.reset();
    m_dir.reset();
}

QPrinter& PaneCommandsTest::pdfPrinter(const QString& fileName)
{
    QPrinter& printer = m_commands->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(fileName));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    return printer;
}

int PaneCommandsTest::linesPerPage()
{
    QPrinter& printer = m_commands->printer();
    const lq::PrintGeometry geometry = lq::PrintGeometryOf(printer);
    const lq::TwipRect text = lq::TextRectangle(geometry);
    const QSizeF size((text.right - text.left) * geometry.dpiX / 1440.0,
        (text.bottom - text.top) * geometry.dpiY / 1440.0);
    const QString lines = NumberedLines(500);
    const lq::PaneLayout layout(lines, m_pane->font(), &printer, size);
    const PageRange first = layout.pages().front();
    return int(lines.left(first.last + 1).count(QLatin1Char('\n')));
}

// ---- Edit items

void PaneCommandsTest::editItems_data()
{
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<EditItemStates>("expected");

    // Fields: undo, cut, copy, paste, delete.
    QTest::newRow("fresh pane, empty clipboard")
        << false << "" << false << EditItemStates { false, false, false, false, false };
    QTest::newRow("selection") << true << "" << false
                               << EditItemStates { false, true, true, false, true };
    QTest::newRow("text on the clipboard")
        << false << "text" << false << EditItemStates { false, false, false, true, false };
    QTest::newRow("only a picture on the clipboard")
        << false << "picture" << false << EditItemStates { false, false, false, false, false };
    QTest::newRow("after an edit")
        << false << "" << true << EditItemStates { true, false, false, false, false };
    QTest::newRow("everything") << true << "text" << true
                                << EditItemStates { true, true, true, true, true };
}

void PaneCommandsTest::editItems()
{
    QFETCH(bool, select);
    QFETCH(QString, clipboard);
    QFETCH(bool, edit);
    QFETCH(EditItemStates, expected);

    m_pane->setPlainText(QStringLiteral("12\ntwelve"));
    if (edit)
        m_pane->insertPlainText(QStringLiteral("3"));
    if (select) {
        QTextCursor cursor = m_pane->textCursor();
        cursor.select(QTextCursor::WordUnderCursor);
        m_pane->setTextCursor(cursor);
    }
    auto* data = new QMimeData;
    if (clipboard == u"text")
        data->setText(QStringLiteral("34"));
    else if (clipboard == u"picture")
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(data);

    // Every item starts in the state opposite to the expected one, so an item
    // that is left alone shows.
    QMenu menu;
    QAction* undo = menu.addAction(QStringLiteral("Undo"));
    QAction* cut = menu.addAction(QStringLiteral("Cut"));
    QAction* copy = menu.addAction(QStringLiteral("Copy"));
    QAction* paste = menu.addAction(QStringLiteral("Paste"));
    QAction* del = menu.addAction(QStringLiteral("Delete"));
    undo->setEnabled(!expected.undo);
    cut->setEnabled(!expected.cut);
    copy->setEnabled(!expected.copy);
    paste->setEnabled(!expected.paste);
    del->setEnabled(!expected.del);

    lq::EnableEditItems({ undo, cut, copy, paste, del }, *m_pane);
    const EditItemStates shown { undo->isEnabled(), cut->isEnabled(), copy->isEnabled(),
        paste->isEnabled(), del->isEnabled() };
    QCOMPARE(shown, expected);
}

void PaneCommandsTest::deleteSelection()
{
    m_pane->setPlainText(QStringLiteral("uno dos tres"));
    QTextCursor cursor = m_pane->textCursor();
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    m_pane->setTextCursor(cursor);

    lq::DeleteSelection(*m_pane);
    QCOMPARE(m_pane->toPlainText(), QStringLiteral("uno  tres"));
    QVERIFY(!m_pane->textCursor().hasSelection());
    m_pane->undo();
    QCOMPARE(m_pane->toPlainText(), QStringLiteral("uno dos tres"));
}

// ---- Save As

void PaneCommandsTest::cancelledSaveWritesNothing()
{
    m_pane->setPlainText(kSpanishBatch);
    m_dialogs->fileName.clear();
    QVERIFY(!m_commands->saveAs(m_logic));

    QCOMPARE(m_dialogs->saveDialogs, 1);
    const QStringList filters { QStringLiteral("RTF Format (*.rtf)"),
        QStringLiteral("Text File (*txt)"), QStringLiteral("Any File (*.*)") };
    QCOMPARE(m_dialogs->saveSetup.nameFilters, filters);
    QCOMPARE(m_dialogs->saveSetup.suffixes, QStringList({ "rtf", "TXT", "TXT" }));
    QVERIFY(m_dialogs->saveSetup.confirmOverwrite);
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QVERIFY(m_dialogs->shown.empty());
}

// Characters that plain text in the code page cannot hold: the user is told
// how many will become "?" and may cancel; RTF keeps them without a question.
void PaneCommandsTest::lostCharactersAreAskedAbout()
{
    m_pane->setPlainText(QString::fromUtf8("\u20ac \u4e2d \u0151 \u03a9"));
    m_dialogs->fileName = path(QStringLiteral("result.txt"));
    m_dialogs->setNextAnswer(lq::BoxAnswer::Cancel);
    QVERIFY(!m_commands->saveAs(m_logic));
    QCOMPARE(m_dialogs->shown.size(), std::size_t(1));
    QCOMPARE(m_dialogs->shown[0].buttons, lq::BoxButtons::SaveCancel);
    QVERIFY(m_dialogs->shown[0].text.startsWith(QStringLiteral("3 characters")));
    QVERIFY(!QFile::exists(m_dialogs->fileName));

    QVERIFY(m_commands->saveAs(m_logic));
    QCOMPARE(ReadFile(m_dialogs->fileName), QByteArray("\x80 ? ? ?\r\n"));

    m_dialogs->fileName = path(QStringLiteral("result.rtf"));
    QVERIFY(m_commands->saveAs(m_logic));
    QCOMPARE(m_dialogs->shown.size(), std::size_t(2));
    QVERIFY(ReadFile(m_dialogs->fileName).contains("\\'80 \\u20013? \\u337? \\u937?\\par"));
}

void PaneCommandsTest::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("limitFileSize");

    QTest::newRow("disk full part way") << "result.rtf" << true;
    QTest::newRow("missing folder") << "missing/result.txt" << false;
}

void PaneCommandsTest::failedSaveKeepsOldFile()
{
    QFETCH(QString, name);
    QFETCH(bool, limitFileSize);

    const QByteArray old("the old result\r\n");
    if (limitFileSize) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const QString text = NumberedLines(20000);
    m_pane->setPlainText(text);
    m_dialogs->fileName = path(name);

    // A file size limit makes the write fail after its first 64 KiB, as a
    // full disk would; root is not stopped by a read-only folder.
    rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (limitFileSize) {
        rlimit limited = saved;
        limited.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    const bool written = m_commands->saveAs(m_logic);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QCOMPARE(m_dialogs->shown.size(), std::size_t(1));
    QCOMPARE(m_dialogs->shown.front().icon, lq::BoxIcon::Error);
    QVERIFY(m_dialogs->shown.front().text.contains(QDir::toNativeSeparators(path(name))));
    QCOMPARE(m_pane->toPlainText(), text);
    if (limitFileSize) {
        QCOMPARE(ReadFile(path(name)), old);
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { name });
    } else {
        QVERIFY(!QFile::exists(path(name)));
    }
}

// ---- Font and Background

void PaneCommandsTest::fontDialog()
{
    const QFont original(QStringLiteral("Arial"), 10);
    m_pane->setFont(original);

    m_dialogs->font.reset();
    QVERIFY(!m_commands->chooseFont());
    QCOMPARE(m_dialogs->initialFont, original);

    QFont chosen(QStringLiteral("Courier New"), 14);
    chosen.setBold(true);
    m_dialogs->font = chosen;
    QCOMPARE(m_commands->chooseFont().value_or(QFont()), chosen);

    // The dialog opens on the pane's font as it is now.
    m_pane->setFont(chosen);
    m_dialogs->font.reset();
    m_commands->chooseFont();
    QCOMPARE(m_dialogs->initialFont, chosen);
}

void PaneCommandsTest::backgroundDialog()
{
    // Black at first, then the colour last chosen in the dialog; a
    // cancelled dialog changes nothing.
    const QColor chosen(0xFA, 0xBB, 0xA9);
    m_dialogs->color.reset();
    QVERIFY(!m_commands->chooseBackground());
    m_dialogs->color = chosen;
    QCOMPARE(m_commands->chooseBackground().value_or(QColor()), chosen);
    m_dialogs->color.reset();
    QVERIFY(!m_commands->chooseBackground());
    m_commands->chooseBackground();
    QCOMPARE(m_dialogs->initialColors,
        (std::vector<QColor> { QColor(Qt::black), QColor(Qt::black), chosen, chosen }));
}

// ---- Print

void PaneCommandsTest::textRectangle_data()
{
    QTest::addColumn<lq::PrintGeometry>("geometry");
    QTest::addColumn<lq::TwipRect>("page");
    QTest::addColumn<lq::TwipRect>("text");

    // A4 at 600 dpi with the printable area 100 and 120 pixels in: the
    // offsets count in twips (240 and 288), so the text stands one inch from
    // the paper's edges.
    QTest::newRow("A4, 600 dpi") << lq::PrintGeometry { 4961, 7016, 600, 600, 100, 120 }
                                 << lq::TwipRect { 0, 0, 11666, 16550 }
                                 << lq::TwipRect { 1200, 1152, 10226, 15110 };
    QTest::newRow("Letter, 300 by 150 dpi, no offsets") << lq::PrintGeometry { 2550, 1650, 300, 150,
        0, 0 } << lq::TwipRect { 0, 0, 12240, 15840 } << lq::TwipRect { 1440, 1440, 10800, 14400 };
}

void PaneCommandsTest::textRectangle()
{
    QFETCH(lq::PrintGeometry, geometry);
    QFETCH(lq::TwipRect, page);
    QFETCH(lq::TwipRect, text);

    QCOMPARE(lq::PageRectangle(geometry), page);
    QCOMPARE(lq::TextRectangle(geometry), text);
}

void PaneCommandsTest::pageTable()
{
    QPrinter& printer = pdfPrinter(QStringLiteral("unused.pdf"));
    const QSizeF size(printer.logicalDpiX() * 6.0, printer.logicalDpiY() * 9.0);

    const lq::PaneLayout empty(QString(), m_pane->font(), &printer, size);
    const std::vector<PageRange> emptyPages { { 0, -1 } };
    QCOMPARE(empty.pages(), emptyPages);
    const lq::PaneLayout shortText(kSpanishBatch, m_pane->font(), &printer, size);
    const std::vector<PageRange> shortPages { { 0, std::int32_t(kSpanishBatch.size() - 1) } };
    QCOMPARE(shortText.pages(), shortPages);

    // Short lines and lines that wrap over several printed lines.
    QStringList lines;
    for (int i = 1; i <= 300; ++i) {
        lines << (i % 7 == 0 ? QStringLiteral("long %1 ").arg(i).repeated(40)
                             : QStringLiteral("line %1").arg(i));
    }
    const QString text = lines.join(QLatin1Char('\n'));
    const lq::PaneLayout layout(text, m_pane->font(), &printer, size);
    const std::vector<PageRange>& pages = layout.pages();
    QVERIFY(pages.size() > 3);

    // The pages follow each other without gap or overlap, cover the text,
    // and each starts at the start of a printed line.
    QCOMPARE(pages.front().first, 0);
    QCOMPARE(pages.back().last, std::int32_t(text.size() - 1));
    for (std::size_t i = 1; i < pages.size(); ++i) {
        QCOMPARE(pages[i].first, pages[i - 1].last + 1);
        QVERIFY(pages[i].first > pages[i - 1].first);
        const QChar before = text.at(pages[i].first - 1);
        QVERIFY2(before == u'\n' || before == u' ', qPrintable(text.mid(pages[i].first - 10, 20)));
    }
}

void PaneCommandsTest::printsChosenPages_data()
{
    QTest::addColumn<int>("pageLoads");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("printed");

    // `pageLoads` is the text's length in full pages; 0 is a few lines.
    QTest::newRow("one-page pane") << 0 << true << 0 << 0 << 1 << 1;
    QTest::newRow("five pages, all") << 5 << true << 0 << 0 << 5 << 5;
    QTest::newRow("five pages, 2 to 3") << 5 << true << 2 << 3 << 5 << 2;
    QTest::newRow("five pages, last only") << 5 << true << 5 << 5 << 5 << 1;
    QTest::newRow("cancelled") << 5 << false << 0 << 0 << 5 << 0;
}

void PaneCommandsTest::printsChosenPages()
{
    QFETCH(int, pageLoads);
    QFETCH(bool, accept);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, offered);
    QFETCH(int, printed);

    const QString pdf = path(QStringLiteral("pages.pdf"));
    pdfPrinter(QStringLiteral("pages.pdf"));
    m_pane->setPlainText(
        pageLoads == 0 ? kSpanishBatch : NumberedLines(pageLoads * linesPerPage()));
    m_dialogs->printAccepted = accept;
    m_dialogs->printFrom = from;
    m_dialogs->printTo = to;

    QCOMPARE(m_commands->print(Qt::black), accept);
    QCOMPARE(m_dialogs->offeredFirst, 1);
    QCOMPARE(m_dialogs->offeredLast, offered);
    QVERIFY(m_dialogs->shown.empty());
    if (!accept) {
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QCOMPARE(PdfPageCount(pdf), printed);
    QCOMPARE(m_commands->printer().docName(), QStringLiteral("Printing Lexiquanta"));
}

// The printed text stands one inch from the paper's edges, whatever the
// printer's own margins; seen on a picture of the page.
void PaneCommandsTest::printedMargins()
{
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (renderer.isEmpty())
        QSKIP("pdftoppm is not installed");

    pdfPrinter(QStringLiteral("margins.pdf"));
    // Full pages of lines that wrap, so the text reaches the right margin.
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("%1 ").arg(i).repeated(60);
    m_pane->setPlainText(lines.join(QLatin1Char('\n')));
    m_dialogs->printFrom = 2;
    m_dialogs->printTo = 2;
    QVERIFY(m_commands->print(Qt::black));

    QProcess render;
    render.start(renderer,
        { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), path(QStringLiteral("margins.pdf")),
            path(QStringLiteral("page")) });
    QVERIFY(render.waitForFinished());
    QCOMPARE(render.exitCode(), 0);
    const QImage page(path(QStringLiteral("page.png")));
    QCOMPARE(page.size(), QSize(595, 842));

    // At 72 dpi an inch is 72 pixels; the ink of a line starts at most a few
    // pixels inside its box, and a full page leaves less than a line free.
    const QRect ink = InkBounds(page);
    QVERIFY2(ink.left() >= 72 && ink.left() <= 76, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.top() >= 72 && ink.top() <= 80, qPrintable(QString::number(ink.top())));
    QVERIFY2(ink.right() < 595 - 72 && ink.right() >= 595 - 72 - 24,
        qPrintable(QString::number(ink.right())));
    QVERIFY2(ink.bottom() < 842 - 72 && ink.bottom() >= 842 - 72 - 24,
        qPrintable(QString::number(ink.bottom())));
}

void PaneCommandsTest::unwritablePrintTarget()
{
    pdfPrinter(QStringLiteral("missing/out.pdf"));
    m_pane->setPlainText(kSpanishBatch);
    QVERIFY(!m_commands->print(Qt::black));
    QCOMPARE(m_dialogs->shown.size(), std::size_t(1));
    QCOMPARE(m_dialogs->shown.front().icon, lq::BoxIcon::Error);
    QCOMPARE(m_pane->toPlainText(), kSpanishBatch);
}

QTEST_MAIN(PaneCommandsTest)
#include "pane_commands_test.moc"
