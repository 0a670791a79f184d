/*
 * Builds a drill text from two inputs that may arrive in either order: the word list and the
 * learner's key figures. applyLoad() and applyStats() each store their part and call generate(),
 * which waits until both are there, ranks the units and starts the card on a new text. status() is
 * worked out from the same fields, so both compare it before and after to decide whether to emit
 * statusChanged().
 */
#include "practice/weak_keys_drill.h"

#include "common/time_sources.h"
#include "dictionary/async_dictionary_loader.h"
#include "keyboard/on_screen_keyboard_layout.h"
#include "practice/lesson_texts.h"
#include "progress/progress_store.h"
#include "progress/weak_units.h"
#include "assets/asset_store.h"

namespace tavimora {

QStringList drillWords(const QList<DictionaryEntry> &entries)
{
    QStringList words;
    words.reserve(entries.size() + 200);
    for (const DictionaryEntry &e : entries)
        words.append(trimDictionaryWord(e.word));
    for (const LessonLevel &level : lessonLevels()) {
        for (QStringView text : level.texts) {
            for (QStringView word : text.split(u' ', Qt::SkipEmptyParts))
                words.append(word.toString());
        }
    }
    return words;
}

WeakKeysDrill::WeakKeysDrill(QObject *parent)
    : QObject(parent)
    , ownScheduler_(TimeSources::makeScheduler())
    , ownRandom_(TimeSources::makeRandom())
    , random_(*ownRandom_)
    , store_(progress::ProgressStore::programStore())
    , card_(*ownScheduler_, this)
{
    if (store_) {
        connect(store_, &progress::ProgressStore::unitStatsReady, this,
                [this](quint64 ticket, const QList<progress::UnitStats> &stats) {
                    // Figures from an overtaken request are ignored, so they cannot start a drill
                    // over a newer one.
                    if (ticket == statsTicket_)
                        applyStats(stats);
                });
    }
}

// store_ stays null here, so requestStats() does nothing and newDrill() generates at once from the
// figures already given.
WeakKeysDrill::WeakKeysDrill(Scheduler &scheduler, RandomSource &random, KeyPressSink *keySink, QObject *parent)
    : QObject(parent)
    , random_(random)
    , card_(scheduler, keySink, this)
{
}

WeakKeysDrill::~WeakKeysDrill() = default;

void WeakKeysDrill::componentComplete()
{
    startLoading([store = AssetStore::builtIn()] { return loadDictionary(store); });
    requestStats();
}

void WeakKeysDrill::startLoading(std::function<DictionaryLoad()> load)
{
    // A second call is ignored once a loader exists or words have been handed in through
    // applyLoad().
    if (loader_ || haveWords_)
        return;
    loader_ = new AsyncDictionaryLoader(this);
    connect(loader_, &AsyncDictionaryLoader::loaded, this, &WeakKeysDrill::applyLoad);
    loader_->start(std::move(load));
}

void WeakKeysDrill::applyLoad(const DictionaryLoad &load)
{
    // Without a dictionary the lesson words still make a drill.
    const Status before = status();
    words_ = drillWords(load.ok ? load.entries : QList<DictionaryEntry>());
    haveWords_ = true;
    generate();
    if (status() != before)
        emit statusChanged();
}

void WeakKeysDrill::requestStats()
{
    if (store_)
        statsTicket_ = store_->requestUnitStats();
}

void WeakKeysDrill::applyStats(const QList<progress::UnitStats> &stats)
{
    const Status before = status();
    stats_ = stats;
    haveStats_ = true;
    generate();
    if (status() != before)
        emit statusChanged();
}

WeakKeysDrill::Status WeakKeysDrill::status() const
{
    if (!haveWords_ || !haveStats_)
        return Status::Loading;
    return units_.size() < progress::kDrilledUnitCount ? Status::NotEnoughData : Status::Ready;
}

QString WeakKeysDrill::unitsDescription() const
{
    QStringList parts;
    for (const QString &u : units_)
        parts << QStringLiteral("%1 (%2)").arg(u, keyNameOfUnit(u));
    return parts.isEmpty() ? QString() : QStringLiteral("Drilling ") + parts.join(QStringLiteral(", "));
}

void WeakKeysDrill::newDrill()
{
    // The flush has to come before the request, or the figures would lack this card's latest
    // presses.
    card_.flushKeyPresses();
    if (store_) {
        // The answer brings the figures with this card's presses in them.
        requestStats();
        // The new text starts later, when applyStats() receives the answer; generating here as
        // well would start the card twice.
        return;
    }
    generate();
}

void WeakKeysDrill::generate()
{
    if (!haveWords_ || !haveStats_)
        return;
    QStringList units;
    for (const progress::RankedUnit &r : progress::rankWeakUnits(stats_))
        units << r.unit;
    // All or nothing: with too few ranked units the list is emptied, which status() reports as
    // NotEnoughData, and the card keeps the text it had.
    units_ = units.size() < progress::kDrilledUnitCount ? QStringList() : units;
    emit drillChanged();
    if (!units_.isEmpty())
        card_.startText(progress::generateWeakKeyDrill(units_, words_, random_));
}

} // namespace tavimora
