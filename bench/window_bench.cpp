// The window's batches as the user sees them, on the offscreen platform: from
// the clipboard command to the pane painted, for a 1 MB clipboard of mixed
// text, and from the generator's OK to the pane painted, for a List of 95,000
// values (the longest the pane takes). For comparison, the same texts put
// into the pane by a plain assignment of one paragraph per line.
//
// Run: build/lq_window_bench (QT_QPA_PLATFORM defaults to offscreen).

#include "U_generate.h"
#include "U_num.h"
#include "batch.h"
#include "codepage.h"
#include "idioma.h"
#include "message_boxes.h"
#include "pane_commands.h"
#include "series.h"
#include "widget_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr std::uint8_t kEnglishUS = 4;
constexpr lq::Separators kCommaDot { ',', '.' };

// The same mixed text as the engine's batch benchmark: prose, dates, amounts,
// long and misplaced numbers, and numbers from a fixed-seed generator.
std::string mixedText(std::size_t bytes)
{
    static const char* const kLines[] = {
        "Invoice 2024-117 dated 12.05.2024: 1,234,567.89 due, 3 items at 19.99 each\r\n",
        "Order 55 shipped 1,000 units; ref ABC-7781, total 12,50 \xE9t\xE9\r\n",
        "No numbers on this line at all, just words and punctuation.\r\n",
        "999,999,999,999,999 and 1234567890123456789 and 5, 6, 7\r\n",
    };
    std::string text;
    text.reserve(bytes + 128);
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += kLines[i % 4];
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        text += "value ";
        text += std::to_string((state >> 20) % 1'000'000'000'000ull);
        text += " and ";
        text += std::to_string((state >> 40) % 100'000);
        text += "\r\n";
    }
    text.resize(bytes);
    return text;
}

const std::string& oneMegabyte()
{
    static const std::string text = mixedText(1 << 20);
    return text;
}

const lq::Idioma& english()
{
    static const lq::Idioma rec = [] {
        lq::Idioma r {};
        lq::LoadLanguage(r, kEnglishUS);
        return r;
    }();
    return rec;
}

// Every question answered Yes.
class YesBoxes final : public lq::MessageBoxes {
public:
    lq::BoxAnswer show(
        QWidget*, lq::BoxIcon, const QString&, const QString&, lq::BoxButtons buttons) override
    {
        return buttons == lq::BoxButtons::Ok ? lq::BoxAnswer::Ok : lq::BoxAnswer::Yes;
    }
};

// Every dialog cancelled.
class CancelledDialogs final : public lq::PaneDialogs {
public:
    QString saveFileName(QWidget*, const lq::SaveDialogSetup&) override { return {}; }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    bool choosePrint(QWidget*, QPrinter&, int, int) override { return false; }
};

// The shown main window, its settings file in a folder of its own.
struct Window {
    QTemporaryDir dir;
    YesBoxes boxes;
    CancelledDialogs dialogs;
    TFormMain main { dir.filePath(QStringLiteral("lexiquanta.INI")), boxes, dialogs, kCommaDot };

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

void BM_ClipboardCommand1MB(benchmark::State& state)
{
    QApplication::clipboard()->setText(
        QString::fromStdString(lq::ToUtf8(oneMegabyte(), lq::CodePage::Windows1252)));
    for (auto _ : state) {
        state.PauseTiming();
        window->reset();
        state.ResumeTiming();
        window->run("FromClipboard1");
    }
    state.counters["pane_lines"] = window->pane().toPlainText().count(QLatin1Char('\n'));
}
BENCHMARK(BM_ClipboardCommand1MB)->Unit(benchmark::kMillisecond);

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
            auto* dialog = dynamic_cast<TFGenerate*>(QApplication::activeModalWidget());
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
    static const std::string bytes
        = lq::TranslateClipboardIntegers(oneMegabyte(), english(), lq::Neuter, kCommaDot).paneText;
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
