#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace lq {

QString AccessibleCaption(const QString& caption)
{
    QString name = caption.section(QLatin1Char('\t'), 0, 0);
    // "&&" stands for "&"; a single "&" marks the access key.
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == QLatin1Char('&'))
            name.remove(i, 1);
    }
    name = name.trimmed();
    // Picture characters before the words ("#  Integers", "$  Currency").
    while (!name.isEmpty() && !name.front().isLetterOrNumber())
        name.remove(0, 1);
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

namespace {

// The menu or menu bar that shows `action`.
QWidget* Owner(QAction* action)
{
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

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return AccessibleCaption(action()->text());
        if (t == QAccessible::Accelerator)
            return action()->text().section(QLatin1Char('\t'), 1).trimmed();
        return {};
    }

    QRect rect() const override
    {
        QWidget* owner = Owner(action());
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return menu->actionGeometry(action()).translated(menu->mapToGlobal(QPoint(0, 0)));
        if (auto* bar = qobject_cast<QMenuBar*>(owner))
            return bar->actionGeometry(action()).translated(bar->mapToGlobal(QPoint(0, 0)));
        return {};
    }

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

QAccessibleInterface* MenuItemFactory(const QString& className, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (className != QLatin1String("QAction") || !action
        || !action->text().contains(QLatin1Char('\t')))
        return nullptr;
    return new CaptionedMenuItem(action);
}

} // namespace

void InstallAccessibleMenuItems()
{
    static const bool installed = [] {
        QAccessible::installFactory(MenuItemFactory);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace lq
