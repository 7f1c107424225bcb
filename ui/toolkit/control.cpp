/*
 * Implements the visibility tests and the stacking rule for controls, under which windowed widgets
 * stay above graphic ones among the same parent's children. Stack order is read from the parent's
 * child list, which Qt keeps bottom to top, and raise, lower and stackUnder move a widget within
 * that list.
 */
#include "ui/toolkit/control.h"

#include "ui/toolkit/control_registry.h"

namespace tv::tk {

void registerControl(ControlRegistry& registry, Control* control)
{
    registry.add(control);
}

bool ownVisibleFlag(const QWidget* w)
{
    // A child that was never hidden counts as visible even before its window is shown.
    return !w->isHidden() || !w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

bool isShowing(const QWidget* w)
{
    // Walks up to the top-level window; a single explicitly hidden ancestor makes the widget not
    // showing.
    for (; w; w = w->parentWidget())
        if (!ownVisibleFlag(w))
            return false;
    return true;
}

Layer layerOf(const QWidget* w)
{
    if (const auto* c = dynamic_cast<const Control*>(w))
        return c->layer();
    // Plain Qt widgets that are not Controls count as windowed.
    return Layer::Windowed;
}

static QList<QWidget*> siblingsInStackOrder(const QWidget* w)
{
    QList<QWidget*> result;
    if (!w->parentWidget())
        return result;
    for (QObject* o : w->parentWidget()->children())
        if (auto* s = qobject_cast<QWidget*>(o); s && !s->isWindow())
            result.push_back(s);
    return result;
}

int zIndex(const QWidget* w)
{
    // Gives -1 for a widget without a parent, because the list is then empty.
    return static_cast<int>(siblingsInStackOrder(w).indexOf(const_cast<QWidget*>(w)));
}

void placeOnTopOfLayer(QWidget* w, Layer layer)
{
    if (layer == Layer::Windowed) {
        w->raise();
        return;
    }
    // A graphic widget goes just under the lowest windowed sibling, so it tops the graphic ones
    // without covering a windowed one; with no windowed sibling it simply rises.
    for (QWidget* s : siblingsInStackOrder(w)) {
        if (s != w && layerOf(s) == Layer::Windowed) {
            w->stackUnder(s);
            return;
        }
    }
    w->raise();
}

void BringToFront(QWidget* w)
{
    placeOnTopOfLayer(w, layerOf(w));
}

void SendToBack(QWidget* w)
{
    w->lower();
    if (layerOf(w) == Layer::Graphic)
        return;
    // A windowed control sinks only to just above the graphic controls.
    QList<QWidget*> graphics;
    for (QWidget* s : siblingsInStackOrder(w))
        if (s != w && layerOf(s) == Layer::Graphic)
            graphics.push_back(s);
    // Lowering the graphics from the top one down keeps their old order at the bottom and leaves w
    // just above them.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        (*it)->lower();
}

} // namespace tv::tk
