// The check list for a finger: the whole row is the check box's target.
#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "ui/TouchCheckList.h"
#include "support/QtPrinters.h"

namespace {

class TouchCheckListTest : public ::testing::Test {
protected:
    // Three checkable, unchecked rows in a shown list. Waiting for exposure lets the row and
    // check-box rectangles be measured from the laid-out view.
    void SetUp() override
    {
        for (const char* text : {"GEN - General Member", "GOLD - Gold Member", "STUD - Student"}) {
            auto* item = new QListWidgetItem(QString::fromLatin1(text), &list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        list.resize(400, 300);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    // Row rectangle in viewport coordinates, the same coordinates that tap clicks in.
    QRect row(int index) const { return list.visualItemRect(list.item(index)); }
    Qt::CheckState state(int index) const { return list.item(index)->checkState(); }
    void tap(const QPoint& at) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at); }
    // Asks the list's style where a check indicator sits in the row, using options like those of a
    // checkable text item, so taps and size checks hit the real box.
    QRect checkBox(int index) const
    {
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = row(index);
        option.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        return list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
    }

    TouchCheckList list;
};

TEST_F(TouchCheckListTest, ATapAnywhereOnTheRowTicksAndUnticksIt)
{
    // On the text, at the right end of the row, and on the box itself: one change per tap.
    tap(row(1).center());
    EXPECT_EQ(state(1), Qt::Checked);
    // Four pixels inside the right end of the row, away from the box.
    tap(QPoint(row(1).right() - 4, row(1).center().y()));
    EXPECT_EQ(state(1), Qt::Unchecked);
    tap(checkBox(2).center());
    EXPECT_EQ(state(2), Qt::Checked);
    // Taps on other rows leave row 0 alone.
    EXPECT_EQ(state(0), Qt::Unchecked);
    // The keyboard's Space ticks the current row.
    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(state(0), Qt::Checked);
}

TEST_F(TouchCheckListTest, RowsAndCheckBoxesAreAFingerHigh)
{
    for (int index = 0; index < list.count(); ++index) {
        // Each row and its check box are at least MinimumRowHeight high, and the box lies within
        // its row.
        EXPECT_GE(row(index).height(), TouchCheckList::MinimumRowHeight) << index;
        EXPECT_GE(checkBox(index).height(), TouchCheckList::MinimumRowHeight) << index;
        EXPECT_TRUE(row(index).contains(checkBox(index))) << index;
    }
}

}  // namespace
