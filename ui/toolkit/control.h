#pragma once
// What every control of the window shares: a name, a kind, a place in the
// registry, the mouse handlers, and the stacking rule that windowed controls
// (panels, lists, edits, views) always lie above graphic ones (pictures,
// shapes, labels) of the same parent.
#include "ui/toolkit/dispatcher.h"

#include <QJsonObject>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include <functional>

namespace tv::tk {

class ControlRegistry;

struct ControlContext {
    Dispatcher& dispatcher;
    ControlRegistry& registry;
    // In a scripted session timers never tick by themselves: the script drives them.
    bool manualClock = false;
};

enum class Layer { Graphic, Windowed };

using Handler = std::function<void()>;
using MouseMoveHandler = std::function<void(int x, int y)>;
using MouseDownHandler = std::function<void(Qt::MouseButton button, int x, int y)>;

class Control {
  public:
    virtual ~Control() = default;
    virtual QString kind() const = 0;
    // The Qt widget behind the control; null for controls that have none (timers).
    virtual QWidget* widget() = 0;
    virtual QObject* object() = 0;
    // Adds the kind's own fields to a state dump.
    virtual void describe(QJsonObject&) const {}
    virtual Layer layer() const { return Layer::Windowed; }
    // False when the control is disabled (a disabled picture lets the mouse through).
    virtual bool isEnabledFlag() const { return true; }
};

// Control's rectangle and flags as a learner sees them.
bool ownVisibleFlag(const QWidget* w);
bool isShowing(const QWidget* w);
int zIndex(const QWidget* w);

void BringToFront(QWidget* w);
void SendToBack(QWidget* w);
// Puts a newly created control at the top of its own layer.
void placeOnTopOfLayer(QWidget* w, Layer layer);
Layer layerOf(const QWidget* w);

// The shared base of every widget control: registers it, keeps mouse moves
// from reaching its parent, and runs its handlers through the dispatcher.
template <class QtBase> class ControlBase : public QtBase, public Control {
  public:
    ControlBase(ControlContext& ctx, QWidget* parent, const QString& name, Layer layer)
        : QtBase(parent), ctx_(ctx), layer_(layer)
    {
        this->setObjectName(name);
        this->setAttribute(Qt::WA_NoMousePropagation);
        this->setMouseTracking(true);
        if (parent)
            placeOnTopOfLayer(this, layer);
        registerSelf();
    }

    QWidget* widget() override { return this; }
    QObject* object() override { return this; }
    Layer layer() const override { return layer_; }

    void setOnClick(Handler h) { click_ = std::move(h); }
    void setOnDblClick(Handler h) { dblClick_ = std::move(h); }
    void setOnMouseMove(MouseMoveHandler h) { move_ = std::move(h); }
    void setOnMouseDown(MouseDownHandler h) { down_ = std::move(h); }

    void setHint(const QString& hint, bool showHint)
    {
        hint_ = hint;
        showHint_ = showHint;
        this->setToolTip(showHint ? hint : QString());
    }
    const QString& hint() const { return hint_; }
    void setHandCursor(bool hand) { hand ? this->setCursor(Qt::PointingHandCursor) : this->unsetCursor(); }

  protected:
    ControlContext& context() { return ctx_; }
    void run(const char* event, const Handler& h)
    {
        if (h)
            ctx_.dispatcher.run(this->objectName() + QString::fromLatin1(event), h);
    }

    void describeHint(QJsonObject& o) const
    {
        if (!hint_.isEmpty())
            o.insert(QStringLiteral("hint"), hint_);
    }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        QtBase::mouseMoveEvent(e);
        e->accept();
        if (move_) {
            const QPoint p = e->position().toPoint();
            run("MouseMove", [&] { move_(p.x(), p.y()); });
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        QtBase::mousePressEvent(e);
        e->accept();
        pressed_ = e->button() == Qt::LeftButton;
        if (down_) {
            const QPoint p = e->position().toPoint();
            run("MouseDown", [&] { down_(e->button(), p.x(), p.y()); });
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QtBase::mouseReleaseEvent(e);
        e->accept();
        const bool wasPressed = pressed_;
        pressed_ = false;
        if (wasPressed && e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint()))
            run("Click", click_);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QtBase::mouseDoubleClickEvent(e);
        e->accept();
        if (e->button() == Qt::LeftButton)
            run("DblClick", dblClick_);
    }

  private:
    void registerSelf();

    ControlContext& ctx_;
    Layer layer_;
    Handler click_;
    Handler dblClick_;
    MouseMoveHandler move_;
    MouseDownHandler down_;
    QString hint_;
    bool showHint_ = false;
    bool pressed_ = false;
};

void registerControl(ControlRegistry& registry, Control* control);

template <class QtBase> void ControlBase<QtBase>::registerSelf()
{
    registerControl(ctx_.registry, this);
}

} // namespace tv::tk
