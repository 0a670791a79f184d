#include "kill_test_records.h"
#include "fake_wall_clock.h"
#include "progress_test_support.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <set>

using namespace tavimora::progress;
namespace killtest = tavimora::test::killtest;
using tavimora::test::FakeWallClock;
using tavimora::test::SideConnection;
using tavimora::test::waitUntil;

namespace {

// Reads back every row the writer left and checks it against what its number
// makes. Returns the numbers found.
std::set<int> checkEveryRowIsWhole(const QString &path)
{
    std::set<int> found;
    SideConnection side(path);
    EXPECT_TRUE(side.ok());
    for (const QVariantList &row : side.rows(QStringLiteral(
             "SELECT graphemes, level, exercise, elapsed_ms, wrong_keys, wpm, accuracy FROM lesson_results"))) {
        const int i = row[0].toInt();
        const LessonResult want = killtest::lesson(i);
        EXPECT_EQ(row, (QVariantList{i, want.level, want.exercise, want.elapsedMs, want.wrongKeys, want.wpm,
                                     want.accuracy}))
            << "lesson " << i;
        EXPECT_TRUE(found.insert(i).second) << "lesson " << i << " twice";
    }
    for (const QVariantList &row : side.rows(
             QStringLiteral("SELECT graphemes, word, elapsed_ms, wrong_keys FROM word_results"))) {
        const int i = row[0].toInt();
        const WordResult want = killtest::word(i);
        EXPECT_EQ(row, (QVariantList{i, want.word, want.elapsedMs, want.wrongKeys})) << "word " << i;
        EXPECT_TRUE(found.insert(i).second) << "word " << i << " twice";
    }
    for (const QVariantList &row : side.rows(
             QStringLiteral("SELECT score, game, difficulty, duration_ms, outcome, figures FROM game_rounds"))) {
        const int i = row[0].toInt();
        const GameRound want = killtest::round(i);
        EXPECT_EQ(row.mid(0, 4), (QVariantList{i, want.game, want.difficulty, want.durationMs})) << "round " << i;
        EXPECT_TRUE(row[4].isNull()) << "round " << i;
        EXPECT_EQ(QJsonDocument::fromJson(row[5].toString().toUtf8()).object().toVariantMap(), want.figures)
            << "round " << i;
        EXPECT_TRUE(found.insert(i).second) << "round " << i << " twice";
    }
    return found;
}

// The program killed while it writes a result: at the next start the file
// passes its check, every row is whole, every result it reported saved is
// there, and at most the one it was writing is beyond those.
TEST(ProgressKill, AResultIsWholeOrAbsentAfterTheWriterIsKilled)
{
    tavimora::test::coreApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));

    int first = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(testing::Message() << "cycle " << cycle);
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QStringLiteral(TAVIMORA_PROGRESS_KILL_WRITER), {path, QString::number(first)});
        ASSERT_TRUE(writer.waitForStarted(10'000));

        QByteArray out;
        int lastSaved = -1;
        const int target = first + 40 + 7 * cycle; // land on different kinds of record
        ASSERT_TRUE(waitUntil([&] {
            out += writer.readAllStandardOutput();
            const QList<QByteArray> lines = out.split('\n');
            // The last piece may be a line still being written.
            for (qsizetype k = lines.size() - 2; k >= 0; --k) {
                bool ok = false;
                const int n = lines[k].trimmed().toInt(&ok);
                if (ok) {
                    lastSaved = n;
                    break;
                }
            }
            return lastSaved >= target || writer.state() == QProcess::NotRunning;
        })) << out.toStdString();
        ASSERT_EQ(writer.state(), QProcess::Running) << "the writer stopped by itself: " << out.toStdString();
        writer.kill(); // SIGKILL: no destructor, no flush, no checkpoint
        ASSERT_TRUE(writer.waitForFinished(10'000));
        // Whatever it printed before dying was saved before it printed.
        out += writer.readAllStandardOutput();
        for (const QByteArray &line : out.split('\n')) {
            bool ok = false;
            const int n = line.trimmed().toInt(&ok);
            if (ok)
                lastSaved = std::max(lastSaved, n);
        }

        // The next start: the store opens it as it is, with nothing to report.
        {
            FakeWallClock clock;
            ProgressStore store(path, clock);
            ASSERT_TRUE(waitUntil([&] { return store.isReady(); }));
            EXPECT_TRUE(store.isSaving());
            EXPECT_TRUE(store.notice().isEmpty()) << store.notice().toStdString();
        }
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*unreadable*")}, QDir::AllEntries), QStringList());
        {
            SideConnection side(path);
            EXPECT_EQ(side.value(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        }

        const std::set<int> found = checkEveryRowIsWhole(path);
        ASSERT_FALSE(found.empty());
        // No gaps: the numbers run from 0 without a hole.
        EXPECT_EQ(*found.begin(), 0);
        EXPECT_EQ(*found.rbegin(), int(found.size()) - 1);
        EXPECT_GE(int(found.size()), lastSaved + 1);
        EXPECT_LE(int(found.size()), lastSaved + 2);
        first = int(found.size());
    }
}

} // namespace
