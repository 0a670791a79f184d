#include "dictionary/async_dictionary_loader.h"
#include "dictionary_test_support.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtCore/qtestsupport_core.h>

#include "test_app.h"

#include <gtest/gtest.h>

#include <optional>

using tavimora::AsyncDictionaryLoader;
using tavimora::DictionaryLoad;

namespace {

// One application object for the whole test program, created on first use on
// the main thread, which is then the "UI thread" that results must arrive on.
// Runs the event loop until every worker is done and everything they posted
// has been handled.
void drain()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(AsyncDictionaryLoader, DeliversTheResultOnceOnTheOwningThread)
{
    tavimora::test::coreApp();
    tavimora::test::AssetTable table;
    table.add("/karentoenglish.json", R"([{"word": "က", "meaning": "will"}, {"word": ""}, {"word": "ခွံ "}])");
    const tavimora::AssetStore store = table.store();

    AsyncDictionaryLoader loader;
    int calls = 0;
    std::optional<DictionaryLoad> result;
    QThread *deliveredOn = nullptr;
    QObject::connect(&loader, &AsyncDictionaryLoader::loaded, [&](const DictionaryLoad &r) {
        ++calls;
        result = r;
        deliveredOn = QThread::currentThread();
    });

    EXPECT_FALSE(loader.isLoading());
    ASSERT_TRUE(loader.start(store));
    EXPECT_TRUE(loader.isLoading());
    EXPECT_FALSE(loader.start(store)); // one read per opening

    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10'000));
    drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(deliveredOn, tavimora::test::coreApp().thread());
    EXPECT_FALSE(loader.isLoading());
    ASSERT_TRUE(result->ok) << result->error.toStdString();
    EXPECT_EQ(result->entries,
              (QList<tavimora::DictionaryEntry>{{QString::fromUtf8("က"), QStringLiteral("will")},
                                                {QString::fromUtf8("ခွံ "), QString()}}));
}

TEST(AsyncDictionaryLoader, CarriesFailuresAsTheyCame)
{
    tavimora::test::coreApp();
    tavimora::test::AssetTable table;
    table.add("/other.json", "[]");
    AsyncDictionaryLoader loader;
    std::optional<DictionaryLoad> result;
    QObject::connect(&loader, &AsyncDictionaryLoader::loaded, [&](const DictionaryLoad &r) { result = r; });
    ASSERT_TRUE(loader.start(table.store())); // no "/karentoenglish.json" in this table
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10'000));
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->status, 500);
    EXPECT_FALSE(result->error.isEmpty());
}

// A screen closed while its read is under way, or after the read finished but
// before the UI thread got to the result: either way nothing is delivered, and
// the worker finishing afterwards touches nothing that is gone.
TEST(AsyncDictionaryLoader, ALoaderDestroyedBeforeDeliveryDeliversNothing)
{
    tavimora::test::coreApp();
    QObject receiver; // outlives the loaders, so only the loader's death can stop a delivery
    for (const bool workerDoneFirst : {false, true}) {
        SCOPED_TRACE(workerDoneFirst ? "worker already finished" : "worker still running");
        QSemaphore gate;
        bool workerRan = false;
        bool delivered = false;
        auto *screen = new QObject;
        auto *loader = new AsyncDictionaryLoader(screen);
        QObject::connect(loader, &AsyncDictionaryLoader::loaded, &receiver, [&] { delivered = true; });
        ASSERT_TRUE(loader->start([&] {
            gate.acquire();
            workerRan = true;
            DictionaryLoad load;
            load.ok = true;
            load.entries.append({QStringLiteral("w"), QStringLiteral("m")});
            return load;
        }));
        if (workerDoneFirst) {
            gate.release();
            QThreadPool::globalInstance()->waitForDone(); // its notification is now posted, not handled
        }
        const QPointer<AsyncDictionaryLoader> watch(loader);
        delete screen;
        EXPECT_TRUE(watch.isNull());
        if (!workerDoneFirst)
            gate.release();
        drain();
        EXPECT_TRUE(workerRan);
        EXPECT_FALSE(delivered);
    }
}
