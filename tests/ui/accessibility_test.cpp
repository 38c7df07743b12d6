// What a screen reader gets from each window: every focusable control has a
// name, made of words (no access-key marks, picture characters or shortcut
// texts); the input field is named and labelled by its page's label; the
// pane, the status bar, the pages and the menu items have names of their own.

#include "window_driver.h"

#include "U_about.h"

#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>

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
    void rolesStatesAndDescriptions();
    void resultsAreAnnounced();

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
    // The currency symbol beside it labels it too.
    QStringList labels = LabelsOf(d->input());
    labels.sort();
    QCOMPARE(labels, QStringList({ QStringLiteral("Label11"), QStringLiteral("Label8") }));
    QCOMPARE(d->find<QLabel>("Label11")->text(), QStringLiteral("US $"));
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

// The tab of the page shown is focused only while the tab bar has the focus;
// the About box's mail link is a link; the progress bars are named; the
// descriptions carry no blanks around their words.
void AccessibilityTest::rolesStatesAndDescriptions()
{
    QVERIFY(d->start());
    QAccessibleInterface* tabs = Of(d->find<QTabWidget>("PageControl1")->tabBar());
    QCOMPARE(QApplication::focusWidget(), d->input());
    QVERIFY(tabs->child(0)->state().selected);
    QVERIFY(!tabs->child(0)->state().focused);
    d->find<QTabWidget>("PageControl1")->tabBar()->setFocus();
    QVERIFY(tabs->child(0)->state().focused);
    QVERIFY(!tabs->child(1)->state().focused);
    QCOMPARE(tabs->child(1)->role(), QAccessible::PageTab);
    QCOMPARE(tabs->indexOfChild(tabs->child(1)), 1);
    tabs->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(d->find<QTabWidget>("PageControl1")->currentIndex(), 1);

    QCOMPARE(Of(d->find<QPushButton>("BitBtn2"))->text(QAccessible::Description),
        QStringLiteral("Load and translate numbers from Clipboard (Ctrl+Alt+V)"));
    QCOMPARE(Of(d->thousandField())->text(QAccessible::Description),
        QStringLiteral("Thousand separator must match the numbers format"));
    QCOMPARE(Of(d->window->statusBar()->findChild<QProgressBar*>())->text(QAccessible::Name),
        QStringLiteral("Translation progress"));

    TFAbout about(d->window.get(), d->dialogs);
    QAccessibleInterface* link = Of(about.findChild<QLabel*>(QStringLiteral("Label3")));
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), lq::ContactAddress());
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(d->dialogs.opened, std::vector<QUrl> { lq::ContactUrl() });
}

// A conversion, a batch and a generated list are told to a screen reader as
// a notification that shows with the result as its name.
void AccessibilityTest::resultsAreAnnounced()
{
    QVERIFY(d->start());
    auto* announcer = d->window->findChild<lq::Announcer*>();
    QVERIFY(announcer);
    QCOMPARE(Of(announcer)->role(), QAccessible::Notification);
    QStringList told;
    const auto record = [&] {
        if (announcer->isVisible())
            told << Of(announcer)->text(QAccessible::Name);
    };
    d->convert(QStringLiteral("1234"));
    record();
    QApplication::clipboard()->setText(QStringLiteral("3, 4 and 5"));
    d->trigger("FromClipboard1");
    record();
    QApplication::clipboard()->setText(QStringLiteral("no numbers"));
    d->trigger("FromClipboard1");
    record();
    QVERIFY(d->generate([](TFGenerate& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    }));
    record();
    QCOMPARE(told,
        QStringList({ QStringLiteral("1,234 one thousand two hundred thirty-four"),
            QStringLiteral("3 numbers translated."),
            QStringLiteral("The clipboard does not contain numbers."),
            QStringLiteral("11 numbers generated.") }));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
