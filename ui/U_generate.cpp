#include "U_generate.h"

#include "ui_U_generate.h"

#include "busy_cursor.h"
#include "codepage.h"
#include "dialogs.h"
#include "product.h"

#include <QDir>
#include <QFile>

#include <filesystem>

namespace {

QString fromEngine(std::string_view bytes)
{
    return QString::fromStdString(lq::ToUtf8(bytes, lq::CodePage::Windows1252));
}

const QString& caption()
{
    static const QString text = fromEngine(lq::kProductName);
    return text;
}

} // namespace

TFGenerate::TFGenerate(lq::Dialogs& dialogs, char inputThousandSep, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TFGenerate>())
    , m_dialogs(dialogs)
    , m_thousandSep(inputThousandSep)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());

    connect(m_ui->RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RadioButton1Click();
    });
    connect(m_ui->RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RadioButton2Click();
    });
    connect(m_ui->Button1, &QPushButton::clicked, this, &TFGenerate::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TFGenerate::reject);
}

TFGenerate::~TFGenerate() = default;

void TFGenerate::reject() { done(mrCancel); }

void TFGenerate::RadioButton1Click()
{
    const lq::SeriesLabels labels = lq::LabelsFor(lq::SeriesMode::List);
    m_ui->Label1->setText(fromEngine(labels.from));
    m_ui->Label2->setText(fromEngine(labels.to));
    m_ui->Label4->setText(fromEngine(labels.step));
    m_okResult = mrOk;
}

void TFGenerate::RadioButton2Click()
{
    const lq::SeriesLabels labels = lq::LabelsFor(lq::SeriesMode::Random);
    m_ui->Label1->setText(fromEngine(labels.from));
    m_ui->Label2->setText(fromEngine(labels.to));
    m_ui->Label4->setText(fromEngine(labels.step));
    m_okResult = mrYes;
}

void TFGenerate::Button1Click()
{
    const lq::SeriesMode mode = m_okResult == mrOk ? lq::SeriesMode::List : lq::SeriesMode::Random;
    const lq::SeriesReading reading = lq::ReadSeries(mode, m_ui->Edit1->text().toStdString(),
        m_ui->Edit2->text().toStdString(), m_ui->Edit3->text().toStdString());
    if (!reading.error.empty()) {
        QLineEdit* const fields[] = { m_ui->Edit1, m_ui->Edit2, m_ui->Edit3 };
        refuse(reading.error, fields[reading.field]);
        return;
    }
    m_series = reading.series;

    // Above the first threshold the user confirms; above the second the
    // series can only go to a file. A No keeps the dialog open.
    const std::int64_t count = lq::SeriesCount(m_series);
    if (count > lq::kConfirmCountAbove && !confirm(lq::CountQuestion(count, m_thousandSep)))
        return;
    if (count > lq::kFileCountAbove) {
        if (!confirm(lq::kFileQuestion))
            return;
        WriteSeriesFile();
        done(mrCancel);
        return;
    }
    done(m_okResult);
}

void TFGenerate::WriteSeriesFile()
{
    const QString name = m_dialogs.saveFileName(
        this, { { QStringLiteral("Text File (*txt)") }, QStringLiteral("TXT"), true });
    if (name.isEmpty())
        return;
    lq::SeriesFileResult result;
    {
        const lq::BusyCursor busy;
        const std::unique_ptr<lq::Progress> progress = m_dialogs.progress(
            this, QStringLiteral("Writing %1 ...").arg(QDir::toNativeSeparators(name)));
        result = lq::WriteSeriesFile(std::filesystem::path(QFile::encodeName(name).toStdString()),
            m_series, lq::ClockSeed(), [&](std::uint64_t done, std::uint64_t total) {
                return progress->advance(done, total);
            });
    }
    const std::string message
        = lq::SeriesFileMessage(result, QDir::toNativeSeparators(name).toStdString());
    if (!message.empty())
        m_dialogs.message(this, lq::BoxIcon::Error, caption(), QString::fromStdString(message),
            lq::BoxButtons::Ok);
}

bool TFGenerate::confirm(std::string_view question)
{
    return m_dialogs.message(
               this, lq::BoxIcon::Question, caption(), fromEngine(question), lq::BoxButtons::YesNo)
        == lq::BoxAnswer::Yes;
}

void TFGenerate::refuse(const std::string& message, QLineEdit* field)
{
    m_dialogs.message(
        this, lq::BoxIcon::Error, caption(), QString::fromStdString(message), lq::BoxButtons::Ok);
    field->setFocus();
    field->selectAll();
}
