#include "dictionary/async_dictionary_loader.h"

#include "assets/asset_store.h"

#include <QtConcurrent/QtConcurrentRun>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavimora {

AsyncDictionaryLoader::AsyncDictionaryLoader(QObject *parent) : QObject(parent)
{
    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] {
        loading_ = false;
        emit loaded(watcher_.result());
    });
}

// The watcher is a member, so it dies before QObject's destructor runs; its
// pending "finished" notification dies with it. Nothing waits for the worker:
// closing a screen must not stall on a read nobody wants any more.
AsyncDictionaryLoader::~AsyncDictionaryLoader() = default;

bool AsyncDictionaryLoader::start(const AssetStore &store, const QString &key)
{
    return start([store, key] { return loadDictionary(store, key); });
}

bool AsyncDictionaryLoader::start(std::function<DictionaryLoad()> load)
{
    if (started_)
        return false;
    started_ = true;
    loading_ = true;
    watcher_.setFuture(QtConcurrent::run([load = std::move(load)] {
        DictionaryLoad result = load();
#if defined(__GLIBC__)
        // Parsing leaves megabytes of freed temporaries in this worker's
        // malloc arena, which glibc keeps: on screens that read on every
        // visit, resident memory crept up visit after visit while the memory
        // in use stayed level (bench/memory_visits.sh). Handed back here, on
        // the worker, where the milliseconds it takes cost the screen nothing.
        malloc_trim(0);
#endif
        return result;
    }));
    return true;
}

} // namespace tavimora
