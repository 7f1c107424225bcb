#pragma once
// A list box of Windows-1250 entries. The selected index is −1 when nothing is
// selected; the top index names the entry shown first, limited to how far the
// list can scroll.
#include "ui/toolkit/control.h"

#include <QListWidget>
#include <string>
#include <vector>

namespace tv::tk {

class ListBox : public ControlBase<QListWidget> {
  public:
    static constexpr int kItemHeight = 23;

    ListBox(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry);

    QString kind() const override { return QStringLiteral("listBox"); }
    void describe(QJsonObject& o) const override;

    void clearItems();
    void addItem(const std::string& text);
    int count() const { return static_cast<int>(items_.size()); }
    // The entry at index; throws std::out_of_range naming the list when there is none,
    // as reading a missing entry fails in the system.
    const std::string& item(int index) const;
    const std::vector<std::string>& items() const { return items_; }

    int selectedIndex() const { return currentRow(); }
    void setSelectedIndex(int index);

    int topIndex() const { return topIndex_; }
    void setTopIndex(int index);

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void applyTopIndex();

    std::vector<std::string> items_;
    int topIndex_ = 0;
};

} // namespace tv::tk
