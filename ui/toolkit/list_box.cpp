/*
 * Keeps each entry twice: as Windows-1250 bytes in items_, which item, items and describe read,
 * and as a converted row in the widget, which draws and selects it. The top index is held in
 * topIndex_ apart from the scroll bar, and applyTopIndex pushes it to the bar after every add,
 * resize and show, since those change what the bar can scroll to.
 */
#include "ui/toolkit/list_box.h"

#include "app/text/cp1250.h"
#include "ui/toolkit/colors.h"

#include <QJsonArray>
#include <QScrollBar>
#include <stdexcept>

namespace tv::tk {

ListBox::ListBox(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry)
    : ControlBase(ctx, parent, name, Layer::Windowed)
{
    setGeometry(geometry);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Per-item scrolling makes the bar's value a row number, so applyTopIndex can hand topIndex_
    // to it unchanged.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setUniformItemSizes(true);
    QFont f(QStringLiteral("Georgia"));
    f.setPixelSize(19);
    f.setBold(true);
    setFont(f);
    setStyleSheet(QStringLiteral("QListWidget { background: %1; color: white; }"
                                 "QListWidget::item { height: %2px; }")
                      .arg(kDarkBlue.name())
                      .arg(kItemHeight));
    viewport()->setMouseTracking(true);
}

void ListBox::describe(QJsonObject& o) const
{
    QJsonArray list;
    for (const auto& s : items_)
        list.append(fromCp1250(s));
    o.insert(QStringLiteral("items"), list);
    o.insert(QStringLiteral("selected"), selectedIndex());
    o.insert(QStringLiteral("topIndex"), topIndex_);
}

void ListBox::clearItems()
{
    items_.clear();
    // items_ and the widget rows are emptied together, since count reads items_ while the widget
    // draws its rows.
    clear();
    topIndex_ = 0;
}

void ListBox::addItem(const std::string& text)
{
    items_.push_back(text);
    // Passing the list as parent inserts the row and gives the list ownership of it.
    auto* it = new QListWidgetItem(fromCp1250(text), this);
    it->setSizeHint(QSize(0, kItemHeight));
    applyTopIndex();
}

const std::string& ListBox::item(int index) const
{
    if (index < 0 || index >= count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ") in " +
                                objectName().toStdString());
    return items_[static_cast<std::size_t>(index)];
}

void ListBox::setSelectedIndex(int index)
{
    // An index outside 0..count()-1 selects no row: 5 in a three-entry list gives -1.
    setCurrentRow(index >= 0 && index < count() ? index : -1);
    if (index < 0)
        clearSelection();
}

void ListBox::setTopIndex(int index)
{
    // A 115-pixel list shows 115/23 = 5 rows; with 12 entries the top index is held in 0..7, so 9
    // becomes 7. A list shorter than one row still counts one visible row.
    const int visible = std::max(1, height() / kItemHeight);
    topIndex_ = std::clamp(index, 0, std::max(0, count() - visible));
    applyTopIndex();
}

void ListBox::applyTopIndex()
{
    verticalScrollBar()->setValue(topIndex_);
}

void ListBox::resizeEvent(QResizeEvent* e)
{
    QListWidget::resizeEvent(e);
    applyTopIndex();
}

void ListBox::showEvent(QShowEvent* e)
{
    QListWidget::showEvent(e);
    applyTopIndex();
}

} // namespace tv::tk
