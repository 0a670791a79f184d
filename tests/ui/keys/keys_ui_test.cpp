#include "accessibility_tree.h"
#include "ui_app.h"
#include "ui_helpers.h"

#include "keyboard/key_press_recorder.h"
#include "practice/weak_keys_drill.h"
#include "progress/progress_store.h"
#include "ui/theme_controller.h"
#include "target_typer.h"

#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using tavimora::ui::UiApp;
using tavimora::ui::click;
using tavimora::ui::shown;
using namespace tavimora;
using namespace tavimora::progress;

namespace {

constexpr int kWaitMs = 15'000;

bool emptyStore()
{
    ProgressStore *store = ProgressStore::programStore();
    QSignalSpy done(store, &ProgressStore::resetDone);
    store->reset();
    return done.wait(kWaitMs) && done.at(0).at(1).toBool();
}

UnitPressCounts counts(const QString &unit, qint64 presses, qint64 misses, qint64 intervalMs)
{
    UnitPressCounts c;
    c.unit = unit;
    c.presses = presses;
    c.misses = misses;
    c.timed = presses - misses;
    c.intervalSumMs = c.timed * intervalMs;
    c.intervalBins[intervalBin(intervalMs)] = c.timed;
    return c;
}

// Stores one batch and waits until it is written.
bool store(const QList<UnitPressCounts> &batch)
{
    ProgressStore *s = ProgressStore::programStore();
    QSignalSpy written(s, &ProgressStore::keyPressesRecorded);
    s->record(batch);
    return written.wait(kWaitMs) && written.at(0).at(1).toBool();
}

// The colour drawn at a point of an item, given in the item's own fraction of
// its size.
QColor colourAt(UiApp &app, QQuickItem *item, double fx, double fy)
{
    const QPointF p = item->mapToScene(QPointF(item->width() * fx, item->height() * fy));
    const QImage picture = app.window()->grabWindow();
    const qreal dpr = picture.devicePixelRatio();
    return picture.pixelColor(int(p.x() * dpr), int(p.y() * dpr));
}

bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

// Waits until the point shows `expected`: the screen fades in, and a theme
// change redraws on the next frame.
::testing::AssertionResult showsColour(UiApp &app, QQuickItem *item, double fx, double fy, const QColor &expected)
{
    QColor last;
    if (QTest::qWaitFor([&] { return near(last = colourAt(app, item, fx, fy), expected); }, kWaitMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << item->objectName().toStdString() << " at (" << fx << ", " << fy
                                         << ") shows " << last.name().toStdString() << ", not "
                                         << expected.name().toStdString();
}

// Switches between the two themes; the window tests run with transitions
// of no length, and setTheme waits for the pictures and a frame.
void toggleThemeAndWait(UiApp &app)
{
    app.setTheme(ThemeController::instance()->property("dark").toBool() ? QStringLiteral("light")
                                                                        : QStringLiteral("dark"));
}

void waitForSettledTheme(UiApp &app)
{
    EXPECT_TRUE(app.waitForFrame());
}

QColor heatColour(QQuickItem *view, int level)
{
    return view->property("heatColors").toList().at(level).value<QColor>();
}

// Three keys with figures, one with too few presses: "u" types က (40 presses,
// 1 miss: level 1 of accuracy, 420 ms), Shift + q types ၡ (20 presses, 9
// missed: level 4, 1.3 s), "d" types ိ (30 presses, 3 missed: level 3, 250 ms),
// and "c" types ခ pressed 4 times.
QList<UnitPressCounts> threeKeys()
{
    return {counts(QStringLiteral("\u1000"), 40, 1, 420), counts(QStringLiteral("\u1061"), 20, 9, 1300),
            counts(QStringLiteral("\u102D"), 30, 3, 250), counts(QStringLiteral("\u1001"), 4, 0, 300)};
}

QObject *openProgressKeys(UiApp &app)
{
    app.openRoute(QStringLiteral("/"));
    app.openRoute(QStringLiteral("/progress"));
    QObject *map = app.findObject(QStringLiteral("keyHeatMapModel"));
    if (!map || !QTest::qWaitFor([&] { return map->property("loaded").toBool() && shown(app, "keysPanel"); },
                                 kWaitMs))
        return nullptr;
    return map;
}

} // namespace

TEST(KeysUi, HeatMapColoursKeysByTheirFiguresInBothThemesAndDescribesTheOnePointedAt)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    ASSERT_TRUE(emptyStore());
    ASSERT_TRUE(store(threeKeys()));
    QObject *map = openProgressKeys(app);
    ASSERT_NE(map, nullptr);

    QQuickItem *view = app.find(QStringLiteral("keyHeatMap"));
    ASSERT_NE(view, nullptr);
    // The panel sits below the fold of a 1400 × 900 window: bring it up.
    auto *body = app.find(QStringLiteral("progressBody"));
    ASSERT_NE(body, nullptr);
    const QPointF inBody = view->mapToItem(body->property("contentItem").value<QQuickItem *>(), QPointF(0, 0));
    // Within bounds: a flickable pulls back content pushed past its end at
    // the next pointer event, and the keys would move under the pointer.
    const double maxY = body->property("contentHeight").toDouble() - body->height();
    body->setProperty("contentY", std::clamp(inBody.y() - 120, 0.0, std::max(0.0, maxY)));

    QQuickItem *u = app.find(QStringLiteral("heatKey-u"));
    QQuickItem *q = app.find(QStringLiteral("heatKey-q"));
    QQuickItem *d = app.find(QStringLiteral("heatKey-d"));
    QQuickItem *c = app.find(QStringLiteral("heatKey-c"));
    ASSERT_TRUE(u && q && d && c);
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QColor plain = view->property("plainColor").value<QColor>();
        // Lower halves are the key's own unit, upper halves its Shift unit.
        EXPECT_TRUE(showsColour(app, u, 0.5, 0.75, heatColour(view, 1)));
        EXPECT_TRUE(showsColour(app, q, 0.5, 0.25, heatColour(view, 4)));
        EXPECT_TRUE(showsColour(app, q, 0.5, 0.75, plain)) << "ဆ was never pressed";
        EXPECT_TRUE(showsColour(app, d, 0.5, 0.75, heatColour(view, 3)));
        EXPECT_TRUE(showsColour(app, c, 0.5, 0.75, plain)) << "4 presses are not enough to judge";
        app.screenshot(dark ? QStringLiteral("keys_heat_map_accuracy_dark") : QStringLiteral("keys_heat_map_accuracy"));
        toggleThemeAndWait(app);
    }

    // Speed: 420 ms is level 1, 1.3 s level 4, 250 ms level 0.
    click(app, "modeSpeed");
    ASSERT_TRUE(QTest::qWaitFor([&] { return map->property("mode").toString() == QLatin1String("speed"); }, kWaitMs));
    EXPECT_TRUE(showsColour(app, u, 0.5, 0.75, heatColour(view, 1)));
    EXPECT_TRUE(showsColour(app, q, 0.5, 0.25, heatColour(view, 4)));
    EXPECT_TRUE(showsColour(app, d, 0.5, 0.75, heatColour(view, 0)));
    app.screenshot(QStringLiteral("keys_heat_map_speed"));

    // Pointing at a key names its units and figures, on screen and for a
    // screen reader, which hears the heat map as the key it describes.
    const QPointF centre = u->mapToScene(QPointF(u->width() / 2, u->height() / 2));
    QTest::mouseMove(app.window(), centre.toPoint());
    const QString expected = QStringLiteral("Key u, unit \u1000: 40 presses, 1 miss, median 425 ms; "
                                            "Shift + u, unit \u103D\u1037: no presses yet");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tavimora::ui::textOf(app, "heatKeyDetail") == expected; }, kWaitMs))
        << tavimora::ui::textOf(app, "heatKeyDetail").toStdString();
    tavimora::ui::activateAccessibility();
    QString heard;
    for (const tavimora::ui::AccessibleNode &n : tavimora::ui::accessibleNodes(app.window())) {
        if (n.item == view)
            heard = n.name;
    }
    EXPECT_EQ(heard, expected);
    app.screenshot(QStringLiteral("keys_heat_map_pointed"));
    EXPECT_TRUE(tavimora::ui::textsWithMissingGlyphs(app.window()->contentItem()).isEmpty());
}

namespace {

// Five units judged often enough, the weakest first.
QList<UnitPressCounts> fiveWeakUnits()
{
    return {counts(QStringLiteral("\u1062\u103A"), 30, 12, 900), counts(QStringLiteral("\u1032"), 30, 9, 700),
            counts(QStringLiteral("\u1063\u103A"), 30, 6, 600), counts(QStringLiteral("\u103E"), 30, 3, 500),
            counts(QStringLiteral("\u1064"), 30, 2, 400), counts(QStringLiteral("\u1000"), 30, 0, 300)};
}

WeakKeysDrill::Status status(const QObject *drill)
{
    return drill->property("status").value<WeakKeysDrill::Status>();
}

QObject *openDrill(UiApp &app, const QString &from)
{
    app.openRoute(from);
    app.openRoute(QStringLiteral("/learn/weak-keys"));
    QObject *drill = app.findObject(QStringLiteral("weakKeysDrill"));
    if (!drill || !QTest::qWaitFor([&] { return status(drill) != WeakKeysDrill::Status::Loading; },
                                   kWaitMs))
        return nullptr;
    return drill;
}

} // namespace

TEST(KeysUi, ADrillOfTheWeakestUnitsIsTypedToItsEndAsALessonIs)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    ASSERT_TRUE(emptyStore());
    ASSERT_TRUE(store(fiveWeakUnits()));
    QObject *drill = openDrill(app, QStringLiteral("/learn-typing"));
    ASSERT_NE(drill, nullptr);
    ASSERT_EQ(status(drill), WeakKeysDrill::Status::Ready);
    EXPECT_EQ(drill->property("units").toStringList(),
              (QStringList{QStringLiteral("\u1062\u103A"), QStringLiteral("\u1032"), QStringLiteral("\u1063\u103A"),
                           QStringLiteral("\u103E"), QStringLiteral("\u1064")}));
    QObject *card = drill->property("card").value<QObject *>();
    ASSERT_NE(card, nullptr);
    const QString target = card->property("target").toString();
    ASSERT_TRUE(shown(app, "weakKeysCard"));
    waitForSettledTheme(app);
    app.screenshot(QStringLiteral("keys_drill_start"));

    // A wrong key first, as on a lesson: the card turns red and nothing is typed.
    app.key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(app, "wrongKeyMessage"); }, kWaitMs));
    EXPECT_TRUE(card->property("typed").toString().isEmpty());

    const auto keys = tavimora::test::keysToType(target);
    ASSERT_TRUE(keys.has_value()) << target.toStdString();
    app.type(keys->join(QString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->property("complete").toBool(); }, kWaitMs))
        << card->property("typed").toString().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(app, "completeMessage"); }, kWaitMs));
    app.screenshot(QStringLiteral("keys_drill_done"));
    toggleThemeAndWait(app);
    app.screenshot(QStringLiteral("keys_drill_done_dark"));
    toggleThemeAndWait(app);

    // The presses went to the store: another drill is made from figures that
    // hold them, on another text.
    click(app, "newDrill");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !card->property("complete").toBool(); }, kWaitMs));
    EXPECT_NE(card->property("target").toString(), target);
    EXPECT_TRUE(card->property("typed").toString().isEmpty());

    // Back goes where the drill was opened from.
    click(app, "backButton");
    QObject *router = app.findObject(QStringLiteral("router"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return router->property("route").toString() == QLatin1String("/learn-typing"); },
                                kWaitMs));
    drill = openDrill(app, QStringLiteral("/progress"));
    ASSERT_NE(drill, nullptr);
    click(app, "backButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return router->property("route").toString() == QLatin1String("/progress"); },
                                kWaitMs));
}

TEST(KeysUi, WithTooLittleDataTheDrillSaysSoAndOffersBeginnerOne)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    ASSERT_TRUE(emptyStore());
    ASSERT_TRUE(store({counts(QStringLiteral("\u1000"), 12, 1, 400)}));
    QObject *drill = openDrill(app, QStringLiteral("/learn-typing"));
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(status(drill), WeakKeysDrill::Status::NotEnoughData);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(app, "startBeginner"); }, kWaitMs));
    EXPECT_FALSE(shown(app, "weakKeysCard"));
    // Keys do nothing here: there is no card to type on, and nothing to count.
    app.type(QStringLiteral("u"));
    QObject *card = drill->property("card").value<QObject *>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->property("typed").toString().isEmpty());
    waitForSettledTheme(app);
    app.screenshot(QStringLiteral("keys_drill_not_enough"));
    toggleThemeAndWait(app);
    app.screenshot(QStringLiteral("keys_drill_not_enough_dark"));
    toggleThemeAndWait(app);
    click(app, "startBeginner");
    QObject *router = app.findObject(QStringLiteral("router"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return router->property("route").toString() == QLatin1String("/learn"); },
                                kWaitMs));
}

TEST(KeysUi, ThePracticeMenuHasAWeakKeysCardAfterTheOtherTwo)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    ASSERT_NE(app.openRoute(QStringLiteral("/learn-typing")), nullptr);
    QObject *router = app.findObject(QStringLiteral("router"));
    // The menu has faded in once the new card's face is its own white.
    QQuickItem *card = app.find(QStringLiteral("card:/learn/weak-keys"));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(showsColour(app, card->findChild<QQuickItem *>(QStringLiteral("cardFace")), 0.05, 0.5,
                            QColor("#ffffff")));
    app.screenshot(QStringLiteral("keys_practice_menu"));
    toggleThemeAndWait(app);
    app.screenshot(QStringLiteral("keys_practice_menu_dark"));
    toggleThemeAndWait(app);

    // The third card, below the first, opens the drill, which goes back to the menu.
    QQuickItem *first = app.find(QStringLiteral("card:/learn"));
    QQuickItem *third = app.find(QStringLiteral("card:/learn/weak-keys"));
    ASSERT_TRUE(first && third);
    EXPECT_GT(third->mapToScene(QPointF()).y(), first->mapToScene(QPointF()).y());
    EXPECT_EQ(third->mapToScene(QPointF()).x(), first->mapToScene(QPointF()).x());
    click(app, third);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return router->property("route").toString() == QLatin1String("/learn/weak-keys"); }, kWaitMs));
    EXPECT_EQ(router->property("backTarget").toString(), QStringLiteral("/learn-typing"));
}

int main(int argc, char **argv)
{
    return tavimora::ui::runUiTests(argc, argv);
}
