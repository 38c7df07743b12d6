#pragma once
// What a screen reader says for the program's controls: names made from the
// visible captions, without their access-key marks, picture characters and
// shortcut texts, which the captions keep.

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace lq {

// A caption as a name: "#  &Integers" gives "Integers", "I&nteger:" gives
// "Integer", "&Undo\t\tCtrl+Z" gives "Undo".
QString AccessibleCaption(const QString& caption);

// The program's own accessible interfaces, installed once for the
// application: menu items whose caption carries its shortcut text after a tab
// (named by the caption before it, the shortcut text as their key), the tabs of a tab bar (a tab
// counts as focused only while the tab bar has the focus), the widgets given a role
// (SetAccessibleRole) and the Announcer.
void InstallAccessibleInterfaces();

// `widget` is presented as `role` (a label that acts as a link: Link), named
// by its accessible name, else its text; a Link's press action gives it a
// Return key, as a click would.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Tells a screen reader a text once, as a notification: a widget of no size
// with the role of a notification, shown anew with the text as its name for
// every announcement. A screen reader speaks a notification when it shows,
// as it does the desktop's; Qt 6.4 has no announcement of its own.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);
    void announce(const QString& text);
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

} // namespace lq
