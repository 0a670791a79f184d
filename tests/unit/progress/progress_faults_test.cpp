#include "fake_wall_clock.h"
#include "progress_test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <unistd.h>

using namespace tavimora::progress;
using tavimora::test::Answers;
using tavimora::test::FakeWallClock;
using tavimora::test::fileBytes;
using tavimora::test::SideConnection;
using tavimora::test::waitUntil;
using tavimora::test::writeFile;

namespace {

// 1'700'000'000'000 ms after the epoch is 2023-11-14 22:13:20 UTC.
constexpr qint64 kNow = 1'700'000'000'000;
const QString kAsideSuffix = QStringLiteral(".unreadable-20231114-221320");

// Something that is certainly not a database, longer than SQLite's header.
QByteArray garbage()
{
    return QByteArray("These are the learner's notes, not a database. ").repeated(20);
}

// A real database whose last page is overwritten: it opens, and only the
// consistency check finds the damage.
void makeDamagedDatabase(const QString &path)
{
    {
        SideConnection side(path);
        ASSERT_TRUE(side.ok());
        side.exec(QStringLiteral("CREATE TABLE t (x TEXT)"));
        side.exec(QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 2000)"
                                 " INSERT INTO t SELECT printf('%0100d', i) FROM c"));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    constexpr qint64 kPage = 4096;
    ASSERT_GT(f.size(), 10 * kPage);
    ASSERT_TRUE(f.seek(f.size() - kPage));
    ASSERT_EQ(f.write(QByteArray(kPage, '\xff')), kPage);
}

void makeNewerDatabase(const QString &path)
{
    SideConnection side(path);
    ASSERT_TRUE(side.ok());
    side.exec(QStringLiteral("CREATE TABLE from_the_future (x)"));
    side.exec(QStringLiteral("INSERT INTO from_the_future VALUES (42)"));
    side.exec(QStringLiteral("PRAGMA user_version = 99"));
}

struct UnreadableCase {
    const char *name;
    std::function<void(const QString &path)> make;
    bool isFile; // the thing in the store's place is a file whose bytes must be kept
    // SQLite discards a log it cannot use when it closes a file it opened;
    // only a file it never opened leaves its log for the store to move.
    bool logTravels;
};

class UnreadableStore : public ::testing::TestWithParam<UnreadableCase> {
protected:
    void SetUp() override { tavimora::test::coreApp(); }
};

// Whatever stands where the store should be is kept under a new name, never
// deleted; a fresh store starts and works; the notice names the kept file.
TEST_P(UnreadableStore, IsMovedAsideAndAFreshOneStarts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    GetParam().make(path);
    const QByteArray before = GetParam().isFile ? fileBytes(path) : QByteArray();
    // A log left beside the old file belongs to it: it must never end up
    // beside the fresh file, which would take it for its own.
    const QByteArray staleLog = QByteArray("stale log of the old file");
    ASSERT_TRUE(writeFile(path + QStringLiteral("-wal"), staleLog));

    FakeWallClock clock(kNow);
    ProgressStore store(path, clock);
    ASSERT_TRUE(waitUntil([&] { return store.isReady(); }));

    const QString aside = path + kAsideSuffix;
    EXPECT_TRUE(store.isSaving());
    EXPECT_TRUE(store.notice().contains(QDir::toNativeSeparators(aside))) << store.notice().toStdString();
    ASSERT_TRUE(QFileInfo::exists(aside));
    if (GetParam().isFile) {
        EXPECT_EQ(fileBytes(aside), before);
    } else {
        EXPECT_TRUE(QFileInfo(aside).isDir());
    }
    EXPECT_FALSE(fileBytes(path + QStringLiteral("-wal")).startsWith(staleLog));
    if (GetParam().logTravels) {
        EXPECT_EQ(fileBytes(aside + QStringLiteral("-wal")), staleLog);
    }

    Answers answers(store);
    const auto r = answers.lesson(store.record(LessonResult{0, 1, 10'000, 30, 0, 18, 100}));
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->saved);
    const auto s = answers.snapshot(store.requestSnapshot());
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->summary.lessonResults, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnreadableStore,
    ::testing::Values(
        UnreadableCase{"NotADatabase", [](const QString &p) { ASSERT_TRUE(writeFile(p, garbage())); }, true, false},
        UnreadableCase{"FailsItsCheck", makeDamagedDatabase, true, false},
        UnreadableCase{"NewerThanTheProgram", makeNewerDatabase, true, false},
        UnreadableCase{"CannotBeOpened", [](const QString &p) { ASSERT_TRUE(QDir().mkpath(p)); }, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UnreadableStore, TheNewerFileIsKeptIntact)
{
    tavimora::test::coreApp();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    makeNewerDatabase(path);
    FakeWallClock clock(kNow);
    {
        ProgressStore store(path, clock);
        ASSERT_TRUE(waitUntil([&] { return store.isReady(); }));
        EXPECT_TRUE(store.notice().contains(QStringLiteral("newer version"))) << store.notice().toStdString();
    }
    // A later version of the program can take it back as it was.
    SideConnection kept(path + kAsideSuffix);
    EXPECT_EQ(kept.value(QStringLiteral("PRAGMA user_version")).toInt(), 99);
    EXPECT_EQ(kept.value(QStringLiteral("SELECT x FROM from_the_future")).toInt(), 42);
}

// Two bad files in the same second: the second must not overwrite the first.
TEST(UnreadableStore, ASecondBadFileInTheSameSecondKeepsTheFirst)
{
    tavimora::test::coreApp();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    FakeWallClock clock(kNow);
    for (const QByteArray &content : {QByteArray("first ").repeated(50), QByteArray("second ").repeated(50)}) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        ASSERT_TRUE(writeFile(path, content));
        ProgressStore store(path, clock);
        ASSERT_TRUE(waitUntil([&] { return store.isReady(); }));
        EXPECT_TRUE(store.isSaving());
    }
    EXPECT_EQ(fileBytes(path + kAsideSuffix), QByteArray("first ").repeated(50));
    EXPECT_EQ(fileBytes(path + kAsideSuffix + QStringLiteral("-2")), QByteArray("second ").repeated(50));
}

struct UnwritableCase {
    const char *name;
    // Makes the folder unwritable and returns the store's path in it, or an
    // empty string when this machine cannot show the fault.
    std::function<QString(const QString &root)> make;
};

class UnwritableFolder : public ::testing::TestWithParam<UnwritableCase> {
protected:
    void SetUp() override { tavimora::test::coreApp(); }
};

// The program goes on without saving: records are answered, not written,
// and nothing that is there is touched.
TEST_P(UnwritableFolder, LeavesTheProgramUsableAndSaysSo)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString path = GetParam().make(root.path());
    if (path.isEmpty())
        GTEST_SKIP() << "the super-user can write to any folder, so this fault cannot be made here";
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray before = fileBytes(path);

    FakeWallClock clock(kNow);
    auto store = std::make_unique<ProgressStore>(path, clock);
    ASSERT_TRUE(waitUntil([&] { return store->isReady(); }));
    EXPECT_FALSE(store->isSaving());
    EXPECT_TRUE(store->notice().contains(QDir::toNativeSeparators(folder))) << store->notice().toStdString();

    Answers answers(*store);
    const auto lesson = answers.lesson(store->record(LessonResult{0, 0, 10'000, 30, 0, 18, 100}));
    const auto word = answers.word(store->record(WordResult{QStringLiteral("x"), 100, 1, 0}));
    const auto round = answers.round(store->record(GameRound{QStringLiteral("bird"), QStringLiteral("easy"), 9, 1, {}, {}}));
    ASSERT_TRUE(lesson && word && round);
    EXPECT_FALSE(lesson->saved);
    EXPECT_FALSE(word->saved);
    EXPECT_FALSE(round->saved);
    const auto s = answers.snapshot(store->requestSnapshot());
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->summary.lessonResults, 0);
    EXPECT_EQ(s->lessons.size(), kLessonCount);
    const auto reset = answers.reset(store->reset());
    ASSERT_TRUE(reset.has_value());
    EXPECT_FALSE(*reset);
    store.reset();

    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
              before.isEmpty() ? 0 : 1);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnwritableFolder,
    ::testing::Values(
        // A file where the folder should be: no one can make the folder.
        UnwritableCase{"FolderIsAFile",
                       [](const QString &root) {
                           const QString blocker = root + QStringLiteral("/blocker");
                           EXPECT_TRUE(writeFile(blocker, "not a folder"));
                           return blocker + QStringLiteral("/app/progress.sqlite");
                       }},
        // A read-only folder holding a good store from an earlier run.
        UnwritableCase{"ReadOnlyFolder",
                       [](const QString &root) {
                           if (geteuid() == 0)
                               return QString();
                           const QString folder = root + QStringLiteral("/app");
                           const QString path = folder + QStringLiteral("/progress.sqlite");
                           QDir().mkpath(folder);
                           {
                               FakeWallClock clock(kNow);
                               ProgressStore good(path, clock);
                               good.record(LessonResult{0, 0, 10'000, 30, 0, 18, 100});
                           }
                           QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                           return path;
                       }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
