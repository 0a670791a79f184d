/*
 * Builds one column of game controls from a QML string inside the running program's window and
 * checks how they behave when clicked, focused and typed at. The fixture loads a fresh column for
 * each test, and the cases find controls in it by object name. The column's root holds the chosen,
 * level and hot properties that play the model: clicks on a choice write to it, and the controls
 * read their look back through bindings. Cases therefore either act on a control and read the
 * root, or set the root and read the control. What a screen reader would be told is read through
 * Qt's accessibility interfaces.
 */
#include "ui_app.h"
#include "accessibility_tree.h"
#include "ui_helpers.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

using tavimora::ui::UiApp;
using tavimora::ui::click;

namespace {

// The shared game controls the screens are built from, laid over the window's
// content. The screens prove how each look draws (their screenshots); these
// cases pin down what every look must keep: how it takes the focus, which keys
// act, and that a choice shows the model's state, not its own.
const char *const kControls = R"(
import QtQuick
import Tavimora.Ui
Column {
    id: root
    property string chosen: "b"
    property int level: 0
    property bool hot: false
    z: 100
    spacing: 8
    GameButton { objectName: "plain"; text: "Plain" }
    GameButton { objectName: "plainSecondary"; text: "Plain secondary"; variant: GameButton.Secondary }
    GameButton { objectName: "race"; text: "Race"; look: GameButton.Race }
    GameButton { objectName: "raceStart"; text: "Start Race"; variant: GameButton.Start; look: GameButton.Race }
    GameButton { objectName: "dictStart"; text: "Start"; variant: GameButton.Start; look: GameButton.Dict }
    GameButton { objectName: "fruitSecondary"; text: "Fruit"; variant: GameButton.Secondary; look: GameButton.Fruit }
    GameButton { objectName: "normalDone"; text: "Play Again"; variant: GameButton.Success; look: GameButton.Normal }
    GameButton { objectName: "small"; text: "Copy"; variant: GameButton.Small; look: GameButton.Normal }
    GameButton {
        objectName: "outlineA"; text: "A"; width: 120; variant: GameButton.Outline
        selectable: true; selected: root.chosen === "a"; onClicked: root.chosen = "a"
    }
    ChoiceButton { objectName: "choiceB"; text: "B"; width: 120; selected: root.chosen === "b"; onClicked: root.chosen = "b" }
    ChoiceButton {
        objectName: "tileC"; text: "C"; look: ChoiceButton.Tile; emoji: "\u2B50"; hue: ChoiceButton.Rose
        selected: root.chosen === "c"; onClicked: root.chosen = "c"
    }
    ChoiceButton {
        objectName: "dictD"; text: "D"; look: ChoiceButton.Dict; width: 120; selectedColor: "#10b981"
        selected: root.chosen === "d"; onClicked: root.chosen = "d"
    }
    TimeBar { objectName: "bar"; width: 200; percent: 40; level: root.level }
    TimeBar { objectName: "edgeBar"; width: 201; cardRadius: 16; animated: false }
    StreakBadge { objectName: "badge"; streak: 4; hot: root.hot }
    StatCard { objectName: "hearts"; width: 160; look: StatCard.Fruit; label: "Lives"; hearts: 2; maxHearts: 4 }
}
)";

// Object names from the QML above, one for each GameButton and ChoiceButton. A button added there
// is covered by the size and focus cases only when it is listed here too.
const QStringList kButtons = {"plain", "plainSecondary", "race", "raceStart", "dictStart", "fruitSecondary",
                              "normalDone", "small", "outlineA", "choiceB", "tileC", "dictD"};

class ControlsUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion here makes GoogleTest skip the test body, so the cases can use the
        // window and root without checking them again.
        ASSERT_TRUE(app.ok()) << app.error().toStdString();
        tavimora::ui::activateAccessibility();
        // The window's content item is made in C++, so the engine is taken from its first child,
        // which comes from the program's QML. The controls then load in the same engine as the
        // screens.
        QQmlEngine *engine = qmlEngine(app.window()->contentItem()->childItems().value(0));
        ASSERT_NE(engine, nullptr);
        QQmlComponent component(engine);
        component.setData(kControls, QUrl(QStringLiteral("controls_ui_test.qml")));
        // create() hands its object to the caller. If the QML does not load, the result is null
        // and the assertion below prints the component's errors.
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        // This sets the visual parent only; the unique_ptr stays the owner.
        root->setParentItem(app.window()->contentItem());
        // The Column places its children when the frame is polished, so clicks must wait until
        // each control has its final position.
        ASSERT_TRUE(app.waitForFrame());
    }
    QQuickItem *item(const QString &name) const { return root->findChild<QQuickItem *>(name); }
    QString chosen() const { return root->property("chosen").toString(); }
    bool accessibleChecked(const QString &name) const
    {
        // A control with no accessible interface reads as unchecked.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item(name));
        return iface && iface->state().checked;
    }

    // Members are destroyed in reverse order, so root goes first, while the window and engine it
    // depends on still exist. Keep app declared before root.
    UiApp app;
    std::unique_ptr<QQuickItem> root;
};

TEST_F(ControlsUi, EveryButtonIsDrawnAtItsOwnSize)
{
    for (const QString &name : kButtons) {
        QQuickItem *b = item(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        EXPECT_GT(b->width(), 20) << name.toStdString();
        EXPECT_GE(b->height(), 20) << name.toStdString();
    }
    // Fixed heights for particular looks and variants; the loop above sets only a lower limit for
    // the rest.
    EXPECT_EQ(item("plain")->height(), 40);
    EXPECT_EQ(item("raceStart")->height(), 60);
    EXPECT_EQ(item("dictStart")->height(), 54);
    EXPECT_EQ(item("outlineA")->height(), 44);
    EXPECT_GE(item("normalDone")->width(), 132);
}

// A click acts and leaves the focus where it was; Tab alone focuses a button,
// and then Enter, Return and Space each act once, on the press.
TEST_F(ControlsUi, ButtonsTakeTheFocusFromTabOnlyAndActOnEnterAndSpace)
{
    for (const QString &name : kButtons) {
        SCOPED_TRACE(name.toStdString());
        QQuickItem *b = item(name);
        ASSERT_NE(b, nullptr);
        // The string form of the signal is needed because the static type is QQuickItem, which
        // declares no clicked().
        QSignalSpy clicks(b, SIGNAL(clicked()));
        QQuickItem *before = app.window()->activeFocusItem();
        click(app, b);
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_FALSE(b->hasActiveFocus());
        EXPECT_EQ(app.window()->activeFocusItem(), before);

        // Checked apart from the next step, because forceActiveFocus() gives the focus whether or
        // not Tab would stop here.
        EXPECT_TRUE(b->activeFocusOnTab());
        b->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(b->hasActiveFocus());
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QTest::keyPress(app.window(), key);
            QTest::keyRelease(app.window(), key);
        }
        // One mouse click plus three keys makes 4; a button that acted on both press and release
        // would count 7.
        EXPECT_EQ(clicks.count(), 4);
        // Drops the focus so that the next button is clicked without this one holding it.
        b->setFocus(false);
    }
}

// A choice shows what the model chose: clicking the chosen one keeps it
// chosen, clicking another moves the choice, and the reader hears the same.
TEST_F(ControlsUi, ChoicesShowTheModelsChoice)
{
    EXPECT_EQ(QAccessible::queryAccessibleInterface(item("choiceB"))->role(), QAccessible::RadioButton);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(item("tileC"))->role(), QAccessible::RadioButton);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(item("outlineA"))->role(), QAccessible::Button);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(item("outlineA"))->state().checkable);

    struct Step { const char *click; const char *chosen; };
    // The repeated steps click a choice that is already chosen, which a plain toggle would switch
    // off.
    for (const Step &s : {Step{"choiceB", "b"}, Step{"tileC", "c"}, Step{"tileC", "c"}, Step{"outlineA", "a"},
                          Step{"outlineA", "a"}, Step{"choiceB", "b"}}) {
        SCOPED_TRACE(s.click);
        click(app, item(QString::fromLatin1(s.click)));
        ASSERT_EQ(chosen(), QLatin1String(s.chosen));
        for (const char *name : {"outlineA", "choiceB", "tileC"}) {
            const bool expected = QLatin1String(name) == QLatin1String(s.click);
            // The checked property is read from the ChoiceButtons only; outlineA is a GameButton,
            // and its state is checked through accessibility below.
            if (QLatin1String(name) != QLatin1String("outlineA"))
                EXPECT_EQ(item(QString::fromLatin1(name))->property("checked").toBool(), expected) << name;
            EXPECT_EQ(accessibleChecked(QString::fromLatin1(name)), expected) << name;
        }
    }
    // Space on a focused choice chooses it too.
    for (const char *name : {"outlineA", "tileC"}) {
        SCOPED_TRACE(name);
        QQuickItem *b = item(QString::fromLatin1(name));
        b->forceActiveFocus(Qt::TabFocusReason);
        app.key(Qt::Key_Space);
        // The last letter of the object name is the choice: "outlineA" gives "a", "tileC" gives
        // "c". The steps above end on "b", so both presses are real changes.
        EXPECT_EQ(chosen(), QString::fromLatin1(name).right(1).toLower());
        EXPECT_TRUE(accessibleChecked(QString::fromLatin1(name)));
        b->setFocus(false);
    }
    // The model may change its mind without a click.
    root->setProperty("chosen", QStringLiteral("a"));
    EXPECT_TRUE(accessibleChecked(QStringLiteral("outlineA")));
    EXPECT_FALSE(accessibleChecked(QStringLiteral("choiceB")));
    // Moving the choice again after all those clicks shows that the bindings to the root are still
    // in place.
    root->setProperty("chosen", QStringLiteral("c"));
    EXPECT_TRUE(item("tileC")->property("checked").toBool());
    EXPECT_TRUE(accessibleChecked(QStringLiteral("tileC")));
    EXPECT_FALSE(accessibleChecked(QStringLiteral("outlineA")));
}

TEST_F(ControlsUi, TimeBarTakesItsColourFromTheLevel)
{
    QQuickItem *bar = item("bar");
    QQuickItem *fill = root->findChild<QQuickItem *>(QStringLiteral("timeBarFill"));
    ASSERT_NE(fill, nullptr);
    // 40 percent of the bar's width of 200.
    EXPECT_EQ(fill->width(), 80);
    const QStringList colours = {"#5c7cfa", "#fbbf24", "#ef4444"};
    for (int level = 0; level < 3; ++level) {
        root->setProperty("level", level);
        EXPECT_EQ(fill->property("color").value<QColor>(), QColor(colours[level])) << level;
    }
    // Stopping the bar empties the fill but leaves it visible; only hideEmpty hides it.
    bar->setProperty("running", false);
    EXPECT_EQ(fill->width(), 0);
    EXPECT_TRUE(fill->isVisible());
    bar->setProperty("hideEmpty", true);
    EXPECT_FALSE(fill->isVisible());
}

// Along a card's top the fill is cut from the card's shape at whole pixels;
// its round cap shows once it is a cap wide and goes before it would cut into
// the card's right corner (width 201 less the radius 16: 185).
TEST_F(ControlsUi, TimeBarOnACardEdgeKeepsWholePixelsAndItsCapClearOfTheCorner)
{
    QQuickItem *bar = item("edgeBar");
    QQuickItem *cap = bar->findChild<QQuickItem *>(QStringLiteral("timeBarCap"));
    ASSERT_NE(cap, nullptr);
    // Shown is the share of 201 rounded to a whole pixel and held at the full width: 3 percent is
    // 6.03, so 6; 50 percent is 100.5, so 101; 130 percent stays at 201. The cap is already gone
    // at 185 itself.
    const struct {
        int percent;
        double shown;
        bool cap;
    } cases[] = {
        {0, 0, false},   {2, 4, false},   {3, 6, true},      {50, 101, true},
        {91, 183, true}, {92, 185, false}, {100, 201, false}, {130, 201, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.percent);
        bar->setProperty("percent", c.percent);
        EXPECT_EQ(bar->property("shown").toDouble(), c.shown);
        EXPECT_EQ(cap->isVisible(), c.cap);
        if (c.cap)
            EXPECT_EQ(cap->x() + cap->width(), c.shown);
    }
    // The plain bar keeps the exact share.
    QQuickItem *plain = item("bar");
    // The same width and percent as the 50 row above, where the edge bar rounds to 101; here the
    // half pixel must remain.
    plain->setWidth(201);
    plain->setProperty("percent", 50);
    QQuickItem *fill = plain->findChild<QQuickItem *>(QStringLiteral("timeBarFill"));
    ASSERT_NE(fill, nullptr);
    // Unlike edgeBar, this bar does not turn animation off, so the width is waited for. 100.5 is
    // exact in binary, so == is sound.
    EXPECT_TRUE(tavimora::ui::waitUntil([&] { return fill->width() == 100.5; })) << fill->width();
}

TEST_F(ControlsUi, StreakBadgeShowsWhileTheStreakIsHot)
{
    QQuickItem *badge = item("badge");
    EXPECT_FALSE(badge->isVisible());
    // The streak is 4 from the start, so only the hot flag brings the badge out.
    root->setProperty("hot", true);
    EXPECT_EVENTUALLY(badge->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(badge)->text(QAccessible::Name), QStringLiteral("4x Streak!"));
}

TEST_F(ControlsUi, HeartsCardCountsTheModelsLives)
{
    QQuickItem *card = item("hearts");
    // The spoken name joins the label with both counts, since drawn hearts alone give a reader no
    // text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(card)->text(QAccessible::Name), QStringLiteral("Lives: 2 of 4 lives"));
    EXPECT_FALSE(root->findChild<QQuickItem *>(QStringLiteral("heartsValue"))->isVisible());
}

} // namespace

// The result of the run becomes the exit code of the process.
int main(int argc, char **argv)
{
    return tavimora::ui::runUiTests(argc, argv);
}
