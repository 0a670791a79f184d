/*
 * Turns QML text into a live window for tests, then reads items and pixels back from it. The
 * constructor compiles, shows and waits for exposure, leaving any failure in error_, so a caller
 * checks error() before it grabs a picture. Items are looked up by walking the visual tree, and
 * their own coordinates are mapped through the scene to a grab's device pixels. The warning count
 * taken at construction lets the destructor fail a test whose window printed any.
 */
#include "qml_window.h"

#include "shell/app_context.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "shared_display.h"
#include "warning_recorder.h"

namespace tavimora::test {

QString registerKarenFonts()
{
    const AssetStore assets = AssetStore::builtIn();
    for (const char *key : {kKarenFontRegular, kKarenFontBold}) {
        const AssetRead font = assets.read(QString::fromLatin1(key));
        if (!font.ok)
            return font.error;
        if (QFontDatabase::addApplicationFontFromData(font.bytes) < 0)
            return QStringLiteral("the font %1 could not be registered").arg(QString::fromLatin1(key));
    }
    return {};
}

QmlWindow::QmlWindow(const QByteArray &qml)
    : firstWarning_(ui::warningCount())
{
    engine_.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine_);
    component.setData(qml, QUrl(QStringLiteral("qrc:/ui_test/Window.qml")));
    // create() gives null on a QML error, and the cast also gives null for a root that is no
    // window; only the first leaves text in errors().
    root_.reset(component.create());
    window_ = qobject_cast<QQuickWindow *>(root_.get());
    if (!window_) {
        error_ = component.errors().isEmpty() ? QStringLiteral("the root object is not a window")
                                              : component.errorString();
        return;
    }
    ui::shareDisplay(window_);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_))
        error_ = QStringLiteral("the window was never exposed");
}

QmlWindow::~QmlWindow()
{
    // Destroyed before the warnings are read, so that those printed during teardown count too.
    root_.reset();
    const QStringList printed = ui::warningsSince(firstWarning_);
    EXPECT_TRUE(printed.isEmpty()) << "warnings printed:\n" << printed.join(u'\n').toStdString();
}

QQuickItem *QmlWindow::item(const QString &objectName) const
{
    return window_ ? item(window_->contentItem(), objectName) : nullptr;
}

QQuickItem *QmlWindow::item(QQuickItem *under, const QString &objectName) const
{
    if (!under)
        return nullptr;
    // Depth first: a child is tested before its own descendants, and the first match wins when
    // names repeat.
    for (QQuickItem *child : under->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem *found = item(child, objectName))
            return found;
    }
    return nullptr;
}

namespace {

QString screenshotFile(const QString &name)
{
    const QDir dir(QStringLiteral(TAVIMORA_SCREENSHOT_DIR));
    // Makes the directory itself, parents included, as QImage::save() creates none.
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name + QStringLiteral(".png"));
}

} // namespace

QImage QmlWindow::screenshot(const QString &name) const
{
    const QImage image = window_->grabWindow();
    image.save(screenshotFile(name));
    return image;
}

void saveItemScreenshot(const QImage &grab, const QQuickItem *item, const QString &name)
{
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const qreal dpr = grab.devicePixelRatio();
    // At a ratio of 2, an item at (16, 16) sized 688 × 296 is cut from (32, 32) at 1376 × 592.
    const QRectF device(scene.topLeft() * dpr, scene.size() * dpr);
    grab.copy(device.toAlignedRect()).save(screenshotFile(name));
}

QColor pixelAt(const QImage &grab, const QQuickItem *item, qreal x, qreal y)
{
    const QPointF p = item->mapToScene(QPointF(x, y)) * grab.devicePixelRatio();
    return grab.pixelColor(p.toPoint());
}

} // namespace tavimora::test
