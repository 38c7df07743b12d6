#pragma once
// What a screen reader says for the program's controls: names made from the
// visible captions, without their access-key marks, picture characters and
// shortcut texts, which the captions keep.

#include <QString>

namespace lq {

// A caption as a name: "#  &Integers" gives "Integers", "I&nteger:" gives
// "Integer", "&Undo\t\tCtrl+Z" gives "Undo".
QString AccessibleCaption(const QString& caption);

// Menu items whose caption carries its shortcut text after a tab are named by
// the caption before it, and give the shortcut text as their key. Installed
// once for the application.
void InstallAccessibleMenuItems();

} // namespace lq
