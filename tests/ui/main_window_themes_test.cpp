// Every theme readable: wherever the window sets a colour, the text on it
// reads at 4.5:1 or more, under a light palette and under a dark one like
// GTK's Adwaita dark, and again after the theme changes while it is open. A
// pane colour chosen on one theme stays readable on another.

#include "window_driver.h"

#include "U_about.h"
#include "colors.h"
#include "test_files.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// Adwaita dark as Qt's GTK 3 theme gives it: light text on dark grey, and the
// information tips still black on light yellow.
QPalette DarkPalette()
{
    QPalette p;
    const std::pair<QPalette::ColorRole, const char*> roles[] = {
        { QPalette::WindowText, "#f0f0f0" },
        { QPalette::Button, "#323232" },
        { QPalette::Light, "#4b4b4b" },
        { QPalette::Midlight, "#2a2a2a" },
        { QPalette::Dark, "#212121" },
        { QPalette::Mid, "#262626" },
        { QPalette::Text, "#f0f0f0" },
        { QPalette::ButtonText, "#f0f0f0" },
        { QPalette::Base, "#242424" },
        { QPalette::Window, "#323232" },
        { QPalette::Highlight, "#308cc6" },
        { QPalette::HighlightedText, "#f0f0f0" },
        { QPalette::Link, "#308cc6" },
        { QPalette::ToolTipBase, "#ffffdc" },
        { QPalette::ToolTipText, "#000000" },
    };
    for (const auto& [role, color] : roles)
        p.setColor(role, QColor(QString::fromLatin1(color)));
    return p;
}

double Contrast(const QColor& a, const QColor& b)
{
    return lq::ContrastRatio(lq::FromQColor(a), lq::FromQColor(b));
}

// The colour a widget is drawn on: its own, or that of the nearest parent
// that fills its background, or the window's.
QColor BackgroundOf(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(QPalette::Window);
    }
    return widget->palette().color(QPalette::Window);
}

// The texts under `root` that read below 4.5:1, each named with its ratio.
QStringList Unreadable(QWidget* root)
{
    QStringList faults;
    const auto check
        = [&](const QWidget* w, const QString& what, const QColor& text, const QColor& background) {
              const double ratio = Contrast(text, background);
              if (ratio < lq::kReadableContrast)
                  faults << QStringLiteral("%1 %2: %3 on %4, %5:1")
                                .arg(w->objectName(), what, text.name(), background.name())
                                .arg(ratio, 0, 'f', 2);
          };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const QPalette& p = w->palette();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
            check(w, QStringLiteral("label"), p.color(QPalette::WindowText), BackgroundOf(w));
        else if (qobject_cast<QGroupBox*>(w))
            check(w, QStringLiteral("title"), p.color(QPalette::WindowText), BackgroundOf(w));
        else if (qobject_cast<QComboBox*>(w))
            check(w, QStringLiteral("list"), p.color(QPalette::ButtonText),
                p.color(QPalette::Button));
        else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            check(w, QStringLiteral("text"), p.color(QPalette::Text), p.color(QPalette::Base));
        else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(w, tabs->tabText(i), tabs->tabTextColor(i), p.color(QPalette::Window));
        }
    }
    if (auto* window = qobject_cast<QMainWindow*>(root))
        check(window->statusBar(), QStringLiteral("status"),
            window->statusBar()->palette().color(QPalette::WindowText),
            window->statusBar()->palette().color(QPalette::Window));
    return faults;
}

} // namespace

class MainWindowThemesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { d = std::make_unique<WindowDriver>(); }
    void cleanup()
    {
        d.reset();
        QApplication::setPalette(m_light);
    }

    void everyTextReadsOnLightAndDark();
    void aThemeChangeKeepsTheWindowReadable();
    void aChosenColourStaysReadableOnAnotherTheme();

private:
    std::unique_ptr<WindowDriver> d;
    const QPalette m_light = QApplication::palette();
};

void MainWindowThemesTest::everyTextReadsOnLightAndDark()
{
    for (const QPalette& palette : { m_light, DarkPalette() }) {
        QApplication::setPalette(palette);
        d = std::make_unique<WindowDriver>();
        QVERIFY(d->start());
        d->convert(QStringLiteral("1234"));
        QVERIFY2(Unreadable(d->window.get()).isEmpty(),
            qPrintable(Unreadable(d->window.get()).join(QLatin1Char('\n'))));
        d->showPage(1);
        QVERIFY2(Unreadable(d->window.get()).isEmpty(),
            qPrintable(Unreadable(d->window.get()).join(QLatin1Char('\n'))));

        TFAbout about(d->window.get(), d->dialogs);
        QVERIFY2(
            Unreadable(&about).isEmpty(), qPrintable(Unreadable(&about).join(QLatin1Char('\n'))));
    }
    // Under the dark theme the lists keep the information-tip colour, with
    // its own text: black on light yellow, not the theme's light text.
    auto* languages = d->find<QComboBox>("ComboBox1");
    QCOMPARE(languages->palette().color(QPalette::Button), QColor(0xff, 0xff, 0xdc));
    QCOMPARE(languages->palette().color(QPalette::ButtonText), QColor(Qt::black));
    QCOMPARE(d->thousandField()->palette().color(QPalette::Text), QColor(Qt::black));
}

void MainWindowThemesTest::aThemeChangeKeepsTheWindowReadable()
{
    QVERIFY(d->start());
    QApplication::setPalette(DarkPalette());
    QTest::qWait(50);
    QVERIFY2(Unreadable(d->window.get()).isEmpty(),
        qPrintable(Unreadable(d->window.get()).join(QLatin1Char('\n'))));
    QCOMPARE(d->pane()->palette().color(QPalette::Base), QColor(0x24, 0x24, 0x24));
}

// Black text chosen on a light desktop, kept by an older file with the
// background following the theme: on a dark theme the pane shows that
// background as the light desktop did. A colour chosen now fixes its partner
// as it is seen, so the pair survives any theme.
void MainWindowThemesTest::aChosenColourStaysReadableOnAnotherTheme()
{
    d->writeSettings("[font]\r\ncolor=0\r\n");
    QApplication::setPalette(DarkPalette());
    QVERIFY(d->start());
    QCOMPARE(d->pane()->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(d->pane()->palette().color(QPalette::Base), QColor(Qt::white));

    d->writeSettings("");
    d->reopen();
    QVERIFY(d->start());
    d->dialogs.font = d->pane()->font();
    d->dialogs.color = QColor(0xff, 0xd7, 0x00);
    d->trigger("Font1");
    QApplication::setPalette(m_light);
    QCOMPARE(d->pane()->palette().color(QPalette::Text), QColor(0xff, 0xd7, 0x00));
    QCOMPARE(d->pane()->palette().color(QPalette::Base), QColor(0x24, 0x24, 0x24));
    d->trigger("Open1");
    QVERIFY(ReadFile(d->settingsPath()).contains("[bkgrnd]\r\ncolor=2368548\r\n"));
}

QTEST_MAIN(MainWindowThemesTest)
#include "main_window_themes_test.moc"
