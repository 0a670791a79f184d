#include "shell/shell.h"

#include "keyboard/key_router.h"
#include "progress/progress_store.h"
#include "screens/routes.h"
#include "screens/shown_only_accessibility.h"
#include "screens/svg_image_provider.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QTimer>

#include <QtQml/qqmlextensionplugin.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <utility>

Q_IMPORT_QML_PLUGIN(Tavimora_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_KeyboardPlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_DictionaryPlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_PracticePlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_Games_ArenaPlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_Games_StripPlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_Games_NormalPlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_Games_DictionaryPlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_Games_CarPlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_Games_BirdPlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_Games_FruitPlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_Games_UnderwaterPlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Tavimora_ProgressPlugin)

namespace tavimora {

namespace {

int fail(const QString &error)
{
    std::fprintf(stderr, "Failed to run the application: %s\n", qPrintable(error));
    return 1;
}

// The window icon, drawn from its SVG whenever the window system asks for a size.
// A QIcon of ready pixmaps would keep every size it was given (the 256 px one alone
// a quarter of a megabyte) for the program's life, although the platform copies the
// pixels into the window's icon property once, when the icon is set.
class SvgWindowIcon final : public QIconEngine
{
public:
    explicit SvgWindowIcon(QByteArray svg)
        : svg_(std::move(svg))
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QSvgRenderer renderer(svg_);
        QPainter p(&image);
        renderer.render(&p);
        p.end();
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(256, 256)};
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QIconEngine *clone() const override { return new SvgWindowIcon(svg_); }
    QString key() const override { return QStringLiteral("tavimora-svg-window-icon"); }

private:
    QByteArray svg_;
};

QIcon windowIcon(const AssetStore &assets)
{
    AssetRead svg = assets.read(QStringLiteral("/images/icon.svg"));
    if (!svg.ok)
        return {};
    return QIcon(new SvgWindowIcon(std::move(svg.bytes)));
}

// Without a GPU, OpenGL is emulated on the CPU by a rasteriser that costs about
// 90 MB of memory and twice the time to the first frame; Qt Quick's own software
// renderer draws the same scenes (the program uses no shader effects) for less.
// A user or a tester can still pick a backend through Qt's own variables.
void chooseRenderer()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    // The choice holds for the whole process; Qt refuses (with a warning) to
    // change it once a window has drawn, as when a second window is made.
    static bool chosen = false;
    if (std::exchange(chosen, true))
        return;
#if defined(Q_OS_LINUX)
    const QDir dri(QStringLiteral("/dev/dri"));
    const bool gpu = dri.exists() && !dri.entryList({QStringLiteral("renderD*"), QStringLiteral("card*")},
                                                     QDir::System | QDir::AllEntries).isEmpty();
    if (!gpu)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
#endif
}

// Leaving a screen frees everything it built (items, pictures, the dictionary
// it read on a worker), but glibc keeps freed memory in the arena of the
// thread that allocated it. Without handing it back, resident memory drifted
// with the screens visited, by up to 30 MB on the underwater game, while the
// memory in use stayed level (bench/memory_visits.sh). A second after a change
// of screen, once the old one is gone and the new one has read what it reads,
// the free pages go back to the system. Not restarted by further changes, so
// quick clicking through menus still gets it once a second at most.
void returnFreedMemoryAfterScreenChanges(QQuickWindow *window)
{
#if defined(__GLIBC__)
    auto *router = window->findChild<Router *>(QStringLiteral("router"));
    if (!router)
        return;
    auto *trim = new QTimer(window);
    trim->setSingleShot(true);
    trim->setInterval(1000);
    QObject::connect(trim, &QTimer::timeout, [] { malloc_trim(0); });
    QObject::connect(router, &Router::navigated, trim, [trim] {
        if (!trim->isActive())
            trim->start();
    });
#else
    (void)window;
#endif
}

} // namespace

QString registerKarenFonts(const AssetStore &assets)
{
    // The font database keeps these bytes for the program's life and FreeType reads
    // glyphs from them as text is drawn; the table lives as long, so they are not copied.
    for (const char *key : {kKarenFontRegular, kKarenFontBold, kEmojiFont}) {
        const AssetRead font = assets.readInPlace(QString::fromLatin1(key));
        if (!font.ok)
            return font.error;
        const int id = QFontDatabase::addApplicationFontFromData(font.bytes);
        if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty())
            return QStringLiteral("the font %1 could not be registered").arg(QString::fromLatin1(key));
    }
    return {};
}

MainWindow createMainWindow(QGuiApplication &app, const AppContext &context)
{
    MainWindow result;
    if (const QString error = registerKarenFonts(context.assets); !error.isEmpty()) {
        result.error = error;
        return result;
    }
    app.setWindowIcon(windowIcon(context.assets));
    chooseRenderer();
    // The typing screens' key presses are kept with the rest of the progress.
    progress::installProgramKeyPressSink();

    result.engine = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine &engine = *result.engine;
    // The static QML modules keep their qmldir files in resources under
    // ":/Tavimora/..."; without this path a module's QML types are invisible to
    // documents outside it.
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Pictures are SVG assets drawn at their shown size: "image://assets/images/x.svg".
    // Those drawn at build time are lent in place, so their pixels stay pages of the
    // program file.
    engine.addImageProvider(QStringLiteral("assets"),
                            new SvgImageProvider([assets = context.assets](const QString &key) -> std::optional<QByteArray> {
                                AssetRead read = assets.readInPlace(key);
                                return read.ok ? std::optional<QByteArray>(std::move(read.bytes)) : std::nullopt;
                            }));
    QStringList warnings;
    // Collects what went wrong while the window loads; disconnected right after,
    // since `warnings` lives only as long as this call.
    const QMetaObject::Connection collect =
        QObject::connect(&engine, &QQmlEngine::warnings, &engine, [&warnings](const QList<QQmlError> &list) {
            for (const QQmlError &e : list)
                warnings << e.toString();
        });
    engine.load(QUrl(QStringLiteral("qrc:/Tavimora/Screens/AppWindow.qml")));
    QObject::disconnect(collect);
    auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                  : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window) {
        result.error = warnings.isEmpty() ? QStringLiteral("the main window could not be created")
                                          : warnings.join(QLatin1Char('\n'));
        return result;
    }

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
    KeyRouter::instance()->install(window);
    new ShownOnlyAccessibility(window);
    returnFreedMemoryAfterScreenChanges(window);
    // The first screen is built after the window has drawn its first frame (the
    // landscape, the footer and the toggle; the screen itself starts transparent and
    // fades in), so the window is mapped and painted without waiting for it: about
    // 20 ms sooner (bench/peers.sh). A window that is not shown gets it at once.
    // Queued, so that the screen is not built inside the render loop's call.
    if (w.fullscreen || w.maximized || w.visible)
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [window] { QMetaObject::invokeMethod(window, "showFirstScreen", Qt::QueuedConnection); },
            Qt::SingleShotConnection);
    else
        QMetaObject::invokeMethod(window, "showFirstScreen");
    if (w.fullscreen)
        window->showFullScreen();
    else if (w.maximized)
        window->showMaximized();
    else if (w.visible)
        window->showNormal();
    window->requestActivate();
    result.window = window;
    return result;
}

int runShell(QGuiApplication &app, const AppContext &context)
{
    MainWindow main = createMainWindow(app, context);
    if (!main.window)
        return fail(main.error);
    return app.exec();
}

} // namespace tavimora
