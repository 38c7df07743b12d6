#pragma once
// The About box, and the addresses that the Help menu and the box open.

#include <QDialog>
#include <QString>
#include <QUrl>

#include <memory>

namespace Ui {
class TFAbout;
}

namespace lq {

class Dialogs;

// The author's address, shown in the About box.
QString ContactAddress();
// A new mail to the author with the subject "Lexiquanta".
QUrl ContactUrl();
QUrl HomePageUrl();
// "License.txt" in the program's folder (or, for an installed program, in
// share/doc/lexiquanta beside its bin folder).
QUrl LicenseUrl();

// "Version: 1.2  Build: 1.9" for the dotted version "1.2.1.9"; a part that is
// missing or not a number counts as 0.
QString VersionText(const QString& dottedVersion);

// The program's version, as the build gives it.
QString ProgramVersion();

} // namespace lq

// Opens `url` through the desktop; when it cannot, or when `url` is a file
// that is missing or unreadable, says so in a message box owned by `owner`,
// naming `what` could not be opened.
void OpenOrTell(lq::Dialogs& dialogs, QWidget* owner, const QUrl& url, const QString& what);

class TFAbout : public QDialog {
    Q_OBJECT

public:
    // Placed 30 pixels below and 150 pixels right of `owner`'s top-left
    // corner; the contact link is opened through `dialogs`.
    TFAbout(QWidget* owner, lq::Dialogs& dialogs);
    ~TFAbout() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Label3Click();

    std::unique_ptr<Ui::TFAbout> m_ui;
    lq::Dialogs& m_dialogs;
};
