// The window's batches as the user sees them, on the offscreen platform: from
// the clipboard command to the pane painted, for a 1 MB clipboard of mixed
// text, and from the generator's OK to the pane painted, for a List of 95,000
// values (the longest the pane takes). What follows a 5 MB run of digits in
// the pane: scrolling, a conversion, another batch, a re-translation, a
// change of page. A clipboard of 10 MB of numbers, and its re-translation,
// while the user types: how long until the first entries show and until the
// last, and how long each key waits for the window. For comparison, the same
// texts put into the pane by a plain assignment of one paragraph per line.
//
// Run: build/lq_window_bench (QT_QPA_PLATFORM defaults to offscreen).

#include "U_generate.h"
#include "U_num.h"
#include "batch.h"
#include "bench_inputs.h"
#include "codepage.h"
#include "dialogs.h"
#include "idioma.h"
#include "pane_commands.h"
#include "series.h"
#include "widget_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <pthread.h>
#include <time.h>

#include <QElapsedTimer>
#include <QInputDevice>
#include <QKeyEvent>
#include <QStatusBar>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr lq::Separators kCommaDot { ',', '.' };

using lq::bench::english;
using lq::bench::oneMegabyte;

// Every question answered Yes, every other dialog cancelled.
class YesDialogs final : public lq::Dialogs {
public:
    lq::BoxAnswer showMessage(
        QWidget*, lq::BoxIcon, const QString&, const QString&, lq::BoxButtons buttons) override
    {
        return buttons == lq::BoxButtons::Ok   ? lq::BoxAnswer::Ok
            : buttons == lq::BoxButtons::YesNo ? lq::BoxAnswer::Yes
                                               : lq::BoxAnswer::Save;
    }
    lq::SaveChoice saveFileName(QWidget*, const lq::SaveDialogSetup&) override { return {}; }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(QWidget*, const QColor&, const QString&) override
    {
        return std::nullopt;
    }
    bool choosePrint(QWidget*, QPrinter&, int, int) override { return false; }
    std::unique_ptr<lq::Progress> progress(QWidget*, const QString&) override { return nullptr; }
    bool openUrl(const QUrl&) override { return false; }
};

// The shown main window, its settings file in a folder of its own.
struct Window {
    QTemporaryDir dir;
    YesDialogs dialogs;
    TFormMain main { lq::SettingsFiles {
                         dir.filePath(QStringLiteral("lexiquanta.INI")).toStdString(), {} },
        dialogs, kCommaDot };

    Window()
    {
        main.show();
        QCoreApplication::processEvents();
    }
    QPlainTextEdit& pane() const
    {
        return *main.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    }
    void run(const char* command) const
    {
        main.findChild<QAction*>(QString::fromLatin1(command))->trigger();
    }
    // Between two measurements: a short pane, and no work left waiting.
    void reset() const
    {
        waitForBatch();
        pane().setPlainText(QStringLiteral("1\none"));
        QCoreApplication::processEvents();
    }
    bool batchRuns() const
    {
        return main.findChild<QPushButton*>(QStringLiteral("BatchCancel"))->isVisible();
    }
    // A long batch runs on after its command: the window answers events, as
    // its event loop would, until the last entry is in the pane.
    void waitForBatch() const
    {
        while (batchRuns())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        pane().viewport()->repaint();
    }
};

Window* window = nullptr;

// Numbers from Clipboard over `text`, from the command to the pane painted.
void clipboardCommand(benchmark::State& state, const QString& text)
{
    QApplication::clipboard()->setText(text);
    for (auto _ : state) {
        state.PauseTiming();
        window->reset();
        state.ResumeTiming();
        window->run("FromClipboard1");
        window->waitForBatch();
    }
    state.counters["pane_lines"] = window->pane().toPlainText().count(QLatin1Char('\n'));
}

void BM_ClipboardCommand1MB(benchmark::State& state)
{
    clipboardCommand(
        state, QString::fromStdString(lq::ToUtf8(oneMegabyte(), lq::CodePage::Windows1252)));
}
BENCHMARK(BM_ClipboardCommand1MB)->Unit(benchmark::kMillisecond);

// One unbroken run of five million digits: its entry is the run itself and
// the range message, one line the pane must lay out.
void BM_ClipboardDigitRun5MB(benchmark::State& state)
{
    clipboardCommand(state, QString(5'000'000, QLatin1Char('7')));
}
BENCHMARK(BM_ClipboardDigitRun5MB)->Unit(benchmark::kMillisecond)->Iterations(1);

// What comes after a 5 MB run of digits in the pane, scrolled to its end:
// each step from the command to the pane painted. The pane must never lay
// the long line out again at word boundaries, whose time grows with the
// square of the line.
void afterDigitRun(benchmark::State& state, const std::function<void()>& step)
{
    const QString run(5'000'000, QLatin1Char('7'));
    for (auto _ : state) {
        state.PauseTiming();
        window->reset();
        QApplication::clipboard()->setText(run);
        window->run("FromClipboard1");
        window->waitForBatch();
        QPlainTextEdit& pane = window->pane();
        pane.setFocus();
        QTest::keyClick(&pane, Qt::Key_End, Qt::ControlModifier);
        pane.viewport()->repaint();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        step();
        window->waitForBatch();
    }
}

void BM_DigitRun5MBThenScrollToEnd(benchmark::State& state)
{
    afterDigitRun(state, [] {
        QTest::keyClick(&window->pane(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&window->pane(), Qt::Key_End, Qt::ControlModifier);
    });
}
BENCHMARK(BM_DigitRun5MBThenScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DigitRun5MBThenConvert(benchmark::State& state)
{
    afterDigitRun(state, [] {
        auto* field = window->main.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QTest::keyClicks(field, QStringLiteral("5"));
        QTest::keyClick(field, Qt::Key_Return);
    });
}
BENCHMARK(BM_DigitRun5MBThenConvert)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DigitRun5MBThenClipboard1MB(benchmark::State& state)
{
    const QString text
        = QString::fromStdString(lq::ToUtf8(oneMegabyte(), lq::CodePage::Windows1252));
    afterDigitRun(state, [&] {
        QApplication::clipboard()->setText(text);
        window->run("FromClipboard1");
    });
}
BENCHMARK(BM_DigitRun5MBThenClipboard1MB)->Unit(benchmark::kMillisecond)->Iterations(1);

// The run written again in another language.
void BM_DigitRun5MBThenLanguage(benchmark::State& state)
{
    afterDigitRun(state, [] {
        auto* list = window->main.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
    });
    auto* list = window->main.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    QTest::keyClick(list, Qt::Key_Up);
    window->waitForBatch();
}
BENCHMARK(BM_DigitRun5MBThenLanguage)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DigitRun5MBThenPage(benchmark::State& state)
{
    afterDigitRun(state, [] {
        QTest::keyClick(&window->main, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(&window->main, Qt::Key_Tab, Qt::ControlModifier);
    });
}
BENCHMARK(BM_DigitRun5MBThenPage)->Unit(benchmark::kMillisecond)->Iterations(1);

// A typist on a thread of its own: every 20 ms a key for the input field, a
// digit and then Backspace in turn (the field keeps a short text), posted as
// the window system would post it. Each key's wait, from its posting to its
// arrival at the field, is kept, and how much of it the window's thread spent
// working (the rest it waited for a processor: on a busy machine the two
// differ).
class Typist final : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    explicit Typist(QWidget* field)
        : m_field(field)
    {
        pthread_getcpuclockid(pthread_self(), &m_windowClock);
        field->installEventFilter(this);
        // The keyboard that key events come from is made here, on the
        // window's thread, before the first key needs it.
        QInputDevice::primaryKeyboard();
        m_thread = std::thread([this] {
            for (int i = 0; !m_stop; ++i) {
                const bool digit = i % 2 == 0;
                {
                    const std::lock_guard lock(m_mutex);
                    m_posted.push_back({ Clock::now(), windowCpu() });
                }
                QCoreApplication::postEvent(m_field,
                    new QKeyEvent(QEvent::KeyPress, digit ? Qt::Key_7 : Qt::Key_Backspace,
                        Qt::NoModifier, digit ? QStringLiteral("7") : QString()));
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~Typist() override { stop(); }
    // Stops typing, and lets every key posted arrive.
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        QCoreApplication::processEvents();
        m_field->removeEventFilter(this);
    }
    std::size_t posted() const { return m_postedCount; }
    const std::vector<double>& waits() const { return m_waits; }
    const std::vector<double>& working() const { return m_working; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const std::lock_guard lock(m_mutex);
            if (!m_posted.empty()) {
                m_waits.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - m_posted.front().at)
                        .count());
                m_working.push_back(windowCpu() - m_posted.front().cpu);
                m_posted.pop_front();
                ++m_postedCount;
            }
        }
        return false;
    }

private:
    struct Posted {
        Clock::time_point at;
        double cpu;
    };
    // The window's thread's processor time, in ms.
    double windowCpu() const
    {
        timespec t {};
        clock_gettime(m_windowClock, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }

    QWidget* m_field;
    clockid_t m_windowClock {};
    std::thread m_thread;
    std::atomic<bool> m_stop { false };
    std::mutex m_mutex;
    std::deque<Posted> m_posted;
    std::size_t m_postedCount = 0;
    std::vector<double> m_waits;
    std::vector<double> m_working;
};

// About 10 MB of numbers of one to seven digits, a dozen to a line: 1.9
// million numbers, whose entries are some 75 MB of text.
const QString& TenMegabytesOfNumbers()
{
    static const QString text = [] {
        std::mt19937 gen(7);
        std::string s;
        s.reserve(10'000'000 + 16);
        for (int n = 1; s.size() < 10'000'000; ++n) {
            const int digits = 1 + int(gen() % 7);
            std::uint32_t v = gen();
            for (int i = 0; i < digits; ++i, v /= 10)
                s += char('0' + v % 10);
            s += n % 12 == 0 ? '\n' : ' ';
        }
        return QString::fromStdString(s);
    }();
    return text;
}

// A batch while the user types: from the command to the last entry painted,
// the first entries shown, and each key's wait.
void whileTyping(benchmark::State& state, const std::function<void()>& prepare,
    const std::function<void()> command)
{
    std::vector<double> waits;
    std::vector<double> working;
    double first = 0;
    std::size_t keysLost = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        auto* field = window->main.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        field->clear();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        Typist typist(field);
        command();
        while (window->pane().document()->isEmpty() && window->batchRuns())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        first = double(timer.nsecsElapsed()) / 1e6;
        window->waitForBatch();
        state.PauseTiming();
        typist.stop();
        waits.insert(waits.end(), typist.waits().begin(), typist.waits().end());
        working.insert(working.end(), typist.working().begin(), typist.working().end());
        // Every key reached the field: it ends as the typist left it.
        const qsizetype expected = typist.posted() % 2;
        keysLost += field->text().size() == expected ? 0 : 1;
        state.ResumeTiming();
    }
    std::sort(waits.begin(), waits.end());
    std::sort(working.begin(), working.end());
    state.counters["key_work_p99_ms"] = working.empty() ? 0 : working[working.size() * 99 / 100];
    state.counters["key_work_max_ms"] = working.empty() ? 0 : working.back();
    state.counters["first_entries_ms"] = first;
    state.counters["keys"] = double(waits.size());
    state.counters["key_wait_median_ms"] = waits.empty() ? 0 : waits[waits.size() / 2];
    state.counters["key_wait_p99_ms"] = waits.empty() ? 0 : waits[waits.size() * 99 / 100];
    state.counters["key_wait_max_ms"] = waits.empty() ? 0 : waits.back();
    state.counters["runs_with_keys_lost"] = double(keysLost);
    state.counters["pane_blocks"] = window->pane().document()->blockCount();
}

void BM_Clipboard10MBWhileTyping(benchmark::State& state)
{
    whileTyping(
        state,
        [] {
            window->reset();
            QApplication::clipboard()->setText(TenMegabytesOfNumbers());
        },
        [] { window->run("FromClipboard1"); });
}
BENCHMARK(BM_Clipboard10MBWhileTyping)->Unit(benchmark::kMillisecond)->Iterations(1);

// The 10 MB clipboard's entries written again in another language.
void BM_Retranslate10MBWhileTyping(benchmark::State& state)
{
    auto* list = window->main.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    whileTyping(
        state,
        [list] {
            window->reset();
            QApplication::clipboard()->setText(TenMegabytesOfNumbers());
            window->run("FromClipboard1");
            window->waitForBatch();
            list->setFocus();
        },
        [list] { QTest::keyClick(list, Qt::Key_Down); });
    QTest::keyClick(list, Qt::Key_Up);
    window->waitForBatch();
}
BENCHMARK(BM_Retranslate10MBWhileTyping)->Unit(benchmark::kMillisecond)->Iterations(1);

// Timed from the click on OK in the dialog, which a timer gives once the
// dialog shows.
void BM_GenerateList95000(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        window->reset();
        Clock::time_point ok;
        QTimer user;
        user.setInterval(1);
        QObject::connect(&user, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TFGenerate*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            user.stop();
            dialog->findChild<QLineEdit*>(QStringLiteral("Edit2"))
                ->setText(QStringLiteral("94999"));
            ok = Clock::now();
            dialog->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        });
        user.start();
        window->run("Generate1");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - ok).count());
    }
    state.counters["pane_lines"] = window->pane().toPlainText().count(QLatin1Char('\n'));
}
BENCHMARK(BM_GenerateList95000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The plain assignment, for comparison: the engine's text converted as a
// single conversion shows it, one paragraph per line.
void plainAssignment(benchmark::State& state, const std::string& bytes)
{
    for (auto _ : state) {
        state.PauseTiming();
        window->reset();
        state.ResumeTiming();
        QPlainTextEdit& pane = window->pane();
        pane.setPlainText(lq::WidgetText(bytes));
        pane.viewport()->repaint();
    }
}

void BM_PlainAssignmentClipboard1MB(benchmark::State& state)
{
    static const std::string bytes = lq::TranslateBatch(
        oneMegabyte(), lq::BatchTarget::clipboardIntegers(english(), lq::Neuter), kCommaDot)
                                         .paneText;
    plainAssignment(state, bytes);
}
BENCHMARK(BM_PlainAssignmentClipboard1MB)->Unit(benchmark::kMillisecond);

void BM_PlainAssignmentList95000(benchmark::State& state)
{
    static const std::string bytes
        = lq::SeriesPaneText({ lq::SeriesMode::List, 0, 94'999, 1 }, english(), lq::Neuter, 1);
    plainAssignment(state, bytes);
}
BENCHMARK(BM_PlainAssignmentList95000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    auto shown = std::make_unique<Window>();
    window = shown.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
