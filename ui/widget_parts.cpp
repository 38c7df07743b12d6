#include "widget_parts.h"

#include "widget_text.h"

#include <QMenu>
#include <QMenuBar>

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace lq {

namespace {
// The side of a button picture, in pixels.
constexpr int kPictureSize = 16;
} // namespace

void SetHint(QWidget* widget, const QString& hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    const QString tip = bar < 0 ? hint : hint.left(bar);
    const QString status = bar < 0 ? hint : hint.mid(bar + 1);
    // The status bar shows the long part as it stands; the tooltip and what
    // a screen reader says of the widget are the words, without the blanks
    // around them.
    widget->setToolTip(tip.trimmed());
    widget->setStatusTip(status);
    widget->setAccessibleDescription(status.trimmed());
}

bool AltLetterFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched))
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !key->text().isEmpty()
        && key->text().front().isLetter();
}

std::optional<char> TypedCharacter(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods
        = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event.key();
    const bool alt = mods & (Qt::AltModifier | Qt::MetaModifier);
    if (mods & Qt::ControlModifier) {
        if (alt)
            return std::nullopt;
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<char>(key - Qt::Key_A + 1);
        if (key == Qt::Key_Backspace)
            return '\x7F';
        return std::nullopt;
    }
    if (!alt) {
        switch (key) {
        case Qt::Key_Backspace:
            return '\b';
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return '\r';
        case Qt::Key_Escape:
            return '\x1B';
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return std::nullopt;
        default:
            break;
        }
    }
    // What an Alt or Meta combination would type is filtered like any other
    // character; an access key never gets here, its shortcut takes the key.
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() < u' ' || text.front().unicode() == 0x7F)
        return std::nullopt;
    if (text.size() > 1)
        return '\0';
    return EngineByte(text.front());
}

QValidator::State OneCharacterValidator::validate(QString& input, int&) const
{
    return input.size() <= 1 ? Acceptable : Invalid;
}

FixedRowDelegate::FixedRowDelegate(int height, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_height(height)
{
}

QSize FixedRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return { QStyledItemDelegate::sizeHint(option, index).width(), m_height };
}

QIcon PaddedIcon(const QIcon& icon, int padding, bool paddingOnRight)
{
    // Drawn for screens of one and of two device pixels to a pixel, so that
    // a scaled screen (144 dpi) gets a sharp picture of the full size.
    QIcon result;
    for (const qreal ratio : { 1.0, 2.0 }) {
        const QPixmap picture = icon.pixmap(QSize(kPictureSize, kPictureSize), ratio);
        const qreal pictureRatio = picture.devicePixelRatio();
        QPixmap padded(
            qRound((kPictureSize + padding) * pictureRatio), qRound(kPictureSize * pictureRatio));
        padded.setDevicePixelRatio(pictureRatio);
        padded.fill(Qt::transparent);
        QPainter painter(&padded);
        // The picture fills its square whatever size the style had.
        painter.drawPixmap(QRectF(paddingOnRight ? 0 : padding, 0, kPictureSize, kPictureSize),
            picture, QRectF(picture.rect()));
        painter.end();
        result.addPixmap(padded);
    }
    return result;
}

std::size_t LongestLine(std::string_view bytes)
{
    std::size_t longest = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\r' || bytes[i] == '\n') {
            longest = std::max(longest, i - start);
            start = i + 1;
        }
    }
    return longest;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : { 16, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/lexiquanta-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace lq
