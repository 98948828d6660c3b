/*
 * Tests sfg_StatusMessage and sfg_StatusReset on a MessageStatusBar. A message stores its text and
 * kind in the session slot numbered by the message panel, and owner-draws the matching bar panel
 * with a fill, icon and text chosen by kind. With a button panel, the message panels move one to
 * the right, so slot 1 paints panel 2; without it, slot 1 paints panel 1. Results are checked by
 * grabbing the bar as an image and sampling pixels against a fixed palette. The tests call
 * resetSession first so the slots start empty.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "base/SessionState.h"
#include "ui/MainImages.h"
#include "ui/MessageStatusBar.h"
#include "ui/StatusMessages.h"
#include "support/ScriptedUserInterface.h"

namespace {

// These bar colours are unlike any kind's fill, so a sample equal to barFill shows the panel kept
// the bar's own colours.
const QColor barFill(10, 20, 30);
const QColor barText(200, 210, 220);

// A window's bar: panel 0 text, optionally a button panel 1, then two message panels.
class StatusBarTest : public ::testing::Test {
protected:
    // Builds the panels in order; a button panel at index 1 shifts the later panels by one. The
    // palette and fixed size make the rectangles and pixels repeatable.
    void build(bool withButton)
    {
        bar.addPanel("Ready", 80);
        if (withButton) bar.addPanel("Keys", 60, StatusPanelStyle::Button);
        bar.addPanel("Designed text", 0);
        bar.addPanel("Second", 120);
        QPalette palette = bar.palette();
        palette.setColor(QPalette::Window, barFill);
        palette.setColor(QPalette::WindowText, barText);
        bar.setPalette(palette);
        bar.resize(640, 24);
    }

    // Renders the bar as it would be painted.
    QImage picture() { return bar.grab().toImage(); }

    // A point of the panel's fill, right of any text.
    static QPoint fillPoint(const QRect& panel) { return {panel.right() - 3, panel.bottom() - 1}; }

    // Each channel must be within 40 of the colour, which lets antialiased text pixels count.
    static bool near(const QColor& pixel, const QColor& colour)
    {
        return std::abs(pixel.red() - colour.red()) < 40 &&
               std::abs(pixel.green() - colour.green()) < 40 &&
               std::abs(pixel.blue() - colour.blue()) < 40;
    }

    // Bounds of the pixels close to the colour in the panel right of its icon (6 + 16 pixels).
    static QRect inkBounds(const QImage& image, const QRect& panel, const QColor& colour)
    {
        // Unites a 1 by 1 rectangle for each matching pixel; the result is empty when no pixel
        // matches.
        QRect bounds;
        for (int y = panel.top(); y <= panel.bottom(); ++y)
            for (int x = panel.left() + 22; x <= panel.right(); ++x)
                if (near(image.pixelColor(x, y), colour)) bounds |= QRect(x, y, 1, 1);
        return bounds;
    }

    // Pixels of the text area (30 px from the left edge on) close to the colour.
    static int pixelsNear(const QImage& image, const QRect& panel, const QColor& colour)
    {
        // Counts rows from 2 below the top to just above the bottom, and columns from 30 in to 10
        // short of the right edge.
        int count = 0;
        for (int y = panel.top() + 2; y < panel.bottom(); ++y)
            for (int x = panel.left() + 30; x < panel.right() - 10; ++x)
                if (near(image.pixelColor(x, y), colour)) ++count;
        return count;
    }

    // Supplies processEventsCalls, which counts the message's calls to process events.
    ScriptedUserInterface ui;
    MessageStatusBar bar;
};

TEST_F(StatusBarTest, ErrorOnPanelOneBesideAButtonPanelPaintsPanelTwoRedWithWhiteText)
{
    resetSession();
    build(true);
    // Message slot 1, with a button panel present, paints panel 2.
    sfg_StatusMessage("Error", "Please enter the name", bar, 1);

    EXPECT_EQ(operationValues().StatusText[1], "Please enter the name");
    EXPECT_EQ(operationValues().StatusKind[1], "Error");
    EXPECT_EQ(bar.panelStyle(2), StatusPanelStyle::OwnerDraw);
    EXPECT_EQ(bar.panelStyle(1), StatusPanelStyle::Button);
    // There is exactly one event-processing call per message.
    EXPECT_EQ(ui.processEventsCalls, 1);

    const QImage image = picture();
    const QRect panel = bar.panelRect(2);
    // The Error kind fills with pure red and writes white text.
    EXPECT_EQ(image.pixelColor(fillPoint(panel)), QColor(255, 0, 0));
    EXPECT_GT(pixelsNear(image, panel, Qt::white), 10);
    // The icon sits at 6, 2 in the panel.
    const QPoint iconCentre = panel.topLeft() + QPoint(6 + 8, 2 + 8);
    // The 16 by 16 icon sits at 6, 2, so its centre, 14 by 10 into the panel, is not red.
    EXPECT_NE(image.pixelColor(iconCentre), QColor(255, 0, 0));
    // The text starts 30 pixels from the left edge and 2 below the top.
    const QRect ink = inkBounds(image, panel, Qt::white);
    // The text starts 30 to 32 pixels in and 2 to 8 pixels below the top.
    EXPECT_GE(ink.left(), panel.left() + 30);
    EXPECT_LE(ink.left(), panel.left() + 32);
    EXPECT_GE(ink.top(), panel.top() + 2);
    EXPECT_LE(ink.top(), panel.top() + 8);
    // The button panel and the next message panel are not painted red.
    EXPECT_NE(image.pixelColor(fillPoint(bar.panelRect(1))), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(fillPoint(bar.panelRect(3))), barFill);
}

struct KindFill {
    const char* kind;
    QColor fill;
    QColor text;
};

TEST_F(StatusBarTest, EachKindFillsThePanelAndUnknownKindsKeepTheBarsColours)
{
    resetSession();
    build(false);
    // Kinds are matched exactly: lowercase error is as unknown as Notice and keeps the bar's
    // colours, though each kind is still stored as given.
    const KindFill cases[] = {
        {"Msg", QColor(213, 255, 213), Qt::black},
        {"Info", QColor(255, 243, 159), Qt::black},
        {"Warn", QColor(255, 255, 0), Qt::black},
        {"Alert", QColor(255, 166, 166), Qt::black},
        {"error", barFill, barText},
        {"Notice", barFill, barText},
    };
    for (const KindFill& c : cases) {
        sfg_StatusMessage(c.kind, "Please Select Your Branch", bar, 1);
        const QImage image = picture();
        const QRect panel = bar.panelRect(1);
        EXPECT_EQ(image.pixelColor(fillPoint(panel)), c.fill) << c.kind;
        EXPECT_GT(pixelsNear(image, panel, c.text), 10) << c.kind;
        EXPECT_EQ(operationValues().StatusKind[1], c.kind);
    }
}

TEST_F(StatusBarTest, ResetShowsTheDesignedTextAndKeepsTheSlot)
{
    resetSession();
    build(true);
    sfg_StatusMessage("Error", "Please enter the name", bar, 1);
    // Reset returns panel 2 to plain text showing its designed text, while the session slot keeps
    // the last message.
    sfg_StatusReset(bar, 1);

    EXPECT_EQ(bar.panelStyle(2), StatusPanelStyle::Text);
    EXPECT_EQ(bar.panelText(2), "Designed text");
    EXPECT_EQ(operationValues().StatusText[1], "Please enter the name");
    EXPECT_EQ(operationValues().StatusKind[1], "Error");
    const QImage image = picture();
    EXPECT_EQ(image.pixelColor(fillPoint(bar.panelRect(2))), barFill);
    // Moving the left edge 26 pixels out makes the counted area start 4 pixels into the panel,
    // where text begins once no icon is drawn.
    EXPECT_GT(pixelsNear(image, bar.panelRect(2).adjusted(-26, 0, 0, 0), barText), 10);
}

TEST_F(StatusBarTest, SecondMessagePanelUsesTheSecondSlot)
{
    resetSession();
    build(true);
    // With the button panel present, slot 2 is panel 3, and slot 1 stays empty.
    sfg_StatusMessage("Info", "Saved", bar, 2);
    EXPECT_EQ(operationValues().StatusText[2], "Saved");
    EXPECT_EQ(operationValues().StatusText[1], "");
    EXPECT_EQ(bar.panelStyle(3), StatusPanelStyle::OwnerDraw);
    EXPECT_EQ(picture().pixelColor(fillPoint(bar.panelRect(3))), QColor(255, 243, 159));
}

TEST_F(StatusBarTest, PanelsOutsideTheSixSlotsStoreNothing)
{
    resetSession();
    build(false);
    // Panels 7 and 0 lie outside slots 1 to 6, so indices 0 to 6 of the slots all stay empty.
    sfg_StatusMessage("Error", "far away", bar, 7);
    sfg_StatusMessage("Error", "before the first", bar, 0);
    for (int slot = 0; slot < 7; ++slot) {
        EXPECT_EQ(operationValues().StatusText[slot], "") << slot;
        EXPECT_EQ(operationValues().StatusKind[slot], "") << slot;
    }
    // Panel 0 became owner-drawn but has no slot: it shows the bar's own fill.
    EXPECT_EQ(picture().pixelColor(fillPoint(bar.panelRect(0))), barFill);
}

TEST_F(StatusBarTest, ButtonPanelReportsClicks)
{
    build(true);
    // Clicks the centres of button panel 1 and text panel 2. Only the button panel emits
    // panelClicked, carrying index 1.
    QSignalSpy clicks(&bar, &MessageStatusBar::panelClicked);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.panelRect(1).center());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.panelRect(2).center());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.first().first().toInt(), 1);
}

TEST(MainImages, HoldsTheStatusIcons)
{
    // Each listed index holds a 16 by 16 image, images 72 and 28 differ, and index 0 has none.
    for (int index : {28, 29, 49, 50, 72, 101}) {
        EXPECT_TRUE(MainImages().hasImage(index)) << index;
        EXPECT_EQ(MainImages().image(index).size(), QSize(16, 16)) << index;
    }
    EXPECT_NE(MainImages().image(72).toImage(), MainImages().image(28).toImage());
    EXPECT_TRUE(MainImages().image(0).isNull());
}

}  // namespace
