#pragma once
// Runs a long batch (lq::SlicedBatch) into the output pane off the window's
// thread: the batch writes its entries on a thread of its own, and the
// window puts them into the pane a piece at a time between the user's keys,
// never for more than a few hundredths of a second at once, so that typing,
// the menus and Cancel answer while it runs. The pane, empty when it
// starts, is read-only until it ends.

#include "window_logic.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class QPlainTextEdit;

namespace lq {

class BatchRunner final : public QObject {
    Q_OBJECT

public:
    explicit BatchRunner(QPlainTextEdit& pane, QObject* parent = nullptr);
    // Stops a batch that still runs.
    ~BatchRunner() override;

    // Starts writing `batch`'s entries (engine bytes in code page `cp`) into
    // the pane, which is empty.
    void start(std::shared_ptr<SlicedBatch> batch, CodePage cp);
    bool running() const { return m_batch != nullptr; }
    // The batch that runs, or nothing.
    const std::shared_ptr<SlicedBatch>& batch() const { return m_batch; }

    // Stops the batch that runs, waiting for its thread; the pane keeps what
    // it has been given so far.
    void cancel();
    // Puts the rest of the batch into the pane now, without answering the
    // user meanwhile (for a command that needs its whole result); then
    // finished() comes.
    void finishNow();

signals:
    // How far the batch is, in thousandths of its text whose entries are in
    // the pane.
    void progressed(int permille);
    // Every entry of `batch` is in the pane.
    void finished(const std::shared_ptr<lq::SlicedBatch>& batch);

private:
    // A piece of the entries as widget text, and how much of the batch's
    // text it completes.
    struct Piece {
        QString text;
        std::uint64_t textDone;
    };

    void work(std::shared_ptr<SlicedBatch> batch, CodePage cp);
    // Puts waiting entries into the pane for a moment, then lets the window
    // answer; comes back while more are waiting.
    // How long the window fills the pane before it answers the user again.
    static constexpr qint64 kFillMillis = 10;
    void fill() { fillFor(kFillMillis); }
    // The same for up to `millis` (all that is waiting, when negative).
    void fillFor(qint64 millis);
    void scheduleFill();
    void stopThread();
    void restorePane();

    QPlainTextEdit& m_pane;
    std::shared_ptr<SlicedBatch> m_batch;
    std::thread m_thread;

    std::mutex m_mutex;
    std::condition_variable m_roomLeft;
    std::condition_variable m_piecesArrived;
    std::deque<Piece> m_pieces; // guarded by m_mutex
    std::size_t m_waitingChars = 0; // guarded by m_mutex
    bool m_written = false; // the thread has written every entry; guarded by m_mutex
    bool m_fillScheduled = false; // guarded by m_mutex
    std::atomic<bool> m_stop { false };
    bool m_wrapChosen = false;
    bool m_undoWasEnabled = true;
};

} // namespace lq
