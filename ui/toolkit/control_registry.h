#pragma once
// Every control by the name the window's design gives it, in creation order,
// so that layouts, scripted sessions and tests find a control by its name.
#include <QString>
#include <map>
#include <stdexcept>
#include <vector>

namespace tv::tk {

class Control;

class ControlRegistry {
  public:
    void add(Control* control);
    Control* find(const QString& name) const;
    // The control of that name and type; throws std::out_of_range when there is none.
    template <class T> T& get(const QString& name) const
    {
        auto* t = dynamic_cast<T*>(find(name));
        if (!t)
            throw std::out_of_range("no control named " + name.toStdString() + " of the kind asked for");
        return *t;
    }
    const std::vector<Control*>& all() const { return ordered_; }

  private:
    std::vector<Control*> ordered_;
    std::map<QString, Control*> byName_;
};

} // namespace tv::tk
