/*
 * Checks the two ways of telling that the desktop is dark: comparing palette colours, and asking
 * the settings portal over D-Bus. The portal tests run against a fake service on the real session
 * bus: a test sets the answer, the call under test blocks the main thread, and the fake replies
 * from its own thread. The fixture brings that service up and down around each test, and skips
 * where there is no session bus.
 */
#include "ui/system_theme.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QPalette>
#include <QThread>

#include "test_app.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemTheme, APaletteIsDarkWhenItsWindowIsDarkerThanItsText)
{
    struct Case {
        const char *window;
        const char *text;
        bool dark;
    } const cases[] = {
        {"#efefef", "#000000", false},
        {"#202124", "#e8eaed", true},
        {"#808080", "#808080", false},
    };
    for (const Case &c : cases) {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(QLatin1String(c.window)));
        palette.setColor(QPalette::WindowText, QColor(QLatin1String(c.text)));
        EXPECT_EQ(tavimora::paletteLooksDark(palette), c.dark) << c.window << " / " << c.text;
    }
}

// Stands in for the desktop portal under a bus name of its own. It lives on a
// thread of its own, because the call under test blocks the main thread.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    QVariant answer;     // the reply's value; invalid means never reply
    QString lastRequest; // "namespace key" of the last call

public slots:
    QDBusVariant Read(const QString &ns, const QString &key)
    {
        lastRequest = ns + u' ' + key;
        // A delayed reply makes Qt D-Bus drop the value returned below, so the caller hears
        // nothing and waits out its own timeout.
        if (!answer.isValid())
            setDelayedReply(true);
        return QDBusVariant(answer);
    }
};

class PortalTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        tavimora::test::coreApp();
    }

    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        // The process id keeps test runs going on at the same time from claiming the same name.
        service_ = QStringLiteral("org.tavimora.test.Portal%1").arg(QCoreApplication::applicationPid());
        connection_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, service_));
        ASSERT_TRUE(connection_->isConnected());
        portal_ = new FakePortal;
        portal_->moveToThread(&thread_);
        thread_.start();
        ASSERT_TRUE(connection_->registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal_,
                                                QDBusConnection::ExportAllSlots));
        // The name is claimed last, so whoever finds it on the bus finds the object already there.
        ASSERT_TRUE(connection_->registerService(service_));
    }

    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, when nothing was made.
        if (!connection_)
            return;
        connection_->unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        connection_.reset();
        QDBusConnection::disconnectFromBus(service_);
        thread_.quit();
        thread_.wait();
        // The portal lives on that thread, so it is deleted only once the thread has ended.
        delete portal_;
    }

    QString service_;
    std::unique_ptr<QDBusConnection> connection_;
    FakePortal *portal_ = nullptr;
    QThread thread_;
};

QVariant wrapped(const QVariant &value)
{
    // Read adds one variant layer itself, so an answer wrapped here reaches the caller with two.
    return QVariant::fromValue(QDBusVariant(value));
}

TEST_F(PortalTest, ReadsTheColourSchemeHoweverManyVariantsWrapIt)
{
    struct Case {
        const char *what;
        QVariant answer;
        std::optional<bool> dark;
    } const cases[] = {
        {"prefer dark", QVariant(1u), true},
        {"prefer light", QVariant(2u), false},
        {"no preference", QVariant(0u), std::nullopt},
        {"prefer dark, wrapped twice as older portals answer", wrapped(QVariant(1u)), true},
        {"prefer light, wrapped twice", wrapped(QVariant(2u)), false},
        {"a value the portal does not define", QVariant(7u), std::nullopt},
        {"a text instead of a number", QVariant(QStringLiteral("1")), std::nullopt},
    };
    for (const Case &c : cases) {
        portal_->answer = c.answer;
        EXPECT_EQ(tavimora::portalPrefersDark(2000, service_), c.dark) << c.what;
    }
    EXPECT_EQ(portal_->lastRequest, QStringLiteral("org.freedesktop.appearance color-scheme"));
}

TEST_F(PortalTest, GivesUpAtTheTimeoutWhenThePortalNeverAnswers)
{
    portal_->answer = QVariant();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(tavimora::portalPrefersDark(300, service_), std::nullopt);
    const qint64 ms = clock.elapsed();
    // The lower bound leaves 100 ms for coarse timers; the upper one shows that the 300 ms asked
    // for is used and not D-Bus's far longer default.
    EXPECT_GE(ms, 200);
    EXPECT_LT(ms, 1500);
}

TEST_F(PortalTest, NoPortalOnTheBusIsNoAnswerAtOnce)
{
    QElapsedTimer clock;
    clock.start();
    // No one owns this name, so the bus itself refuses the call and the 5000 ms are not waited
    // out.
    EXPECT_EQ(tavimora::portalPrefersDark(5000, service_ + QStringLiteral(".Absent")), std::nullopt);
    EXPECT_LT(clock.elapsed(), 1000);
}

} // namespace

#include "system_theme_test.moc"
