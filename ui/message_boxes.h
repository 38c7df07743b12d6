#pragma once
// The program's message boxes go through this interface, so that the windows
// can be driven by tests without a modal box waiting for a click.

#include <QString>

class QWidget;

namespace lq {

enum class BoxIcon { Information, Question, Error };
enum class BoxButtons { Ok, YesNo };
enum class BoxAnswer { Ok, Yes, No };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows a modal box owned by `owner` and returns the button that closed it.
    virtual BoxAnswer show(QWidget* owner, BoxIcon icon, const QString& caption,
        const QString& text, BoxButtons buttons)
        = 0;

    // A reminder about the separators: caption "Remember", information icon, OK.
    void remind(QWidget* owner, const QString& text);

    // An error that stops an operation: the application's title as caption,
    // error icon, OK.
    void error(QWidget* owner, const QString& text);
};

// The real boxes.
class SystemMessageBoxes final : public MessageBoxes {
public:
    BoxAnswer show(QWidget* owner, BoxIcon icon, const QString& caption, const QString& text,
        BoxButtons buttons) override;
};

} // namespace lq
