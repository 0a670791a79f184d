#pragma once

// Small steps most window tests take: whether an item is on screen, its text,
// a mouse click on it, a resize that waits for the window manager.

#include "ui_app.h"

#include <QTest>

#include <gtest/gtest.h>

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.window()->width() == w && app.window()->height() == h; }, 3000));
    app.settle(300);
}

} // namespace tavimora::ui
