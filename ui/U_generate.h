#pragma once
// The generator dialog: a thin view over lq::GeneratorLogic. It shows the
// mode's captions, hands OK with its three fields to the logic, and shows
// what the logic answers: an error box, a question, the save dialog and the
// writing of a series file with its progress, or the dialog's end.

#include "generator.h"

#include <QDialog>

#include <memory>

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
    TFGenerate(lq::Dialogs& dialogs, lq::GeneratorLogic logic, QWidget* parent = nullptr);
    ~TFGenerate() override;

    // The series read by the last OK that passed the checks, and its seed.
    const lq::GeneratorLogic& logic() const { return m_logic; }

    // Closing the dialog in any other way than through OK is a Cancel.
    void reject() override;

private:
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();
    void showMode(lq::SeriesMode mode);
    // Does what the logic answered, until the dialog waits for the user again.
    void follow(lq::GeneratorUpdate update);
    lq::GeneratorUpdate WriteSeriesFile(const std::string& progressLabel);

    std::unique_ptr<Ui::TFGenerate> m_ui;
    lq::Dialogs& m_dialogs;
    lq::GeneratorLogic m_logic;
};
