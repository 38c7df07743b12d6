#pragma once
// Keeps child widgets at their designed places while their parent grows: an
// edge that is anchored keeps its distance from the same edge of the parent,
// so a widget anchored on two opposite sides stretches and one anchored on
// the far side only moves. The parent never gets smaller than its design.

#include <QObject>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace lq {

class Anchors final : public QObject {
    Q_OBJECT

public:
    // `parent` is laid out from now on; `design` is the size for which the
    // children's geometry was designed, and becomes the parent's minimum size.
    Anchors(QWidget* parent, QSize design);

    // Anchors `child` by `edges`, taking its current geometry as its design.
    void add(QWidget* child, Qt::Edges edges);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QWidget* widget;
        QRect design;
        Qt::Edges edges;
    };

    void place();

    QWidget* m_parent;
    QSize m_design;
    std::vector<Item> m_items;
};

} // namespace lq
