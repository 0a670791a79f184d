#include "gui_app.h"
#include "keyboard/composition_guard.h"

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QSignalSpy>

#include <memory>

using namespace tavimora;

namespace {

std::unique_ptr<QInputMethodEvent> imEvent(const QString &preedit, const QString &commit = {})
{
    auto e = std::make_unique<QInputMethodEvent>(preedit, QList<QInputMethodEvent::Attribute>());
    e->setCommitString(commit);
    return e;
}

void sendTo(QObject *receiver, const QString &preedit, const QString &commit = {})
{
    QCoreApplication::sendEvent(receiver, imEvent(preedit, commit).get());
}

} // namespace

TEST(CompositionGuard, ActiveExactlyWhileThereIsPreeditText)
{
    CompositionGuard guard;
    const struct {
        const char *what;
        QString preedit, commit;
        bool active;
    } steps[] = {
        {"composition starts", "k", "", true},
        {"preedit grows", "ka", "", true},
        {"commit", "", "ka", false},
        {"commit that starts the next", "n", "ka", true},
        {"composition cancelled", "", "", false},
        {"plain commit while idle", "", "x", false},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        guard.observe(*imEvent(s.preedit, s.commit));
        EXPECT_EQ(guard.isActive(), s.active);
    }
}

// Input-method events go to whatever item has focus, so the guard must see
// events sent to any object, and only while it exists.
TEST(CompositionGuard, HearsInputMethodEventsSentAnywhereInTheApplication)
{
    tavimora::test::guiApp();
    QObject someItem;
    auto guard = std::make_unique<CompositionGuard>();
    QSignalSpy changed(guard.get(), &CompositionGuard::activeChanged);

    sendTo(&someItem, "k");
    EXPECT_TRUE(guard->isActive());
    sendTo(&someItem, "ka");
    EXPECT_EQ(changed.count(), 1);

    sendTo(&someItem, "", "ka");
    EXPECT_FALSE(guard->isActive());
    EXPECT_EQ(changed.count(), 2);

    // A destroyed guard stops listening (the sanitizer run catches a dangling
    // filter); another guard still hears the same events.
    guard.reset();
    CompositionGuard other;
    sendTo(&someItem, "k");
    EXPECT_TRUE(other.isActive());
}
