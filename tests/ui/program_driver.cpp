// Acts as the user inside the real program for the kill test: loaded into
// build/lexiquanta with LD_PRELOAD, it waits for the main window and then,
// as LQ_DRIVE says,
//   change  picks French in the language list and Masculine in the gender
//           list from the keyboard, and types ' into the thousand-separator
//           field; then writes "changed" into the file LQ_DRIVE_REPORT and
//           kills the program with SIGKILL at once.
//   report  writes the language and gender lists' indexes and the thousand
//           field's text into LQ_DRIVE_REPORT, then closes the window.
//   tell    for the screen reader's test, a step every two seconds: converts
//           1234, loads "3, 4 and 5" from the clipboard, generates the
//           default List, converts 5 on the Currency page, shows the About
//           box for three seconds; then closes the window.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>

namespace {

template <typename T> T* Find(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

void Report(const QByteArray& text)
{
    QFile file(qEnvironmentVariable("LQ_DRIVE_REPORT"));
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

// Picks entry `index` of `list` with Home and Down, one change per key.
void Pick(QComboBox* list, int index)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

// The steps of "tell", every two seconds, then the window closes.
void Tell(QWidget* window)
{
    const auto later = [window](int step, std::function<void()> act) {
        QTimer::singleShot(step * 2000, window, std::move(act));
    };
    auto* input = Find<QLineEdit>(window, "Edit1");
    const auto convert = [input](const QString& number) {
        input->setFocus();
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(input, number);
        QTest::keyClick(input, Qt::Key_Return);
    };
    later(1, [convert] { convert(QStringLiteral("1234")); });
    later(2, [window, input] {
        QApplication::clipboard()->setText(QStringLiteral("3, 4 and 5"));
        Find<QPushButton>(window, "BitBtn2")->click();
        input->setFocus();
    });
    later(3, [window] {
        // The generator's dialog is answered with OK once it shows.
        QTimer::singleShot(300, window, [] {
            if (auto* dialog = QApplication::activeModalWidget())
                if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Button1")))
                    ok->click();
        });
        Find<QAction>(window, "Generate1")->trigger();
    });
    later(4, [window, convert] {
        Find<QTabWidget>(window, "PageControl1")->setCurrentIndex(1);
        convert(QStringLiteral("5"));
    });
    later(5, [window] {
        QTimer::singleShot(3000, window, [] {
            if (auto* about = QApplication::activeModalWidget())
                about->close();
        });
        Find<QAction>(window, "about1")->trigger();
    });
    later(7, [window] { window->close(); });
}

void Act(QWidget* window)
{
    if (qEnvironmentVariable("LQ_DRIVE") == QLatin1String("tell")) {
        Tell(window);
        return;
    }
    auto* language = Find<QComboBox>(window, "ComboBox1");
    auto* gender = Find<QComboBox>(window, "ComboBox4");
    auto* thousand = Find<QLineEdit>(window, "Edit2");
    if (!language || !gender || !thousand) {
        Report("no such widgets");
        return;
    }
    if (qEnvironmentVariable("LQ_DRIVE") == QLatin1String("change")) {
        Pick(language, 7);
        Pick(gender, 1);
        thousand->setFocus();
        QTest::keyClick(thousand, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(thousand, QStringLiteral("'"));
        Report("changed");
        // No moment is left for a save that waits.
        ::raise(SIGKILL);
    } else {
        Report(QStringLiteral("lang=%1 gender=%2 thousand=%3")
                   .arg(language->currentIndex())
                   .arg(gender->currentIndex())
                   .arg(thousand->text())
                   .toUtf8());
        window->close();
    }
}

void Start()
{
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [poll] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow*>(widget) && widget->isVisible()
                && !QApplication::activeModalWidget()) {
                poll->stop();
                Act(widget);
                return;
            }
        }
    });
    poll->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
