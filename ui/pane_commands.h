#pragma once
// The commands that act on the output pane: the enabling of the edit items,
// Font and Background, Save As (RTF or plain text) and Print. Every dialog and
// message box goes through `Dialogs`, so the commands can be driven by tests
// without a modal window waiting. What a saved file holds, and what is
// asked before it is written, is decided by the window's logic; here it is
// only asked for and shown.

#include "dialogs.h"
#include "window_logic.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QPaintDevice;
class QPainter;
class QPlainTextEdit;
class QPointF;
class QPrinter;
class QTextDocument;
class QWidget;

namespace lq {

// ---- Edit items

// Which edit items are enabled. Select All, Font and Background are always
// enabled and are not part of it.
struct EditItemStates {
    bool undo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool del = false;

    bool operator==(const EditItemStates&) const = default;
};

// Cut, Copy and Delete need a selection, Paste needs text on the clipboard,
// Undo needs an edit to undo.
EditItemStates EditItemStatesFor(bool hasSelection, bool clipboardHasText, bool canUndo);

// The states for the pane as it is now and the clipboard's current content;
// `textKept`: Undo can bring back a text that the program replaced.
EditItemStates EditItemStatesOf(const QPlainTextEdit& pane, bool textKept = false);

// The items of one menu (the "Edit" menu or the pane's context menu).
struct EditItems {
    QAction* undo;
    QAction* cut;
    QAction* copy;
    QAction* paste;
    QAction* del;
};

// Enables the items of a menu for the pane; call it each time the menu opens.
void EnableEditItems(const EditItems& items, const QPlainTextEdit& pane, bool textKept = false);

// Deletes the pane's selection, as one step that Undo takes back.
void DeleteSelection(QPlainTextEdit& pane);

// Lines are wrapped at word boundaries (a word wider than the pane
// anywhere), except in a pane that is to hold a line of many thousands of
// characters (a long run of digits, echoed): such a line is one word, which
// the word-boundary layout measures again for every place it tries, so its
// time grows with the square of the line. Broken anywhere, it is laid out in
// time that grows with its length. Call it before a new text goes in, with
// that text's longest line.
//
// A change of wrapping lays out the pane's whole text again at once, so the
// pane is emptied first when its wrapping changes: the text it held may be
// such a line.
void WrapPaneFor(QPlainTextEdit& pane, std::size_t longestLine);
// A line longer than this is wrapped anywhere.
inline constexpr int kLongPaneLine = 10'000;

// What the user typed into the pane survives the program's rewrites of it (a
// conversion, a batch, a re-translation, a page turn): before the program
// replaces a text that the user has edited since the program last set it,
// the text is kept, and Undo brings it back as it was, in one step, once the
// pane's own edits since the rewrite are undone.
class RewriteUndo {
public:
    // `setText` puts a text back into the pane.
    RewriteUndo(QPlainTextEdit& pane, std::function<void(const QString&)> setText);

    // Before the program replaces the pane's text.
    void beforeRewrite();
    // After it: the new text counts as the program's.
    void afterRewrite();

    // A text is kept that Undo would bring back.
    bool textKept() const { return m_kept.has_value(); }
    // Whether Undo does something: an edit of the pane, or the kept text.
    bool canUndo() const;
    // Undoes the pane's last edit, or when there is none brings back the
    // kept text. True when something was undone.
    bool undo();

private:
    QPlainTextEdit& m_pane;
    std::function<void(const QString&)> m_setText;
    std::optional<QString> m_kept;
};

// ---- Save As

// The pane's whole text, lines separated by '\n', no-break spaces kept.
QString PaneText(const QPlainTextEdit& pane);

// The pane's save dialog: RTF, text and any file, a name typed without an
// extension taking the one of the type shown.
SaveDialogSetup PaneSaveDialogSetup();

// ---- Print

// The printer's page, in device pixels, and its resolution: the paper's
// size, and the offsets of the printable area from the paper's left and top
// edges.
struct PrintGeometry {
    int physicalWidth = 0;
    int physicalHeight = 0;
    int dpiX = 0;
    int dpiY = 0;
    int offsetX = 0;
    int offsetY = 0;
};

PrintGeometry PrintGeometryOf(const QPrinter& printer);

// A rectangle in twips (1440 to the inch), measured from the top-left corner
// of the printable area.
struct TwipRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const TwipRect&) const = default;
};

inline constexpr int kTwipsPerInch = 1440;

// From the printable area's corner to the paper's right and bottom edges.
TwipRect PageRectangle(const PrintGeometry& geometry);

// The page less a margin of one inch from each edge of the paper.
TwipRect TextRectangle(const PrintGeometry& geometry);

// One printed page: the positions in the pane's text of its first and its
// last character. An empty text is one page {0, -1}.
struct PageRange {
    std::int32_t first = 0;
    std::int32_t last = -1;

    bool operator==(const PageRange&) const = default;
};

// A text laid out for a paint device in lines of a given width, cut into
// pages of a given height: every page holds whole lines, as many as fit, and
// at least one.
class PaneLayout {
public:
    // `textSize` is the text rectangle in the device's pixels.
    PaneLayout(const QString& text, const QFont& font, QPaintDevice* device, QSizeF textSize);
    ~PaneLayout();

    const std::vector<PageRange>& pages() const { return m_pages; }

    // Draws page `index` in `textColor` with the text rectangle's top-left
    // corner at `origin`.
    void drawPage(
        QPainter& painter, int index, const QPointF& origin, const QColor& textColor) const;

private:
    struct Span {
        qreal top;
        qreal bottom;
    };

    std::unique_ptr<QTextDocument> m_document;
    QSizeF m_size;
    std::vector<PageRange> m_pages;
    std::vector<Span> m_spans;
};

// The pages to print, 0-based, in order: the range chosen in the print
// dialog, or all `pageCount` pages.
std::vector<int> PagesToPrint(const QPrinter& printer, int pageCount);

// ---- The commands

// The commands of one pane. Dialogs and message boxes are owned by `owner`,
// the window that holds the pane.
class PaneCommands {
public:
    PaneCommands(QPlainTextEdit& pane, QWidget* owner, Dialogs& dialogs);
    ~PaneCommands();

    // Shows the font dialog on the pane's font; the confirmed font (face,
    // size, style), or nothing.
    std::optional<QFont> chooseFont();

    // Shows the colour dialog titled `title` on `initial`; the confirmed
    // colour, or nothing.
    std::optional<QColor> chooseColor(const QColor& initial, const QString& title);

    // Shows the colour dialog for the background on the colour last chosen in
    // it (black at first) and returns the confirmed colour, or nothing.
    std::optional<QColor> chooseBackground();

    // Asks for a file name (given the extension of the type shown when it
    // has none) and writes there what `logic` makes of the pane's text for it (RTF or plain text,
    // in the pane's font, colour and code page; system colours as the pane's palette shows them).
    // Plain text that would lose characters is saved only when the user says so. A failure is shown
    // in an error box. True when a file was written.
    bool saveAs(const WindowLogic& logic);

    // Lays the pane's text out on the printer in pages with one-inch margins,
    // offers the pages in the print dialog and prints the chosen ones, each
    // on its own sheet, in `textColor`. A failure is shown in an error box.
    // True when pages were printed.
    bool print(const QColor& textColor);

    // The printer, kept from one print to the next; made on first use.
    QPrinter& printer();

private:
    QPlainTextEdit& m_pane;
    QWidget* m_owner;
    Dialogs& m_dialogs;
    std::unique_ptr<QPrinter> m_printer;
    QColor m_lastColor { Qt::black };
};

} // namespace lq
