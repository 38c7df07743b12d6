#include "U_num.h"

#include "ui_U_num.h"

#include "U_about.h"
#include "U_generate.h"
#include "accessibility.h"
#include "anchors.h"
#include "busy_cursor.h"
#include "colors.h"
#include "dialogs.h"
#include "pane_commands.h"
#include "widget_parts.h"
#include "widget_text.h"
#include "window_texts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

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
// The background of the panel that holds the lists: the colour value
// 0xFABBA9, red in the low byte (a light blue).
constexpr lq::PaneColor kPanelColor = lq::PaneColor::rgb(0xA9, 0xBB, 0xFA);
constexpr int kListRowHeight = 16;
// A pane line longer than this is wrapped anywhere (see setPaneText).
constexpr int kLongLine = 10'000;
constexpr int kLoadPictureSpacing = 10;
// The gap that the button style itself leaves between a picture and a caption.
constexpr int kStyleIconSpacing = 4;

// How soon a changed setting is written: long enough for a burst of changes
// (keys held down in a list) to be written once, short enough that a program
// killed right after a choice has kept it.
constexpr int kSettingsSaveDelay = 300; // ms

// Hints: "tooltip | status-bar text", or one text for both.
constexpr char kLoadHint[]
    = "Load from Clipboard | Load and translate numbers from Clipboard (Ctrl+Alt+V)";
constexpr char kThousandFieldHint[] = " Thousand separator must match the numbers format";
constexpr char kDecimalFieldHint[] = " Decimal separator must match the numbers format";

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

// A long piece of work on the pane: the hourglass, the pane drawn only once at
// the end, and what ends with the work, on every way out of it.
class PaneWork {
public:
    // `busy`, when given, is set for as long as the work lasts.
    PaneWork(QPlainTextEdit& pane, bool* busy = nullptr)
        : m_pane(pane)
        , m_busy(busy)
    {
        if (m_busy)
            *m_busy = true;
        m_pane.setUpdatesEnabled(false);
    }
    ~PaneWork()
    {
        m_pane.setUpdatesEnabled(true);
        m_pane.viewport()->repaint();
        if (m_busy)
            *m_busy = false;
    }
    PaneWork(const PaneWork&) = delete;
    PaneWork& operator=(const PaneWork&) = delete;

private:
    const lq::BusyCursor m_cursor;
    QPlainTextEdit& m_pane;
    bool* m_busy;
};

} // namespace

TFormMain::TFormMain(
    lq::SettingsFiles settings, lq::Dialogs& dialogs, lq::Separators regional, QWidget* parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::TFormMain>())
    , m_settingsFiles { std::filesystem::absolute(settings.path),
        settings.fallback.empty() ? settings.fallback
                                  : std::filesystem::absolute(settings.fallback) }
    , m_dialogs(dialogs)
    , m_logic(regional)
{
    m_ui->setupUi(this);
    setWindowTitle(lq::WidgetText(lq::kProductName));
    setWindowIcon(lq::ProgramIcon());
    // The pane exists only from here on.
    m_paneCommands = std::make_unique<lq::PaneCommands>(*m_ui->Memo1, this, dialogs);
    buildWidgets();

    QPalette panel = m_ui->Panel1->palette();
    panel.setColor(QPalette::Window, lq::ToQColor(kPanelColor, panel));
    m_ui->Panel1->setPalette(panel);

    for (const EditCommand& command : kEditCommands) {
        menuItem(command.menuItem)->setText(lq::WidgetText(command.menuCaption));
        menuItem(command.popupItem)->setText(lq::WidgetText(command.popupCaption));
    }
    // The separator fields show the regional separators, as their rules left them.
    render();
    connectHandlers();

    m_saveTimer = new QTimer(this);
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(kSettingsSaveDelay);
    connect(m_saveTimer, &QTimer::timeout, this, &TFormMain::saveChangedSettings);
}

TFormMain::~TFormMain() = default;

void TFormMain::buildWidgets()
{
    // Controls that sit on the right or bottom of the client area follow the
    // window when it grows.
    m_anchors = new lq::Anchors(m_ui->ClientArea, kClientDesign);
    m_anchors->add(m_ui->Bevel1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    m_anchors->add(m_ui->PageControl1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    m_anchors->add(m_ui->Edit1, Qt::LeftEdge | Qt::TopEdge);
    m_anchors->add(m_ui->BitBtn1, Qt::LeftEdge | Qt::TopEdge);
    m_anchors->add(m_ui->BitBtn2, Qt::LeftEdge | Qt::TopEdge);
    m_anchors->add(m_ui->Panel1, Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);
    m_anchors->add(m_ui->Panel2, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    // The form font where it is installed; elsewhere Arial (or the sans serif
    // that the system puts in its place), which comes closest in width.
    if (!QFontDatabase::families().contains(font().family())) {
        QFont form = font();
        form.setFamily(QStringLiteral("Arial"));
        setFont(form);
    }

    // Pages: tabs of a fixed width, navy captions and labels.
    m_ui->PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; height: %2px; }")
                                          .arg(kTabWidth)
                                          .arg(kTabHeight));
    QPalette pages = m_ui->PageControl1->palette();
    pages.setColor(QPalette::WindowText, kNavy);
    m_ui->PageControl1->setPalette(pages);
    for (int i = 0; i < m_ui->PageControl1->count(); ++i)
        m_ui->PageControl1->tabBar()->setTabTextColor(i, kNavy);
    QPalette symbol = m_ui->Label11->palette();
    symbol.setColor(QPalette::WindowText, Qt::black);
    m_ui->Label11->setPalette(symbol);
    m_ui->PageControl1->setCurrentIndex(kIntegersPage);

    // Labels take the size of their captions; the symbol label keeps its right edge.
    for (QLabel* label : m_ui->ClientArea->findChildren<QLabel*>()) {
        if (label != m_ui->Label11)
            label->adjustSize();
    }
    m_symbolRightEdge = m_ui->Label11->geometry().right();

    // The three lists and the separator fields on the information-tip colour.
    const QColor infoBackground = QApplication::palette().color(QPalette::ToolTipBase);
    for (QComboBox* list : { m_ui->ComboBox1, m_ui->ComboBox3, m_ui->ComboBox4 }) {
        QPalette p = list->palette();
        p.setColor(QPalette::Base, infoBackground);
        p.setColor(QPalette::Button, infoBackground);
        list->setPalette(p);
        list->setItemDelegate(new lq::FixedRowDelegate(kListRowHeight, list));
        // The drop-down shows the list's number of rows and scrolls, rather
        // than covering the screen as the desktop style's menu-like popup does.
        list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    }
    for (const std::string_view name : lq::LanguageList())
        m_ui->ComboBox1->addItem(lq::WidgetText(name));
    for (const std::string_view name : lq::CountryList())
        m_ui->ComboBox3->addItem(lq::WidgetText(name));
    // Long country names are shown whole in the drop-down, and in the tooltip
    // of the closed list.
    QAbstractItemView* countries = m_ui->ComboBox3->view();
    countries->setMinimumWidth(countries->sizeHintForColumn(0)
        + countries->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
        + 2 * countries->frameWidth());
    connect(m_ui->ComboBox3, &QComboBox::currentTextChanged, m_ui->ComboBox3,
        [list = m_ui->ComboBox3](const QString& name) { list->setToolTip(name); });
    for (const std::string_view name : lq::GenderList())
        m_ui->ComboBox4->addItem(lq::WidgetText(name));

    for (QLineEdit* field : { m_ui->Edit2, m_ui->Edit3 }) {
        QPalette p = field->palette();
        p.setColor(QPalette::Base, infoBackground);
        field->setPalette(p);
        field->setValidator(new lq::OneCharacterValidator(field));
    }
    lq::SetHint(m_ui->Edit2, lq::WidgetText(kThousandFieldHint));
    lq::SetHint(m_ui->Edit3, lq::WidgetText(kDecimalFieldHint));
    lq::SetHint(m_ui->BitBtn2, lq::WidgetText(kLoadHint));

    // Typed characters reach the field only through its key filter.
    m_ui->Edit1->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Tab and Shift+Tab leave the pane, as they leave every other control.
    m_ui->Memo1->setTabChangesFocus(true);
    // The keyboard follows the window from top left to bottom right: the
    // pages, the lists and separator fields on the left, then the input
    // field, its buttons and the pane.
    QWidget* const tabOrder[]
        = { m_ui->PageControl1, m_ui->ComboBox1, m_ui->ComboBox3, m_ui->ComboBox4, m_ui->Edit2,
              m_ui->Edit3, m_ui->Edit1, m_ui->BitBtn1, m_ui->BitBtn2, m_ui->Memo1 };
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // "Convert it" has its picture on the right; "Load" on the left, 10 pixels
    // from the caption.
    // "Convert it" keeps the style's own gap between the two, which the
    // mirrored layout otherwise loses.
    m_ui->BitBtn1->setLayoutDirection(Qt::RightToLeft);
    m_ui->BitBtn1->setIcon(
        lq::PaddedIcon(style()->standardIcon(QStyle::SP_ArrowForward), kStyleIconSpacing, false));
    m_ui->BitBtn1->setIconSize(QSize(16 + kStyleIconSpacing, 16));
    constexpr int padding = kLoadPictureSpacing - kStyleIconSpacing;
    m_ui->BitBtn2->setIcon(
        lq::PaddedIcon(style()->standardIcon(QStyle::SP_ArrowDown), padding, true));
    m_ui->BitBtn2->setIconSize(QSize(16 + padding, 16));

    // What a screen reader says: the pages by their captions' words, the
    // pane and the status bar by what they are, the menu items without the
    // shortcut texts of their captions.
    lq::InstallAccessibleMenuItems();
    for (int i = 0; i < m_ui->PageControl1->count(); ++i)
        m_ui->PageControl1->tabBar()->setAccessibleTabName(
            i, lq::AccessibleCaption(m_ui->PageControl1->tabText(i)));
    m_ui->PageControl1->setAccessibleName(QStringLiteral("Pages"));
    const std::pair<QComboBox*, QLabel*> lists[] = { { m_ui->ComboBox1, m_ui->Label1 },
        { m_ui->ComboBox3, m_ui->Label4 }, { m_ui->ComboBox4, m_ui->Label7 } };
    for (const auto& [list, label] : lists)
        list->view()->setAccessibleName(lq::AccessibleCaption(label->text()));
    m_ui->Memo1->setAccessibleName(QStringLiteral("Output"));
    statusBar()->setAccessibleName(QStringLiteral("Status bar"));
    connect(statusBar(), &QStatusBar::messageChanged, statusBar(),
        [bar = statusBar()](
            const QString& text) { bar->setAccessibleDescription(text.trimmed()); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const EditCommand& command : kEditCommands) {
        if (command.separatorBefore)
            PopupMenu1->addSeparator();
        PopupMenu1->addAction(QString())->setObjectName(QString::fromLatin1(command.popupItem));
    }

    for (QWidget* w : std::initializer_list<QWidget*> { m_ui->Edit1, m_ui->Edit2, m_ui->Edit3,
             m_ui->ComboBox1, m_ui->ComboBox3, m_ui->ComboBox4, m_ui->BitBtn1, m_ui->BitBtn2 })
        w->installEventFilter(this);

    resize(layout()->minimumSize());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFormMain::connectHandlers()
{
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TFormMain::BitBtn1Click);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &TFormMain::FromClipboard1Click);
    connect(m_ui->ComboBox1, &QComboBox::activated, this, &TFormMain::ComboBox1Change);
    connect(m_ui->ComboBox3, &QComboBox::activated, this, &TFormMain::ComboBox3Change);
    connect(m_ui->ComboBox4, &QComboBox::activated, this, &TFormMain::ComboBox4Change);
    connect(m_ui->PageControl1, &QTabWidget::currentChanged, this, &TFormMain::PageControl1Change);
    connect(m_ui->Edit2, &QLineEdit::textChanged, this, &TFormMain::Edit2Change);
    connect(m_ui->Edit3, &QLineEdit::textChanged, this, &TFormMain::Edit3Change);

    connect(m_ui->FromClipboard1, &QAction::triggered, this, &TFormMain::FromClipboard1Click);
    connect(m_ui->Generate1, &QAction::triggered, this, &TFormMain::Generate1Click);
    connect(m_ui->SaveAs1, &QAction::triggered, this, &TFormMain::SaveAs1Click);
    connect(m_ui->Print1, &QAction::triggered, this, &TFormMain::Print1Click);
    connect(m_ui->Open1, &QAction::triggered, this, &TFormMain::Open1Click);
    connect(m_ui->Font1, &QAction::triggered, this, &TFormMain::Font1Click);
    connect(m_ui->Background1, &QAction::triggered, this, &TFormMain::Background1Click);
    connect(m_ui->Licenseagriment1, &QAction::triggered, this, &TFormMain::Licenseagriment1Click);
    connect(m_ui->Homepage1, &QAction::triggered, this, &TFormMain::Homepage1Click);
    connect(m_ui->about1, &QAction::triggered, this, &TFormMain::about1Click);
    connect(m_ui->Edit4, &QMenu::aboutToShow, this, &TFormMain::Edit4Click);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TFormMain::PopupMenu1Popup);
    // The pages follow Ctrl+Tab and Ctrl+Page Down forward, Ctrl+Shift+Tab and
    // Ctrl+Page Up back, wherever the focus is.
    const auto turnPage = [this](int step) {
        QTabWidget* pages = m_ui->PageControl1;
        pages->setCurrentIndex((pages->currentIndex() + step + pages->count()) % pages->count());
    };
    for (const QKeySequence& keys :
        { QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown) })
        connect(
            new QShortcut(keys, this), &QShortcut::activated, this, [turnPage] { turnPage(1); });
    // Shift+Tab comes as Backtab, with Shift or, where the keyboard map used
    // Shift to make it, without; a key that several of these match is
    // "ambiguous" to Qt, and turns the page all the same.
    for (const QKeySequence& keys : { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
             QKeySequence(Qt::CTRL | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp) }) {
        auto* back = new QShortcut(keys, this);
        connect(back, &QShortcut::activated, this, [turnPage] { turnPage(-1); });
        connect(back, &QShortcut::activatedAmbiguously, this, [turnPage] { turnPage(-1); });
    }
    // Alt with a letter that is no access key does nothing.
    qApp->installEventFilter(new lq::AltLetterFilter(this));

    // A long line typed or pasted into the pane changes its wrapping before
    // the pane lays the line out.
    connect(m_ui->Memo1->document(), &QTextDocument::contentsChange, this,
        [this](int position, int, int added) {
            if (added <= kLongLine || m_ui->Memo1->wordWrapMode() == QTextOption::WrapAnywhere)
                return;
            const QTextDocument* doc = m_ui->Memo1->document();
            for (QTextBlock block = doc->findBlock(position);
                 block.isValid() && block.position() <= position + added; block = block.next()) {
                if (block.length() > kLongLine) {
                    m_ui->Memo1->setWordWrapMode(QTextOption::WrapAnywhere);
                    return;
                }
            }
        });
    connect(m_ui->Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenu1->popup(m_ui->Memo1->viewport()->mapToGlobal(pos));
    });
    // Shift+F10 opens the context menu where the Menu key does: at the caret.
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), m_ui->Memo1, nullptr, nullptr,
                Qt::WidgetShortcut),
        &QShortcut::activated, this, [this] {
            PopupMenu1->popup(
                m_ui->Memo1->viewport()->mapToGlobal(m_ui->Memo1->cursorRect().bottomLeft()));
        });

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

// ---- Rendering

// Lines are wrapped at word boundaries (a word wider than the pane anywhere),
// except in a pane that holds a line of many thousands of characters (a long
// run of digits, echoed): such a line is one word, which the word-boundary
// layout measures again for every place it tries, so its time grows with the
// square of the line. Broken anywhere, it is laid out in time that grows with
// its length.
//
// A change of wrapping lays out the pane's whole text again at once. So the
// pane goes back to word boundaries only once it is empty: the text it held
// may be such a line.
void TFormMain::setPaneText(const QString& text, std::size_t longestLine)
{
    const QTextOption::WrapMode mode = longestLine > std::size_t(kLongLine)
        ? QTextOption::WrapAnywhere
        : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (m_ui->Memo1->wordWrapMode() != mode) {
        m_ui->Memo1->clear();
        m_ui->Memo1->setWordWrapMode(mode);
    }
    m_ui->Memo1->setPlainText(text);
}

void TFormMain::apply(const lq::WindowUpdate& update)
{
    if (update.field)
        m_ui->Edit1->setText(lq::WidgetText(*update.field));
    if (update.pane) {
        const std::string& text = update.pane->text;
        setPaneText(update.pane->entries ? lq::PaneEntries(text, m_logic.codePage())
                                         : lq::WidgetText(text, m_logic.codePage()),
            lq::LongestLine(text));
    }
    switch (update.status) {
    case lq::StatusChange::Keep:
        break;
    case lq::StatusChange::Clear:
        statusBar()->clearMessage();
        break;
    case lq::StatusChange::FormatNote:
        statusBar()->showMessage(lq::WidgetText(lq::kFormatNote));
        break;
    }
    render();
    keepSettings();
    for (const lq::Reminder reminder : update.reminders)
        m_dialogs.remind(this, lq::WidgetText(lq::ReminderText(reminder)));
}

void TFormMain::render()
{
    // Setting a list's selection, a page or a field from the program runs
    // none of their handlers.
    const QSignalBlocker quietLanguage(m_ui->ComboBox1);
    const QSignalBlocker quietCountry(m_ui->ComboBox3);
    const QSignalBlocker quietGender(m_ui->ComboBox4);
    const QSignalBlocker quietPages(m_ui->PageControl1);
    const QSignalBlocker quietThousand(m_ui->Edit2);
    const QSignalBlocker quietDecimal(m_ui->Edit3);

    m_ui->ComboBox1->setCurrentIndex(m_logic.languageIndex());
    m_ui->ComboBox3->setCurrentIndex(m_logic.countryIndex());
    m_ui->ComboBox4->setCurrentIndex(m_logic.genderIndex());
    const bool currency = m_logic.page() == lq::Page::Currency;
    m_ui->PageControl1->setCurrentIndex(currency ? kCurrencyPage : kIntegersPage);
    showPageControls(currency);

    const lq::SeparatorFields& fields = m_logic.separatorFields();
    if (lq::EngineText(m_ui->Edit2->text()) != fields.thousandText)
        m_ui->Edit2->setText(lq::WidgetText(fields.thousandText));
    if (lq::EngineText(m_ui->Edit3->text()) != fields.decimalText)
        m_ui->Edit3->setText(lq::WidgetText(fields.decimalText));
    m_ui->Label9->setVisible(fields.spaceLabelVisible);

    QLabel* label = m_ui->Label11;
    const QString symbol = lq::WidgetText(m_logic.symbol());
    if (label->text() != symbol) {
        label->setText(symbol);
        label->adjustSize();
        label->move(m_symbolRightEdge + 1 - label->width(), label->y());
    }
}

void TFormMain::showPageControls(bool currency)
{
    // The input field's label is the page's: the one the field is named by,
    // and the one whose access key reaches it.
    m_ui->Label2->setVisible(!currency);
    m_ui->Label8->setVisible(currency);
    m_ui->Label2->setBuddy(currency ? nullptr : m_ui->Edit1);
    m_ui->Label8->setBuddy(currency ? m_ui->Edit1 : nullptr);
    m_ui->Edit1->setAccessibleName(
        lq::AccessibleCaption((currency ? m_ui->Label8 : m_ui->Label2)->text()));
    m_ui->Label4->setVisible(currency);
    m_ui->ComboBox3->setVisible(currency);
    m_ui->Label1->setVisible(!currency);
    m_ui->ComboBox1->setVisible(!currency);
    m_ui->Label7->setVisible(!currency);
    m_ui->ComboBox4->setVisible(!currency);
    m_ui->Label6->setVisible(currency);
    m_ui->Edit3->setVisible(currency);
}

void TFormMain::applyPaneStyle()
{
    const lq::PaneStyle& style = m_logic.paneStyle();
    QFont font = m_ui->Memo1->font();
    font.setFamily(QString::fromStdString(style.font.name));
    font.setPointSizeF(style.font.pointSize);
    font.setBold(style.font.bold);
    font.setItalic(style.font.italic);
    font.setUnderline(style.font.underline);
    font.setStrikeOut(style.font.strikeOut);
    // Ligatures and kerning are left out where a script does not need them,
    // which makes laying out a batch of megabytes markedly faster.
    font.setStyleStrategy(QFont::PreferNoShaping);
    m_ui->Memo1->setFont(font);

    const QPalette system = QApplication::palette(m_ui->Memo1);
    QPalette pane = m_ui->Memo1->palette();
    pane.setColor(QPalette::Text, lq::ToQColor(style.text, system));
    pane.setColor(QPalette::Base, lq::ToQColor(style.background, system));
    m_ui->Memo1->setPalette(pane);
    keepSettings();
}

std::string TFormMain::fieldText() const { return lq::EngineText(m_ui->Edit1->text()); }

lq::PaneView TFormMain::paneView() const
{
    return { m_ui->Memo1->document()->isEmpty(),
        [this](lq::CodePage cp) { return lq::EngineText(lq::PaneText(*m_ui->Memo1), cp); } };
}

void TFormMain::showBusyStatus(std::string_view text)
{
    statusBar()->showMessage(lq::WidgetText(text));
    statusBar()->repaint();
}

// ---- Start and end

void TFormMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        labelInputField();
        FormShow();
        // Typing goes to the input field from the start.
        activateWindow();
        m_ui->Edit1->setFocus(Qt::OtherFocusReason);
    }
}

// The pages' labels of the input field stand on the pages, but a screen
// reader finds a field's labels among the controls beside it: they move
// beside the field, where the pages have put them, once the pages are laid out.
void TFormMain::labelInputField()
{
    for (QLabel* label : { m_ui->Label2, m_ui->Label8 }) {
        // They keep the look the pages gave them.
        const QPoint at = label->mapTo(m_ui->ClientArea, QPoint(0, 0));
        const QFont font = label->font();
        const QPalette palette = label->palette();
        label->setParent(m_ui->ClientArea);
        label->setFont(font);
        label->setPalette(palette);
        label->adjustSize();
        label->move(at);
        label->raise();
    }
    showPageControls(m_logic.page() == lq::Page::Currency);
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TFormMain::FormShow() { StartUp(); }

void TFormMain::StartUp() { LoadSettings(); }

void TFormMain::LoadSettings()
{
    const lq::WindowUpdate update = m_logic.startUp(
        lq::ProfileFile::fromFile(m_settingsFiles.path), m_settingsFiles.fallback);
    applyPaneStyle();
    apply(update);
}

void TFormMain::FormClose()
{
    // A window that was never shown has applied no settings, so it has none to keep.
    if (m_shown)
        SaveSettings();
}

void TFormMain::SaveSettings()
{
    m_saveTimer->stop();
    tell(m_logic.saveSettings());
}

void TFormMain::keepSettings()
{
    if (m_logic.settingsChanged() && !m_saveTimer->isActive())
        m_saveTimer->start();
}

void TFormMain::saveChangedSettings()
{
    const lq::SettingsSave saved = m_logic.saveChangedSettings();
    // A file that cannot be written is reported when the window closes.
    if (!saved.notice.empty())
        tell(saved);
}

void TFormMain::tell(const lq::SettingsSave& saved)
{
    if (!saved.notice.empty())
        m_dialogs.inform(this, QString::fromStdString(saved.notice));
    if (!saved.error.empty())
        m_dialogs.error(this, QString::fromStdString(saved.error));
}

// ---- The input field and the lists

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
            m_ui->BitBtn1->click();
        return true;
    }
    if (watched == m_ui->Edit1) {
        const std::optional<char> typed = lq::TypedCharacter(*key);
        if (typed && !Edit1KeyPress(*typed))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TFormMain::Edit1KeyPress(char key)
{
    const QLineEdit* field = m_ui->Edit1;
    const int caret = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    return m_logic.keyAccepted(fieldText(), static_cast<std::size_t>(caret), key);
}

void TFormMain::Edit2Change()
{
    apply(m_logic.thousandFieldChanged(lq::EngineText(m_ui->Edit2->text())));
}

void TFormMain::Edit3Change()
{
    apply(m_logic.decimalFieldChanged(lq::EngineText(m_ui->Edit3->text())));
}

void TFormMain::BitBtn1Click() { apply(m_logic.convert(fieldText())); }

void TFormMain::ComboBox1Change(int index)
{
    const PaneWork work(*m_ui->Memo1);
    apply(m_logic.languageChanged(index, fieldText(), paneView()));
}

void TFormMain::ComboBox4Change(int index) { apply(m_logic.genderChanged(index, fieldText())); }

void TFormMain::ComboBox3Change(int index)
{
    const PaneWork work(*m_ui->Memo1);
    apply(m_logic.countryChanged(index, fieldText(), paneView()));
}

void TFormMain::PageControl1Change(int index)
{
    apply(m_logic.pageChanged(index == kCurrencyPage ? lq::Page::Currency : lq::Page::Integers));
    m_ui->Edit1->setFocus(Qt::OtherFocusReason);
}

// ---- Batches

void TFormMain::FromClipboard1Click()
{
    if (ClipboardBusy)
        return;
    const PaneWork work(*m_ui->Memo1, &ClipboardBusy);
    m_ui->Edit1->clear();
    showBusyStatus(lq::kTranslatingStatus);

    std::optional<std::string> clipboard;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasText())
        clipboard = data->text().toStdString();
    apply(m_logic.translateClipboard(clipboard));
}

void TFormMain::Generate1Click()
{
    apply(m_logic.prepareGenerate());

    TFGenerate FGenerate(m_dialogs, m_logic.generator(), this);
    const int result = FGenerate.exec();
    // The keyboard comes back to the window, whatever box closed last.
    lq::ReturnActivation(this);
    if (result != TFGenerate::mrOk && result != TFGenerate::mrYes) {
        apply(m_logic.generatorClosed());
        return;
    }

    const PaneWork work(*m_ui->Memo1);
    showBusyStatus(lq::kGeneratingStatus);
    apply(m_logic.generated(FGenerate.logic().series(), FGenerate.logic().seed()));
}

// ---- The pane's commands

void TFormMain::SaveAs1Click() { m_paneCommands->saveAs(m_logic); }

void TFormMain::Print1Click()
{
    m_paneCommands->print(
        lq::ToQColor(m_logic.paneStyle().text, QApplication::palette(m_ui->Memo1)));
}

void TFormMain::Open1Click() { close(); }

void TFormMain::Undo1Click() { m_ui->Memo1->undo(); }

void TFormMain::Cut1Click() { m_ui->Memo1->cut(); }

void TFormMain::Copy1Click() { m_ui->Memo1->copy(); }

void TFormMain::Paste1Click() { m_ui->Memo1->paste(); }

void TFormMain::Delete1Click() { lq::DeleteSelection(*m_ui->Memo1); }

void TFormMain::SelectAll1Click() { m_ui->Memo1->selectAll(); }

void TFormMain::Edit4Click()
{
    lq::EnableEditItems(
        { m_ui->Undo1, m_ui->Cut1, m_ui->Copy1, m_ui->Paste1, m_ui->Delete1 }, *m_ui->Memo1);
}

void TFormMain::PopupMenu1Popup()
{
    lq::EnableEditItems({ menuItem("Undo2"), menuItem("Cut2"), menuItem("Copy2"),
                            menuItem("Paste2"), menuItem("Delete2") },
        *m_ui->Memo1);
}

// The font dialog, then the colour dialog for the text: a cancelled colour
// keeps the chosen font.
void TFormMain::Font1Click()
{
    const std::optional<QFont> chosen = m_paneCommands->chooseFont();
    if (!chosen)
        return;
    lq::PaneFont font;
    font.name = chosen->family().toStdString();
    font.pointSize
        = chosen->pointSizeF() > 0 ? chosen->pointSizeF() : QFontInfo(*chosen).pointSizeF();
    font.bold = chosen->bold();
    font.italic = chosen->italic();
    font.underline = chosen->underline();
    font.strikeOut = chosen->strikeOut();
    m_logic.setPaneFont(font);
    applyPaneStyle();

    const QColor text = lq::ToQColor(m_logic.paneStyle().text, QApplication::palette(m_ui->Memo1));
    if (const std::optional<QColor> color
        = m_paneCommands->chooseColor(text, QStringLiteral("Text Colour"))) {
        m_logic.setTextColor(lq::FromQColor(*color));
        applyPaneStyle();
    }
}

void TFormMain::Background1Click()
{
    if (const std::optional<QColor> color = m_paneCommands->chooseBackground()) {
        m_logic.setBackground(lq::FromQColor(*color));
        applyPaneStyle();
    }
}

// ---- Help

void TFormMain::Licenseagriment1Click()
{
    const QUrl licence = lq::LicenseUrl();
    OpenOrTell(m_dialogs, this, licence,
        QStringLiteral("the licence agreement (%1)")
            .arg(QDir::toNativeSeparators(licence.toLocalFile())));
}

void TFormMain::Homepage1Click()
{
    OpenOrTell(m_dialogs, this, lq::HomePageUrl(),
        QStringLiteral("the home page (%1)").arg(lq::HomePageUrl().toString()));
}

void TFormMain::about1Click()
{
    TFAbout FAbout(this, m_dialogs);
    FAbout.exec();
}
