#pragma once

#include "dictionary/dictionary.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>

namespace tavimora {

// Reads the dictionary on a worker thread and hands the result to the thread
// that owns the loader. A screen's model owns one; when the screen closes, the
// loader and its watcher go with it, so a read still under way is left to finish
// in the thread pool and its result is never delivered to anyone.
class AsyncDictionaryLoader : public QObject {
    Q_OBJECT
public:
    explicit AsyncDictionaryLoader(QObject *parent = nullptr);
    ~AsyncDictionaryLoader() override;

    // Starts the one read this loader makes; a screen reads the dictionary once
    // per opening and never retries. Returns false, and does nothing, when a read
    // was already started. The store is copied, but the compiled table it points
    // to must outlive the read, which the built-in one does.
    bool start(const AssetStore &store, const QString &key = kDictionaryKey.toString());
    // The same with any loading function, run on the worker thread; tests of the
    // consumers use it to hand in a result of their choosing.
    bool start(std::function<DictionaryLoad()> load);

    // True from start() until loaded() has been emitted.
    bool isLoading() const { return loading_; }

signals:
    // Emitted once, on the loader's thread, with whatever the read gave.
    void loaded(const tavimora::DictionaryLoad &result);

private:
    QFutureWatcher<DictionaryLoad> watcher_;
    bool started_ = false;
    bool loading_ = false;
};

} // namespace tavimora
