/*
 * Builds the JSON object that a script's dump command writes: the window's geometry, every field
 * of the form's state record, one object per registered control in the registry's order, and the
 * error report's messages. Texts held as Windows-1250 bytes go through fromCp1250, so the JSON
 * carries Unicode. The one-based tables are written from slot 1, so JSON index 0 stands for slot
 * 1.
 */
#include "app/script/state_dump.h"

#include "app/text/cp1250.h"
#include "ui/error_report.h"
#include "ui/form1.h"
#include "ui/toolkit/picture.h"

#include <QJsonArray>

namespace tv {

namespace {

QJsonValue text(const std::string& s)
{
    return fromCp1250(s);
}

QJsonArray names(const NameTable& table)
{
    QJsonArray a;
    // Starts at 1 because slot 0 is unused; a NameTable thus gives ten entries, slots 1 to 10.
    for (std::size_t k = 1; k < table.size(); ++k)
        a.append(fromCp1250(table[k]));
    return a;
}

QJsonArray pictures(const HoverTable& table)
{
    QJsonArray a;
    for (std::size_t k = 1; k < table.size(); ++k)
        a.append(table[k] ? QJsonValue(table[k]->objectName()) : QJsonValue());
    return a;
}

QJsonObject stateObject(const StateRecord& s)
{
    QJsonObject o;
    o.insert(QStringLiteral("CurrentCountry"), text(s.CurrentCountry));
    o.insert(QStringLiteral("CurrentTopic"), text(s.CurrentTopic));
    o.insert(QStringLiteral("CurrentPage"), text(s.CurrentPage));
    o.insert(QStringLiteral("ViewMode"), text(s.ViewMode));
    o.insert(QStringLiteral("ScreenSize"), text(s.ScreenSize));
    o.insert(QStringLiteral("PhotoBoxWidth"), s.PhotoBoxWidth);
    o.insert(QStringLiteral("PhotoBoxHeight"), s.PhotoBoxHeight);
    o.insert(QStringLiteral("SlideCount"), s.SlideCount);
    o.insert(QStringLiteral("SlideIndex"), s.SlideIndex);
    o.insert(QStringLiteral("DescriptionShown"), s.DescriptionShown);
    o.insert(QStringLiteral("SlideMapShown"), s.SlideMapShown);
    o.insert(QStringLiteral("MarkerX"), s.MarkerX);
    o.insert(QStringLiteral("MarkerY"), s.MarkerY);
    o.insert(QStringLiteral("FirstBlankPending"), s.FirstBlankPending);
    o.insert(QStringLiteral("LoadTicks"), s.LoadTicks);
    o.insert(QStringLiteral("SplashTicks"), s.SplashTicks);
    o.insert(QStringLiteral("FlagPictures"), pictures(s.FlagPictures));
    o.insert(QStringLiteral("FlagHighlights"), pictures(s.FlagHighlights));
    o.insert(QStringLiteral("TopicPictures"), pictures(s.TopicPictures));
    o.insert(QStringLiteral("TopicHighlights"), pictures(s.TopicHighlights));
    o.insert(QStringLiteral("QuizItem"), s.QuizItem);
    QJsonArray places;
    // Only slots that differ from a default Place are written, each carrying its slot number,
    // since skipping the empty ones detaches array positions from slot numbers.
    for (int k = 1; k <= PlaceTable::kSlots; ++k) {
        const Place& p = s.PlaceTable[k];
        if (p == Place{})
            continue;
        places.append(QJsonObject{{QStringLiteral("slot"), k},
                                  {QStringLiteral("name"), text(p.name)},
                                  {QStringLiteral("x"), p.x},
                                  {QStringLiteral("y"), p.y},
                                  {QStringLiteral("note"), text(p.note)}});
    }
    o.insert(QStringLiteral("PlaceTable"), places);
    QJsonArray fields;
    // All ten field slots are written whether empty or not, so this array always has ten entries.
    for (int k = 1; k <= 10; ++k)
        fields.append(text(s.LineFields[k]));
    o.insert(QStringLiteral("LineFields"), fields);
    o.insert(QStringLiteral("CountryNames"), names(s.CountryNames));
    o.insert(QStringLiteral("TopicNames"), names(s.TopicNames));
    return o;
}

QJsonObject controlObject(tk::Control& c)
{
    QJsonObject o;
    o.insert(QStringLiteral("name"), c.object()->objectName());
    o.insert(QStringLiteral("kind"), c.kind());
    // A control whose object has no parent, or a parent without an object name, gets an empty
    // string here.
    const QObject* parent = c.object()->parent();
    o.insert(QStringLiteral("parent"), parent ? parent->objectName() : QString());
    o.insert(QStringLiteral("enabled"), c.isEnabledFlag());
    // Geometry and visibility appear only for controls that have a widget; left and top are
    // relative to the parent widget.
    if (QWidget* w = c.widget()) {
        o.insert(QStringLiteral("visible"), tk::ownVisibleFlag(w));
        o.insert(QStringLiteral("showing"), tk::isShowing(w));
        o.insert(QStringLiteral("left"), w->x());
        o.insert(QStringLiteral("top"), w->y());
        o.insert(QStringLiteral("width"), w->width());
        o.insert(QStringLiteral("height"), w->height());
        o.insert(QStringLiteral("z"), tk::zIndex(w));
    }
    // The control adds its own fields last, to the same object.
    c.describe(o);
    return o;
}

} // namespace

QJsonObject DumpState(TForm1& form)
{
    QJsonObject root;
    // geometry() is the client area without the window frame.
    const QRect g = form.geometry();
    root.insert(QStringLiteral("window"), QJsonObject{{QStringLiteral("width"), g.width()},
                                                      {QStringLiteral("height"), g.height()},
                                                      {QStringLiteral("left"), g.x()},
                                                      {QStringLiteral("top"), g.y()}});
    root.insert(QStringLiteral("state"), stateObject(form.state()));
    QJsonArray controls;
    for (tk::Control* c : form.registry().all())
        controls.append(controlObject(*c));
    root.insert(QStringLiteral("controls"), controls);
    root.insert(QStringLiteral("errors"), QJsonArray::fromStringList(form.errors().messages()));
    return root;
}

} // namespace tv
