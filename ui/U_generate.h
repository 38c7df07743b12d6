#pragma once
// The generator dialog: asks for a List (from, to, increment) or a Random
// series (lower limit, upper limit, how many), confirms long series and
// offers to write a series too long for the pane into a file instead.

#include "series.h"

#include <QDialog>
#include <QString>

#include <memory>

class QLineEdit;

namespace lq {
class Dialogs;
}
namespace Ui {
class TFGenerate;
}

class TFGenerate : public QDialog {
    Q_OBJECT

public:
    // What exec() returns: a List or a Random series for the pane, or nothing
    // for the pane (cancelled, or the series went to a file).
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;
    static constexpr int mrYes = 6;

    // Every message box and the save dialog go through `dialogs`.
    // `inputThousandSep` groups the count in the first question.
    TFGenerate(lq::Dialogs& dialogs, char inputThousandSep, QWidget* parent = nullptr);
    ~TFGenerate() override;

    // The series read by the last OK that passed the checks.
    const lq::Series& series() const { return m_series; }

    // Closing the dialog in any other way than through OK is a Cancel.
    void reject() override;

private:
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();
    void WriteSeriesFile();
    bool confirm(std::string_view question);
    void refuse(const std::string& message, QLineEdit* field);

    std::unique_ptr<Ui::TFGenerate> m_ui;
    lq::Dialogs& m_dialogs;
    char m_thousandSep;
    int m_okResult = mrOk;
    lq::Series m_series;
};
