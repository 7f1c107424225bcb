/*
 * Parses script text into numbered command lines and runs them in order against the form, turning
 * each into synthetic mouse events, control calls, timer ticks, a JSON dump or a screenshot. Every
 * failed check throws ScriptError through fail; start catches it, prints the line number and
 * words, and ends the loop with status 2. A quit command, a window no longer visible, or the last
 * line ends the run with status 0. Pending events are processed after each command, so the next
 * one sees its effects.
 */
#include "app/script/script_runner.h"

#include "app/script/state_dump.h"
#include "ui/form1.h"
#include "ui/toolkit/html_view.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/text_controls.h"
#include "ui/toolkit/timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <cstdio>

Q_LOGGING_CATEGORY(lcScript, "tv.script")

namespace tv {

namespace {

// A type of its own for script failures; start catches std::exception, so other exceptions are
// reported the same way.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Never returns, which lets the lookup lambdas in execute end with a plain return of a reference
// after calling it.
[[noreturn]] void fail(const QString& message)
{
    throw ScriptError(message.toStdString());
}

// The whole word must be a number, so "12px" fails with a message naming the argument.
int toInt(const QString& s, const char* what)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok)
        fail(QStringLiteral("%1 must be a whole number, not \"%2\"").arg(QLatin1String(what), s));
    return v;
}

// A single pass of event processing, spending at most 50 ms.
void processPending()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Builds the event with the point in the target's own coordinates and in screen coordinates, then
// delivers it synchronously through sendEvent, so the pointer itself never moves.
void send(QWidget* target, QEvent::Type type, QPoint windowPoint, QWidget& window, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    const QPointF local = target->mapFrom(&window, windowPoint);
    const QPointF global = window.mapToGlobal(windowPoint);
    QMouseEvent e(type, local, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// A press and release (a double click when asked) at a point of the window,
// delivered to the topmost control there by Qt's own hit-testing. Going
// through the platform instead would first move the pointer to the point,
// and a script writes its moves itself.
void press(QWidget& window, QPoint windowPoint, Qt::MouseButton button, bool twice)
{
    // childAt gives the deepest child at the point; with no child there the window itself gets the
    // events.
    QWidget* target = window.childAt(windowPoint);
    if (!target)
        target = &window;
    // A handler may delete the target on press; the QPointer then goes null and the remaining
    // events are skipped.
    const QPointer<QWidget> guard(target);
    send(target, QEvent::MouseButtonPress, windowPoint, window, button, button);
    if (guard)
        send(target, QEvent::MouseButtonRelease, windowPoint, window, button, Qt::NoButton);
    // A double click is press, release, double-click, release, the order Qt's widgets expect from
    // a real one.
    if (twice && guard) {
        send(target, QEvent::MouseButtonDblClick, windowPoint, window, button, button);
        if (guard)
            send(target, QEvent::MouseButtonRelease, windowPoint, window, button, Qt::NoButton);
    }
}

} // namespace

// Line numbers count every raw row, blank and comment rows included, so error messages point at
// the row in the file. Words are split on single spaces only, so a TAB inside a row stays part of
// a word.
std::unique_ptr<Script> Script::fromText(const QString& text)
{
    auto script = std::make_unique<Script>();
    const QStringList rows = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QString row = rows[i];
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        const QString trimmed = row.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        ScriptLine line;
        line.number = static_cast<int>(i + 1);
        line.words = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The text of "type NAME TEXT" is the rest of the line after the name, as written.
        static const QRegularExpression head(QStringLiteral("^\\s*\\S+\\s+\\S+ ?"));
        const auto m = head.match(row);
        line.rest = m.hasMatch() ? row.mid(m.capturedLength()) : QString();
        script->lines_.push_back(line);
    }
    return script;
}

// error is written unconditionally on failure, so it must point to a string; the file is read as
// UTF-8.
std::unique_ptr<Script> Script::load(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read script %1: %2").arg(path, f.errorString());
        return nullptr;
    }
    return fromText(QString::fromUtf8(f.readAll()));
}

// Holds references only, so the form and the script must outlive the runner.
ScriptRunner::ScriptRunner(TForm1& form, const Script& script) : form_(form), script_(script) {}

void ScriptRunner::start()
{
    // Waits for the window to be exposed, since mouse events sent before then may be lost.
    if (!QTest::qWaitForWindowExposed(&form_))
        qCWarning(lcScript) << "the window was not exposed; mouse events may be lost";
    // Lines run in order; a false from execute means quit has already called finish.
    for (const ScriptLine& line : script_.lines()) {
        try {
            if (!execute(line))
                return;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tessavelle: script line %d (%s): %s\n", line.number,
                         line.words.join(QLatin1Char(' ')).toLocal8Bit().constData(), e.what());
            finish(2);
            return;
        }
        if (!form_.isVisible()) { // EXIT closed the window
            finish(0);
            return;
        }
    }
    finish(0);
}

// Records the status that runProgram returns and flushes stdout so dumped JSON is written out
// before the loop ends.
void ScriptRunner::finish(int code)
{
    finished_ = true;
    exitCode_ = code;
    std::fflush(stdout);
    QCoreApplication::exit(code);
}

bool ScriptRunner::execute(const ScriptLine& line)
{
    const QStringList& w = line.words;
    // fromText never stores a row without words, so w[0] exists.
    const QString& cmd = w[0];
    // A missing argument fails with a message; "select List1" fails at arg(2).
    auto arg = [&](int i) -> const QString& {
        if (i >= w.size())
            fail(QStringLiteral("%1 needs more arguments").arg(cmd));
        return w[i];
    };
    auto control = [&](const QString& name) -> tk::Control& {
        tk::Control* c = form_.registry().find(name);
        if (!c)
            fail(QStringLiteral("no control named %1").arg(name));
        return *c;
    };
    auto widgetOf = [&](const QString& name) -> QWidget& {
        QWidget* widget = control(name).widget();
        if (!widget)
            fail(QStringLiteral("%1 is not a control on the screen").arg(name));
        return *widget;
    };
    // The point X,Y of a control (its centre by default) in window coordinates.
    auto pointOf = [&](int nameIndex, bool optional) {
        QWidget& widget = widgetOf(arg(nameIndex));
        QPoint local = widget.rect().center();
        if (w.size() > nameIndex + 1 || !optional)
            local = QPoint(toInt(arg(nameIndex + 1), "X"), toInt(arg(nameIndex + 2), "Y"));
        return widget.mapTo(&form_, local);
    };

    if (cmd == QLatin1String("move")) {
        QTest::mouseMove(form_.windowHandle(), pointOf(1, true));
    } else if (cmd == QLatin1String("click")) {
        press(form_, pointOf(1, true), Qt::LeftButton, false);
    } else if (cmd == QLatin1String("dblclick")) {
        press(form_, pointOf(1, true), Qt::LeftButton, true);
    } else if (cmd == QLatin1String("down")) {
        // Coordinates are required here, so the button word, when present, is the fifth word; left
        // is the default.
        const QPoint p = pointOf(1, false);
        Qt::MouseButton button = Qt::LeftButton;
        if (w.size() > 4) {
            const QString& b = w[4];
            if (b == QLatin1String("right"))
                button = Qt::RightButton;
            else if (b == QLatin1String("middle"))
                button = Qt::MiddleButton;
            else if (b != QLatin1String("left"))
                fail(QStringLiteral("unknown mouse button %1").arg(b));
        }
        // The button goes down there and comes up at the same place.
        press(form_, p, button, false);
    } else if (cmd == QLatin1String("select")) {
        // The named control must be a ListBox; the index goes to setSelectedIndex as written.
        auto* list = dynamic_cast<tk::ListBox*>(&control(arg(1)));
        if (!list)
            fail(QStringLiteral("%1 is not a list box").arg(w[1]));
        list->setSelectedIndex(toInt(arg(2), "INDEX"));
    } else if (cmd == QLatin1String("type")) {
        auto* edit = dynamic_cast<tk::Edit*>(&control(arg(1)));
        if (!edit)
            fail(QStringLiteral("%1 is not an edit box").arg(w[1]));
        // Uses rest rather than the words, so runs of spaces in the text are kept.
        edit->setText(line.rest);
    } else if (cmd == QLatin1String("tick")) {
        auto* timer = dynamic_cast<tk::Timer*>(&control(arg(1)));
        if (!timer)
            fail(QStringLiteral("%1 is not a timer").arg(w[1]));
        // N defaults to 1; the loop stops early once a tick disables the timer, and events are
        // processed after each tick so its effects land before the next one.
        const int n = w.size() > 2 ? toInt(w[2], "N") : 1;
        for (int i = 0; i < n && timer->enabled(); ++i) {
            timer->tick();
            processPending();
        }
    } else if (cmd == QLatin1String("settle")) {
        // Waits up to MS (5000 by default) until no HtmlView has reported a pending navigation for
        // 150 ms in a row. Example: a navigation ending at 400 ms lets the loop stop near 550 ms;
        // one that never ends just runs out the limit without failing.
        const int limit = w.size() > 1 ? toInt(w[1], "MS") : 5000;
        QElapsedTimer clock;
        clock.start();
        qint64 quietSince = 0;
        while (clock.elapsed() < limit) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            bool pending = false;
            for (tk::Control* c : form_.registry().all())
                if (auto* v = dynamic_cast<tk::HtmlView*>(c); v && v->navigationPending())
                    pending = true;
            if (pending)
                quietSince = clock.elapsed();
            else if (clock.elapsed() - quietSince >= 150)
                break;
            QTest::qWait(10);
        }
    } else if (cmd == QLatin1String("dump")) {
        // With a path the JSON replaces that file's contents; without one it goes to stdout and is
        // flushed at once.
        const QByteArray json = QJsonDocument(DumpState(form_)).toJson(QJsonDocument::Indented);
        if (w.size() > 1) {
            QFile f(w[1]);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(json) != json.size())
                fail(QStringLiteral("cannot write %1").arg(w[1]));
        } else {
            std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
            std::fflush(stdout);
        }
    } else if (cmd == QLatin1String("shot")) {
        // grab renders the form into a pixmap, which is saved as PNG to the given path.
        if (!form_.grab().save(arg(1), "PNG"))
            fail(QStringLiteral("cannot write %1").arg(w[1]));
    } else if (cmd == QLatin1String("quit")) {
        // Closes the form, then finishes with status 0; returning false stops start from running
        // further lines.
        form_.close();
        finish(0);
        return false;
    } else {
        fail(QStringLiteral("unknown command %1").arg(cmd));
    }
    // Runs after every command so its effects are in place before the next line.
    processPending();
    return true;
}

} // namespace tv
