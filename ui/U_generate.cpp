/*
 * Forwards the user's mode choice and OK press to GeneratorLogic and carries out whatever it
 * answers. A radio button switches the logic's mode and relabels the three fields. OK hands over
 * the three fields' texts, and follow then runs each answered step: error box, question, save
 * dialog, or file writing with progress. It feeds each result back to the logic, until the logic
 * leaves the user in the dialog or ends it with one of mrOk, mrYes or mrCancel.
 */
#include "U_generate.h"

#include "ui_U_generate.h"

#include "busy_cursor.h"
#include "dialogs.h"
#include "widget_text.h"

#include <QFile>

#include <filesystem>

namespace {

// The fields' labels carry access keys, one letter each that no other
// control of the dialog uses ("&List", "&Random", "&OK", "&Cancel" have
// theirs): From, To, Increment in List mode; loWer, Upper, How many in
// Random mode.
QString WithAccessKey(std::string_view caption, QChar key)
{
    QString text = lq::WidgetText(caption);
    // The first case-insensitive match gets the ampersand, so "Lower" with 'W' becomes "Lo&wer". A
    // caption without the letter gets no access key.
    const qsizetype at = text.indexOf(key, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.insert(at, QLatin1Char('&'));
    return text;
}

// The series file's save dialog.
lq::SaveDialogSetup SeriesSaveDialogSetup()
{
    return { { QStringLiteral("Text File (*txt)") }, { QStringLiteral("TXT") }, true };
}

} // namespace

TFGenerate::TFGenerate(lq::Dialogs& dialogs, lq::GeneratorLogic logic, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TFGenerate>())
    , m_dialogs(dialogs)
    , m_logic(std::move(logic))
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());

    // toggled fires for the button losing its check too; acting only on checked runs one handler
    // per switch.
    connect(m_ui->RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RadioButton1Click();
    });
    connect(m_ui->RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RadioButton2Click();
    });
    connect(m_ui->Button1, &QPushButton::clicked, this, &TFGenerate::Button1Click);
    showMode(m_logic.mode());
    connect(m_ui->Button2, &QPushButton::clicked, this, &TFGenerate::reject);
}

TFGenerate::~TFGenerate() = default;

// Esc and the close button end with mrCancel (2) rather than QDialog's Rejected (0), which the
// caller does not test for.
void TFGenerate::reject() { done(mrCancel); }

void TFGenerate::RadioButton1Click() { showMode(lq::SeriesMode::List); }

void TFGenerate::RadioButton2Click() { showMode(lq::SeriesMode::Random); }

void TFGenerate::showMode(lq::SeriesMode mode)
{
    m_logic.setMode(mode);
    const lq::SeriesLabels labels = m_logic.labels();
    const bool list = mode == lq::SeriesMode::List;
    m_ui->Label1->setText(WithAccessKey(labels.from, list ? u'F' : u'W'));
    m_ui->Label2->setText(WithAccessKey(labels.to, list ? u'T' : u'U'));
    m_ui->Label4->setText(WithAccessKey(labels.step, list ? u'I' : u'H'));
}

void TFGenerate::Button1Click()
{
    follow(m_logic.ok(lq::EngineText(m_ui->Edit1->text()), lq::EngineText(m_ui->Edit2->text()),
        lq::EngineText(m_ui->Edit3->text())));
}

void TFGenerate::follow(lq::GeneratorUpdate update)
{
    // Each step that needs the user's answer passes it back to the logic, which returns the next
    // update. Only Stay, IntoPane and Close leave the loop, and any error is shown before the step
    // it comes with.
    for (;;) {
        if (!update.error.empty())
            m_dialogs.error(this, QString::fromStdString(update.error));
        switch (update.next) {
        case lq::GeneratorNext::Stay:
            // A negative field means no field to focus; 0 to 2 pick Edit1 to Edit3, and the chosen
            // field's text is selected so it can be retyped.
            if (update.field >= 0) {
                QLineEdit* const fields[] = { m_ui->Edit1, m_ui->Edit2, m_ui->Edit3 };
                fields[update.field]->setFocus();
                fields[update.field]->selectAll();
            }
            return;
        case lq::GeneratorNext::Ask:
            update = m_logic.answered(
                m_dialogs.confirm(this, QString::fromStdString(update.question)));
            break;
        case lq::GeneratorNext::ChooseFile:
            update = m_logic.fileChosen(
                QFile::encodeName(m_dialogs.saveFileName(this, SeriesSaveDialogSetup()).fileName)
                    .toStdString());
            break;
        case lq::GeneratorNext::WriteFile:
            update = WriteSeriesFile(update.progressLabel);
            break;
        case lq::GeneratorNext::IntoPane:
            // The exec() result tells the caller which series kind to put in the pane: mrOk for
            // List, mrYes for Random.
            done(m_logic.mode() == lq::SeriesMode::List ? mrOk : mrYes);
            return;
        case lq::GeneratorNext::Close:
            done(mrCancel);
            return;
        }
    }
}

lq::GeneratorUpdate TFGenerate::WriteSeriesFile(const std::string& progressLabel)
{
    // The hourglass and progress box last until writeFile returns. Each progress report goes to
    // the box, and whatever advance returns goes back to the writer.
    const lq::BusyCursor busy;
    const std::unique_ptr<lq::Progress> progress
        = m_dialogs.progress(this, QString::fromStdString(progressLabel));
    return m_logic.writeFile(
        [&](std::uint64_t done, std::uint64_t total) { return progress->advance(done, total); });
}
