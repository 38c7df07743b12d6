#pragma once
// Small parts of the main window's widgets: hints, the key that a key press
// types, a one-character validator, list rows of a fixed height, padded
// button pictures.

#include <QIcon>
#include <QStyledItemDelegate>
#include <QValidator>

#include <optional>
#include <string_view>

class QKeyEvent;
class QWidget;

namespace lq {

// A hint "short | long": the short part is the tooltip, the long part the
// status-bar text and the widget's accessible description. A hint without a
// bar serves as both.
void SetHint(QWidget* widget, const QString& hint);

// The character that a key press types into the input field, as the key
// filter sees it, whatever the modifiers: the typed character as a
// Windows-1252 byte (0 when it has none), a control character for Ctrl with a
// letter (Ctrl+C is 3), 8 for Backspace, 13 for Enter, 27 for Escape. Keys
// that type nothing (arrows, Delete, Tab, Ctrl+Alt combinations) give
// nothing and are not filtered.
std::optional<char> TypedCharacter(const QKeyEvent& event);

// Alt with a letter that is no access key does nothing in any control: a
// list would otherwise pick the first entry with that letter, and the habit
// of another page's access key would change the country. Installed on the
// application; access keys and menus are answered before it sees the key.
class AltLetterFilter final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A separator field takes one typed character; a longer text put in by the
// program (from the settings file) stays as it is, and can then only be
// shortened by typing.
class OneCharacterValidator final : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override;
};

// Rows of a fixed height in a list's drop-down.
class FixedRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    FixedRowDelegate(int height, QObject* parent);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_height;
};

// A button picture with transparent room on one side, which sets the gap
// between the picture and the caption.
QIcon PaddedIcon(const QIcon& icon, int padding, bool paddingOnRight);

// The length of the longest line of `bytes` (lines end at CR, LF or CR LF).
std::size_t LongestLine(std::string_view bytes);

// The program's icon, in every size it is drawn in.
QIcon ProgramIcon();

} // namespace lq
