/*
 * Checks the shared QML controls inside a real application window: input, colours in both themes,
 * bar geometry and the pulse animation. Before each test the fixture starts the app, builds one
 * panel from inline QML in the app's own engine and lays it over the window. The tests then look
 * pieces up by objectName, drive them with synthetic input or property writes, and read back
 * properties or pixels. The theme controller is shared by the tests, so it is set to light before
 * and after each one.
 */
#include "ui_app.h"
#include "ui_helpers.h"

#include "ui/theme_controller.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using tavimora::ThemeController;
using tavimora::ui::UiApp;

namespace {

// The shared pieces as a screen would use them, laid over the running window.
const char kPanel[] = R"(
import QtQuick
import QtQuick.Controls.Basic
import Tavimora.Ui
Rectangle {
    width: 640; height: 400; color: "white"
    Column {
        x: 20; y: 20; spacing: 12
        Row {
            spacing: 12
            PrimaryButton { objectName: "primary"; text: "Play Again" }
            SecondaryButton { objectName: "secondary"; text: "Settings" }
        }
        TimeBar { objectName: "timeBar"; width: 400; percent: 100 }
        StatCard { objectName: "stat"; label: "Score"; value: "12" }
        Rectangle { id: pulsing; objectName: "pulsing"; width: 40; height: 20; color: "teal"; SoftPulse { target: pulsing } }
        Flickable {
            objectName: "list"; width: 200; height: 60; contentHeight: 600; clip: true
            ScrollBar.vertical: ThinScrollBar { objectName: "scrollBar" }
        }
    }
}
)";

class SharedComponents : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.ok()) << app.error().toStdString();
        ThemeController::instance()->setTheme(QStringLiteral("light"));
        // Using the engine behind the window lets the panel resolve the same QML modules and
        // singletons as the app.
        QQmlEngine *engine = qmlEngine(app.window());
        ASSERT_NE(engine, nullptr);
        QQmlComponent component(engine);
        component.setData(kPanel, QUrl(QStringLiteral("qrc:/tests/Panel.qml")));
        // The cast gives null both when creation fails and when the root is no QQuickItem; the
        // assert below then prints the component's errors.
        panel.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(panel) << component.errorString().toStdString();
        // This sets only the visual parent; the unique_ptr still owns the panel.
        panel->setParentItem(app.window()->contentItem());
        panel->setZ(50);
        ASSERT_TRUE(app.waitForFrame()); // the column places its pieces at the next polish
    }
    void TearDown() override { ThemeController::instance()->setTheme(QStringLiteral("light")); }

    QQuickItem *part(const char *name) { return panel->findChild<QQuickItem *>(QLatin1String(name)); }
    QPoint centre(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    UiApp app;
    // Declared after app so that it is destroyed first, while the window and engine still exist.
    std::unique_ptr<QQuickItem> panel;
};

// A null item gives an invalid QColor, which equals none of the expected colours, so a missing
// piece fails the comparison instead of crashing.
QColor colourOf(QQuickItem *item, const char *property = "color")
{
    return item ? item->property(property).value<QColor>() : QColor();
}

} // namespace

TEST_F(SharedComponents, ButtonsAnswerClickEnterAndSpace)
{
    for (const char *name : {"primary", "secondary"}) {
        SCOPED_TRACE(name);
        QQuickItem *button = part(name);
        ASSERT_NE(button, nullptr);
        QSignalSpy clicked(button, SIGNAL(clicked()));
        QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier, centre(button));
        // Key events go to the focused item, so the button needs the focus before Return and
        // Space.
        button->forceActiveFocus();
        app.key(Qt::Key_Return);
        app.key(Qt::Key_Space);
        // One click each from the mouse, Return and Space.
        EXPECT_EQ(clicked.count(), 3);
    }
    // The secondary button's grey follows the theme, lighter under the pointer.
    QQuickItem *face = part("secondary")->findChild<QQuickItem *>(QStringLiteral("secondaryButtonFace"));
    ASSERT_NE(face, nullptr);
    // The loop's last click left the pointer on the secondary button; this spot right of the
    // column ends the hover.
    QTest::mouseMove(app.window(), QPoint(600, 380));
    EXPECT_EVENTUALLY_EQ(colourOf(face), QColor("#f8fafc"));
    app.setTheme(QStringLiteral("dark"));
    EXPECT_EVENTUALLY_EQ(colourOf(face), QColor("#0f172a"));
    QTest::mouseMove(app.window(), centre(part("secondary")));
    EXPECT_EVENTUALLY_EQ(colourOf(face), QColor("#1e293b"));
}

TEST_F(SharedComponents, TimeBarTurnsAmberAtThirtyAndRedAtTen)
{
    QQuickItem *bar = part("timeBar");
    ASSERT_NE(bar, nullptr);
    // Both limits are inclusive: 30 is already amber and 10 already red. Widths are percent of the
    // 400-pixel bar, so 31 gives 124, while 140 is capped at the full 400.
    const struct {
        int percent;
        const char *colour;
        double width;
    } cases[] = {
        {100, "#5c7cfa", 400}, {31, "#5c7cfa", 124}, {30, "#fbbf24", 120}, {11, "#fbbf24", 44},
        {10, "#ef4444", 40},   {0, "#ef4444", 0},    {140, "#5c7cfa", 400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.percent);
        bar->setProperty("percent", c.percent);
        // The colour is read without waiting, so it must switch at once even while the width is
        // still moving.
        EXPECT_EQ(colourOf(bar, "fillColor"), QColor(c.colour));
        // The width follows (over a second, outside the tests).
        QQuickItem *fill = bar->findChild<QQuickItem *>(QStringLiteral("timeBarFill"));
        ASSERT_NE(fill, nullptr);
        (void)tavimora::ui::waitUntil([&] { return std::abs(fill->width() - c.width) <= 0.5; });
        // A timeout above is ignored because this check reports the actual width.
        EXPECT_NEAR(fill->width(), c.width, 0.5);
    }
}

TEST_F(SharedComponents, StatCardReadsOutItsLabelAndValueAndStaysReadableWhenDark)
{
    QQuickItem *card = part("stat");
    ASSERT_NE(card, nullptr);
    QQuickItem *value = card->findChild<QQuickItem *>(QStringLiteral("statValue"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->property("text").toString(), QStringLiteral("12"));
    EXPECT_EQ(colourOf(value), QColor("#0f172a"));

    app.setTheme(QStringLiteral("dark"));
    // Near-white figure on a dark box, not on the light gradient.
    const QImage shot = app.window()->grabWindow();
    // Four pixels in from the left edge, at mid-height, samples the card's background rather than
    // its text.
    const QPointF corner = card->mapToScene(QPointF(4, card->height() / 2));
    EXPECT_LT(QColor(shot.pixel(corner.toPoint())).lightness(), 60);
    EXPECT_EQ(colourOf(value), QColor("#f8fafc"));
}

TEST_F(SharedComponents, SoftPulseDimsToSevenTenthsAndRestsWhenHidden)
{
    QQuickItem *pulsing = part("pulsing");
    ASSERT_NE(pulsing, nullptr);
    // The pulse loops, so it keeps its own length in tests too: follow one
    // whole dip, down and back up, and keep the lowest opacity seen on the way.
    double lowest = 1;
    bool dipped = false;
    // The dip must be seen before the return counts, otherwise the first poll at opacity 1 would
    // end the wait. Readings of 1, 0.78, 0.71, 0.9, 0.96 stop at 0.96 with 0.71 as the lowest.
    EXPECT_TRUE(tavimora::ui::waitUntil([&] {
        const double now = pulsing->opacity();
        lowest = std::min(lowest, now);
        dipped = dipped || now < 0.8;
        return dipped && now > 0.95;
    }));
    // Polling can miss the exact bottom of the dip, hence the tolerance.
    EXPECT_NEAR(lowest, 0.7, 0.03);
    pulsing->setVisible(false);
    EXPECT_EVENTUALLY_EQ(pulsing->opacity(), 1.0);
}

TEST_F(SharedComponents, ScrollBarIsAThinThemedThumb)
{
    QQuickItem *bar = part("scrollBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width(), 6);
    QQuickItem *thumb = bar->property("contentItem").value<QQuickItem *>();
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(colourOf(thumb), QColor("#cbd5e1"));
    app.setTheme(QStringLiteral("dark"));
    EXPECT_EQ(colourOf(thumb), QColor("#475569"));
}
