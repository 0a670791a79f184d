/*
 * Lets tests wait for answers that arrive as signals, and look at a progress file from outside.
 * waitUntil runs the event loop until a condition holds; Answers uses it to turn the store's
 * signals into values found by ticket. SideConnection and the two file functions work on the file
 * itself, without the store. The free functions are inline because more than one test file
 * includes them.
 */
#pragma once

#include "progress/progress_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtCore/qtestsupport_core.h>

#include "test_app.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace tavimora::test {

// Long enough for a loaded machine to open, check and migrate a file; a test
// waits this long only when it is failing anyway.
inline constexpr int kWaitMs = 30'000;

// Handles events while it waits, which is what lets queued signals arrive; a plain sleep would
// hold them back. A condition that already holds returns at once, and false means the time ran
// out.
inline bool waitUntil(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, kWaitMs);
}

// Keeps every answer the store gives, by ticket, and waits for the one asked for.
class Answers {
public:
    // Build this before sending the requests of interest, since signals emitted earlier are not
    // seen.
    explicit Answers(progress::ProgressStore &store)
    {
        using progress::ProgressStore;
        // With context_ as receiver the lambdas run on its thread, and the connections end with
        // this object, so none is called with a dead `this`.
        QObject::connect(&store, &ProgressStore::lessonRecorded, &context_,
                         [this](quint64 t, const progress::LessonRecorded &r) { lessons_[t] = r; });
        QObject::connect(&store, &ProgressStore::wordRecorded, &context_,
                         [this](quint64 t, const progress::WordRecorded &r) { words_[t] = r; });
        QObject::connect(&store, &ProgressStore::roundRecorded, &context_,
                         [this](quint64 t, const progress::RoundRecorded &r) { rounds_[t] = r; });
        QObject::connect(&store, &ProgressStore::snapshotReady, &context_,
                         [this](quint64 t, const progress::ProgressSnapshot &s) { snapshots_[t] = s; });
        QObject::connect(&store, &ProgressStore::resetDone, &context_, [this](quint64 t, bool ok) { resets_[t] = ok; });
    }

    std::optional<progress::LessonRecorded> lesson(quint64 t) { return take(lessons_, t); }
    std::optional<progress::WordRecorded> word(quint64 t) { return take(words_, t); }
    std::optional<progress::RoundRecorded> round(quint64 t) { return take(rounds_, t); }
    std::optional<progress::ProgressSnapshot> snapshot(quint64 t) { return take(snapshots_, t); }
    std::optional<bool> reset(quint64 t) { return take(resets_, t); }

private:
    // Leaves the answer in the map, so a ticket can be asked for again and answers read in an
    // order of the test's choosing. Gives nullopt after a timeout.
    template <typename T>
    static std::optional<T> take(std::map<quint64, T> &answers, quint64 t)
    {
        if (!waitUntil([&] { return answers.count(t) != 0; }))
            return std::nullopt;
        return answers.at(t);
    }

    QObject context_;
    std::map<quint64, progress::LessonRecorded> lessons_;
    std::map<quint64, progress::WordRecorded> words_;
    std::map<quint64, progress::RoundRecorded> rounds_;
    std::map<quint64, progress::ProgressSnapshot> snapshots_;
    std::map<quint64, bool> resets_;
};

// A connection of the test's own, to make files the store will meet and to
// look at what the store left, without going through the store.
class SideConnection {
public:
    // Qt keeps connections by name, and adding a name already in use replaces the older
    // connection, so the counter gives each object its own.
    explicit SideConnection(const QString &path)
        : name_(QStringLiteral("side-%1").arg(++count()))
    {
        tavimora::test::coreApp();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        ok_ = db.open();
    }
    ~SideConnection()
    {
        {
            // The inner block ends this handle's life before removeDatabase, which warns when the
            // connection is still in use. The false keeps the lookup from opening it.
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    bool ok() const { return ok_; }

    // Runs `sql`; fails the test when it does not run.
    QList<QVariantList> rows(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        QList<QVariantList> out;
        if (!q.exec(sql)) {
            // Marks the test as failed without leaving it, so the caller goes on with an empty
            // list.
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            return out;
        }
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row.append(q.value(i));
            out.append(row);
        }
        return out;
    }
    // First column of the first row; an invalid QVariant when there is no row.
    QVariant value(const QString &sql)
    {
        const QList<QVariantList> r = rows(sql);
        return r.isEmpty() || r.front().isEmpty() ? QVariant() : r.front().front();
    }
    void exec(const QString &sql) { rows(sql); }

private:
    static int &count()
    {
        static int n = 0;
        return n;
    }
    QString name_;
    bool ok_ = false;
};

// An empty result means either an empty file or one that could not be opened.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace tavimora::test
