#include "shell/shell.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSvgRenderer>

#include <cstdio>

namespace tavimora {

namespace {

int fail(const QString &error)
{
    std::fprintf(stderr, "Failed to run the application: %s\n", qPrintable(error));
    return 1;
}

QIcon windowIcon(const AssetStore &assets)
{
    const AssetRead svg = assets.read(QStringLiteral("/images/icon.svg"));
    if (!svg.ok)
        return {};
    QSvgRenderer renderer(svg.bytes);
    QIcon icon;
    for (int size : {16, 32, 48, 64, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        renderer.render(&p);
        p.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

QString registerKarenFonts(const AssetStore &assets)
{
    for (const char *key : {kKarenFontRegular, kKarenFontBold}) {
        const AssetRead font = assets.read(QString::fromLatin1(key));
        if (!font.ok)
            return font.error;
        const int id = QFontDatabase::addApplicationFontFromData(font.bytes);
        if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty())
            return QStringLiteral("the font %1 could not be registered").arg(QString::fromLatin1(key));
    }
    return {};
}

int runShell(QGuiApplication &app, const AppContext &context)
{
    if (const QString error = registerKarenFonts(context.assets); !error.isEmpty())
        return fail(error);

    app.setWindowIcon(windowIcon(context.assets));

    QQmlApplicationEngine engine;
    QStringList warnings;
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [&warnings](const QList<QQmlError> &list) {
        for (const QQmlError &e : list)
            warnings << e.toString();
    });
    engine.load(QUrl(QStringLiteral("qrc:/Tavimora/Screens/AppWindow.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                  : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return fail(warnings.isEmpty() ? QStringLiteral("the main window could not be created")
                                       : warnings.join(QLatin1Char('\n')));

    const WindowConfig &w = context.window;
    window->setObjectName(w.label);
    window->setTitle(w.title);
    window->setMinimumSize(QSize(w.minWidth, w.minHeight));
    window->resize(w.width, w.height);
    Qt::WindowFlags flags = window->flags() | Qt::Window;
    if (!w.decorations)
        flags |= Qt::FramelessWindowHint;
    if (w.alwaysOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    window->setFlags(flags);
    if (w.fullscreen)
        window->showFullScreen();
    else if (w.maximized)
        window->showMaximized();
    else if (w.visible)
        window->showNormal();
    window->requestActivate();

    return app.exec();
}

} // namespace tavimora
