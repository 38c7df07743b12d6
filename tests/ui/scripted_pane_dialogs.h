#pragma once
// Pane dialogs for tests: each dialog answers at once with the answer the
// test has set, and keeps what it was given.

#include "pane_commands.h"

#include <QPrinter>

#include <optional>

class ScriptedPaneDialogs final : public lq::PaneDialogs {
public:
    // Answers; an empty file name cancels the save dialog.
    QString fileName;
    std::optional<QFont> font;
    std::optional<QColor> color;
    bool printAccepted = true;
    // 1-based pages to print; 0 for all.
    int printFrom = 0;
    int printTo = 0;

    // What the dialogs were given.
    int saveDialogs = 0;
    lq::SaveDialogSetup saveSetup;
    QFont initialFont;
    QColor initialColor;
    int offeredFirst = 0;
    int offeredLast = 0;

    QString saveFileName(QWidget*, const lq::SaveDialogSetup& setup) override
    {
        ++saveDialogs;
        saveSetup = setup;
        return fileName;
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont& initial) override
    {
        initialFont = initial;
        return font;
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor& initial) override
    {
        initialColor = initial;
        return color;
    }
    bool choosePrint(QWidget*, QPrinter& printer, int first, int last) override
    {
        offeredFirst = first;
        offeredLast = last;
        if (printFrom > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(printFrom, printTo);
        } else {
            printer.setPrintRange(QPrinter::AllPages);
        }
        return printAccepted;
    }
};
