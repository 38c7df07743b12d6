/*
 * Implements the two message helpers on top of the virtual show(), and the system version of
 * show() that maps the program's icons and buttons onto a modal QMessageBox.
 */
#include "message_boxes.h"

#include "input_rules.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace lq {

void MessageBoxes::remind(QWidget* owner, const QString& text)
{
    show(owner, BoxIcon::Information, QString::fromLatin1(kReminderCaption), text, BoxButtons::Ok);
}

void MessageBoxes::error(QWidget* owner, const QString& text)
{
    show(owner, BoxIcon::Error, QGuiApplication::applicationDisplayName(), text, BoxButtons::Ok);
}

BoxAnswer SystemMessageBoxes::show(
    QWidget* owner, BoxIcon icon, const QString& caption, const QString& text, BoxButtons buttons)
{
    // Only Information and Question have their own icons; every other BoxIcon shows the critical
    // icon.
    const QMessageBox::Icon boxIcon = icon == BoxIcon::Information ? QMessageBox::Information
        : icon == BoxIcon::Question                                ? QMessageBox::Question
                                                                   : QMessageBox::Critical;
    const QMessageBox::StandardButtons boxButtons = buttons == BoxButtons::Ok
        ? QMessageBox::StandardButtons(QMessageBox::Ok)
        : QMessageBox::Yes | QMessageBox::No;
    QMessageBox box(boxIcon, caption, text, boxButtons, owner);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    // The OK button, and any other way the box was closed, including from a Yes/No box, answers
    // Ok.
    default:
        return BoxAnswer::Ok;
    }
}

} // namespace lq
