#pragma once

#include "common/wall_clock.h"
#include "progress/progress_records.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tavimora::progress {

class ProgressDatabase;


// The learner's progress, kept in SQLite on a worker thread of its own. Every
// call here returns at once: records and questions are queued to the worker in
// the order they were made, and answers come back as signals on this object's
// thread, carrying the ticket the call returned. A question therefore always
// sees every record sent before it.
//
// The store opens its file when it is made. If the file cannot be read it is
// renamed aside and a fresh one started; if the folder cannot be written, the
// store drops records (answering them with saved = false). Either way `notice`
// says so, in words for the learner.
//
// In QML the store is a singleton, the program's one store, in AppDataLocation.
class ProgressStore final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // False until the file has been opened (or found unusable).
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged FINAL)
    Q_PROPERTY(bool saving READ isSaving NOTIFY savingChanged FINAL)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged FINAL)
    Q_PROPERTY(QString path READ path CONSTANT FINAL)
    // The last snapshot, as refresh() brings it: see toVariant() in
    // progress_records.h for the keys.
    Q_PROPERTY(QVariantMap summary READ summaryVariant NOTIFY snapshotChanged FINAL)
    Q_PROPERTY(QVariantList lessons READ lessonsVariant NOTIFY snapshotChanged FINAL)
    Q_PROPERTY(QVariantList recentLessons READ recentLessonsVariant NOTIFY snapshotChanged FINAL)
    Q_PROPERTY(QVariantList games READ gamesVariant NOTIFY snapshotChanged FINAL)

public:
    using Ticket = quint64;

    // `clock` stamps the records and must outlive the store.
    ProgressStore(const QString &path, const WallClock &clock, QObject *parent = nullptr);
    ~ProgressStore() override;

    // progress.sqlite in the program's AppDataLocation.
    static QString defaultPath();
    // The program's one store, made on first use, owned by the application
    // and closed when it is about to quit.
    static ProgressStore *programStore();
    static ProgressStore *create(QQmlEngine *, QJSEngine *);

    bool isReady() const { return ready_; }
    bool isSaving() const { return saving_; }
    QString notice() const { return notice_; }
    QString path() const { return path_; }
    const ProgressSnapshot &lastSnapshot() const { return snapshot_; }

    Ticket record(const LessonResult &result);
    Ticket record(const WordResult &result);
    Ticket record(const GameRound &round);
    // A recorder's batch of key presses: one transaction, answered by
    // keyPressesRecorded.
    Ticket record(const QList<UnitPressCounts> &batch);
    // Answered by unitStatsReady.
    Ticket requestUnitStats();
    // Answered by snapshotReady; also updates the snapshot properties.
    Ticket requestSnapshot();

    // The same for QML, taking maps with the record's member names.
    Q_INVOKABLE quint64 recordLesson(const QVariantMap &result);
    Q_INVOKABLE quint64 recordWord(const QVariantMap &result);
    Q_INVOKABLE quint64 recordGameRound(const QVariantMap &round);
    Q_INVOKABLE quint64 refresh() { return requestSnapshot(); }
    // Empties the store, then answers with resetDone and a fresh snapshot.
    Q_INVOKABLE quint64 reset();
    Q_INVOKABLE void clearNotice();

    // Writes what is queued, then closes the file and stops the worker. Later
    // records are answered with saved = false. Called by the destructor; the
    // program's store also calls it when the application is about to quit.
    void shutdown();

signals:
    void readyChanged();
    void savingChanged();
    void noticeChanged();
    void snapshotChanged();

    void lessonRecorded(quint64 ticket, const tavimora::progress::LessonRecorded &result);
    void wordRecorded(quint64 ticket, const tavimora::progress::WordRecorded &result);
    void roundRecorded(quint64 ticket, const tavimora::progress::RoundRecorded &result);
    void snapshotReady(quint64 ticket, const tavimora::progress::ProgressSnapshot &snapshot);
    void resetDone(quint64 ticket, bool ok);
    void keyPressesRecorded(quint64 ticket, bool saved);
    void unitStatsReady(quint64 ticket, const QList<tavimora::progress::UnitStats> &units);
    // Every record's answer again, for QML: kind is "lesson", "word" or
    // "round", result the answer as a map (see toVariant()).
    void recorded(quint64 ticket, const QString &kind, const QVariantMap &result);

private:
    template <typename Work>
    void post(Work &&work);
    template <typename Answer>
    void answer(Answer &&answer);
    void setOpened(bool saving, const QString &notice);
    void setNotice(const QString &notice);
    void deliverSnapshot(Ticket ticket, const ProgressSnapshot &snapshot);
    Ticket nextTicket() { return ++lastTicket_; }

    QVariantMap summaryVariant() const { return toVariant(snapshot_.summary); }
    QVariantList lessonsVariant() const { return toVariant(snapshot_.lessons); }
    QVariantList recentLessonsVariant() const { return toVariant(snapshot_.recentLessons); }
    QVariantList gamesVariant() const { return toVariant(snapshot_.games); }

    const QString path_;
    const WallClock &clock_;
    QThread thread_;
    QObject *worker_ = nullptr;       // lives on thread_; the context of posted work
    ProgressDatabase *database_ = nullptr; // made, used and deleted on thread_ only
    bool running_ = false;
    bool ready_ = false;
    bool saving_ = false;
    QString notice_;
    Ticket lastTicket_ = 0;
    ProgressSnapshot snapshot_;
};

// Hands a recorder's batches to a store, one record each.
class StoreKeyPressSink final : public KeyPressSink {
public:
    // Null: the program's store, looked up at each batch.
    explicit StoreKeyPressSink(ProgressStore *store = nullptr)
        : store_(store)
    {
    }
    void writeKeyPresses(const QList<UnitPressCounts> &batch) override;

private:
    QPointer<ProgressStore> store_;
};

// Hands the batches of every KeyPressRecorder made without a sink of its own
// to the program's store. Installed with the main window.
void installProgramKeyPressSink();

} // namespace tavimora::progress
