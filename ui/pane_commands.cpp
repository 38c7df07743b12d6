/*
 * Carries out the commands of a plain-text pane: the Edit menu's enabled states, an undo that can
 * bring back text replaced by a program rewrite, Save As, and printing. PaneCommands holds the
 * pane, the owner window and the Dialogs through which it asks everything. It keeps a lazily made
 * printer whose dialog choices serve each later print. Printing lays the pane's text out once with
 * PaneLayout on the current printer, offers its page count in the print dialog, then draws the
 * chosen pages through PagesToPrint and drawPage.
 */
#include "pane_commands.h"

#include "busy_cursor.h"
#include "colors.h"
#include "widget_text.h"
#include "window_texts.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Lets waiting paint and timer events run, so the window is drawn again
// after a dialog closed; input waits, so no command starts in between.
void LetWaitingEventsRun() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// Pixels to twips at the given resolution, rounded to the nearest whole twip. For example, pixels
// equal to dpi give exactly kTwipsPerInch. A dpi of 0 gives 0 instead of a division by zero.
int RoundedTwips(int pixels, int dpi)
{
    return dpi > 0 ? static_cast<int>(std::lround(pixels * double(lq::kTwipsPerInch) / dpi)) : 0;
}

// The inverse of RoundedTwips, left unrounded so layout sizes keep their fractions.
qreal TwipsToPixels(int twips, int dpi) { return twips * qreal(dpi) / lq::kTwipsPerInch; }

} // namespace

namespace lq {

// ---- Edit items

EditItemStates EditItemStatesFor(bool hasSelection, bool clipboardHasText, bool canUndo)
{
    // The selection fills three of the members, and the clipboard and undo one each, in the order
    // EditItemStates declares them.
    return { canUndo, hasSelection, hasSelection, clipboardHasText, hasSelection };
}

EditItemStates EditItemStatesOf(const QPlainTextEdit& pane, bool textKept)
{
    // The clipboard may have no data, which counts as no text.
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    return EditItemStatesFor(pane.textCursor().hasSelection(), clipboard && clipboard->hasText(),
        pane.document()->isUndoAvailable() || textKept);
}

void EnableEditItems(const EditItems& items, const QPlainTextEdit& pane, bool textKept)
{
    // Every pointer in items must be set; each item follows the pane's current state.
    const EditItemStates states = EditItemStatesOf(pane, textKept);
    items.undo->setEnabled(states.undo);
    items.cut->setEnabled(states.cut);
    items.copy->setEnabled(states.copy);
    items.paste->setEnabled(states.paste);
    items.del->setEnabled(states.del);
}

void DeleteSelection(QPlainTextEdit& pane)
{
    // textCursor() returns a copy, so the changed cursor is set back on the pane. With no
    // selection, nothing is removed.
    QTextCursor cursor = pane.textCursor();
    cursor.removeSelectedText();
    pane.setTextCursor(cursor);
}

void WrapPaneFor(QPlainTextEdit& pane, std::size_t longestLine)
{
    // For example, a longest line of kLongPaneLine + 1 characters switches to breaking anywhere,
    // and one of exactly kLongPaneLine keeps word breaking.
    const QTextOption::WrapMode mode = longestLine > std::size_t(kLongPaneLine)
        ? QTextOption::WrapAnywhere
        : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (pane.wordWrapMode() != mode) {
        // Changing the mode clears the pane, so the caller fills it afterwards. When the mode is
        // unchanged, the pane keeps its text.
        pane.clear();
        pane.setWordWrapMode(mode);
    }
}

RewriteUndo::RewriteUndo(QPlainTextEdit& pane, std::function<void(const QString&)> setText)
    : m_pane(pane)
    , m_setText(std::move(setText))
{
}

// The text is kept only when the user changed it since the last rewrite; a rewrite of text already
// rewritten keeps the earlier kept text.
void RewriteUndo::beforeRewrite()
{
    // The raw text keeps the pane's paragraphs and line separators, so the
    // text comes back exactly as it was.
    if (m_pane.document()->isModified())
        m_kept = m_pane.document()->toRawText();
}

// Marks the rewritten text as not the user's, so the next beforeRewrite does not replace the kept
// text with it.
void RewriteUndo::afterRewrite() { m_pane.document()->setModified(false); }

bool RewriteUndo::canUndo() const { return m_pane.document()->isUndoAvailable() || m_kept; }

// The pane's own undo history comes first; the kept text is the last step back and is used once.
bool RewriteUndo::undo()
{
    if (m_pane.document()->isUndoAvailable()) {
        m_pane.undo();
        return true;
    }
    if (!m_kept)
        return false;
    const QString text = std::move(*m_kept);
    // The moved-from optional is still engaged, so it is reset to make canUndo false afterwards.
    m_kept.reset();
    m_setText(text);
    // The user's text again: a later rewrite keeps it once more.
    m_pane.document()->setModified(true);
    return true;
}

// ---- Save As

QString PaneText(const QPlainTextEdit& pane)
{
    // The raw text keeps no-break spaces, which the plain-text view turns
    // into ordinary ones; paragraphs are separated by U+2029 there.
    QString text = pane.document()->toRawText();
    // Both separators become newlines, so the saved text has one line break per line.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

SaveDialogSetup PaneSaveDialogSetup()
{
    SaveDialogSetup setup;
    // One filter and one extension per save type, in the same order, so the dialog's filter index
    // picks the matching extension.
    for (const PaneSaveType& type : kPaneSaveTypes) {
        setup.nameFilters << WidgetText(type.filter);
        setup.suffixes << WidgetText(type.extension);
    }
    return setup;
}

// ---- Print

PrintGeometry PrintGeometryOf(const QPrinter& printer)
{
    // Both rectangles are in device pixels, so the offsets give the unprintable margin at the
    // printer's resolution.
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    PrintGeometry g;
    g.physicalWidth = qRound(paper.width());
    g.physicalHeight = qRound(paper.height());
    g.dpiX = printer.logicalDpiX();
    g.dpiY = printer.logicalDpiY();
    g.offsetX = qRound(printable.left() - paper.left());
    g.offsetY = qRound(printable.top() - paper.top());
    return g;
}

TwipRect PageRectangle(const PrintGeometry& g)
{
    // The page runs from the printable origin to the paper's far edges, so the unprintable offsets
    // are taken off the paper's size.
    return { 0, 0, RoundedTwips(g.physicalWidth - g.offsetX, g.dpiX),
        RoundedTwips(g.physicalHeight - g.offsetY, g.dpiY) };
}

TwipRect TextRectangle(const PrintGeometry& g)
{
    // The offsets are turned into twips before they are taken off the
    // margin, so the text stands one inch from the paper's edges whatever
    // the printer's resolution.
    const TwipRect page = PageRectangle(g);
    // For example, an offset of a quarter inch gives a left of three quarters of an inch from the
    // printable origin, which is one inch from the paper's edge. The right and bottom also stand
    // an inch in from the paper's far edges.
    return { kTwipsPerInch - RoundedTwips(g.offsetX, g.dpiX),
        kTwipsPerInch - RoundedTwips(g.offsetY, g.dpiY), page.right - kTwipsPerInch,
        page.bottom - kTwipsPerInch };
}

PaneLayout::PaneLayout(
    const QString& text, const QFont& font, QPaintDevice* device, QSizeF textSize)
    : m_document(std::make_unique<QTextDocument>())
    , m_size(std::max<qreal>(textSize.width(), 1), std::max<qreal>(textSize.height(), 1))
{
    QTextDocument& doc = *m_document;
    // The layout is built once to be drawn, so it keeps no undo history and has no margin around
    // the text.
    doc.setUndoRedoEnabled(false);
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    // A word wider than the line is broken rather than cut off at the margin.
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(option);
    // Fonts are measured on the printer, so the breaks match what it prints.
    doc.documentLayout()->setPaintDevice(device);
    doc.setPlainText(text);
    doc.setTextWidth(m_size.width());

    // The layout is made lazily; asking for the size finishes it, so the
    // lines below have their places.
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    layout->documentSize();

    // Each page takes lines as long as they fit below its first one.
    const auto length = static_cast<std::int32_t>(doc.characterCount() - 1);
    PageRange page { 0, -1 };
    qreal pageTop = 0;
    qreal lastBottom = 0;
    bool pageHasLine = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal top = lines->position().y() + line.y();
            const qreal bottom = top + line.height();
            const auto start = static_cast<std::int32_t>(block.position() + line.textStart());
            // A page always takes its first line, even one taller than the page. Later lines start
            // a new page once they would end more than a page's height below its top. For example,
            // with a height of 100 and lines of 30, the line at 90 ends at 120, so it starts page
            // two with span {0, 90}.
            if (pageHasLine && bottom - pageTop > m_size.height()) {
                page.last = start - 1;
                m_pages.push_back(page);
                m_spans.push_back({ pageTop, top });
                page.first = start;
                pageTop = top;
            }
            pageHasLine = true;
            lastBottom = bottom;
        }
    }
    // The last page runs to the end of the text. An empty text gives one page {0, -1}.
    page.last = length - 1;
    m_pages.push_back(page);
    m_spans.push_back({ pageTop, std::max(lastBottom, pageTop) });
}

PaneLayout::~PaneLayout() = default;

void PaneLayout::drawPage(
    QPainter& painter, int index, const QPointF& origin, const QColor& textColor) const
{
    // at() throws for an index outside the pages.
    const Span span = m_spans.at(static_cast<std::size_t>(index));
    // Only this page's lines: the clip ends where the next page's first line
    // starts. Sideways it leaves room for glyphs that reach into the margin.
    const QRectF clip(
        -origin.x(), span.top, m_size.width() + 2 * origin.x(), span.bottom - span.top);
    painter.save();
    painter.translate(origin.x(), origin.y() - span.top);
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, textColor);
    m_document->documentLayout()->draw(&painter, context);
    painter.restore();
}

// The printer counts pages from 1; the indexes returned count from 0. For example, range 2-3 of
// five pages gives {1, 2}. Any other print range, or an empty list, gives all pages.
std::vector<int> PagesToPrint(const QPrinter& printer, int pageCount)
{
    std::vector<int> pages;
    const QPageRanges ranges = printer.pageRanges();
    const bool chosen = printer.printRange() == QPrinter::PageRange && !ranges.isEmpty();
    for (int page = 1; page <= pageCount; ++page) {
        if (!chosen || ranges.contains(page))
            pages.push_back(page - 1);
    }
    return pages;
}

// ---- The commands

PaneCommands::PaneCommands(QPlainTextEdit& pane, QWidget* owner, Dialogs& dialogs)
    : m_pane(pane)
    , m_owner(owner)
    , m_dialogs(dialogs)
{
}

PaneCommands::~PaneCommands() = default;

QPrinter& PaneCommands::printer()
{
    // Made on first use and kept, so the choices left in it by one print dialog serve the next
    // print.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

std::optional<QFont> PaneCommands::chooseFont()
{
    return m_dialogs.chooseFont(m_owner, m_pane.font());
}

std::optional<QColor> PaneCommands::chooseColor(const QColor& initial, const QString& title)
{
    return m_dialogs.chooseColor(m_owner, initial, title);
}

std::optional<QColor> PaneCommands::chooseBackground()
{
    const std::optional<QColor> color
        = m_dialogs.chooseColor(m_owner, m_lastColor, QStringLiteral("Background Colour"));
    // A cancel keeps the colour last chosen as the starting colour for next time.
    if (color)
        m_lastColor = *color;
    return color;
}

bool PaneCommands::saveAs(const WindowLogic& logic)
{
    const SaveChoice choice = m_dialogs.saveFileName(m_owner, PaneSaveDialogSetup());
    if (choice.fileName.isEmpty())
        return false;
    // A name typed without an extension takes the one of the type shown.
    const QString fileName = QString::fromStdString(
        PaneSaveName(choice.fileName.toStdString(), static_cast<std::size_t>(choice.filter)));
    // The dialog confirmed only the name it returned, so a name changed by the added extension is
    // asked about again when that file exists.
    if (fileName != choice.fileName && QFileInfo::exists(fileName)
        && !m_dialogs.confirm(m_owner,
            QStringLiteral("%1 already exists.\nDo you want to replace it?")
                .arg(QDir::toNativeSeparators(fileName))))
        return false;
    // The dialog's area is drawn again before the work starts.
    LetWaitingEventsRun();
    const PaneSave save = logic.saveAs(fileName.toStdString(), PaneText(m_pane).toStdString(),
        SystemColorsOf(QApplication::palette(&m_pane)));
    // A question from the logic, answered with Cancel, stops the save before any file is written.
    if (!save.question.empty()
        && !m_dialogs.confirmSave(m_owner, QString::fromStdString(save.question)))
        return false;
    // WritePaneFile reports failure as a non-empty message, which is shown in an error box.
    const std::string error = WritePaneFile(QFile::encodeName(fileName).toStdString(), save.file);
    if (!error.empty()) {
        m_dialogs.error(m_owner, QString::fromStdString(error));
        return false;
    }
    return true;
}

bool PaneCommands::print(const QColor& textColor)
{
    // The layout is measured before the dialog, so the dialog can offer its page count as the
    // range.
    QPrinter& device = printer();
    std::optional<PaneLayout> layout;
    QPointF origin;
    {
        const lq::BusyCursor busy;
        LetWaitingEventsRun();
        // The breaks are measured on the printer selected now; a printer
        // chosen in the dialog prints with them.
        const PrintGeometry geometry = PrintGeometryOf(device);
        const TwipRect text = TextRectangle(geometry);
        origin
            = { TwipsToPixels(text.left, geometry.dpiX), TwipsToPixels(text.top, geometry.dpiY) };
        const QSizeF size(TwipsToPixels(text.right - text.left, geometry.dpiX),
            TwipsToPixels(text.bottom - text.top, geometry.dpiY));
        layout.emplace(PaneText(m_pane), m_pane.font(), &device, size);
    }

    const int pageCount = static_cast<int>(layout->pages().size());
    if (!m_dialogs.choosePrint(m_owner, device, 1, pageCount))
        return false;
    device.setDocName(WidgetText(PrintJobTitle()));
    const std::vector<int> pages = PagesToPrint(device, pageCount);
    // A chosen range with no page of the text prints nothing and shows no error.
    if (pages.empty())
        return false;

    bool printed = false;
    {
        const lq::BusyCursor busy;
        LetWaitingEventsRun();
        QPainter painter;
        printed = painter.begin(&device);
        // Every page after the first starts with newPage(), and the first failure ends the loop.
        for (std::size_t i = 0; printed && i < pages.size(); ++i) {
            if (i > 0)
                printed = device.newPage();
            if (printed)
                layout->drawPage(painter, pages[i], origin, textColor);
        }
        // The painter is ended even after a failed page, and a failed end also counts as a failed
        // print.
        if (painter.isActive())
            printed = painter.end() && printed;
    }
    if (!printed) {
        // The message names the output file when printing to a file, and otherwise the printer.
        const QString target = device.outputFileName().isEmpty()
            ? device.printerName()
            : QDir::toNativeSeparators(device.outputFileName());
        m_dialogs.error(m_owner, QStringLiteral("Unable to print to %1").arg(target));
    }
    return printed;
}

} // namespace lq
