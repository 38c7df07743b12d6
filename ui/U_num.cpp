#include "U_num.h"

#include "ui_U_num.h"

#include "U_generate.h"
#include "anchors.h"
#include "batch.h"
#include "colors.h"
#include "currency.h"
#include "message_boxes.h"
#include "pane_commands.h"
#include "series.h"
#include "settings.h"
#include "widget_text.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QValidator>

#include <exception>

namespace {

constexpr int kIntegersPage = 0;
constexpr int kCurrencyPage = 1;

// The size of the client area (below the menu bar, above the status bar) for
// which the controls are placed.
constexpr QSize kClientDesign(592, 355);

constexpr int kTabWidth = 90;
// Tabs as high as the design's, so that the page labels stand above the input field.
constexpr int kTabHeight = 20;
const QColor kNavy(0x00, 0x00, 0x80);
// The background of the panel that holds the lists: 0xFABBA9, red in the low byte.
constexpr std::uint32_t kPanelColor = 0xFABBA9;
constexpr int kListRowHeight = 16;
constexpr int kLoadPictureSpacing = 10;
// The gap that the button style itself leaves between a picture and a caption.
constexpr int kStyleIconSpacing = 4;

constexpr char kLoadHint[]
    = "Load from Clipboard | Load and translate numbers from Clipboard (Ctrl+Alt+V)";

// The edit commands: their items in the "Edit" menu and in the pane's context
// menu, with the captions of each. The key text after a tab is shown at the
// right of the menu; the items have no shortcuts of their own.
struct EditCommand {
    const char* menuItem;
    const char* popupItem;
    const char* menuCaption;
    const char* popupCaption;
    bool separatorBefore;
};
constexpr EditCommand kEditCommands[] = {
    { "Undo1", "Undo2", "&Undo\t\tCtrl+Z", "&Undo\tCtrl+Z", false },
    { "Cut1", "Cut2", "Cu&t\t\tCtrl+X", "Cu&t\tCtrl+X", true },
    { "Copy1", "Copy2", "&Copy\t\tCtrl+C", "&Copy\tCtrl+C", false },
    { "Paste1", "Paste2", "&Paste\t\tCtrl+V", "&Paste\tCtrl+V", false },
    { "Delete1", "Delete2", "&Delete\t\tDel", "&Delete\tDel", false },
    { "SelectAll1", "SelectAll2", "Se&lect All\tCtrl+A", "Se&lect All\tCtrl+A", true },
};

const char* const kGenderNames[] = { "Feminine", "Masculine", "Neuter" };

// A hint "short | long": the short part is the tooltip, the long part the
// status-bar text. A hint without a bar serves as both.
void SetHint(QWidget* widget, const QString& hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    widget->setToolTip(bar < 0 ? hint : hint.left(bar));
    widget->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// Removes leading and trailing blanks and control characters.
QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= u' ')
        ++first;
    while (last > first && text.at(last - 1).unicode() <= u' ')
        --last;
    return text.mid(first, last - first);
}

QString SeparatorText(char c) { return lq::WidgetText(std::string_view(&c, 1)); }

// The character that a key press types into the input field, as the key
// filter sees it: the typed character as a Windows-1252 byte (0 when it has
// none), a control character for Ctrl with a letter (Ctrl+C is 3), 8 for
// Backspace, 13 for Enter, 27 for Escape. Keys that type nothing (arrows,
// Delete, Tab, Alt combinations) give nothing and are not filtered.
std::optional<char> TypedCharacter(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods
        = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event.key();
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (mods & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<char>(key - Qt::Key_A + 1);
        if (key == Qt::Key_Backspace)
            return '\x7F';
        return std::nullopt;
    }
    switch (key) {
    case Qt::Key_Backspace:
        return '\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return '\r';
    case Qt::Key_Escape:
        return '\x1B';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() < u' ')
        return std::nullopt;
    if (text.size() > 1)
        return '\0';
    const int byte = lq::FromUnicode(text.front().unicode(), lq::CodePage::Windows1252);
    return byte > 0 ? static_cast<char>(byte) : '\0';
}

// A separator field takes one typed character; a longer text put in by the
// program (from the settings file) stays as it is, and can then only be
// shortened by typing.
class OneCharacterValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        return input.size() <= 1 ? Acceptable : Invalid;
    }
};

// Rows of a fixed height in a list's drop-down.
class FixedRowDelegate final : public QStyledItemDelegate {
public:
    FixedRowDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_height(height)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return { QStyledItemDelegate::sizeHint(option, index).width(), m_height };
    }

private:
    int m_height;
};

// A button picture with transparent room on one side, which sets the gap
// between the picture and the caption.
QIcon PaddedIcon(const QIcon& icon, int padding, bool paddingOnRight)
{
    const QPixmap picture = icon.pixmap(16, 16);
    QPixmap padded(picture.width() + padding, picture.height());
    padded.fill(Qt::transparent);
    QPainter painter(&padded);
    painter.drawPixmap(paddingOnRight ? 0 : padding, 0, picture);
    painter.end();
    return QIcon(padded);
}

// A batch's entries as pane text, in one pass over the bytes. Each line break
// (CR LF, CR or LF) becomes a line separator, except one that follows another
// line break, which ends the paragraph: an entry (the number, its words or a
// message, and the empty line after them) is one paragraph of the pane's
// document instead of three. The document's cost grows with its paragraphs,
// so a batch of a few megabytes is shown about twice as fast; the plain text
// that the pane gives back (copy, Save As, printing, the re-translations)
// has a line break for each separator, as if the lines were paragraphs.
QString PaneEntries(std::string_view bytes, lq::CodePage cp)
{
    char16_t unicode[256];
    for (int b = 0; b < 256; ++b)
        unicode[b] = static_cast<char16_t>(lq::ToUnicode(static_cast<unsigned char>(b), cp));

    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    bool afterBreak = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            *out++ = afterBreak ? u'\n' : char16_t(QChar::LineSeparator);
            afterBreak = true;
        } else {
            *out++ = unicode[c];
            afterBreak = false;
        }
    }
    text.truncate(out - begin);
    return text;
}

// A long piece of work on the pane: the hourglass, the pane drawn only once at
// the end, and what ends with the work, on every way out of it.
class PaneWork {
public:
    enum class Status { Keep, Clear };

    // `busy`, when given, is set for as long as the work lasts.
    PaneWork(QPlainTextEdit& pane, QStatusBar& statusBar, Status status, bool* busy = nullptr)
        : pane(pane)
        , statusBar(statusBar)
        , status(status)
        , busy(busy)
    {
        if (busy)
            *busy = true;
        pane.setUpdatesEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~PaneWork()
    {
        if (status == Status::Clear)
            statusBar.clearMessage();
        QApplication::restoreOverrideCursor();
        pane.setUpdatesEnabled(true);
        pane.viewport()->repaint();
        if (busy)
            *busy = false;
    }
    PaneWork(const PaneWork&) = delete;
    PaneWork& operator=(const PaneWork&) = delete;

private:
    QPlainTextEdit& pane;
    QStatusBar& statusBar;
    Status status;
    bool* busy;
};

} // namespace

TFormMain::TFormMain(const QString& settingsPath, lq::MessageBoxes& boxes, lq::PaneDialogs& dialogs,
    lq::Separators regional, lq::UrlOpener openUrl, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TFormMain>())
    , settingsPath(QFileInfo(settingsPath).absoluteFilePath())
    , boxes(boxes)
    , dialogs(dialogs)
    , openUrl(std::move(openUrl))
    , paneTextColor(lq::kSystemColorWindowText)
    , paneBackgroundColor(lq::kSystemColorWindow)
{
    ui->setupUi(this);
    // The pane exists only from here on.
    paneCommands = std::make_unique<lq::PaneCommands>(*ui->Memo1, this, dialogs, boxes);
    buildWidgets();
    connectHandlers();

    ResultText.clear();
    // The separator fields start from the regional separators; their rules run.
    InputSeparators.separators = regional;
    ui->Edit2->setText(SeparatorText(regional.thousand));
    ui->Edit3->setText(SeparatorText(InputSeparators.separators.decimal));

    QPalette panel = ui->Panel1->palette();
    panel.setColor(QPalette::Window, lq::ColorFromValue(kPanelColor, panel));
    ui->Panel1->setPalette(panel);

    for (const EditCommand& command : kEditCommands) {
        menuItem(command.menuItem)->setText(QString::fromLatin1(command.menuCaption));
        menuItem(command.popupItem)->setText(QString::fromLatin1(command.popupCaption));
    }
}

TFormMain::~TFormMain() { FormDestroy(); }

void TFormMain::buildWidgets()
{
    // Controls that sit on the right or bottom of the client area follow the
    // window when it grows.
    anchors = new lq::Anchors(ui->ClientArea, kClientDesign);
    anchors->add(ui->Bevel1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    anchors->add(ui->PageControl1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    anchors->add(ui->Edit1, Qt::LeftEdge | Qt::TopEdge);
    anchors->add(ui->BitBtn1, Qt::LeftEdge | Qt::TopEdge);
    anchors->add(ui->BitBtn2, Qt::LeftEdge | Qt::TopEdge);
    anchors->add(ui->Panel1, Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);
    anchors->add(ui->Panel2, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    // The form font where it is installed; elsewhere Arial (or the sans serif
    // that the system puts in its place), which comes closest in width.
    if (!QFontDatabase::families().contains(font().family())) {
        QFont form = font();
        form.setFamily(QStringLiteral("Arial"));
        setFont(form);
    }

    // Pages: tabs of a fixed width, navy captions and labels.
    ui->PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; height: %2px; }")
                                        .arg(kTabWidth)
                                        .arg(kTabHeight));
    QPalette pages = ui->PageControl1->palette();
    pages.setColor(QPalette::WindowText, kNavy);
    ui->PageControl1->setPalette(pages);
    for (int i = 0; i < ui->PageControl1->count(); ++i)
        ui->PageControl1->tabBar()->setTabTextColor(i, kNavy);
    QPalette symbol = ui->Label11->palette();
    symbol.setColor(QPalette::WindowText, Qt::black);
    ui->Label11->setPalette(symbol);
    ui->PageControl1->setCurrentIndex(kIntegersPage);

    // Labels take the size of their captions; the symbol label keeps its right edge.
    for (QLabel* label : ui->ClientArea->findChildren<QLabel*>()) {
        if (label != ui->Label11)
            label->adjustSize();
    }
    symbolRightEdge = ui->Label11->geometry().right();

    // The three lists and the separator fields on the information-tip colour.
    const QColor infoBackground = QApplication::palette().color(QPalette::ToolTipBase);
    for (QComboBox* list : { ui->ComboBox1, ui->ComboBox3, ui->ComboBox4 }) {
        QPalette p = list->palette();
        p.setColor(QPalette::Base, infoBackground);
        p.setColor(QPalette::Button, infoBackground);
        list->setPalette(p);
        list->setItemDelegate(new FixedRowDelegate(kListRowHeight, list));
    }
    for (std::uint8_t i = 0; i < lq::kLanguageCount; ++i)
        ui->ComboBox1->addItem(lq::WidgetText(lq::LanguageName(i)));
    for (std::uint8_t i = 0; i < lq::kCountryCount; ++i)
        ui->ComboBox3->addItem(lq::WidgetText(lq::CountryName(i)));
    for (const char* name : kGenderNames)
        ui->ComboBox4->addItem(QString::fromLatin1(name));

    for (QLineEdit* field : { ui->Edit2, ui->Edit3 }) {
        QPalette p = field->palette();
        p.setColor(QPalette::Base, infoBackground);
        field->setPalette(p);
        field->setValidator(new OneCharacterValidator(field));
    }
    SetHint(ui->Edit2, QString::fromLatin1(lq::kThousandFieldHint));
    SetHint(ui->Edit3, QString::fromLatin1(lq::kDecimalFieldHint));
    SetHint(ui->BitBtn2, QString::fromLatin1(kLoadHint));

    // Typed characters reach the field only through its key filter.
    ui->Edit1->setAttribute(Qt::WA_InputMethodEnabled, false);

    // "Convert it" has its picture on the right; "Load" on the left, 10 pixels
    // from the caption.
    ui->BitBtn1->setLayoutDirection(Qt::RightToLeft);
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    constexpr int padding = kLoadPictureSpacing - kStyleIconSpacing;
    ui->BitBtn2->setIcon(PaddedIcon(style()->standardIcon(QStyle::SP_ArrowDown), padding, true));
    ui->BitBtn2->setIconSize(QSize(16 + padding, 16));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const EditCommand& command : kEditCommands) {
        if (command.separatorBefore)
            PopupMenu1->addSeparator();
        PopupMenu1->addAction(QString())->setObjectName(QString::fromLatin1(command.popupItem));
    }

    for (QWidget* w : std::initializer_list<QWidget*> { ui->Edit1, ui->Edit2, ui->Edit3,
             ui->ComboBox1, ui->ComboBox3, ui->ComboBox4, ui->BitBtn1, ui->BitBtn2 })
        w->installEventFilter(this);

    resize(layout()->minimumSize());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFormMain::connectHandlers()
{
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TFormMain::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TFormMain::FromClipboard1Click);
    connect(ui->ComboBox1, &QComboBox::activated, this, &TFormMain::ComboBox1Change);
    connect(ui->ComboBox3, &QComboBox::activated, this, &TFormMain::ComboBox3Change);
    connect(ui->ComboBox4, &QComboBox::activated, this, &TFormMain::ComboBox4Change);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TFormMain::PageControl1Change);
    connect(ui->Edit2, &QLineEdit::textChanged, this, &TFormMain::Edit2Change);
    connect(ui->Edit3, &QLineEdit::textChanged, this, &TFormMain::Edit3Change);

    connect(ui->FromClipboard1, &QAction::triggered, this, &TFormMain::FromClipboard1Click);
    connect(ui->Generate1, &QAction::triggered, this, &TFormMain::Generate1Click);
    connect(ui->SaveAs1, &QAction::triggered, this, &TFormMain::SaveAs1Click);
    connect(ui->Print1, &QAction::triggered, this, &TFormMain::Print1Click);
    connect(ui->Open1, &QAction::triggered, this, &TFormMain::Open1Click);
    connect(ui->Font1, &QAction::triggered, this, &TFormMain::Font1Click);
    connect(ui->Background1, &QAction::triggered, this, &TFormMain::Background1Click);
    connect(ui->Licenseagriment1, &QAction::triggered, this, &TFormMain::Licenseagriment1Click);
    connect(ui->Homepage1, &QAction::triggered, this, &TFormMain::Homepage1Click);
    connect(ui->about1, &QAction::triggered, this, &TFormMain::about1Click);
    connect(ui->Edit4, &QMenu::aboutToShow, this, &TFormMain::Edit4Click);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TFormMain::PopupMenu1Popup);
    connect(ui->Memo1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& pos) { PopupMenu1->popup(ui->Memo1->viewport()->mapToGlobal(pos)); });

    // The same handler serves an edit command in both menus.
    using Handler = void (TFormMain::*)();
    constexpr Handler editHandlers[]
        = { &TFormMain::Undo1Click, &TFormMain::Cut1Click, &TFormMain::Copy1Click,
              &TFormMain::Paste1Click, &TFormMain::Delete1Click, &TFormMain::SelectAll1Click };
    static_assert(std::size(editHandlers) == std::size(kEditCommands));
    for (std::size_t i = 0; i < std::size(kEditCommands); ++i) {
        connect(menuItem(kEditCommands[i].menuItem), &QAction::triggered, this, editHandlers[i]);
        connect(menuItem(kEditCommands[i].popupItem), &QAction::triggered, this, editHandlers[i]);
    }
}

QAction* TFormMain::menuItem(const char* name) const
{
    QAction* item = findChild<QAction*>(QString::fromLatin1(name));
    Q_ASSERT(item);
    return item;
}

void TFormMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shown) {
        shown = true;
        FormShow();
    }
}

void TFormMain::FormShow() { StartUp(); }

void TFormMain::StartUp()
{
    LoadSettings();
    // A thousand separator saved as a space reads back empty.
    if (ui->Edit2->text().isEmpty())
        ui->Edit2->setText(QStringLiteral(" "));
    loadLanguage(ui->ComboBox1->currentIndex());
    loadCurrency(ui->ComboBox3->currentIndex());
    showSymbol();
    CurrentGender = static_cast<lq::Gender>(ui->ComboBox4->currentIndex());
}

void TFormMain::FormDestroy()
{
    // A window that was never shown has applied no settings, so it has none to keep.
    if (!shown)
        return;
    try {
        SaveSettings();
    } catch (const std::exception& e) {
        boxes.error(this, QString::fromLocal8Bit(e.what()));
    }
}

void TFormMain::LoadSettings()
{
    SettingsFile = lq::ProfileFile::fromFile(QFile::encodeName(settingsPath).toStdString());
    const lq::Separators sep = InputSeparators.separators;
    const lq::Settings s = lq::LoadSettings(*SettingsFile, sep.thousand, sep.decimal);

    ui->ComboBox1->setCurrentIndex(s.language);
    ui->ComboBox3->setCurrentIndex(s.country);
    ui->ComboBox4->setCurrentIndex(s.gender);

    QFont font = ui->Memo1->font();
    font.setFamily(lq::WidgetText(s.fontName));
    font.setPointSize(s.fontSize);
    ui->Memo1->setFont(font);
    paneTextColor = s.fontColor;
    setCharset(s.fontCharset);

    ui->Edit2->setText(lq::WidgetText(s.thousandText));
    ui->Edit3->setText(lq::WidgetText(s.decimalText));

    paneBackgroundColor = s.backgroundColor;
    applyPaneColors();
}

void TFormMain::SaveSettings()
{
    if (!SettingsFile)
        return;
    lq::Settings s;
    s.language = ui->ComboBox1->currentIndex();
    s.country = ui->ComboBox3->currentIndex();
    s.gender = ui->ComboBox4->currentIndex();
    s.thousandText = lq::EngineText(ui->Edit2->text());
    s.decimalText = lq::EngineText(ui->Edit3->text());
    const QFont font = ui->Memo1->font();
    s.fontName = lq::EngineText(font.family());
    s.fontSize = font.pointSize();
    s.fontColor = paneTextColor;
    s.fontCharset = charset;
    s.backgroundColor = paneBackgroundColor;
    lq::StoreSettings(*SettingsFile, s);

    const lq::ProfileSaveResult saved = SettingsFile->save();
    SettingsFile.reset();
    if (!saved.ok) {
        boxes.error(this,
            saved.error.empty() ? QStringLiteral("Unable to write to %1").arg(settingsPath)
                                : QFile::decodeName(QByteArray::fromStdString(saved.error)));
    }
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && !(key->modifiers() & ~Qt::KeypadModifier);
    if (enter) {
        // Enter presses a focused button, elsewhere the window's default button.
        if (auto* button = qobject_cast<QPushButton*>(watched))
            button->click();
        else
            pressDefaultButton();
        return true;
    }
    if (watched == ui->Edit1) {
        const std::optional<char> typed = TypedCharacter(*key);
        if (typed && !Edit1KeyPress(*typed))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFormMain::pressDefaultButton() { ui->BitBtn1->click(); }

bool TFormMain::Edit1KeyPress(char key)
{
    const QLineEdit* field = ui->Edit1;
    const int caret = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    return lq::InputKeyAccepted(lq::EngineText(field->text()), static_cast<std::size_t>(caret), key,
        InputSeparators.separators);
}

void TFormMain::Edit2Change()
{
    applySeparatorFields(
        lq::ThousandFieldChange(InputSeparators, lq::EngineText(ui->Edit2->text())));
}

void TFormMain::Edit3Change()
{
    applySeparatorFields(
        lq::DecimalFieldChange(InputSeparators, lq::EngineText(ui->Edit3->text())));
}

void TFormMain::applySeparatorFields(const lq::SeparatorFieldsChange& change)
{
    InputSeparators = change.fields;
    {
        // The rules of both fields have already run to rest.
        const QSignalBlocker blockThousand(ui->Edit2);
        const QSignalBlocker blockDecimal(ui->Edit3);
        if (lq::EngineText(ui->Edit2->text()) != InputSeparators.thousandText)
            ui->Edit2->setText(lq::WidgetText(InputSeparators.thousandText));
        if (lq::EngineText(ui->Edit3->text()) != InputSeparators.decimalText)
            ui->Edit3->setText(lq::WidgetText(InputSeparators.decimalText));
    }
    ui->Label9->setVisible(InputSeparators.spaceLabelVisible);
    for (const lq::Reminder reminder : change.reminders)
        boxes.remind(this, QString::fromLatin1(lq::ReminderText(reminder)));
}

bool TFormMain::onIntegersPage() const { return ui->PageControl1->currentIndex() == kIntegersPage; }

void TFormMain::BitBtn1Click()
{
    if (ui->Edit1->text().isEmpty())
        return;
    ui->Edit1->setText(TrimBlanks(ui->Edit1->text()));
    if (onIntegersPage()) {
        ResultText.clear();
        convertIntegerInput();
        ShowResult();
    } else {
        convertAmount();
    }
}

void TFormMain::convertIntegerInput()
{
    const std::optional<lq::DisplayNumber> result
        = lq::ConvertIntegerInput(lq::EngineText(ui->Edit1->text()), CurrentLanguage, CurrentGender,
            InputSeparators.separators);
    if (!result)
        return;
    ResultText = result->text;
    if (result->formatsDiffer)
        showFormatNote();
}

void TFormMain::convertAmount()
{
    const QString amount = ui->Edit1->text();
    // Blanks are no amount: the pane is emptied rather than showing zero units.
    if (TrimBlanks(amount).isEmpty()) {
        ui->Memo1->clear();
        return;
    }
    const lq::CurrencyResult result = lq::CurrencyToWords(
        lq::EngineText(amount), CurrentCurrency, CurrentLanguage, InputSeparators.separators);
    CurrentGender = result.gender;
    if (result.formatsDiffer)
        showFormatNote();
    ui->Memo1->setPlainText(lq::WidgetText(result.text, lq::CodePageForCharset(charset)));
}

void TFormMain::ShowResult()
{
    ui->Memo1->setPlainText(lq::WidgetText(ResultText, lq::CodePageForCharset(charset)));
}

void TFormMain::ComboBox1Change(int index)
{
    const char thousandSep = CurrentLanguage.ThousandSep;
    const char decimalSep = CurrentLanguage.DecimalSep;
    loadLanguage(index);
    setCharset(index == lq::kHungarian ? lq::kEastEuropeCharset : lq::kAnsiCharset);

    const bool fieldEmpty = ui->Edit1->text().isEmpty();
    if (fieldEmpty && ui->Memo1->document()->isEmpty())
        return;
    ResultText.clear();
    if (!fieldEmpty) {
        ui->Memo1->clear();
        convertIntegerInput();
        ShowResult();
        return;
    }
    RetranslatePane(thousandSep, decimalSep);
}

void TFormMain::ComboBox4Change(int index)
{
    if (index < lq::Feminine || index > lq::Neuter)
        return;
    CurrentGender = static_cast<lq::Gender>(index);
    ResultText.clear();
    convertIntegerInput();
    ShowResult();
}

void TFormMain::ComboBox3Change(int index)
{
    const char thousandSep = CurrentCurrency.ThousandSep;
    const char decimalSep = CurrentCurrency.DecimalSep;
    loadCountry(index);

    if (!ui->Edit1->text().isEmpty()) {
        convertAmount();
        return;
    }
    if (!ui->Memo1->document()->isEmpty())
        RetranslateAmounts(thousandSep, decimalSep);
}

void TFormMain::PageControl1Change(int index)
{
    const bool currency = index == kCurrencyPage;
    showPageControls(currency);
    ui->Edit1->clear();
    ui->Memo1->clear();
    if (currency) {
        loadLanguage(CurrentCurrency.Language);
    } else {
        loadLanguage(ui->ComboBox1->currentIndex());
        CurrentGender = static_cast<lq::Gender>(ui->ComboBox4->currentIndex());
    }
}

void TFormMain::showPageControls(bool currency)
{
    ui->Label4->setVisible(currency);
    ui->ComboBox3->setVisible(currency);
    ui->Label1->setVisible(!currency);
    ui->ComboBox1->setVisible(!currency);
    ui->Label7->setVisible(!currency);
    ui->ComboBox4->setVisible(!currency);
    ui->Label6->setVisible(currency);
    ui->Edit3->setVisible(currency);
}

void TFormMain::FromClipboard1Click()
{
    if (ClipboardBusy)
        return;
    const PaneWork work(*ui->Memo1, *statusBar(), PaneWork::Status::Clear, &ClipboardBusy);
    ui->Edit1->clear();
    showBusyStatus(lq::kTranslatingStatus);

    const lq::Separators sep = InputSeparators.separators;
    std::optional<std::string> clipboard;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasText())
        clipboard = lq::ClipboardBytes(data->text().toStdString(), sep);

    lq::BatchTarget target = lq::BatchTarget::clipboardIntegers(CurrentLanguage, CurrentGender);
    if (!onIntegersPage()) {
        // Amounts are written for the country that the list shows.
        if (clipboard)
            loadCountry(ui->ComboBox3->currentIndex());
        target = lq::BatchTarget::amounts(CurrentCurrency, CurrentLanguage);
    }
    const lq::BatchResult result = lq::TranslateClipboard(clipboard, target, sep);
    // The format note that the entries may call for is not shown: the status
    // bar is cleared when the command ends.
    if (result.resultText)
        ResultText = *result.resultText;
    showEntries(result.paneText);
}

// A re-translated pane: its entries, the last result, and the format note
// when the numbers are now grouped otherwise (the note stays).
void TFormMain::showRetranslation(const lq::BatchResult& result)
{
    if (result.formatsDiffer)
        showFormatNote();
    if (result.resultText)
        ResultText = *result.resultText;
    showEntries(result.paneText);
}

// The pane's numbers are read in the format they were written in, which is
// passed here; the user's input separators stay as they are.
void TFormMain::RetranslatePane(char thousandSep, char decimalSep)
{
    const PaneWork work(*ui->Memo1, *statusBar(), PaneWork::Status::Keep);
    const lq::BatchResult result = lq::RetranslatePane(
        paneBytes(), CurrentLanguage, CurrentGender, { thousandSep, decimalSep });
    showRetranslation(result);
}

// As RetranslatePane, for the amounts: the records are those of the country
// just picked.
void TFormMain::RetranslateAmounts(char thousandSep, char decimalSep)
{
    const PaneWork work(*ui->Memo1, *statusBar(), PaneWork::Status::Keep);
    const lq::BatchResult result = lq::RetranslateAmounts(
        paneBytes(), CurrentCurrency, CurrentLanguage, { thousandSep, decimalSep });
    showRetranslation(result);
}

void TFormMain::Generate1Click()
{
    // The series is written in words of the Integers page. The page is put
    // in front without the emptying of a change of page: the pane keeps its
    // text if the dialog is cancelled.
    {
        const QSignalBlocker quiet(ui->PageControl1);
        ui->PageControl1->setCurrentIndex(kIntegersPage);
    }
    showPageControls(false);
    ui->Edit1->clear();
    loadLanguage(ui->ComboBox1->currentIndex());
    const int gender = ui->ComboBox4->currentIndex();
    if (gender >= lq::Feminine && gender <= lq::Neuter)
        CurrentGender = static_cast<lq::Gender>(gender);

    TFGenerate FGenerate(boxes, InputSeparators.separators.thousand, this, [this](QWidget* owner) {
        return dialogs.saveFileName(
            owner, { { QStringLiteral("Text File (*txt)") }, QStringLiteral("TXT"), true });
    });
    const int result = FGenerate.exec();
    if (result != TFGenerate::mrOk && result != TFGenerate::mrYes)
        return;

    const PaneWork work(*ui->Memo1, *statusBar(), PaneWork::Status::Clear);
    showBusyStatus(lq::kGeneratingStatus);
    showEntries(
        lq::SeriesPaneText(FGenerate.series(), CurrentLanguage, CurrentGender, lq::ClockSeed()));
}

std::string TFormMain::paneBytes() const
{
    return lq::EngineText(ui->Memo1->toPlainText(), lq::CodePageForCharset(charset));
}

void TFormMain::showEntries(std::string_view bytes)
{
    ui->Memo1->setPlainText(PaneEntries(bytes, lq::CodePageForCharset(charset)));
}

void TFormMain::showBusyStatus(std::string_view text)
{
    statusBar()->showMessage(lq::WidgetText(text));
    statusBar()->repaint();
}

void TFormMain::SaveAs1Click() { paneCommands->saveAs(paneText(), charset); }

void TFormMain::Print1Click() { paneCommands->print(paneText()); }

void TFormMain::Open1Click() { close(); }

void TFormMain::Undo1Click() { ui->Memo1->undo(); }

void TFormMain::Cut1Click() { ui->Memo1->cut(); }

void TFormMain::Copy1Click() { ui->Memo1->copy(); }

void TFormMain::Paste1Click() { ui->Memo1->paste(); }

void TFormMain::Delete1Click() { lq::DeleteSelection(*ui->Memo1); }

void TFormMain::SelectAll1Click() { ui->Memo1->selectAll(); }

void TFormMain::Edit4Click()
{
    lq::EnableEditItems({ ui->Undo1, ui->Cut1, ui->Copy1, ui->Paste1, ui->Delete1 }, *ui->Memo1);
}

void TFormMain::PopupMenu1Popup()
{
    lq::EnableEditItems({ menuItem("Undo2"), menuItem("Cut2"), menuItem("Copy2"),
                            menuItem("Paste2"), menuItem("Delete2") },
        *ui->Memo1);
}

void TFormMain::Font1Click() { paneCommands->chooseFont(); }

void TFormMain::Background1Click()
{
    if (const std::optional<QColor> color = paneCommands->chooseBackground()) {
        paneBackgroundColor = lq::ColorValueOf(*color);
        applyPaneColors();
    }
}

void TFormMain::Licenseagriment1Click() { openUrl(lq::LicenseUrl()); }

void TFormMain::Homepage1Click() { openUrl(lq::HomePageUrl()); }

void TFormMain::about1Click()
{
    TFAbout FAbout(this, openUrl);
    FAbout.exec();
}

void TFormMain::loadLanguage(int index)
{
    if (index >= 0 && index < lq::kLanguageCount)
        lq::LoadLanguage(CurrentLanguage, static_cast<std::uint8_t>(index));
}

void TFormMain::loadCurrency(int index)
{
    if (index >= 0 && index < lq::kCountryCount)
        lq::LoadCurrency(CurrentCurrency, static_cast<std::uint8_t>(index));
}

void TFormMain::loadCountry(int index)
{
    loadCurrency(index);
    loadLanguage(CurrentCurrency.Language);
    showSymbol();
    setCharset(
        CurrentCurrency.Language == lq::kHungarian ? lq::kEastEuropeCharset : lq::kAnsiCharset);
}

void TFormMain::setCharset(int value) { charset = value; }

void TFormMain::showSymbol()
{
    QLabel* label = ui->Label11;
    label->setText(lq::WidgetText(CurrentCurrency.Symbol));
    label->adjustSize();
    label->move(symbolRightEdge + 1 - label->width(), label->y());
}

void TFormMain::showFormatNote() { statusBar()->showMessage(QString::fromLatin1(lq::kFormatNote)); }

QColor TFormMain::paneText() const
{
    return lq::ColorFromValue(paneTextColor, QApplication::palette(ui->Memo1));
}

void TFormMain::applyPaneColors()
{
    const QPalette system = QApplication::palette(ui->Memo1);
    QPalette pane = ui->Memo1->palette();
    pane.setColor(QPalette::Text, lq::ColorFromValue(paneTextColor, system));
    pane.setColor(QPalette::Base, lq::ColorFromValue(paneBackgroundColor, system));
    ui->Memo1->setPalette(pane);
}
