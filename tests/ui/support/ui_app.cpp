#include "ui_app.h"
#include "shared_display.h"
#include "accessibility_tree.h"
#include "warning_recorder.h"

#include "ui/theme_controller.h"

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace tavimora::ui {

namespace {

QQuickItem *findVisible(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name && item->isVisible())
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findVisible(child, name))
            return found;
    }
    return nullptr;
}

QString plainText(QQuickItem *item)
{
    const QString text = item->property("text").toString();
    // Rich and styled text: what is drawn is the document's plain text.
    const int format = item->property("textFormat").toInt();
    const bool rich = format == Qt::RichText || (format != Qt::PlainText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void collectMissingGlyphs(QQuickItem *item, QStringList *out)
{
    if (!item || !item->isVisible())
        return;
    const bool isText = item->inherits("QQuickText") || item->inherits("QQuickTextEdit")
            || item->inherits("QQuickTextInput");
    if (isText) {
        QString text = plainText(item);
        // Line breaks are layout, not glyphs.
        text.replace(u'\n', u' ').replace(QChar::LineSeparator, u' ').replace(QChar::ParagraphSeparator, u' ');
        if (!text.trimmed().isEmpty()) {
            QTextLayout layout(text, item->property("font").value<QFont>());
            layout.beginLayout();
            while (layout.createLine().isValid()) {
            }
            layout.endLayout();
            for (const QGlyphRun &run : layout.glyphRuns()) {
                const auto glyphs = run.glyphIndexes();
                const auto missing = std::count(glyphs.begin(), glyphs.end(), 0u);
                if (missing > 0) {
                    *out << QStringLiteral("%1 \"%2\": %3 glyph(s) missing in %4")
                                .arg(item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                                                 : item->objectName(),
                                     text.left(60))
                                .arg(missing)
                                .arg(run.rawFont().familyName());
                }
            }
        }
    }
    for (QQuickItem *child : item->childItems())
        collectMissingGlyphs(child, out);
}

bool anyPictureLoading(QQuickItem *item)
{
    if (!item)
        return false;
    // Image.Loading; hidden images count too, as one of them may be the picture
    // that replaces what is shown once it is in.
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), anyPictureLoading);
}

} // namespace

QStringList textsWithMissingGlyphs(QQuickItem *root)
{
    QStringList out;
    collectMissingGlyphs(root, &out);
    return out;
}

UiApp::UiApp()
    : UiApp(UiAppOptions{})
{
}

UiApp::UiApp(const UiAppOptions &options)
{
    firstWarning_ = warningCount();
    // Settings (the colour theme) and the progress store go to scratch
    // folders, never the user's. The store is the process's one store, opened
    // on first use and kept open, so its folder lives as long as the process.
    static const QTemporaryDir dataHome;
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home_.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QString error;
    auto ctx = buildAppContext(AssetStore::builtIn(), &error);
    if (!ctx) {
        main_.error = error;
        return;
    }
    context_ = std::make_unique<AppContext>(std::move(*ctx));
    // Transitions run at zero length: a test sees where each change ends, at
    // once, and every picture shows an end state rather than a moment of one.
    ThemeController::instance()->setDurationScale(options.programTransitions ? 1 : 0);
    main_ = createMainWindow(*qGuiApp, *context_);
    if (main_.window && options.beforeFirstFrame)
        options.beforeFirstFrame(main_.window);
    // Accessibility on, as with a screen reader: the screenshots check its tree.
    activateAccessibility();
    if (main_.window) {
        shareDisplay(main_.window);
        // Without a window manager activation can lag; the tests that need
        // keys check the outcome themselves, so neither wait is fatal here.
        (void)QTest::qWaitForWindowExposed(main_.window, kWaitMs);
        main_.window->requestActivate();
        (void)QTest::qWaitForWindowActive(main_.window, kWaitMs);
        (void)waitForFrame();
    }
}

UiApp::~UiApp()
{
    main_.engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A screen that prints warnings while it is used has a fault, even when
    // what it shows looks right.
    QStringList unexpected;
    for (const QString &w : warnings()) {
        const bool known = std::any_of(expected_.begin(), expected_.end(),
                                       [&](const QString &p) { return QRegularExpression(p).match(w).hasMatch(); });
        if (!known)
            unexpected << w;
    }
    EXPECT_TRUE(unexpected.isEmpty()) << "warnings printed:\n" << unexpected.join(u'\n').toStdString();
}

QStringList UiApp::warnings() const
{
    return warningsSince(firstWarning_);
}

void UiApp::expectWarning(const QString &pattern)
{
    expected_ << pattern;
}

QQuickItem *UiApp::find(const QString &objectName) const
{
    return main_.window ? findVisible(main_.window->contentItem(), objectName) : nullptr;
}

QObject *UiApp::findObject(const QString &objectName) const
{
    return main_.window ? main_.window->findChild<QObject *>(objectName) : nullptr;
}

QQuickItem *UiApp::openRoute(const QString &path)
{
    QObject *router = findObject(QStringLiteral("router"));
    QObject *loader = findObject(QStringLiteral("screenLoader"));
    if (!router || !loader)
        return nullptr;
    QMetaObject::invokeMethod(router, "navigate", Q_ARG(QString, path));
    return loader->property("item").value<QQuickItem *>();
}

bool UiApp::waitForFrame()
{
    return ui::waitForFrame(main_.window);
}

bool UiApp::waitForPictures()
{
    return main_.window && QTest::qWaitFor([&] { return !anyPictureLoading(main_.window->contentItem()); }, kWaitMs);
}

void UiApp::setTheme(const QString &theme)
{
    ThemeController::instance()->setTheme(theme);
    EXPECT_TRUE(waitForPictures()) << "the pictures of the " << theme.toStdString() << " theme never arrived";
    EXPECT_TRUE(waitForFrame());
}

bool UiApp::screenshot(const QString &name)
{
    if (!main_.window)
        return false;
    EXPECT_TRUE(waitForPictures()) << name.toStdString() << ": a picture never arrived";
    EXPECT_TRUE(waitForFrame()) << name.toStdString() << ": no frame drawn";
    const QString dir = QStringLiteral(TAVIMORA_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    // Each picture is a state a learner can meet, so it is also where the
    // screen reader's view is held to what the picture shows.
    // The tree is brought up to date once per frame, and a round on the real
    // clock moves on between that frame and this read: a bird born off the
    // window is exposed until the next one. What lasts past a few frames is a
    // fault.
    QStringList faults;
    (void)waitUntil([&] {
        faults = accessibilityFaults(main_.window);
        if (!faults.isEmpty())
            main_.window->update();
        return faults.isEmpty();
    }, 2000);
    EXPECT_TRUE(faults.isEmpty()) << "accessibility tree at " << name.toStdString() << ":\n"
                                  << faults.join(u'\n').toStdString();
    return main_.window->grabWindow().save(dir + u'/' + name + QStringLiteral(".png"));
}

// Keys go to the window's focused item, and a window that was never activated
// has none: on a loaded machine the activation asked for at start can still be
// on its way (or have gone to another test's window) when the first key comes.
void UiApp::ensureFocus()
{
    if (!main_.window || main_.window->activeFocusItem())
        return;
    main_.window->requestActivate();
    (void)QTest::qWaitForWindowActive(main_.window, kWaitMs);
}

void UiApp::key(Qt::Key key, Qt::KeyboardModifiers mods)
{
    ensureFocus();
    QTest::keyClick(main_.window, key, mods);
}

void UiApp::type(const QString &text)
{
    ensureFocus();
    for (QChar c : text) {
        const char ch = c.toLatin1();
        QTest::keyClick(main_.window, ch, std::isupper(static_cast<unsigned char>(ch)) ? Qt::ShiftModifier
                                                                                      : Qt::NoModifier);
    }
}

int runUiTests(int argc, char **argv)
{
    // Qt's own arguments are not the program's; keep only the name for Qt.
    int qtArgc = 1;
    recordWarnings();
    QGuiApplication app(qtArgc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Xvfb starts the pointer in the middle of the screen, over whatever window
    // lies there, so a card or button would be drawn hovered in one run and not
    // in the next. Tests that hover move the pointer themselves.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        QCursor::setPos(screen, screen->geometry().bottomRight());
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Quit the way the program does, so that whatever listens for aboutToQuit
    // (the progress store, opened by any screen that records results) closes
    // while the application is still whole; otherwise the store's worker is
    // left waiting at exit and the test never ends.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    return result;
}

} // namespace tavimora::ui
