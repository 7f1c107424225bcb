#include "ui/toolkit/control_registry.h"

#include "ui/toolkit/control.h"

namespace tv::tk {

// Names are unique. A taken name throws before anything is stored, so byName_ and ordered_ always
// hold the same controls.
void ControlRegistry::add(Control* control)
{
    const QString name = control->object()->objectName();
    if (byName_.count(name))
        throw std::logic_error("two controls named " + name.toStdString());
    byName_.emplace(name, control);
    ordered_.push_back(control);
}

Control* ControlRegistry::find(const QString& name) const
{
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

} // namespace tv::tk
