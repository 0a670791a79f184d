#include "progress/progress_store.h"

#include "progress/progress_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QJSEngine>
#include <QMetaMethod>
#include <QPointer>
#include <QStandardPaths>

#include <atomic>
#include <utility>

namespace tavimora::progress {

namespace {

// Qt SQL keeps connections in one table for the whole program, by name.
QString uniqueConnectionName()
{
    static std::atomic<quint64> count{0};
    return QStringLiteral("tavimora-progress-%1").arg(++count);
}

} // namespace

ProgressStore::ProgressStore(const QString &path, const WallClock &clock, QObject *parent)
    : QObject(parent)
    , path_(path)
    , clock_(clock)
{
    thread_.setObjectName(QStringLiteral("progress store"));
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    thread_.start();
    running_ = true;

    post([this, name = uniqueConnectionName(), path = path_, now = clock_.nowMsSinceEpoch()] {
        database_ = new ProgressDatabase(name);
        const OpenReport report = database_->open(path, now);
        answer([this, report] { setOpened(report.saving, report.notice); });
    });
}

ProgressStore::~ProgressStore()
{
    shutdown();
}

QString ProgressStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/progress.sqlite");
}

ProgressStore *ProgressStore::programStore()
{
    static QPointer<ProgressStore> store;
    if (!store) {
        static const SystemWallClock clock;
        store = new ProgressStore(defaultPath(), clock, QCoreApplication::instance());
        // Results still queued are written before the application goes away,
        // while Qt SQL and its driver are certainly still there.
        // The open screen's key presses first: the screen goes only after the
        // store has closed.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, store, [] {
            KeyPressRecorder::flushAll();
            store->shutdown();
        });
        // An application that never ran its event loop never says it is about
        // to quit; by the time it deletes its children it no longer delivers
        // events to other threads, and shutdown() would wait for ever. Post
        // routines run while it still does.
        qAddPostRoutine([] {
            if (store)
                store->shutdown();
        });
    }
    return store;
}

ProgressStore *ProgressStore::create(QQmlEngine *, QJSEngine *)
{
    ProgressStore *store = programStore();
    QJSEngine::setObjectOwnership(store, QJSEngine::CppOwnership);
    return store;
}

template <typename Work>
void ProgressStore::post(Work &&work)
{
    QMetaObject::invokeMethod(worker_, std::forward<Work>(work), Qt::QueuedConnection);
}

template <typename Answer>
void ProgressStore::answer(Answer &&answer)
{
    // Called on the worker thread; runs on this object's thread. The store
    // waits for the worker before it goes, so `this` outlives every answer
    // posted, and answers still queued at that point are dropped with it.
    QMetaObject::invokeMethod(this, std::forward<Answer>(answer), Qt::QueuedConnection);
}

void ProgressStore::shutdown()
{
    if (!running_)
        return;
    running_ = false;
    // Queued behind every record already sent, so those are written first.
    post([this] {
        delete database_;
        database_ = nullptr;
        QThread::currentThread()->quit();
    });
    thread_.wait();
    delete worker_;
    worker_ = nullptr;
}

void ProgressStore::setOpened(bool saving, const QString &notice)
{
    const bool savingChanged_ = saving != saving_;
    saving_ = saving;
    ready_ = true;
    if (!notice.isEmpty())
        setNotice(notice);
    if (savingChanged_)
        emit savingChanged();
    emit readyChanged();
}

void ProgressStore::setNotice(const QString &notice)
{
    if (notice == notice_)
        return;
    notice_ = notice;
    emit noticeChanged();
}

void ProgressStore::clearNotice()
{
    setNotice(QString());
}

namespace {

// The answer to a record that failed while the file was open: the learner
// must hear that this one was lost. A store that is not saving has said so
// once already.
QString writeFailure(const ProgressDatabase &db, bool saved)
{
    if (saved || !db.isOpen())
        return {};
    return QStringLiteral("A result could not be saved (%1).").arg(db.lastError());
}

} // namespace

ProgressStore::Ticket ProgressStore::record(const LessonResult &result)
{
    const Ticket ticket = nextTicket();
    auto deliver = [this, ticket](const LessonRecorded &r, const QString &failure) {
        if (!failure.isEmpty())
            setNotice(failure);
        emit lessonRecorded(ticket, r);
        if (isSignalConnected(QMetaMethod::fromSignal(&ProgressStore::recorded)))
            emit recorded(ticket, QStringLiteral("lesson"), toVariant(r));
    };
    if (!running_) {
        LessonRecorded r;
        r.wpm = result.wpm;
        answer([deliver, r] { deliver(r, QString()); });
        return ticket;
    }
    post([this, deliver, result, now = clock_.nowMsSinceEpoch()] {
        const LessonRecorded r = database_->record(result, now);
        answer([deliver, r, failure = writeFailure(*database_, r.saved)] { deliver(r, failure); });
    });
    return ticket;
}

ProgressStore::Ticket ProgressStore::record(const WordResult &result)
{
    const Ticket ticket = nextTicket();
    auto deliver = [this, ticket](const WordRecorded &r, const QString &failure) {
        if (!failure.isEmpty())
            setNotice(failure);
        emit wordRecorded(ticket, r);
        if (isSignalConnected(QMetaMethod::fromSignal(&ProgressStore::recorded)))
            emit recorded(ticket, QStringLiteral("word"), QVariantMap{{QStringLiteral("saved"), r.saved}});
    };
    if (!running_) {
        answer([deliver] { deliver(WordRecorded{}, QString()); });
        return ticket;
    }
    post([this, deliver, result, now = clock_.nowMsSinceEpoch()] {
        const WordRecorded r = database_->record(result, now);
        answer([deliver, r, failure = writeFailure(*database_, r.saved)] { deliver(r, failure); });
    });
    return ticket;
}

ProgressStore::Ticket ProgressStore::record(const GameRound &round)
{
    const Ticket ticket = nextTicket();
    auto deliver = [this, ticket](const RoundRecorded &r, const QString &failure) {
        if (!failure.isEmpty())
            setNotice(failure);
        emit roundRecorded(ticket, r);
        if (isSignalConnected(QMetaMethod::fromSignal(&ProgressStore::recorded)))
            emit recorded(ticket, QStringLiteral("round"), toVariant(r));
    };
    if (!running_) {
        RoundRecorded r;
        r.score = round.score;
        answer([deliver, r] { deliver(r, QString()); });
        return ticket;
    }
    post([this, deliver, round, now = clock_.nowMsSinceEpoch()] {
        const RoundRecorded r = database_->record(round, now);
        answer([deliver, r, failure = writeFailure(*database_, r.saved)] { deliver(r, failure); });
    });
    return ticket;
}

ProgressStore::Ticket ProgressStore::record(const QList<UnitPressCounts> &batch)
{
    const Ticket ticket = nextTicket();
    if (!running_) {
        answer([this, ticket] { emit keyPressesRecorded(ticket, false); });
        return ticket;
    }
    post([this, ticket, batch] {
        const bool saved = database_->record(batch);
        answer([this, ticket, saved, failure = writeFailure(*database_, saved)] {
            if (!failure.isEmpty())
                setNotice(failure);
            emit keyPressesRecorded(ticket, saved);
        });
    });
    return ticket;
}

ProgressStore::Ticket ProgressStore::requestUnitStats()
{
    const Ticket ticket = nextTicket();
    if (!running_) {
        answer([this, ticket] { emit unitStatsReady(ticket, {}); });
        return ticket;
    }
    post([this, ticket] {
        answer([this, ticket, units = database_->unitStats()] { emit unitStatsReady(ticket, units); });
    });
    return ticket;
}

void StoreKeyPressSink::writeKeyPresses(const QList<UnitPressCounts> &batch)
{
    if (ProgressStore *store = store_ ? store_.data() : ProgressStore::programStore())
        store->record(batch);
}

void installProgramKeyPressSink()
{
    static StoreKeyPressSink sink;
    KeyPressRecorder::setProgramSink(&sink);
}

ProgressStore::Ticket ProgressStore::requestSnapshot()
{
    const Ticket ticket = nextTicket();
    if (!running_) {
        answer([this, ticket] { deliverSnapshot(ticket, emptySnapshot()); });
        return ticket;
    }
    post([this, ticket] {
        answer([this, ticket, snapshot = database_->snapshot()] { deliverSnapshot(ticket, snapshot); });
    });
    return ticket;
}

ProgressStore::Ticket ProgressStore::reset()
{
    const Ticket ticket = nextTicket();
    if (!running_) {
        answer([this, ticket] { emit resetDone(ticket, false); });
        return ticket;
    }
    post([this, ticket] {
        const bool ok = database_->reset();
        const QString failure = ok || !database_->isOpen()
                                    ? QString()
                                    : QStringLiteral("Your progress could not be reset (%1).").arg(database_->lastError());
        answer([this, ticket, ok, failure, snapshot = database_->snapshot()] {
            if (!failure.isEmpty())
                setNotice(failure);
            emit resetDone(ticket, ok);
            deliverSnapshot(ticket, snapshot);
        });
    });
    return ticket;
}

void ProgressStore::deliverSnapshot(Ticket ticket, const ProgressSnapshot &snapshot)
{
    snapshot_ = snapshot;
    emit snapshotChanged();
    emit snapshotReady(ticket, snapshot);
}

quint64 ProgressStore::recordLesson(const QVariantMap &result)
{
    return record(lessonResultFromVariant(result));
}

quint64 ProgressStore::recordWord(const QVariantMap &result)
{
    return record(wordResultFromVariant(result));
}

quint64 ProgressStore::recordGameRound(const QVariantMap &round)
{
    return record(gameRoundFromVariant(round));
}

} // namespace tavimora::progress
