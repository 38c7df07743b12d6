// The window's batches as the user sees them, on the offscreen platform: from
// the clipboard command to the pane painted, for a 1 MB clipboard of mixed
// text, and from the generator's OK to the pane painted, for a List of 95,000
// values (the longest the pane takes). What follows a 5 MB run of digits in
// the pane: scrolling, a conversion, another batch, a re-translation, a
// change of page. For comparison, the same texts put into the pane by a
// plain assignment of one paragraph per line.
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

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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
        pane().setPlainText(QStringLiteral("1\none"));
        QCoreApplication::processEvents();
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
        QPlainTextEdit& pane = window->pane();
        pane.setFocus();
        QTest::keyClick(&pane, Qt::Key_End, Qt::ControlModifier);
        pane.viewport()->repaint();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        step();
        window->pane().viewport()->repaint();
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
