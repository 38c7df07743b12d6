#pragma once
// The hourglass for as long as a piece of work lasts, on every way out of it.

#include <QCursor>
#include <QGuiApplication>

namespace lq {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace lq
