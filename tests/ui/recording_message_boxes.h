#pragma once
// Message boxes for tests: every box is recorded instead of shown, and is
// answered with the next queued answer (OK, or Yes for a question, when none
// is queued).

#include "message_boxes.h"

#include <QString>

#include <deque>
#include <vector>

class RecordingMessageBoxes final : public lq::MessageBoxes {
public:
    struct Shown {
        QWidget* owner;
        lq::BoxIcon icon;
        QString caption;
        QString text;
        lq::BoxButtons buttons;
    };

    void setNextAnswer(lq::BoxAnswer answer) { m_answers.push_back(answer); }
    const std::vector<Shown>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

    lq::BoxAnswer show(QWidget* owner, lq::BoxIcon icon, const QString& caption,
        const QString& text, lq::BoxButtons buttons) override
    {
        m_shown.push_back({ owner, icon, caption, text, buttons });
        if (m_answers.empty())
            return buttons == lq::BoxButtons::Ok ? lq::BoxAnswer::Ok : lq::BoxAnswer::Yes;
        const lq::BoxAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

private:
    std::vector<Shown> m_shown;
    std::deque<lq::BoxAnswer> m_answers;
};
