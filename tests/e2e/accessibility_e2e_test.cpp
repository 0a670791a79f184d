// The built program with a screen reader's connection to it: the accessibility
// bus of a desktop, the tree read over AT-SPI, and real key presses from
// xdotool, with no mouse at all.

#include "atspi_session.h"
#include "x11_app.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using tavimora::e2e::AtSpiNode;
using tavimora::e2e::AtSpiSession;
using tavimora::e2e::X11App;

namespace {

const QString kTitle = QStringLiteral("Tavimora Typing Tutor");

// The program started with its accessibility on a bus of the test's own, and a
// reader attached to its window.
class ReadProgram {
public:
    explicit ReadProgram(const QTemporaryDir &home)
        : app_(home.path())
    {
    }

    // Fails the test (or skips it, when a package is missing) and returns
    // false when the program or the reader cannot be started.
    bool start()
    {
        QString error;
        if (!session_.start(&error)) {
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        if (!app_.start()) {
            ADD_FAILURE() << "the program did not start";
            return false;
        }
        const auto win = app_.waitForWindow(kTitle);
        if (!win) {
            ADD_FAILURE() << "no window titled " << kTitle.toStdString();
            return false;
        }
        window_ = win->id;
        if (!session_.startReader(kTitle, &error)) {
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        X11App::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window_)});
        return true;
    }

    // The tree once `ready` holds for it (the last one read otherwise).
    QList<AtSpiNode> treeWhen(const std::function<bool(const QList<AtSpiNode> &)> &ready, int timeoutMs = 8000)
    {
        QElapsedTimer t;
        t.start();
        QList<AtSpiNode> nodes;
        do {
            nodes = session_.tree();
            if (ready(nodes))
                return nodes;
            QThread::msleep(150);
        } while (t.elapsed() < timeoutMs);
        return nodes;
    }

    bool showsHeading(const QString &title)
    {
        const auto nodes = treeWhen([&](const QList<AtSpiNode> &n) {
            const AtSpiNode *h = tavimora::e2e::findNode(n, QStringLiteral("heading"), title);
            return h && h->showing;
        });
        const AtSpiNode *h = tavimora::e2e::findNode(nodes, QStringLiteral("heading"), title);
        return h && h->showing;
    }

    // Presses Tab until the focused control's name matches; true when it does.
    bool tabTo(const QRegularExpression &name, QString *seen)
    {
        for (int i = 0; i < 40; ++i) {
            key(QStringLiteral("Tab"));
            const auto nodes = treeWhen([](const QList<AtSpiNode> &n) { return tavimora::e2e::focusedNode(n); }, 1500);
            const AtSpiNode *f = tavimora::e2e::focusedNode(nodes);
            if (f) {
                *seen += f->name + QStringLiteral(" | ");
                if (name.match(f->name).hasMatch())
                    return true;
            }
        }
        return false;
    }

    static void key(const QString &keys)
    {
        QStringList args{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")};
        args += keys.split(u' ');
        X11App::xdotool(args);
    }

    void close()
    {
        app_.requestClose(window_);
        int code = -2;
        EXPECT_TRUE(app_.waitForExit(10000, &code));
        EXPECT_EQ(code, 0);
    }

    X11App &app() { return app_; }
    unsigned long window() const { return window_; }

private:
    AtSpiSession session_;
    X11App app_;
    unsigned long window_ = 0;
};

#define SKIP_WITHOUT_ATSPI()                                                                 \
    if (const QString why = AtSpiSession::missing(); !why.isEmpty())                           \
    GTEST_SKIP() << why.toStdString() << "; scripts/deps.sh installs it"

} // namespace

TEST(AccessibilityE2E, AScreenReaderReadsTheHomeScreenByNameAndRole)
{
    SKIP_WITHOUT_ATSPI();
    QTemporaryDir home;
    ReadProgram program(home);
    ASSERT_TRUE(program.start());

    const QList<AtSpiNode> nodes = program.treeWhen([](const QList<AtSpiNode> &n) {
        return tavimora::e2e::findNode(n, QStringLiteral("push button"), QStringLiteral("Typing Game"));
    });
    const std::string tree = tavimora::e2e::describe(nodes).toStdString();
    ASSERT_FALSE(nodes.isEmpty()) << "the window's tree could not be read";
    EXPECT_EQ(nodes.first().role, QStringLiteral("frame")) << tree;
    EXPECT_EQ(nodes.first().name, kTitle) << tree;
    const struct {
        const char *role;
        const char *name;
    } expected[] = {
        {"heading", "Tavimora Typing Tutor"},
        {"push button", "Learn Typing"},
        {"push button", "Typing Game"},
        {"push button", "My Progress"},
        {"push button", "Switch to dark mode"},
    };
    for (const auto &e : expected) {
        const AtSpiNode *n = tavimora::e2e::findNode(nodes, QString::fromLatin1(e.role), QString::fromLatin1(e.name));
        EXPECT_NE(n, nullptr) << e.role << " \"" << e.name << "\" not in\n" << tree;
        if (n) {
            EXPECT_TRUE(n->showing) << e.name;
        }
    }
    // What the reader gets is what is drawn: nothing hidden is in the tree.
    for (const AtSpiNode &n : nodes)
        EXPECT_TRUE(n.showing) << n.role.toStdString() << " \"" << n.name.toStdString() << "\" is not showing";
    program.close();
}

// A reader already running when the program starts, reading the window's
// tree over and over from the moment it can: while the first screen is laid
// out, its pictures arrive and it fades in, a read that holds any of the
// screen's cards holds its heading too, and nothing it holds is off.
TEST(AccessibilityE2E, TheHomeScreenIsReadWholeFromTheStart)
{
    SKIP_WITHOUT_ATSPI();
    QTemporaryDir home;
    AtSpiSession session;
    X11App app(home.path());
    QString error;
    ASSERT_TRUE(session.start(&error)) << error.toStdString();
    ASSERT_TRUE(session.startReader(kTitle, &error)) << error.toStdString();
    // The reader's first read waits for its library to load; done before the
    // program starts, so that the reads begin with the window.
    (void)session.tree();
    ASSERT_TRUE(app.start());
    const auto win = app.waitForWindow(kTitle);
    ASSERT_TRUE(win) << "no window titled " << kTitle.toStdString();

    const QString cards[] = {QStringLiteral("Learn Typing"), QStringLiteral("Typing Game"),
                             QStringLiteral("My Progress")};
    int reads = 0;
    int withCards = 0;
    int wholeInARow = 0;
    QElapsedTimer t;
    t.start();
    // Until five reads in a row have found the whole screen, after the fade-in.
    while (t.elapsed() < 20000 && !(wholeInARow >= 5 && t.elapsed() > 1500)) {
        const QList<AtSpiNode> nodes = session.tree();
        if (nodes.isEmpty())
            continue; // no window yet, or it changed while it was read
        ++reads;
        const bool anyCard = std::any_of(std::begin(cards), std::end(cards), [&](const QString &c) {
            return tavimora::e2e::findNode(nodes, QStringLiteral("push button"), c) != nullptr;
        });
        const bool heading = tavimora::e2e::findNode(nodes, QStringLiteral("heading"), kTitle) != nullptr;
        if (anyCard) {
            ++withCards;
            EXPECT_TRUE(heading) << "read " << reads << " at " << t.elapsed() << " ms has cards but no heading:\n"
                                 << tavimora::e2e::describe(nodes).toStdString();
        }
        for (const AtSpiNode &n : nodes)
            EXPECT_TRUE(n.showing) << "read " << reads << ": " << n.role.toStdString() << " \""
                                   << n.name.toStdString() << "\" is not showing";
        const bool whole = heading && std::all_of(std::begin(cards), std::end(cards), [&](const QString &c) {
            return tavimora::e2e::findNode(nodes, QStringLiteral("push button"), c) != nullptr;
        });
        wholeInARow = whole ? wholeInARow + 1 : 0;
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GE(wholeInARow, 5) << "the whole home screen was never read, in " << reads << " reads";
    EXPECT_GT(withCards, 0);
    app.requestClose(win->id);
    int code = -2;
    EXPECT_TRUE(app.waitForExit(10000, &code));
    EXPECT_EQ(code, 0);
}

struct GameWalk {
    const char *card;   // its name on the games menu, also the game screen's heading
    bool keysUntilOver; // takes every key while it runs, Tab too: left from its result card
};

class KeyboardE2E : public ::testing::TestWithParam<GameWalk> {};

// From the home screen to a game, its start, a few letters and back to the
// games menu: Tab, Enter and Space only. The reader tells where the focus is.
TEST_P(KeyboardE2E, AGameIsReachedStartedPlayedAndLeftWithoutAMouse)
{
    SKIP_WITHOUT_ATSPI();
    const GameWalk &g = GetParam();
    QTemporaryDir home;
    ReadProgram program(home);
    ASSERT_TRUE(program.start());
    // The first screen has faded in.
    ASSERT_FALSE(program.app().waitUntilStill(program.window()).isNull());

    QString seen;
    ASSERT_TRUE(program.tabTo(QRegularExpression(QStringLiteral("^Typing Game$")), &seen)) << seen.toStdString();
    ReadProgram::key(QStringLiteral("Return"));
    ASSERT_TRUE(program.showsHeading(QStringLiteral("Typing Games")));

    const QString card = QString::fromLatin1(g.card);
    seen.clear();
    ASSERT_TRUE(program.tabTo(QRegularExpression(u'^' + QRegularExpression::escape(card) + u'$'), &seen))
        << seen.toStdString();
    ReadProgram::key(QStringLiteral("Return"));
    ASSERT_TRUE(program.showsHeading(card));

    // The start control, by Tab (the underwater game offers it once its words
    // have loaded); Space presses it.
    const QRegularExpression start(QStringLiteral("^Start"));
    seen.clear();
    ASSERT_TRUE(program.tabTo(start, &seen)) << seen.toStdString();
    ReadProgram::key(QStringLiteral("space"));
    // Started: no start control is left on the screen, so none in the tree.
    const auto noStart = [&](const QList<AtSpiNode> &n) {
        return !n.isEmpty() && std::none_of(n.begin(), n.end(), [&](const AtSpiNode &x) {
            return x.role == QLatin1String("push button") && start.match(x.name).hasMatch();
        });
    };
    const auto playing = program.treeWhen(noStart);
    EXPECT_TRUE(noStart(playing)) << tavimora::e2e::describe(playing).toStdString();
    // The car game counts down first: its keys count once it is over.
    const auto countedDown = [](const QList<AtSpiNode> &n) {
        return !n.isEmpty() && std::none_of(n.begin(), n.end(), [](const AtSpiNode &x) {
            return x.name == QLatin1String("Get ready to type...");
        });
    };
    EXPECT_TRUE(countedDown(program.treeWhen(countedDown)));
    ReadProgram::key(QStringLiteral("u c i k"));
    program.app().screenshot(program.window(), QStringLiteral("e2e_keyboard_") + card.section(u' ', 0, 0).toLower());

    if (g.keysUntilOver) {
        seen.clear();
        const auto over = program.treeWhen(
            [](const QList<AtSpiNode> &n) {
                return tavimora::e2e::findNode(n, QStringLiteral("push button"), QStringLiteral("Play Again"));
            },
            60000);
        ASSERT_NE(tavimora::e2e::findNode(over, QStringLiteral("push button"), QStringLiteral("Play Again")), nullptr)
            << tavimora::e2e::describe(over).toStdString();
        ASSERT_TRUE(program.tabTo(QRegularExpression(QStringLiteral("^Play Again$")), &seen)) << seen.toStdString();
    }
    seen.clear();
    ASSERT_TRUE(program.tabTo(QRegularExpression(QStringLiteral("^Games$")), &seen)) << seen.toStdString();
    ReadProgram::key(QStringLiteral("Return"));
    EXPECT_TRUE(program.showsHeading(QStringLiteral("Typing Games")));
    program.close();
}

INSTANTIATE_TEST_SUITE_P(Games, KeyboardE2E,
                         ::testing::Values(GameWalk{"Normal Typing Game", false}, GameWalk{"Fruit Kavrel Typing", true},
                                           GameWalk{"Dictionary Typing Game", false},
                                           GameWalk{"Racing Car Typing", false}, GameWalk{"Bird Typing", false},
                                           GameWalk{"Underwater Sea Animal Typing", false}),
                         [](const ::testing::TestParamInfo<GameWalk> &info) {
                             return QString::fromLatin1(info.param.card).section(u' ', 0, 0).toStdString();
                         });
