#pragma once
// The generator dialog: asks for a List (from, to, increment) or a Random
// series (lower limit, upper limit, how many), confirms long series and
// offers to write a series too long for the pane into a file instead.

#include "series.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QLineEdit;

namespace lq {
class MessageBoxes;
}
namespace Ui {
class TFGenerate;
}

class TFGenerate : public QDialog {
public:
    // What exec() returns: a List or a Random series for the pane, or nothing
    // for the pane (cancelled, or the series went to a file).
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;
    static constexpr int mrYes = 6;

    // Asks for the series file's name, the dialog being the owner; an empty
    // name cancels.
    using FileNameChooser = std::function<QString(QWidget* owner)>;

    // Every message box goes through `boxes`. `inputThousandSep` groups the
    // count in the first question. `chooseFile` defaults to a save dialog.
    TFGenerate(lq::MessageBoxes& boxes, char inputThousandSep, QWidget* parent = nullptr,
        FileNameChooser chooseFile = {});
    ~TFGenerate() override;

    // The series read by the last OK that passed the checks.
    const lq::Series& series() const { return series_; }

    // Closing the dialog in any other way than through OK is a Cancel.
    void reject() override;

    // The save dialog for the series file: text files, ".TXT" added to a name
    // without an extension, a warning before an existing file is replaced.
    static QString AskSeriesFileName(QWidget* owner);

private:
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();
    void WriteSeriesFile();
    bool confirm(std::string_view question);
    void refuse(const std::string& message, QLineEdit* field);

    std::unique_ptr<Ui::TFGenerate> ui;
    lq::MessageBoxes& boxes;
    char thousandSep;
    FileNameChooser chooseFile;
    int okResult = mrOk;
    lq::Series series_;
};
