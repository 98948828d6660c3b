/*
 * Makes a list widget's check rows finger-sized. A delegate raises every row to at least
 * MinimumRowHeight and flips the check state on a left-button release anywhere within the row. A
 * style it owns enlarges the indicators to the same height.
 */
#include "ui/TouchCheckList.h"

#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "ui/LargeIndicatorStyle.h"

namespace {

// The row's whole width is the check box's target.
class RowToggleDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), TouchCheckList::MinimumRowHeight));
        return size;
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        // Other events, and items that are not checkable or not enabled, keep the base delegate's
        // handling, keyboard toggling included.
        if (event->type() != QEvent::MouseButtonRelease ||
            !(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A release with another button, or outside the row, is not handled.
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
            return false;
        // PartiallyChecked counts as not checked here, so a tap on it makes it Checked.
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
};

}  // namespace

TouchCheckList::TouchCheckList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new RowToggleDelegate(this));
    // Check boxes as high as the rows.
    auto* style = new LargeIndicatorStyle(MinimumRowHeight);
    style->setParent(this);  // the list does not own its style
    setStyle(style);
    // The view can size every row from one, since each gets the same minimum height.
    setUniformItemSizes(true);
}
