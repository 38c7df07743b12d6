#include "U_about.h"

#include "ui_U_about.h"

#include "accessibility.h"
#include "colors.h"
#include "dialogs.h"
#include "widget_text.h"
#include "window_texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The box is placed this far right of and below the top-left corner of the
// window that opens it.
constexpr QPoint kOffsetFromOwner(150, 30);

// `color` where it reads on the theme's window colour, else the theme's own
// text colour (or `link`'s, for the link): a dark theme keeps the box readable.
QColor Readable(const QColor& color, QPalette::ColorRole fallback)
{
    const QPalette theme = QApplication::palette();
    const lq::PaneColor window = lq::FromQColor(theme.color(QPalette::Window));
    for (const QColor& c : { color, theme.color(fallback) }) {
        if (lq::ContrastRatio(lq::FromQColor(c), window) >= lq::kReadableContrast)
            return c;
    }
    return lq::ToQColor(lq::ReadableOn(window, {}), theme);
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Readable(color, QPalette::WindowText));
    widget->setPalette(palette);
}

} // namespace

namespace lq {

QString ContactAddress() { return WidgetText(kContactAddress); }

QUrl ContactUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(ContactAddress());
    url.setQuery(QStringLiteral("subject=") + WidgetText(kProductName));
    return url;
}

QUrl HomePageUrl() { return QUrl(WidgetText(kHomePage)); }

QUrl LicenseUrl()
{
    // Beside the program in a build folder; an installed program finds it in
    // the package's document folder next to its bin folder.
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(WidgetText(kLicenseFile));
    const QString installed = programDir.filePath(
        QStringLiteral("../share/doc/lexiquanta/") + WidgetText(kLicenseFile));
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return QUrl::fromLocalFile(QDir::cleanPath(installed));
    return QUrl::fromLocalFile(beside);
}

QString VersionText(const QString& dottedVersion)
{
    return WidgetText(VersionText(std::string_view(dottedVersion.toStdString())));
}

QString ProgramVersion() { return WidgetText(kProductVersion); }

} // namespace lq

TFAbout::TFAbout(QWidget* owner, lq::Dialogs& dialogs)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_ui(std::make_unique<Ui::TFAbout>())
    , m_dialogs(dialogs)
{
    m_ui->setupUi(this);
    setFixedSize(size());

    // The form font where it is installed; elsewhere Arial, or the sans serif
    // that the system puts in its place.
    if (!QFontDatabase::families().contains(font().family())) {
        QFont form = font();
        form.setFamily(QStringLiteral("Arial"));
        setFont(form);
    }

    setWindowTitle(QStringLiteral("About ") + lq::WidgetText(lq::kProductName));
    m_ui->Label1->setText(lq::WidgetText(lq::kProductName));
    m_ui->Label2->setText(lq::WidgetText(lq::kAboutNotice));
    SetTextColor(m_ui->Label1, Qt::black);
    SetTextColor(m_ui->Label2, Qt::black);
    const QColor link = Readable(Qt::blue, QPalette::Link);
    SetTextColor(m_ui->Label3, link);
    m_ui->Label3->setText(lq::ContactAddress());
    m_ui->Label3->setCursor(Qt::PointingHandCursor);
    m_ui->Label3->installEventFilter(this);
    // The link takes the keyboard too: Tab reaches it, shown by a dotted
    // frame, and Enter or Space opens it.
    m_ui->Label3->setFocusPolicy(Qt::StrongFocus);
    // A screen reader presents it as the link it is.
    lq::SetAccessibleRole(m_ui->Label3, QAccessible::Link);
    m_ui->Label3->setStyleSheet(
        QStringLiteral("QLabel { color: %1; border: 1px solid transparent; }"
                       "QLabel:focus { border: 1px dotted %1; }")
            .arg(link.name()));
    setTabOrder(m_ui->Button1, m_ui->Label3);
    m_ui->Button1->setFocus();
    m_ui->Label7->setText(lq::VersionText(lq::ProgramVersion()));
    for (QLabel* label : { m_ui->Label1, m_ui->Label2, m_ui->Label3, m_ui->Label7 })
        label->adjustSize();

    connect(m_ui->Button1, &QPushButton::clicked, this, &QDialog::accept);

    if (owner)
        move(owner->window()->pos() + kOffsetFromOwner);
}

TFAbout::~TFAbout() = default;

bool TFAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_ui->Label3)
        return QDialog::eventFilter(watched, event);
    const bool clicked = event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    const bool pressed = key && key->modifiers() == Qt::NoModifier
        && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
            || key->key() == Qt::Key_Space);
    if (clicked || pressed) {
        Label3Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFAbout::Label3Click()
{
    OpenOrTell(
        m_dialogs, this, lq::ContactUrl(), QStringLiteral("a new mail to ") + lq::ContactAddress());
}

void OpenOrTell(lq::Dialogs& dialogs, QWidget* owner, const QUrl& url, const QString& what)
{
    // The desktop's opener runs on its own and reports nothing back, so a
    // file that is not there (a portable copy without its licence) would
    // open nothing and say nothing: it is looked for first.
    if (url.isLocalFile()) {
        const QFileInfo file(url.toLocalFile());
        const QString why = !file.exists() ? QStringLiteral("the file does not exist")
            : !file.isReadable()           ? QStringLiteral("the file cannot be read")
                                           : QString();
        if (!why.isEmpty()) {
            dialogs.warn(owner, QStringLiteral("Cannot open %1: %2.").arg(what, why));
            return;
        }
    }
    if (!dialogs.openUrl(url))
        dialogs.warn(owner, QStringLiteral("The desktop could not open %1.").arg(what));
}
