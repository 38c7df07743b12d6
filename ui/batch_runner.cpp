#include "batch_runner.h"

#include "pane_commands.h"
#include "widget_text.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <sys/resource.h>
#include <unistd.h>

namespace lq {

namespace {

// The most text put into the pane in one go, where a paragraph ends: more
// would keep the window from answering for too long. A longer paragraph
// (one number of megabytes) goes in whole, as laying out a paragraph in
// parts would lay it out again with every part.
constexpr qsizetype kPieceChars = 1 << 14;
// The most text waiting for the pane: the thread waits beyond it.
constexpr std::size_t kMostWaitingChars = 1 << 24;

} // namespace

BatchRunner::BatchRunner(QPlainTextEdit& pane, QObject* parent)
    : QObject(parent)
    , m_pane(pane)
{
}

BatchRunner::~BatchRunner() { cancel(); }

void BatchRunner::start(std::shared_ptr<SlicedBatch> batch, CodePage cp)
{
    cancel();
    m_batch = std::move(batch);
    m_stop = false;
    m_written = false;
    m_fillScheduled = false;
    m_wrapChosen = false;
    m_pane.setReadOnly(true);
    // The pane's own undo would keep the whole text once more.
    m_undoWasEnabled = m_pane.document()->isUndoRedoEnabled();
    m_pane.document()->setUndoRedoEnabled(false);
    m_thread = std::thread(&BatchRunner::work, this, m_batch, cp);
}

void BatchRunner::work(std::shared_ptr<SlicedBatch> batch, CodePage cp)
{
    // The window's thread comes first: on a busy machine the user's keys
    // wait for it, not for this one.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
    std::string entries;
    bool more = true;
    while (more && !m_stop) {
        entries.clear();
        more = batch->step(entries);
        // Each step ends where an entry ends, so its text converts alone.
        Piece piece { PaneEntries(entries, cp), batch->bytesDone() };
        std::unique_lock lock(m_mutex);
        m_waitingChars += std::size_t(piece.text.size());
        m_pieces.push_back(std::move(piece));
        m_written = !more;
        scheduleFill();
        m_piecesArrived.notify_one();
        m_roomLeft.wait(lock, [this] { return m_stop || m_waitingChars < kMostWaitingChars; });
    }
}

// Called with m_mutex held.
void BatchRunner::scheduleFill()
{
    if (m_fillScheduled)
        return;
    m_fillScheduled = true;
    QMetaObject::invokeMethod(this, &BatchRunner::fill, Qt::QueuedConnection);
}

void BatchRunner::fillFor(qint64 millis)
{
    {
        const std::lock_guard lock(m_mutex);
        m_fillScheduled = false;
    }
    if (!m_batch)
        return;
    if (!m_wrapChosen) {
        // The first entries are here, so the text's longest line is known,
        // and no line of the entries is longer; the pane is still empty.
        m_wrapChosen = true;
        WrapPaneFor(m_pane, m_batch->longestTextLine());
    }
    QElapsedTimer elapsed;
    elapsed.start();
    // The end is set as a position: a move to the end looks at the text
    // direction of the last paragraph, all of it when it is a run of
    // megabytes of digits.
    QTextCursor end(m_pane.document());
    end.setPosition(m_pane.document()->characterCount() - 1);
    std::uint64_t done = 0;
    bool inPane = false;
    while (millis < 0 || elapsed.elapsed() < millis) {
        QString text;
        {
            const std::lock_guard lock(m_mutex);
            if (m_pieces.empty()) {
                inPane = m_written;
                break;
            }
            Piece& front = m_pieces.front();
            qsizetype cut = front.text.size();
            if (cut > kPieceChars) {
                const qsizetype paragraph = front.text.lastIndexOf(QLatin1Char('\n'), kPieceChars);
                const qsizetype next = paragraph >= 0
                    ? paragraph
                    : front.text.indexOf(QLatin1Char('\n'), kPieceChars);
                cut = next >= 0 ? next + 1 : front.text.size();
            }
            if (cut == front.text.size()) {
                text = std::move(front.text);
                done = front.textDone;
                m_pieces.pop_front();
            } else {
                text = front.text.left(cut);
                front.text.remove(0, cut);
            }
            m_waitingChars -= std::size_t(text.size());
        }
        m_roomLeft.notify_one();
        end.insertText(text);
    }
    // What the batch wrote is the program's text, not the user's.
    m_pane.document()->setModified(false);
    if (done > 0 && m_batch->bytesTotal() > 0)
        emit progressed(int(std::min<std::uint64_t>(1000, done * 1000 / m_batch->bytesTotal())));
    if (inPane) {
        stopThread();
        restorePane();
        const std::shared_ptr<SlicedBatch> batch = std::move(m_batch);
        emit finished(batch);
        return;
    }
    const std::lock_guard lock(m_mutex);
    if (!m_pieces.empty() || m_written)
        scheduleFill();
}

void BatchRunner::finishNow()
{
    while (m_batch) {
        fillFor(-1);
        if (!m_batch)
            return;
        std::unique_lock lock(m_mutex);
        m_piecesArrived.wait(lock, [this] { return !m_pieces.empty() || m_written; });
    }
}

void BatchRunner::cancel()
{
    if (!m_batch)
        return;
    m_stop = true;
    stopThread();
    restorePane();
    m_batch.reset();
}

void BatchRunner::stopThread()
{
    m_roomLeft.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    const std::lock_guard lock(m_mutex);
    m_pieces.clear();
    m_waitingChars = 0;
}

void BatchRunner::restorePane()
{
    m_pane.document()->setUndoRedoEnabled(m_undoWasEnabled);
    m_pane.setReadOnly(false);
}

} // namespace lq
