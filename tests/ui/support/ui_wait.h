#pragma once

// Waiting in window tests: always for something, never for a length of time.

#include <QObject>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>

namespace tavimora::ui {

// How long a window test waits for what it expects before it fails: far longer
// than any step takes on a loaded machine, while an unloaded one is there at once.
inline constexpr int kWaitMs = 10'000;

// Runs the event loop until `done` holds; false when it still does not after
// `timeoutMs`.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = kWaitMs)
{
    return QTest::qWaitFor(done, timeoutMs);
}

// Until the window has drawn one more frame: layouts polished, the scene
// synchronised and rendered.
inline bool waitForFrame(QQuickWindow *window)
{
    if (!window)
        return false;
    // Emitted on the render thread when there is one.
    auto swapped = std::make_shared<std::atomic<bool>>(false);
    const QMetaObject::Connection connection = QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [swapped] { *swapped = true; }, Qt::DirectConnection);
    // A requested update renders a frame even when nothing in the scene changed.
    window->update();
    const bool drawn = waitUntil([&] { return swapped->load(); });
    QObject::disconnect(connection);
    return drawn;
}

} // namespace tavimora::ui
