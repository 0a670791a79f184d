#include "progress/result_trackers.h"

#include "progress/progress_store.h"

namespace tavimora::progress {

namespace {

int completedKey(int level, int exercise)
{
    return level * kLessonExercisesPerLevel + exercise;
}

QString clockText(qint64 ms)
{
    const qint64 seconds = (ms + 500) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

LessonProgress::LessonProgress(QObject *parent)
    : LessonProgress(ProgressStore::programStore(), parent)
{
}

LessonProgress::LessonProgress(ProgressStore *store, QObject *parent)
    : QObject(parent)
    , store_(store)
{
    if (!store_)
        return;
    connect(store_, &ProgressStore::snapshotReady, this, [this](quint64 ticket, const ProgressSnapshot &snapshot) {
        if (ticket != snapshotTicket_)
            return;
        for (const LessonBest &lesson : snapshot.lessons) {
            if (lesson.completed)
                completed_.insert(completedKey(lesson.level, lesson.exercise));
        }
        emit labelsChanged();
    });
    connect(store_, &ProgressStore::lessonRecorded, this, [this](quint64 ticket, const LessonRecorded &answer) {
        if (ticket != resultTicket_ || !answer.saved)
            return;
        setLine(formatLine(last_, answer.bestWpm));
    });
    snapshotTicket_ = store_->requestSnapshot();
}

void LessonProgress::setExerciseLabels(const QStringList &labels)
{
    if (labels == labels_)
        return;
    labels_ = labels;
    emit labelsChanged();
}

void LessonProgress::setLevel(int level)
{
    if (level == level_)
        return;
    level_ = level;
    emit labelsChanged();
}

QStringList LessonProgress::markedLabels() const
{
    QStringList marked = labels_;
    for (int i = 0; i < marked.size(); ++i) {
        if (completed_.contains(completedKey(level_, i)))
            marked[i] += QStringLiteral(" \u2713");
    }
    return marked;
}

void LessonProgress::record(const QVariantMap &result)
{
    last_ = lessonResultFromVariant(result);
    setLine(formatLine(last_, std::nullopt));
    // Ticked at once: the learner has just completed it, whatever the disk says.
    const int key = completedKey(last_.level, last_.exercise);
    if (!completed_.contains(key)) {
        completed_.insert(key);
        emit labelsChanged();
    }
    resultTicket_ = store_ ? store_->record(last_) : 0;
}

QString LessonProgress::formatLine(const LessonResult &result, std::optional<int> bestWpm)
{
    QString line = QStringLiteral("Time %1 \u00b7 %2 WPM \u00b7 %3% accuracy")
                       .arg(clockText(result.elapsedMs))
                       .arg(result.wpm)
                       .arg(result.accuracy);
    if (bestWpm)
        line += QStringLiteral(" \u00b7 Best %1 WPM").arg(*bestWpm);
    return line;
}

void LessonProgress::setLine(const QString &line)
{
    if (line == line_)
        return;
    line_ = line;
    emit resultLineChanged();
}

RoundProgress::RoundProgress(QObject *parent)
    : RoundProgress(ProgressStore::programStore(), parent)
{
}

RoundProgress::RoundProgress(ProgressStore *store, QObject *parent)
    : QObject(parent)
    , store_(store)
{
    if (!store_)
        return;
    connect(store_, &ProgressStore::roundRecorded, this, [this](quint64 ticket, const RoundRecorded &answer) {
        if (ticket != ticket_ || !answer.saved)
            return;
        known_ = true;
        newBest_ = answer.isNewBest;
        best_ = answer.previousBest ? std::max(*answer.previousBest, answer.score) : answer.score;
        emit answerChanged();
    });
}

QString RoundProgress::bestLine() const
{
    if (!known_)
        return {};
    return newBest_ ? QStringLiteral("New best!") : QStringLiteral("Best: %1").arg(best_);
}

void RoundProgress::record(const QVariantMap &round)
{
    forget();
    ticket_ = store_ ? store_->record(gameRoundFromVariant(round)) : 0;
}

void RoundProgress::forget()
{
    ticket_ = 0;
    if (!known_ && !newBest_ && best_ == 0)
        return;
    known_ = false;
    newBest_ = false;
    best_ = 0;
    emit answerChanged();
}

} // namespace tavimora::progress
