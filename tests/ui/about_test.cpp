// The About box: its texts and version, its place beside the window that
// opens it, its links, and the licence that the build puts beside the program.

#include "U_about.h"
#include "scripted_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <vector>

#ifndef LQ_EXPECTED_VERSION
#error "LQ_EXPECTED_VERSION must be the project's dotted version"
#endif

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void texts();
    void versionText_data();
    void versionText();
    void placedBesideOwner();
    void contactLink();
    void helpAddresses();
    void closes_data();
    void closes();

private:
    ScriptedDialogs dialogs;

    template <typename T> static T* find(const QWidget& box, const char* name)
    {
        T* child = box.findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no widget %s", name);
        return child;
    }
};

void AboutTest::texts()
{
    const TFAbout box(nullptr, dialogs);
    QCOMPARE(box.windowTitle(), QStringLiteral("About Lexiquanta"));
    QCOMPARE(box.size(), QSize(315, 224));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QCOMPARE(find<QLabel>(box, "Label1")->text(), QStringLiteral("Lexiquanta"));
    QVERIFY(!find<QLabel>(box, "Label2")->text().isEmpty());
    QCOMPARE(find<QLabel>(box, "Label3")->text(), lq::ContactAddress());
    QCOMPARE(find<QLabel>(box, "Label3")->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(find<QLabel>(box, "Label3")->font().underline());

    // The version of the build, "Version: major.minor  Build: release.build".
    const QStringList parts = QStringLiteral(LQ_EXPECTED_VERSION).split(QLatin1Char('.'));
    QCOMPARE(parts.size(), 4);
    QCOMPARE(find<QLabel>(box, "Label7")->text(),
        QStringLiteral("Version: %1.%2  Build: %3.%4").arg(parts[0], parts[1], parts[2], parts[3]));

    // The picture comes from the program's resources.
    const QLabel* image = find<QLabel>(box, "Image1");
    QVERIFY(!image->pixmap().isNull());
    QCOMPARE(image->size(), QSize(100, 172));

    const auto* ok = find<QPushButton>(box, "Button1");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
}

void AboutTest::versionText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("text");

    QTest::newRow("1.2.1.9") << "1.2.1.9"
                             << "Version: 1.2  Build: 1.9";
    QTest::newRow("2.0.3.14") << "2.0.3.14"
                              << "Version: 2.0  Build: 3.14";
    QTest::newRow("parts missing") << "3.1"
                                   << "Version: 3.1  Build: 0.0";
    QTest::newRow("no version") << ""
                                << "Version: 0.0  Build: 0.0";
}

void AboutTest::versionText()
{
    QFETCH(QString, version);
    QFETCH(QString, text);
    QCOMPARE(lq::VersionText(version), text);
}

// Each box is made anew, 30 pixels below and 150 right of the window's
// top-left corner, and stays there when it is shown.
void AboutTest::placedBesideOwner()
{
    QMainWindow window;
    window.resize(600, 420);
    window.move(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const QPoint corner : { QPoint(200, 100), QPoint(40, 260) }) {
        window.move(corner);
        TFAbout box(&window, dialogs);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.pos(), window.pos() + QPoint(150, 30));
    }
}

void AboutTest::contactLink()
{
    ScriptedDialogs desktop;
    TFAbout box(nullptr, desktop);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The box opens with OK in focus, so Enter closes it.
    QTRY_COMPARE(QApplication::focusWidget(), find<QPushButton>(box, "Button1"));

    QTest::mouseClick(find<QLabel>(box, "Label3"), Qt::LeftButton);
    QCOMPARE(desktop.opened.size(), std::size_t(1));
    QCOMPARE(desktop.opened.front().toString(),
        QStringLiteral("mailto:%1?subject=Lexiquanta").arg(lq::ContactAddress()));
    QVERIFY(box.isVisible());
    QVERIFY(desktop.shown.empty());

    // From the keyboard: Tab reaches the link, Enter and Space open it.
    find<QPushButton>(box, "Button1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), find<QLabel>(box, "Label3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(desktop.opened.size(), std::size_t(3));
    QVERIFY(box.isVisible());

    // Without a mail program the box says what could not be opened.
    desktop.desktopOpens = false;
    QTest::mouseClick(find<QLabel>(box, "Label3"), Qt::LeftButton);
    QCOMPARE(desktop.shown.size(), std::size_t(1));
    QCOMPARE(desktop.shown[0].owner, &box);
    QVERIFY(desktop.shown[0].text.contains(lq::ContactAddress()));
}

void AboutTest::helpAddresses()
{
    QCOMPARE(lq::HomePageUrl().scheme(), QStringLiteral("https"));
    QVERIFY(lq::HomePageUrl().isValid());

    // The build copies the project's licence beside the program.
    const QUrl license = lq::LicenseUrl();
    QVERIFY(license.isLocalFile());
    QCOMPARE(license.fileName(), QStringLiteral("License.txt"));
    QFile file(license.toLocalFile());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(license.toLocalFile()));
    QVERIFY(file.readLine().startsWith("MIT License"));
}

void AboutTest::closes_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("OK button") << false;
    QTest::newRow("Enter") << true;
}

void AboutTest::closes()
{
    QFETCH(bool, byKey);
    TFAbout box(nullptr, dialogs);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    if (byKey)
        QTest::keyClick(&box, Qt::Key_Return);
    else
        QTest::mouseClick(find<QPushButton>(box, "Button1"), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

QTEST_MAIN(AboutTest)
#include "about_test.moc"
