#pragma once
// Drives the main window as a user does, for the window tests: a fresh window
// over a settings file in a temporary folder, scripted dialogs, and the
// actions (typing, Enter, picking from a list, showing a page, opening a
// menu, answering the generator) through the real widgets.

#include "U_generate.h"
#include "U_num.h"
#include "scripted_dialogs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The "Edit" menu from the menu bar; the pane's context menu from a right
// click, or from the keyboard with Shift+F10.
enum class Menu { Edit, Context, ContextKey };

class WindowDriver {
public:
    WindowDriver()
    {
        QApplication::setApplicationName(QStringLiteral("Lexiquanta"));
        reopen();
    }
    ~WindowDriver() { window.reset(); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    // The language and country of a first start, as the system's locale names them.
    lq::LocaleChoices locale;
    std::unique_ptr<TFormMain> window;
    QStringList statusTexts;

    QString settingsPath() const { return dir.filePath(QStringLiteral("lexiquanta.INI")); }
    // Where the settings go when their file cannot be written.
    QString fallbackPath() const
    {
        return dir.filePath(QStringLiteral("config/lexiquanta/lexiquanta.INI"));
    }
    void writeSettings(const QByteArray& text) const
    {
        QFile file(settingsPath());
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
    // A new window over `path` (the temporary folder's settings file by default).
    void reopen(const QString& path = {})
    {
        window.reset();
        window = std::make_unique<TFormMain>(
            lq::SettingsFiles { (path.isEmpty() ? settingsPath() : path).toStdString(),
                fallbackPath().toStdString() },
            dialogs, lq::Separators { ',', '.' }, locale);
    }
    // Shows the window, which reads the settings file.
    bool start()
    {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    template <typename T> T* find(const char* name) const
    {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no widget %s", name);
        return child;
    }
    QLineEdit* input() const { return find<QLineEdit>("Edit1"); }
    QLineEdit* thousandField() const { return find<QLineEdit>("Edit2"); }
    QLineEdit* decimalField() const { return find<QLineEdit>("Edit3"); }
    QPlainTextEdit* pane() const { return find<QPlainTextEdit>("Memo1"); }
    QString status() const { return window->statusBar()->currentMessage(); }

    void type(QWidget* widget, const QString& keys) { QTest::keyClicks(widget, keys); }
    void enter(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Return); }
    void convert(const QString& keys)
    {
        clearInput();
        type(input(), keys);
        enter(input());
    }
    void clearInput()
    {
        QTest::keyClick(input(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input(), Qt::Key_Backspace);
    }
    void retypeSeparator(QLineEdit* field, const QString& text)
    {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            type(field, text);
    }
    // Drops the list down, moves to the entry and presses Enter, as a user would.
    bool pick(const char* listName, int index)
    {
        auto* list = find<QComboBox>(listName);
        list->showPopup();
        QAbstractItemView* view = list->view();
        if (!QTest::qWaitFor([view] { return view->isVisible(); }))
            return false;
        view->setCurrentIndex(list->model()->index(index, 0));
        QTest::keyClick(view->viewport(), Qt::Key_Return);
        return QTest::qWaitFor([view] { return !view->isVisible(); })
            && list->currentIndex() == index;
    }
    void showPage(int index)
    {
        QTabBar* tabs = find<QTabWidget>("PageControl1")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    void trigger(const char* item) { find<QAction>(item)->trigger(); }

    // Opens the "Edit" menu from the menu bar or the pane's context menu with
    // a right click, and gives the edit items it enables; then closes it.
    QStringList openMenu(Menu menu)
    {
        static const char* const editItems[] = { "Undo1", "Cut1", "Copy1", "Paste1", "Delete1" };
        static const char* const contextItems[] = { "Undo2", "Cut2", "Copy2", "Paste2", "Delete2" };
        QMenu* shown = nullptr;
        const char* const* items = editItems;
        if (menu == Menu::Edit) {
            shown = find<QMenu>("Edit4");
            QMenuBar* bar = window->menuBar();
            QTest::mouseClick(
                bar, Qt::LeftButton, {}, bar->actionGeometry(shown->menuAction()).center());
        } else if (menu == Menu::ContextKey) {
            shown = find<QMenu>("PopupMenu1");
            items = contextItems;
            pane()->setFocus();
            QTest::keyClick(pane(), Qt::Key_F10, Qt::ShiftModifier);
        } else {
            shown = find<QMenu>("PopupMenu1");
            items = contextItems;
            const QPoint inPane(5, 5);
            QContextMenuEvent click(
                QContextMenuEvent::Mouse, inPane, pane()->viewport()->mapToGlobal(inPane));
            QApplication::sendEvent(pane()->viewport(), &click);
        }
        if (!QTest::qWaitFor([shown] { return shown->isVisible(); }))
            return { QStringLiteral("(the menu did not open)") };
        QStringList enabled;
        for (std::size_t i = 0; i < std::size(editItems); ++i) {
            if (find<QAction>(items[i])->isEnabled())
                enabled << QString::fromLatin1(items[i]).chopped(1);
        }
        shown->close();
        if (!QTest::qWaitFor([shown] { return !shown->isVisible(); }))
            enabled << QStringLiteral("(the menu did not close)");
        return enabled;
    }
    // Picks an item of a menu: opens the menu, closes it and triggers the
    // item, which does nothing when the menu has disabled it.
    void choose(Menu menu, const char* item)
    {
        openMenu(menu);
        trigger(item);
    }

    // Runs "Generate", in whose dialog `answer` acts as the user; false when
    // the dialog never showed, or when it or any other modal dialog was still
    // open after 10 s (it is then closed, so that a hang fails the test
    // instead of waiting).
    bool generate(const std::function<void(TFGenerate&)>& answer)
    {
        bool answered = false;
        bool late = false;
        QElapsedTimer waited;
        waited.start();
        QTimer user;
        user.setInterval(10);
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (waited.elapsed() > 10'000) {
                if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    late = true;
                    modal->reject();
                }
                return;
            }
            auto* dialog = qobject_cast<TFGenerate*>(QApplication::activeModalWidget());
            if (answered || !dialog || !dialog->isVisible())
                return;
            answered = true;
            answer(*dialog);
        });
        user.start();
        trigger("Generate1");
        return answered && !late;
    }

    // Records the status texts from now on, the cleared text as "". Empty
    // texts before the first one are dropped: a dialog closing can clear the
    // status bar through the hover of whatever widget is under the pointer,
    // which says nothing about the command.
    void recordStatus()
    {
        QObject::connect(window->statusBar(), &QStatusBar::messageChanged, window.get(),
            [this](const QString& text) {
                if (!statusTexts.isEmpty() || !text.isEmpty())
                    statusTexts << text;
            });
    }
};
