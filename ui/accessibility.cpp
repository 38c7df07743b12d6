/*
 * Gives screen readers their own accessible interfaces for menu items with a tabbed shortcut
 * caption, widgets tagged with a role, the tab bar and its tabs, and the hidden Announcer. Two
 * factories are installed once, by InstallAccessibleInterfaces, which both SetAccessibleRole and
 * the Announcer constructor call first. AccessibleCaption turns a caption into a spoken name for
 * menu items, labels and tabs. Qt keeps an interface once made, so a widget whose interface
 * existed before a factory could answer has it deleted, and the next query builds the right one.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include <vector>

namespace lq {

// Keeps only the text before the first tab, drops access-key ampersands, leading picture
// characters and one final colon: "&Save As\tCtrl+S" becomes "Save As", "R&&D:" becomes "R&D".
QString AccessibleCaption(const QString& caption)
{
    QString name = caption.section(QLatin1Char('\t'), 0, 0);
    // "&&" stands for "&"; a single "&" marks the access key.
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Removing a '&' shifts the next character to index i, and ++i then steps over it, so the
        // second of "&&" survives while a lone '&' vanishes.
        if (name[i] == QLatin1Char('&'))
            name.remove(i, 1);
    }
    name = name.trimmed();
    // Picture characters before the words ("#  Integers", "$  Currency").
    while (!name.isEmpty() && !name.front().isLetterOrNumber())
        name.remove(0, 1);
    // This runs after the trim, so "Name: " also loses its colon; the final trim removes a space
    // left before it.
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

namespace {

// The menu or menu bar that shows `action`.
QWidget* Owner(QAction* action)
{
    // The first associated menu or menu bar wins; an action added to neither has no owner, so its
    // item reports invisible with an empty rectangle.
    for (QObject* object : action->associatedObjects()) {
        if (qobject_cast<QMenu*>(object) || qobject_cast<QMenuBar*>(object))
            return static_cast<QWidget*>(object);
    }
    return nullptr;
}

// A menu item whose caption holds a shortcut text after a tab.
class CaptionedMenuItem final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit CaptionedMenuItem(QAction* action)
        : QAccessibleObject(action)
    {
    }

    QAction* action() const { return static_cast<QAction*>(object()); }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(Owner(action()));
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    // "&Open\tCtrl+O" gives the name "Open" and the accelerator "Ctrl+O"; other text kinds are
    // empty.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return AccessibleCaption(action()->text());
        if (t == QAccessible::Accelerator)
            return action()->text().section(QLatin1Char('\t'), 1).trimmed();
        return {};
    }

    // The action's rectangle inside its menu or bar, moved by the owner's global origin into
    // screen coordinates.
    QRect rect() const override
    {
        QWidget* owner = Owner(action());
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return menu->actionGeometry(action()).translated(menu->mapToGlobal(QPoint(0, 0)));
        if (auto* bar = qobject_cast<QMenuBar*>(owner))
            return bar->actionGeometry(action()).translated(bar->mapToGlobal(QPoint(0, 0)));
        return {};
    }

    // Invisible unless an owner exists and both it and the action are visible; focused only in a
    // menu whose active action is this one, never in a menu bar.
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget* owner = Owner(action());
        s.invisible = !owner || !owner->isVisible() || !action()->isVisible();
        s.disabled = !action()->isEnabled();
        if (auto* menu = qobject_cast<QMenu*>(owner))
            s.focused = menu->activeAction() == action();
        s.focusable = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    // A press triggers the action only while it is enabled; other action names do nothing.
    void doAction(const QString& name) override
    {
        if (name == pressAction() && action()->isEnabled())
            action()->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override
    {
        return { text(QAccessible::Accelerator) };
    }
};

// Answers only for a QAction whose text holds a tab; null for everything else leaves those objects
// to the other factory or Qt's default.
QAccessibleInterface* MenuItemFactory(const QString& className, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (className != QLatin1String("QAction") || !action
        || !action->text().contains(QLatin1Char('\t')))
        return nullptr;
    return new CaptionedMenuItem(action);
}

} // namespace

namespace {

// ---- Widgets given a role

constexpr char kRoleProperty[] = "lqAccessibleRole";

// A widget given a role by SetAccessibleRole; beyond the role it adds a label fallback name and a
// press action for links.
class RoleWidget final : public QAccessibleWidget {
public:
    RoleWidget(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // A label with no accessibleName is named from its cleaned text, so "&Country:" reads
        // "Country".
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return AccessibleCaption(label->text());
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return role() == QAccessible::Link ? QStringList { pressAction() }
                                           : QAccessibleWidget::actionNames();
    }
    // Pressing a Link sends a Return key press to the widget, as if the key were typed on it;
    // other roles and actions go to the base class.
    void doAction(const QString& name) override
    {
        if (role() != QAccessible::Link || name != pressAction())
            return QAccessibleWidget::doAction(name);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &press);
    }
};

// ---- The announcer

class Notification final : public QAccessibleWidget {
public:
    // The name is read from the announcer's text at each query, so it follows the latest
    // announce().
    explicit Notification(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Announcer*>(widget())->text() : QString();
    }
};

// ---- Tab bars

// One tab: selected when it is the current one, focused only when it is and
// the tab bar has the focus.
class Tab final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Tabs have no QObject, so each is known by its bar and index; the QPointer goes null when the
    // bar is deleted.
    Tab(QTabBar* tabs, int index)
        : m_tabs(tabs)
        , m_index(index)
    {
    }

    // Valid while the bar lives and the index is below its count; a removed tab then reports
    // invalid instead of another tab's data.
    bool isValid() const override { return m_tabs && m_index < m_tabs->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_tabs ? m_tabs->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_tabs);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        // A name set with setAccessibleTabName wins; otherwise the cleaned tab text, so "$
        // Currency" reads "Currency".
        const QString name = m_tabs->accessibleTabName(m_index);
        return name.isEmpty() ? AccessibleCaption(m_tabs->tabText(m_index)) : name;
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_tabs->tabRect(m_index);
        return QRect(m_tabs->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool current = m_tabs->currentIndex() == m_index;
        s.focusable = true;
        s.selectable = true;
        s.selected = current;
        s.focused = current && m_tabs->hasFocus();
        s.disabled = !m_tabs->isTabEnabled(m_index);
        s.invisible = !m_tabs->isVisible() || !m_tabs->isTabVisible(m_index);
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    // Makes the tab the bar's current one, which emits currentChanged when it was not current
    // already.
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            m_tabs->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> m_tabs;
    int m_index;
};

// The tab bar: its tabs, then its scroll buttons.
class TabBar final : public QAccessibleWidget {
public:
    explicit TabBar(QTabBar* tabs)
        : QAccessibleWidget(tabs, QAccessible::PageTabList)
    {
    }
    // The Tab interfaces registered by child() belong to this interface and are deleted with it.
    ~TabBar() override
    {
        for (const QAccessible::Id id : m_tabs)
            QAccessible::deleteAccessibleInterface(id);
    }

    QTabBar* tabs() const { return static_cast<QTabBar*>(widget()); }

    // Tabs come first, then scroll buttons: with 3 tabs and 2 buttons, 0–2 are tabs and 3–4
    // buttons.
    int childCount() const override { return tabs()->count() + int(buttons().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const int count = tabs()->count();
        if (index < 0)
            return nullptr;
        if (index < count) {
            // Tab interfaces are made on demand in index order, so asking for tab 2 first also
            // makes tabs 0 and 1; later queries reuse the registered ids.
            while (int(m_tabs.size()) <= index) {
                auto* tab = new Tab(tabs(), int(m_tabs.size()));
                m_tabs.push_back(QAccessible::registerAccessibleInterface(tab));
            }
            return QAccessible::accessibleInterface(m_tabs[std::size_t(index)]);
        }
        const std::vector<QToolButton*> scroll = buttons();
        return std::size_t(index - count) < scroll.size()
            ? QAccessible::queryAccessibleInterface(scroll[std::size_t(index - count)])
            : nullptr;
    }
    // Tabs are matched by interface identity among those already made; buttons by their QObject,
    // offset by the tab count as in child().
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < m_tabs.size(); ++i)
            if (QAccessible::accessibleInterface(m_tabs[i]) == child)
                return int(i);
        const std::vector<QToolButton*> scroll = buttons();
        for (std::size_t i = 0; i < scroll.size(); ++i)
            if (child && child->object() == scroll[i])
                return tabs()->count() + int(i);
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        // With no tabs currentIndex is -1, and child() returns null.
        return tabs()->hasFocus() ? child(tabs()->currentIndex()) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (QAccessibleInterface* current = child(tabs()->currentIndex()))
                return current->text(t);
        }
        return QAccessibleWidget::text(t);
    }

private:
    // Only direct QToolButton children of the bar count as its scroll buttons.
    std::vector<QToolButton*> buttons() const
    {
        std::vector<QToolButton*> found;
        for (QToolButton* b : tabs()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            found.push_back(b);
        return found;
    }

    // Mutable because the const child() fills it; holds the ids of registered Tab interfaces by
    // tab index.
    mutable std::vector<QAccessible::Id> m_tabs;
};

// Chooses by the class name Qt passes; any other widget gets an interface only when
// SetAccessibleRole stored a role on it.
QAccessibleInterface* ProgramFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("lq::Announcer"))
        return new Notification(static_cast<Announcer*>(object));
    if (className == QLatin1String("QTabBar"))
        return new TabBar(static_cast<QTabBar*>(object));
    if (object->isWidgetType()) {
        const QVariant role = object->property(kRoleProperty);
        if (role.isValid())
            return new RoleWidget(
                static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    // Installed after the application's own factories, which the last one
    // installed comes before.
    static const bool installed = [] {
        QAccessible::installFactory(MenuItemFactory);
        QAccessible::installFactory(ProgramFactory);
        return true;
    }();
    static_cast<void>(installed);
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    InstallAccessibleInterfaces();
    // Stored as an int property on the widget, where ProgramFactory reads it back when Qt next
    // asks for an interface.
    widget->setProperty(kRoleProperty, int(role));
    // An interface made before (when the widget was created while a screen
    // reader listens) is dropped, so the next one has the role.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    InstallAccessibleInterfaces();
    setObjectName(QStringLiteral("Announcer"));
    // Zero size, no focus, transparent to the mouse: it cannot be seen, tabbed to or clicked even
    // while shown.
    resize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // An interface made before the factory knew the class is dropped.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void Announcer::announce(const QString& text)
{
    // Stored first, because the Notification interface reads its name from text() when the
    // name-change event is handled.
    m_text = text;
    // Hidden and shown again: each announcement is a notification that
    // shows.
    hide();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    show();
}

} // namespace lq
