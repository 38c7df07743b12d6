/*
 * Lays out anchored children on every resize of the parent: the constructor makes the design size
 * the parent's minimum and filters its events, add records each child's current geometry as its
 * design, and each Resize recomputes every child from that design and the parent's growth beyond
 * it.
 */
#include "anchors.h"

#include <QEvent>
#include <QWidget>

namespace lq {

Anchors::Anchors(QWidget* parent, QSize design)
    : QObject(parent)
    , m_parent(parent)
    , m_design(design)
{
    parent->setMinimumSize(m_design);
    parent->installEventFilter(this);
}

void Anchors::add(QWidget* child, Qt::Edges edges)
{
    m_items.push_back({ child, child->geometry(), edges });
}

bool Anchors::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_parent && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}

void Anchors::place()
{
    const int dx = m_parent->width() - m_design.width();
    const int dy = m_parent->height() - m_design.height();
    for (const Item& item : m_items) {
        // Each placement starts from the recorded design, not the current geometry, so repeated
        // resizes never accumulate offsets.
        QRect r = item.design;
        if (item.edges & Qt::RightEdge) {
            if (item.edges & Qt::LeftEdge)
                r.setWidth(r.width() + dx);
            else
                r.translate(dx, 0);
        } else if (!(item.edges & Qt::LeftEdge)) {
            // Anchored on neither side, a widget stays centred: growth of 101 moves it by 50, as
            // the division truncates.
            r.translate(dx / 2, 0);
        }
        if (item.edges & Qt::BottomEdge) {
            if (item.edges & Qt::TopEdge)
                r.setHeight(r.height() + dy);
            else
                r.translate(0, dy);
        } else if (!(item.edges & Qt::TopEdge)) {
            r.translate(0, dy / 2);
        }
        item.widget->setGeometry(r);
    }
}

} // namespace lq
