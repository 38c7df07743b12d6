#include "U_num.h"

#include "ui_U_num.h"

#include "U_about.h"
#include "U_generate.h"
#include "accessibility.h"
#include "anchors.h"
#include "batch_runner.h"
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
#include <QPlainTextDocumentLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>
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
constexpr int kLoadPictureSpacing = 10;
// A batch over a text of up to this many characters is done within its
// command, in a few hundredths of a second; a longer one runs off the
// window's thread.
constexpr std::size_t kBatchAtOnce = 64 * 1024;
// The gap that the button style itself leaves between a picture and a caption.
constexpr int kStyleIconSpacing = 4;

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

// Deletes a document that nothing shows any more on a thread of its own: a
// pane of many megabytes takes a while to free.
void DeleteInBackground(QTextDocument* document)
{
    if (!document)
        return;
    QThread* thread = QThread::create([document] { delete document; });
    document->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

// The length of the longest line of a widget text.
std::size_t LongestLineOf(const QString& text)
{
    std::size_t longest = 0;
    std::size_t line = 0;
    for (const QChar c : text) {
        const bool breaks
            = c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
        line = breaks ? 0 : line + 1;
        longest = std::max(longest, line);
    }
    return longest;
}

} // namespace

TFormMain::TFormMain(lq::SettingsFiles settings, lq::Dialogs& dialogs, lq::Separators regional,
    lq::LocaleChoices locale, QWidget* parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::TFormMain>())
    , m_settingsFiles { std::filesystem::absolute(settings.path),
        settings.fallback.empty() ? settings.fallback
                                  : std::filesystem::absolute(settings.fallback) }
    , m_dialogs(dialogs)
    , m_logic(regional, locale)
{
    m_ui->setupUi(this);
    setWindowTitle(lq::WidgetText(lq::kProductName));
    setWindowIcon(lq::ProgramIcon());
    // The pane exists only from here on.
    m_paneCommands = std::make_unique<lq::PaneCommands>(*m_ui->Memo1, this, dialogs);
    m_batchRunner = new lq::BatchRunner(*m_ui->Memo1, this);
    connect(m_batchRunner, &lq::BatchRunner::progressed, this,
        [this](int permille) { m_batchProgress->setValue(permille); });
    connect(m_batchRunner, &lq::BatchRunner::finished, this, &TFormMain::batchFinished);
    m_rewriteUndo = std::make_unique<lq::RewriteUndo>(
        *m_ui->Memo1, [this](const QString& text) { setPaneText(text, LongestLineOf(text)); });
    buildWidgets();
    applyThemeColors();

    for (const EditCommand& command : kEditCommands) {
        menuItem(command.menuItem)->setText(lq::WidgetText(command.menuCaption));
        menuItem(command.popupItem)->setText(lq::WidgetText(command.popupCaption));
    }
    // The separator fields show the regional separators, as their rules left them.
    render();
    connectHandlers();
}

TFormMain::~TFormMain()
{
    // The batch's thread may read the document kept for Cancel.
    m_batchRunner->cancel();
    delete m_documentBeforeBatch;
}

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
    m_ui->PageControl1->setCurrentIndex(kIntegersPage);

    // Labels take the size of their captions; the symbol label keeps its right edge.
    for (QLabel* label : m_ui->ClientArea->findChildren<QLabel*>()) {
        if (label != m_ui->Label11)
            label->adjustSize();
    }
    m_symbolRightEdge = m_ui->Label11->geometry().right();

    for (QComboBox* list : { m_ui->ComboBox1, m_ui->ComboBox3, m_ui->ComboBox4 }) {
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
    lq::InstallAccessibleInterfaces();
    // Results are told to a screen reader as they come.
    m_announcer = new lq::Announcer(statusBar());
    for (int i = 0; i < m_ui->PageControl1->count(); ++i)
        m_ui->PageControl1->tabBar()->setAccessibleTabName(
            i, lq::AccessibleCaption(m_ui->PageControl1->tabText(i)));
    m_ui->PageControl1->setAccessibleName(QStringLiteral("Pages"));
    const std::pair<QComboBox*, QLabel*> lists[] = { { m_ui->ComboBox1, m_ui->Label1 },
        { m_ui->ComboBox3, m_ui->Label4 }, { m_ui->ComboBox4, m_ui->Label7 } };
    for (const auto& [list, label] : lists)
        list->view()->setAccessibleName(lq::AccessibleCaption(label->text()));
    m_ui->Memo1->setAccessibleName(QStringLiteral("Output"));
    // The group's caption keeps its blanks, a label its access key's mark;
    // their names have the words.
    m_ui->GroupBox1->setAccessibleName(lq::AccessibleCaption(m_ui->GroupBox1->title()));
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->text().contains(QLatin1Char('&')))
            label->setAccessibleName(lq::AccessibleCaption(label->text()));
    }
    statusBar()->setAccessibleName(QStringLiteral("Status bar"));
    connect(statusBar(), &QStatusBar::messageChanged, statusBar(),
        [bar = statusBar()](
            const QString& text) { bar->setAccessibleDescription(text.trimmed()); });

    // A long batch's progress and its Cancel (Escape too), in the status bar
    // while it runs.
    m_batchProgress = new QProgressBar(statusBar());
    m_batchProgress->setRange(0, 1000);
    m_batchProgress->setTextVisible(false);
    m_batchProgress->setMaximumWidth(120);
    m_batchProgress->setAccessibleName(QStringLiteral("Translation progress"));
    m_batchCancel = new QPushButton(QStringLiteral("Cancel"), statusBar());
    m_batchCancel->setObjectName(QStringLiteral("BatchCancel"));
    connect(m_batchCancel, &QPushButton::clicked, this, &TFormMain::cancelBatch);
    statusBar()->addPermanentWidget(m_batchProgress);
    statusBar()->addPermanentWidget(m_batchCancel);
    m_batchProgress->hide();
    m_batchCancel->hide();
    m_cancelKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_cancelKey->setEnabled(false);
    connect(m_cancelKey, &QShortcut::activated, this, &TFormMain::cancelBatch);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const EditCommand& command : kEditCommands) {
        if (command.separatorBefore)
            PopupMenu1->addSeparator();
        PopupMenu1->addAction(QString())->setObjectName(QString::fromLatin1(command.popupItem));
    }

    for (QWidget* w :
        std::initializer_list<QWidget*> { m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->ComboBox1,
            m_ui->ComboBox3, m_ui->ComboBox4, m_ui->BitBtn1, m_ui->BitBtn2, m_ui->Memo1 })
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

    watchPaneDocument();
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

// A long line typed or pasted into the pane changes its wrapping before the
// pane lays the line out. Run for every document the pane is given.
void TFormMain::watchPaneDocument()
{
    connect(m_ui->Memo1->document(), &QTextDocument::contentsChange, this,
        [this](int position, int, int added) {
            if (added <= lq::kLongPaneLine
                || m_ui->Memo1->wordWrapMode() == QTextOption::WrapAnywhere)
                return;
            const QTextDocument* doc = m_ui->Memo1->document();
            for (QTextBlock block = doc->findBlock(position);
                 block.isValid() && block.position() <= position + added; block = block.next()) {
                if (block.length() > lq::kLongPaneLine) {
                    m_ui->Memo1->setWordWrapMode(QTextOption::WrapAnywhere);
                    return;
                }
            }
        });
}

// Gives the pane `document` (owned by the pane from now on) in place of the
// one it shows, which is handed back, no longer owned by anything.
QTextDocument* TFormMain::swapPaneDocument(QTextDocument* document)
{
    QTextDocument* shown = m_ui->Memo1->document();
    disconnect(shown, nullptr, this, nullptr);
    shown->setParent(nullptr);
    document->setParent(m_ui->Memo1);
    m_ui->Memo1->setDocument(document);
    watchPaneDocument();
    return shown;
}

// ---- Rendering

void TFormMain::setPaneText(const QString& text, std::size_t longestLine)
{
    m_rewriteUndo->beforeRewrite();
    lq::WrapPaneFor(*m_ui->Memo1, longestLine);
    m_ui->Memo1->setPlainText(text);
    m_rewriteUndo->afterRewrite();
}

void TFormMain::apply(const lq::WindowUpdate& update)
{
    // A changed choice is on disk before the window shows what follows from it.
    keepSettings();
    if (update.field)
        m_ui->Edit1->setText(lq::WidgetText(*update.field));
    if (update.pane) {
        const std::string& text = update.pane->text;
        setPaneText(update.pane->entries ? lq::PaneEntries(text, m_logic.codePage())
                                         : lq::WidgetText(text, m_logic.codePage()),
            lq::LongestLine(text));
    }
    if (update.batch)
        runBatch(update.batch);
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
    for (const lq::Reminder reminder : update.reminders)
        m_dialogs.remind(this, lq::WidgetText(lq::ReminderText(reminder)));
}

// A command's update, and what a screen reader is told of it: a conversion
// or a message in the pane, as the pane shows it; a batch when it ends.
void TFormMain::applyAndTell(const lq::WindowUpdate& update)
{
    apply(update);
    if (update.pane && !update.pane->entries)
        tellPane();
}

void TFormMain::tellPane()
{
    QString text = m_ui->Memo1->toPlainText().trimmed();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!text.isEmpty())
        m_announcer->announce(text);
}

void TFormMain::tellBatch(const lq::SlicedBatch& batch)
{
    if (batch.found())
        m_announcer->announce(lq::WidgetText(lq::EntriesAnnouncement(batch.entries(), false)));
    else
        tellPane();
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
    // The currency symbol, beside the field, labels it too.
    m_ui->Label11->setVisible(currency);
    m_ui->Label11->setBuddy(currency ? m_ui->Edit1 : nullptr);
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
    keepSettings();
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

    // The colours as the theme shows them, a chosen colour kept readable
    // against a theme's colour that has changed since.
    const QPalette system = QApplication::palette(m_ui->Memo1);
    const lq::ShownColors shown = m_logic.shownColors(lq::SystemColorsOf(system));
    QPalette pane = m_ui->Memo1->palette();
    pane.setColor(QPalette::Text, lq::ToQColor(shown.text, system));
    pane.setColor(QPalette::Base, lq::ToQColor(shown.background, system));
    m_ui->Memo1->setPalette(pane);
}

std::string TFormMain::fieldText() const { return lq::EngineText(m_ui->Edit1->text()); }

lq::PaneView TFormMain::paneView() const
{
    // A long batch reads the text on a thread of its own, from the document
    // that the pane showed before the batch, which nothing else touches
    // until the batch's thread has ended (see runBatch).
    const QTextDocument* doc = m_ui->Memo1->document();
    return { doc->isEmpty(),
        [doc](lq::CodePage cp) { return lq::EnginePaneText(doc->toRawText(), cp); },
        std::size_t(doc->characterCount()) };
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
    // The currency symbol labels the field too.
    for (QLabel* label : { m_ui->Label2, m_ui->Label8, m_ui->Label11 }) {
        // They keep the look the pages gave them.
        const QPoint at = label->mapTo(m_ui->ClientArea, QPoint(0, 0));
        const QFont font = label->font();
        const QPalette palette = label->palette();
        label->setParent(m_ui->ClientArea);
        label->setFont(font);
        label->setPalette(palette);
        if (label != m_ui->Label11)
            label->adjustSize();
        label->move(at);
        label->raise();
    }
    m_symbolRightEdge = m_ui->Label11->geometry().right();
    showPageControls(m_logic.page() == lq::Page::Currency);
    applyThemeColors();
}

// The colours that the window sets itself, each with its partner: the
// panel's light blue with text that reads on it, the lists and separator
// fields on the information-tip colour with the information-tip text, and
// the navy of the pages' captions and labels and the black of the currency
// symbol where they read on the theme's background, the theme's own text
// colour where they do not (a dark theme). Run again when the theme changes.
void TFormMain::applyThemeColors()
{
    const QPalette theme = QApplication::palette();
    const auto readable = [&](const QColor& background, std::initializer_list<QColor> text) {
        const lq::PaneColor rgb = lq::FromQColor(background);
        for (const QColor& c : text) {
            if (lq::ContrastRatio(lq::FromQColor(c), rgb) >= lq::kReadableContrast)
                return c;
        }
        return lq::ToQColor(lq::ReadableOn(rgb, {}), theme);
    };
    const auto setColors
        = [](QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles) {
              QPalette p = widget->palette();
              for (const auto& [role, color] : roles)
                  p.setColor(role, color);
              widget->setPalette(p);
          };

    const QColor panel = lq::ToQColor(kPanelColor, theme);
    setColors(m_ui->Panel1,
        { { QPalette::Window, panel },
            { QPalette::WindowText, readable(panel, { theme.color(QPalette::WindowText) }) } });

    const QColor info = theme.color(QPalette::ToolTipBase);
    const QColor infoText
        = readable(info, { theme.color(QPalette::ToolTipText), theme.color(QPalette::Text) });
    for (QComboBox* list : { m_ui->ComboBox1, m_ui->ComboBox3, m_ui->ComboBox4 })
        setColors(list,
            { { QPalette::Base, info }, { QPalette::Button, info }, { QPalette::Text, infoText },
                { QPalette::ButtonText, infoText }, { QPalette::WindowText, infoText } });
    for (QLineEdit* field : { m_ui->Edit2, m_ui->Edit3 })
        setColors(field, { { QPalette::Base, info }, { QPalette::Text, infoText } });

    const QColor window = theme.color(QPalette::Window);
    const QColor navy = readable(window, { kNavy, theme.color(QPalette::WindowText) });
    setColors(m_ui->PageControl1, { { QPalette::WindowText, navy } });
    for (int i = 0; i < m_ui->PageControl1->count(); ++i)
        m_ui->PageControl1->tabBar()->setTabTextColor(i, navy);
    for (QLabel* label : { m_ui->Label2, m_ui->Label8 })
        setColors(label, { { QPalette::WindowText, navy } });
    setColors(m_ui->Label11,
        { { QPalette::WindowText,
            readable(window, { Qt::black, theme.color(QPalette::WindowText) }) } });
}

bool TFormMain::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // A new theme: the window's own colours and the pane's are chosen again.
    // Widgets with a style sheet keep the palette it was applied with until
    // it is applied again.
    if (event->type() == QEvent::ApplicationPaletteChange && m_shown) {
        for (QWidget* w :
            { static_cast<QWidget*>(m_ui->PageControl1), static_cast<QWidget*>(m_ui->ComboBox1),
                static_cast<QWidget*>(m_ui->ComboBox3), static_cast<QWidget*>(m_ui->ComboBox4) })
            w->setStyleSheet(w->styleSheet());
        applyThemeColors();
        applyPaneStyle();
    }
    return handled;
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    stopBatch(BatchStop::Drop);
    FormClose();
    QMainWindow::closeEvent(event);
}

void TFormMain::FormShow() { StartUp(); }

void TFormMain::StartUp() { LoadSettings(); }

void TFormMain::LoadSettings()
{
    const lq::WindowUpdate update = m_logic.startUp(lq::ProfileFile::fromFile(m_settingsFiles.path),
        m_settingsFiles.fallback, lq::SystemColorsOf(QApplication::palette(m_ui->Memo1)));
    applyPaneStyle();
    apply(update);
}

void TFormMain::FormClose()
{
    // A window that was never shown has applied no settings, so it has none to keep.
    if (m_shown)
        SaveSettings();
}

void TFormMain::SaveSettings() { tell(m_logic.saveSettings()); }

void TFormMain::keepSettings()
{
    if (!m_logic.settingsChanged())
        return;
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
    // Ctrl+Z in the pane goes on past the pane's own edits to the text that
    // the program replaced.
    if (watched == m_ui->Memo1 && key->matches(QKeySequence::Undo)) {
        Undo1Click();
        return true;
    }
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
    const lq::KeyVerdict verdict
        = m_logic.keyVerdict(fieldText(), static_cast<std::size_t>(caret), key);
    std::string refusal(lq::KeyRefusalText(verdict));
    // A character that the field would drop because it is full is refused too.
    const bool types = static_cast<unsigned char>(key) >= 32 && key != '\x7F';
    if (verdict == lq::KeyVerdict::Accepted && types && !field->hasSelectedText()
        && field->text().size() >= field->maxLength())
        refusal = lq::InputFieldFull(field->maxLength());
    if (!refusal.empty()) {
        // Heard and seen: a refused key is never simply lost.
        QApplication::beep();
        statusBar()->showMessage(lq::WidgetText(refusal));
        return false;
    }
    return verdict == lq::KeyVerdict::Accepted;
}

void TFormMain::Edit2Change()
{
    apply(m_logic.thousandFieldChanged(lq::EngineText(m_ui->Edit2->text())));
}

void TFormMain::Edit3Change()
{
    apply(m_logic.decimalFieldChanged(lq::EngineText(m_ui->Edit3->text())));
}

void TFormMain::BitBtn1Click()
{
    // An empty field converts nothing, and leaves a batch that runs alone.
    if (!m_ui->Edit1->text().isEmpty())
        stopBatch(BatchStop::Drop);
    applyAndTell(m_logic.convert(fieldText()));
}

void TFormMain::ComboBox1Change(int index)
{
    stopListBatch();
    const PaneWork work(*m_ui->Memo1);
    applyAndTell(m_logic.languageChanged(index, fieldText(), paneView(), lq::BatchRun::Sliced));
}

void TFormMain::ComboBox4Change(int index)
{
    stopBatch(BatchStop::Drop);
    applyAndTell(m_logic.genderChanged(index, fieldText()));
}

void TFormMain::ComboBox3Change(int index)
{
    stopListBatch();
    const PaneWork work(*m_ui->Memo1);
    applyAndTell(m_logic.countryChanged(index, fieldText(), paneView(), lq::BatchRun::Sliced));
}

void TFormMain::PageControl1Change(int index)
{
    stopBatch(BatchStop::Drop);
    apply(m_logic.pageChanged(index == kCurrencyPage ? lq::Page::Currency : lq::Page::Integers));
    m_ui->Edit1->setFocus(Qt::OtherFocusReason);
}

// ---- Batches

void TFormMain::FromClipboard1Click()
{
    if (ClipboardBusy)
        return;
    // A re-translation that runs gives way.
    stopBatch(BatchStop::Drop);
    ClipboardBusy = true;
    {
        const PaneWork work(*m_ui->Memo1);
        m_ui->Edit1->clear();
        showBusyStatus(lq::kTranslatingStatus);

        lq::ClipboardView clipboard;
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (data && data->hasText()) {
            // A copy of the text, converted when the batch reads it.
            const QString text = data->text();
            clipboard = { true, [text] { return text.toStdString(); }, std::size_t(text.size()) };
        }
        const lq::WindowUpdate update = m_logic.translateClipboard(clipboard, lq::BatchRun::Sliced);
        apply(update);
        // No batch: the clipboard holds no text, which the pane says.
        if (!update.batch)
            tellPane();
    }
    // A long batch goes on after the command, which stays busy until it ends.
    ClipboardBusy = m_batchRunner->running();
}

// A batch that a command handed over. A short one is done at once, as any
// command is; a longer one runs off the window's thread, its progress and a
// Cancel button in the status bar, while the window answers.
void TFormMain::runBatch(const std::shared_ptr<lq::SlicedBatch>& batch)
{
    if (batch->sizeHint() <= kBatchAtOnce) {
        std::string entries;
        while (batch->step(entries)) { }
        setPaneText(lq::PaneEntries(entries, m_logic.codePage()), lq::LongestLine(entries));
        apply(m_logic.batchEnded(*batch));
        tellBatch(*batch);
        return;
    }
    m_rewriteUndo->beforeRewrite();
    // The batch writes into a new document. The one shown so far is kept for
    // Cancel, which shows it again at once, and is read by a re-translation.
    auto* document = new QTextDocument;
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    m_documentBeforeBatch = swapPaneDocument(document);
    m_batchProgress->setValue(0);
    m_batchProgress->show();
    m_batchCancel->show();
    m_cancelKey->setEnabled(true);
    m_batchRunner->start(batch, m_logic.codePage());
}

void TFormMain::batchFinished(const std::shared_ptr<lq::SlicedBatch>& batch)
{
    endBatchWidgets();
    m_rewriteUndo->afterRewrite();
    DeleteInBackground(std::exchange(m_documentBeforeBatch, nullptr));
    ClipboardBusy = false;
    apply(m_logic.batchEnded(*batch));
    tellBatch(*batch);
}

void TFormMain::cancelBatch()
{
    if (!m_batchRunner->running())
        return;
    m_batchRunner->cancel();
    endBatchWidgets();
    // The pane (with its own undo) and the choices as they were before the command.
    DeleteInBackground(swapPaneDocument(std::exchange(m_documentBeforeBatch, nullptr)));
    ClipboardBusy = false;
    apply(m_logic.batchCancelled());
}

void TFormMain::stopBatch(BatchStop how)
{
    if (!m_batchRunner->running())
        return;
    switch (how) {
    case BatchStop::Cancel:
        cancelBatch();
        break;
    case BatchStop::Drop:
        m_batchRunner->cancel();
        endBatchWidgets();
        // What it wrote is the program's, about to be replaced.
        m_rewriteUndo->afterRewrite();
        DeleteInBackground(std::exchange(m_documentBeforeBatch, nullptr));
        ClipboardBusy = false;
        statusBar()->clearMessage();
        m_logic.batchDropped();
        break;
    case BatchStop::Finish: {
        const lq::BusyCursor busy;
        m_batchRunner->finishNow();
        break;
    }
    }
}

// Another language or country: a re-translation that runs is taken back,
// so that the pane's numbers are written from what they were; a clipboard
// batch is finished, and its entries written again.
void TFormMain::stopListBatch()
{
    const std::shared_ptr<lq::SlicedBatch>& batch = m_batchRunner->batch();
    if (batch)
        stopBatch(
            batch->kind() == lq::SlicedBatch::Kind::Pane ? BatchStop::Cancel : BatchStop::Finish);
}

void TFormMain::endBatchWidgets()
{
    m_batchProgress->hide();
    m_batchCancel->hide();
    m_cancelKey->setEnabled(false);
}

void TFormMain::Generate1Click()
{
    stopBatch(BatchStop::Cancel);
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
    const lq::Series& series = FGenerate.logic().series();
    apply(m_logic.generated(series, FGenerate.logic().seed()));
    m_announcer->announce(
        lq::WidgetText(lq::EntriesAnnouncement(std::uint64_t(lq::SeriesCount(series)), true)));
}

// ---- The pane's commands

void TFormMain::SaveAs1Click()
{
    stopBatch(BatchStop::Finish);
    m_paneCommands->saveAs(m_logic);
}

void TFormMain::Print1Click()
{
    stopBatch(BatchStop::Finish);
    const QPalette system = QApplication::palette(m_ui->Memo1);
    m_paneCommands->print(
        lq::ToQColor(m_logic.shownColors(lq::SystemColorsOf(system)).text, system));
}

void TFormMain::Open1Click() { close(); }

void TFormMain::Undo1Click()
{
    // Undo during a batch takes the pane back to what it was before it.
    if (m_batchRunner->running()) {
        cancelBatch();
        return;
    }
    m_rewriteUndo->undo();
}

void TFormMain::Cut1Click() { m_ui->Memo1->cut(); }

void TFormMain::Copy1Click() { m_ui->Memo1->copy(); }

void TFormMain::Paste1Click() { m_ui->Memo1->paste(); }

void TFormMain::Delete1Click() { lq::DeleteSelection(*m_ui->Memo1); }

void TFormMain::SelectAll1Click() { m_ui->Memo1->selectAll(); }

void TFormMain::Edit4Click()
{
    lq::EnableEditItems({ m_ui->Undo1, m_ui->Cut1, m_ui->Copy1, m_ui->Paste1, m_ui->Delete1 },
        *m_ui->Memo1, m_rewriteUndo->textKept());
}

void TFormMain::PopupMenu1Popup()
{
    lq::EnableEditItems({ menuItem("Undo2"), menuItem("Cut2"), menuItem("Copy2"),
                            menuItem("Paste2"), menuItem("Delete2") },
        *m_ui->Memo1, m_rewriteUndo->textKept());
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

    const QPalette system = QApplication::palette(m_ui->Memo1);
    const lq::SystemColors desktop = lq::SystemColorsOf(system);
    const lq::ShownColors shown = m_logic.shownColors(desktop);
    const std::optional<QColor> color = m_paneCommands->chooseColor(
        lq::ToQColor(shown.text, system), QStringLiteral("Text Colour"));
    if (!color)
        return;
    // Text in the background's colour could not be seen, nor found again.
    if (!m_logic.textShowsIn(lq::FromQColor(*color), desktop)) {
        m_dialogs.warn(this, lq::WidgetText(lq::kInvisibleTextMessage));
        return;
    }
    m_logic.setTextColor(lq::FromQColor(*color), desktop);
    applyPaneStyle();
}

void TFormMain::Background1Click()
{
    const std::optional<QColor> color = m_paneCommands->chooseBackground();
    if (!color)
        return;
    const lq::SystemColors desktop = lq::SystemColorsOf(QApplication::palette(m_ui->Memo1));
    if (!m_logic.textShowsOn(lq::FromQColor(*color), desktop)) {
        m_dialogs.warn(this, lq::WidgetText(lq::kInvisibleTextMessage));
        return;
    }
    m_logic.setBackground(lq::FromQColor(*color), desktop);
    applyPaneStyle();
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
