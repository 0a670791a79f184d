#pragma once

// Small steps most window tests take: whether an item is on screen, its text,
// a mouse click on it, a resize that waits for the window manager.

#include "ui_app.h"

#include <QTest>

#include <gtest/gtest.h>

// The check as it stands once it holds, or once kWaitMs has passed: for what a
// window shows only after the event loop has run (a real timer, a worker's
// result, the window system's answer). A condition met already costs nothing.
#define EXPECT_EVENTUALLY_EQ(actual, expected)                                                   \
    do {                                                                                         \
        (void)::tavimora::ui::waitUntil([&] { return (actual) == (expected); });                 \
        EXPECT_EQ(actual, expected);                                                             \
    } while (0)
#define ASSERT_EVENTUALLY_EQ(actual, expected)                                                   \
    do {                                                                                         \
        (void)::tavimora::ui::waitUntil([&] { return (actual) == (expected); });                 \
        ASSERT_EQ(actual, expected);                                                             \
    } while (0)
#define EXPECT_EVENTUALLY(condition) EXPECT_TRUE(::tavimora::ui::waitUntil([&] { return bool(condition); })) << #condition
#define ASSERT_EVENTUALLY(condition) ASSERT_TRUE(::tavimora::ui::waitUntil([&] { return bool(condition); })) << #condition

namespace tavimora::ui {

inline bool shown(UiApp &app, const char *name)
{
    return app.find(QString::fromLatin1(name)) != nullptr;
}

// The item's text, or a marker no real text equals when it is not shown.
inline QString textOf(UiApp &app, const char *name)
{
    QQuickItem *item = app.find(QString::fromLatin1(name));
    return item ? item->property("text").toString() : QStringLiteral("<%1 not shown>").arg(QLatin1String(name));
}

// A left click at the item's centre, as a user would.
inline void click(UiApp &app, QQuickItem *item)
{
    ASSERT_NE(item, nullptr);
    // Where the item is drawn: a screen just opened is laid out at the next polish.
    ASSERT_TRUE(app.waitForFrame());
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

inline void click(UiApp &app, const char *name)
{
    QQuickItem *item = app.find(QString::fromLatin1(name));
    ASSERT_NE(item, nullptr) << name;
    click(app, item);
}

inline void resize(UiApp &app, int w, int h)
{
    app.window()->resize(w, h);
    EXPECT_TRUE(waitUntil([&] { return app.window()->width() == w && app.window()->height() == h; }));
    // Layouts follow at the next polish, which comes with the next frame.
    EXPECT_TRUE(app.waitForFrame());
}

} // namespace tavimora::ui
