/*
 * Supplies Qt with accessible objects for the menu window and the minimise/exit control. The
 * factory picks one by the object's type; for the control it builds a group that registers two
 * children, one for each half. The halves have no widget, so they take their place, visibility and
 * window from the control and pass a press on to its click(). The group owns them through their
 * ids and deletes them with itself.
 */
#include "view/menuaccessibility.h"

#include "view/menuview.h"
#include "view/minexitwidget.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace lumora {

namespace {

// One half of the control. It has no widget of its own: it is the control's child in the tree.
class ControlHalfAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    ControlHalfAccessible(MinExitWidget *control, ControlHalf half) : m_control(control), m_half(half) {}

    // The QPointer becomes null when the control is destroyed, so a half that is still held turns
    // invalid instead of reaching a dead widget.
    bool isValid() const override { return !m_control.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_control ? m_control->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_control); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        return m_half == ControlHalf::Minimise ? QStringLiteral("Minimise") : QStringLiteral("Exit");
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_control)
            return {};
        // The half's rectangle is in the control's pixels, but accessibility works in screen
        // positions: with the control at (300, 10), a half starting at (12, 0) is reported at
        // (312, 10).
        const QRect local = m_control->halfRect(m_half);
        return QRect(m_control->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_control || !m_control->isVisible();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the action part lies at another address than the
        // object's start, and a void pointer cannot correct that later.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (m_control && name == pressAction())
            m_control->click(m_half);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

  private:
    QPointer<MinExitWidget> m_control;
    ControlHalf m_half;
};

// The control: a group of its two halves.
class ControlAccessible : public QAccessibleWidget {
  public:
    explicit ControlAccessible(MinExitWidget *control) : QAccessibleWidget(control, QAccessible::Grouping)
    {
        // This order fixes the child indexes: 0 is Minimise, 1 is Exit. Registering hands each
        // half to Qt's cache, and the id is what finds it again.
        for (const ControlHalf half : {ControlHalf::Minimise, ControlHalf::Exit})
            m_halves.push_back(
                QAccessible::registerAccessibleInterface(new ControlHalfAccessible(control, half)));
    }
    ~ControlAccessible() override
    {
        // No QObject stands behind a half whose destruction would clear it from the cache, so it
        // is removed by hand.
        for (const QAccessible::Id id : m_halves)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return int(m_halves.size()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount() ? QAccessible::accessibleInterface(m_halves[index])
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            // Comparing pointers is enough, as the cache gives the same object for an id each
            // time.
            if (QAccessible::accessibleInterface(m_halves[i]) == child)
                return i;
        }
        return -1;
    }
    // x and y are screen positions, as are the rectangles the halves report. A point in neither
    // half gives null.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Minimise or exit") : QAccessibleWidget::text(t);
    }

  private:
    std::vector<QAccessible::Id> m_halves;
};

QAccessibleInterface *MenuAccessibleFactory(const QString &, QObject *object)
{
    if (auto *control = qobject_cast<MinExitWidget *>(object))
        return new ControlAccessible(control);
    // The window itself: a frame, named by its title (the menu's caption) as Qt names windows.
    if (auto *view = qobject_cast<MenuView *>(object); view && view->isWindow())
        return new QAccessibleWidget(view, QAccessible::Dialog);
    // Null lets Qt go on to its other factories, so buttons, the text area and a MenuView embedded
    // in another widget keep their usual descriptions.
    return nullptr;
}

} // namespace

void InstallMenuAccessibility()
{
    // Each MenuView constructor calls this, so the flag keeps later windows from installing the
    // factory again.
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(MenuAccessibleFactory);
    installed = true;
}

} // namespace lumora
