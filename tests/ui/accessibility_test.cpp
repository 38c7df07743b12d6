// What a screen reader gets from each window: every focusable control has a
// name, made of words (no access-key marks, picture characters or shortcut
// texts); the input field is named and labelled by its page's label; the
// pane, the status bar, the pages and the menu items have names of their own.

#include "window_driver.h"

#include "U_about.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDialog>
#include <QLabel>

namespace {

QString Describe(QAccessibleInterface* iface)
{
    QObject* object = iface->object();
    return QStringLiteral("%1 %2 (role %3)")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QString(),
            object ? object->objectName() : QString())
        .arg(int(iface->role()));
}

// The focusable controls under `root` whose names a screen reader could not
// say as words.
QStringList Unnamed(QObject* root)
{
    QStringList faults;
    const std::function<void(QAccessibleInterface*, int)> walk
        = [&](QAccessibleInterface* iface, int depth) {
              if (!iface || depth > 40)
                  return;
              const QString name = iface->text(QAccessible::Name);
              const bool named = !name.trimmed().isEmpty() && !name.contains(QLatin1Char('\t'))
                  && !name.contains(QLatin1Char('&')) && name.front().isLetterOrNumber();
              if (iface->state().focusable && !named)
                  faults << Describe(iface) + QStringLiteral(": \"%1\"").arg(name);
              for (int i = 0; i < iface->childCount(); ++i)
                  walk(iface->child(i), depth + 1);
          };
    walk(QAccessible::queryAccessibleInterface(root), 0);
    return faults;
}

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QStringList LabelsOf(QObject* object)
{
    QStringList labels;
    for (const auto& [label, relation] : Of(object)->relations(QAccessible::Label))
        labels << label->object()->objectName();
    return labels;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() { d = std::make_unique<WindowDriver>(); }
    void cleanup() { d.reset(); }

    void everyFocusableControlIsNamed();
    void namesOfTheMainWindow();

private:
    std::unique_ptr<WindowDriver> d;
};

void AccessibilityTest::everyFocusableControlIsNamed()
{
    QVERIFY(d->start());
    QCOMPARE(Unnamed(d->window.get()), QStringList());
    QCOMPARE(Unnamed(d->find<QMenu>("PopupMenu1")), QStringList());
    d->showPage(1);
    QCOMPARE(Unnamed(d->window.get()), QStringList());

    TFAbout about(d->window.get(), d->dialogs);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(Unnamed(&about), QStringList());

    QStringList generator { QStringLiteral("(the dialog did not show)") };
    QVERIFY(d->generate([&](TFGenerate& dialog) {
        generator = Unnamed(&dialog);
        dialog.reject();
    }));
    QCOMPARE(generator, QStringList());
}

void AccessibilityTest::namesOfTheMainWindow()
{
    QVERIFY(d->start());
    // The input field, which has the focus at start, by its page's label.
    QCOMPARE(Of(d->input())->text(QAccessible::Name), QStringLiteral("Integer"));
    QCOMPARE(LabelsOf(d->input()), QStringList { QStringLiteral("Label2") });
    QCOMPARE(d->find<QLabel>("Label2")->text(), QStringLiteral("I&nteger:"));
    d->showPage(1);
    QCOMPARE(Of(d->input())->text(QAccessible::Name), QStringLiteral("Currency"));
    QCOMPARE(LabelsOf(d->input()), QStringList { QStringLiteral("Label8") });
    // The labels stay where the page shows them, and their access keys work.
    QVERIFY(d->find<QLabel>("Label8")->isVisible());
    QVERIFY(!d->find<QLabel>("Label2")->isVisible());
    QTest::keyClick(d->window.get(), Qt::Key_I, Qt::AltModifier);
    QVERIFY(d->find<QLabel>("Label2")->isVisible());
    d->find<QWidget>("ComboBox1")->setFocus();
    QTest::keyClick(d->window.get(), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), d->input());

    QCOMPARE(Of(d->pane())->text(QAccessible::Name), QStringLiteral("Output"));
    QAccessibleInterface* status = Of(d->window->statusBar());
    QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Status bar"));
    d->thousandField()->setFocus();
    d->retypeSeparator(d->thousandField(), QStringLiteral("."));
    d->convert(QStringLiteral("1.234"));
    QCOMPARE(status->text(QAccessible::Description),
        QStringLiteral("Note the different format of the input and output numbers."));

    // The pages by their words; the visible captions keep their pictures.
    QAccessibleInterface* tabs = Of(d->find<QTabWidget>("PageControl1")->tabBar());
    QStringList pages;
    for (int i = 0; i < tabs->childCount(); ++i)
        pages << tabs->child(i)->text(QAccessible::Name);
    QCOMPARE(
        pages.mid(0, 2), QStringList({ QStringLiteral("Integers"), QStringLiteral("Currency") }));
    QCOMPARE(d->find<QTabWidget>("PageControl1")->tabText(0), QStringLiteral("#  &Integers"));

    // Menu items by their words, the shortcut text as their key.
    for (const char* item : { "Undo1", "Undo2" }) {
        QAccessibleInterface* undo = Of(d->find<QAction>(item));
        QCOMPARE(undo->text(QAccessible::Name), QStringLiteral("Undo"));
        QCOMPARE(undo->text(QAccessible::Accelerator), QStringLiteral("Ctrl+Z"));
        QCOMPARE(undo->role(), QAccessible::MenuItem);
    }
    QCOMPARE(d->find<QAction>("Undo1")->text(), QStringLiteral("&Undo\t\tCtrl+Z"));
    QCOMPARE(
        Of(d->find<QAction>("SelectAll1"))->text(QAccessible::Name), QStringLiteral("Select All"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
