/*
 * Turns a snapshot of recorded progress into the strings, fractions and lists the screen draws,
 * and holds the confirmation state of a reset. refresh() asks the store for a snapshot and
 * remembers the ticket; the answer carrying that ticket reaches show(), which rebuilds every
 * displayed value and then emits changed() once. A finished reset leads back to refresh(), so new
 * figures arrive by the same path. With no store, the empty snapshot shown by the constructor
 * stays in place.
 */
#include "practice/progress_overview.h"

#include "practice/lesson_texts.h"
#include "progress/progress_store.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace tavimora {

using namespace progress;

namespace {

// The outcome part is left out when empty, so a round without one has three parts. A score of 120,
// 65000 ms and the outcome "won" start the line with "120 points · 1 min 5 s · Won".
QString roundLine(const RoundEntry &r)
{
    QString line = QStringLiteral("%1 points \u00b7 %2").arg(r.score).arg(ProgressOverview::durationText(r.durationMs));
    if (!r.outcome.isEmpty())
        line += QStringLiteral(" \u00b7 ") + r.outcome.left(1).toUpper() + r.outcome.mid(1);
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(r.finishedAtMs);
    // The C locale keeps month names in English whatever the system language; the time itself is
    // local time.
    line += QStringLiteral(" \u00b7 ") + QLocale::c().toString(at, QStringLiteral("d MMM HH:mm"));
    return line;
}

} // namespace

ProgressOverview::ProgressOverview(QObject *parent)
    : ProgressOverview(ProgressStore::programStore(), parent)
{
}

ProgressOverview::ProgressOverview(ProgressStore *store, QObject *parent)
    : QObject(parent)
    , store_(store)
{
    // Fills the lists and the chart text before any answer has come, so the screen has rows to
    // draw from the start.
    show(emptySnapshot());
    // show() sets loaded_, but no real snapshot has arrived yet, so it has to be cleared again
    // after the call.
    loaded_ = false;
    if (!store_)
        return;
    connect(store_, &ProgressStore::snapshotReady, this, [this](quint64 ticket, const ProgressSnapshot &snapshot) {
        // Only the answer to the latest refresh() is shown; a slower answer to an earlier request
        // is dropped and cannot overwrite newer figures.
        if (ticket != ticket_)
            return;
        show(snapshot);
    });
    // Both arguments are ignored: the figures are read again whatever the reset reports.
    connect(store_, &ProgressStore::resetDone, this, [this](quint64, bool) { refresh(); });
    connect(store_, &ProgressStore::noticeChanged, this, &ProgressOverview::noticeChanged);
    refresh();
}

bool ProgressOverview::empty() const
{
    // Judged from the totals, because levels_ gets a row per level even when nothing has been
    // recorded.
    return totals_.lessonResults == 0 && totals_.wordResults == 0 && totals_.gameRounds == 0;
}

QString ProgressOverview::notice() const
{
    // store_ is a QPointer and turns null if the store is destroyed first, so each use checks it
    // again.
    return store_ ? store_->notice() : QString();
}

void ProgressOverview::refresh()
{
    if (store_)
        ticket_ = store_->requestSnapshot();
}

void ProgressOverview::askReset()
{
    setConfirming(true);
}

void ProgressOverview::cancelReset()
{
    setConfirming(false);
}

void ProgressOverview::confirmReset()
{
    if (!confirmingReset_)
        return; // only ever the second step
    // The question closes even without a store. The figures on screen are not cleared here; they
    // change when resetDone brings a new snapshot.
    setConfirming(false);
    if (store_)
        store_->reset();
}

void ProgressOverview::dismissNotice()
{
    if (store_)
        store_->clearNotice();
}

QString ProgressOverview::durationText(qint64 ms)
{
    // Negative times count as zero, and the rest round to the nearest second: 1499 ms gives 1 s,
    // 1500 ms gives 2 s. Rounding comes before the unit is chosen, so 59500 ms reads "1 min 0 s"
    // and never "60 s".
    const qint64 seconds = (std::max<qint64>(ms, 0) + 500) / 1000;
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(seconds);
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return QStringLiteral("%1 min %2 s").arg(minutes).arg(seconds % 60);
    // From an hour on the seconds are dropped, not rounded: 3725 s is 62 whole minutes, shown as
    // "1 h 2 min".
    return QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

QString ProgressOverview::gameTitle(const QString &game)
{
    static const QHash<QString, QString> titles{
        {QStringLiteral("normal"), QStringLiteral("Normal Typing Game")},
        {QStringLiteral("dictionary"), QStringLiteral("Dictionary Typing Game")},
        {QStringLiteral("race"), QStringLiteral("Racing Car Typing")},
        {QStringLiteral("bird"), QStringLiteral("Bird Typing")},
        {QStringLiteral("fruit"), QStringLiteral("Fruit Kavrel Typing")},
        {QStringLiteral("underwater"), QStringLiteral("Underwater Sea Animal Typing")},
    };
    // An identifier missing from the table is shown as it is, so an unknown game still gets a
    // title.
    return titles.value(game, game);
}

void ProgressOverview::show(const ProgressSnapshot &snapshot)
{
    totals_ = snapshot.summary;
    const ProgressSummary &s = snapshot.summary;
    // A fixed locale groups digits the same way on every system: 12345 keys read "12,345".
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    summary_ = {
        QVariantMap{{QStringLiteral("label"), QStringLiteral("Time spent typing")},
                    {QStringLiteral("value"), durationText(s.typingMs)}},
        QVariantMap{{QStringLiteral("label"), QStringLiteral("Keys typed")},
                    {QStringLiteral("value"), english.toString(s.keysTyped)}},
        QVariantMap{{QStringLiteral("label"), QStringLiteral("Lessons completed")},
                    {QStringLiteral("value"), QStringLiteral("%1 of %2").arg(s.lessonsCompleted).arg(s.lessonCount)}},
        QVariantMap{{QStringLiteral("label"), QStringLiteral("Best lesson WPM")},
                    {QStringLiteral("value"), QString::number(s.bestLessonWpm)}},
    };

    levels_.clear();
    const auto &lessonTexts = lessonLevels();
    for (int level = 0; level < kLessonLevels; ++level) {
        // The level count and the text table come from different headers, so a level beyond the
        // table gets a numbered title instead of an out-of-range read.
        const QString levelTitle = level < int(lessonTexts.size()) ? lessonTexts[level].label.toString()
                                                                   : QStringLiteral("Level %1").arg(level + 1);
        QVariantList lessons;
        // Lessons keep the snapshot's order within their level. A level with no entries still gets
        // its row, with an empty list.
        for (const LessonBest &b : snapshot.lessons) {
            if (b.level != level)
                continue;
            const QString title = QStringLiteral("Exercise %1").arg(b.exercise + 1);
            // The last percent sign has no digit after it, so arg() leaves it in the text as a
            // literal sign.
            const QString figures = b.completed
                                        ? QStringLiteral("%1 WPM \u00b7 %2%").arg(b.bestWpm).arg(b.bestAccuracy)
                                        : QStringLiteral("Not yet");
            lessons.append(QVariantMap{
                {QStringLiteral("title"), title},
                {QStringLiteral("figures"), figures},
                {QStringLiteral("completed"), b.completed},
                {QStringLiteral("accessibleName"),
                 b.completed ? QStringLiteral("%1 %2, completed, best %3 WPM, %4% accuracy")
                                   .arg(levelTitle, title)
                                   .arg(b.bestWpm)
                                   .arg(b.bestAccuracy)
                             : QStringLiteral("%1 %2, not completed yet").arg(levelTitle, title)}});
        }
        levels_.append(QVariantMap{{QStringLiteral("title"), levelTitle}, {QStringLiteral("lessons"), lessons}});
    }

    chart_.clear();
    // The peak is rounded up to a multiple of 20, and is at least 20. A peak of 47 gives (47 + 19)
    // / 20 * 20 = 60, with quarter lines at 15, 30 and 45. The minimum also keeps the division by
    // chartMaxWpm_ below from dividing by zero.
    chartMaxWpm_ = 0;
    for (const LessonPoint &p : snapshot.recentLessons)
        chartMaxWpm_ = std::max(chartMaxWpm_, p.wpm);
    // A round ceiling, so that the quarter lines read whole numbers.
    chartMaxWpm_ = std::max(20, (chartMaxWpm_ + 19) / 20 * 20);
    const qsizetype n = snapshot.recentLessons.size();
    // Points are spread evenly by position, not by time: five points lie at 0, 0.25, 0.5, 0.75 and
    // 1. A single point goes in the middle, since n - 1 would be zero.
    for (qsizetype i = 0; i < n; ++i) {
        const LessonPoint &p = snapshot.recentLessons.at(i);
        chart_.append(QVariantMap{{QStringLiteral("x"), n == 1 ? 0.5 : double(i) / double(n - 1)},
                                  {QStringLiteral("wpm"), double(p.wpm) / chartMaxWpm_},
                                  {QStringLiteral("accuracy"), std::clamp(p.accuracy, 0, 100) / 100.0}});
    }
    if (n == 0) {
        chartDescription_ = QStringLiteral("No finished exercises yet");
    } else {
        const LessonPoint &last = snapshot.recentLessons.last();
        chartDescription_ = QStringLiteral("Speed and accuracy of the last %1 finished exercises; latest %2 WPM, %3% accuracy")
                                .arg(n)
                                .arg(last.wpm)
                                .arg(last.accuracy);
    }

    games_.clear();
    for (const GameBoard &b : snapshot.games) {
        QString title = gameTitle(b.game);
        // An empty difficulty adds nothing, so games without one show their bare title.
        if (!b.difficulty.isEmpty())
            title += QStringLiteral(" \u00b7 ") + b.difficulty.left(1).toUpper() + b.difficulty.mid(1);
        QStringList rounds;
        for (const RoundEntry &r : b.recent)
            rounds << roundLine(r);
        games_.append(QVariantMap{{QStringLiteral("title"), title},
                                  {QStringLiteral("best"), QStringLiteral("Best %1").arg(b.bestScore)},
                                  {QStringLiteral("rounds"), rounds}});
    }
    // Set only after every value is rebuilt: the properties share changed(), so a listener must
    // find them all from the same snapshot.
    loaded_ = true;
    emit changed();
}

void ProgressOverview::setConfirming(bool on)
{
    // Repeated asks or cancels emit nothing, so the signal marks a real change only.
    if (on == confirmingReset_)
        return;
    confirmingReset_ = on;
    emit confirmingResetChanged();
}

} // namespace tavimora
