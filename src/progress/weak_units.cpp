#include "progress/weak_units.h"

#include "keyboard/key_map.h"
#include "keyboard/text_units.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <vector>

namespace tavimora::progress {

namespace {

constexpr double kSlownessWeight = 0.25;

double medianOf(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

QList<RankedUnit> rankWeakUnits(const QList<UnitStats> &units, int count)
{
    std::vector<const UnitStats *> eligible;
    for (const UnitStats &u : units) {
        if (u.presses >= kMinPressesForStats && !u.unit.isEmpty() && u.unit != QLatin1String(" "))
            eligible.push_back(&u);
    }
    std::vector<double> medians;
    for (const UnitStats *u : eligible) {
        if (u->medianMs > 0)
            medians.push_back(u->medianMs);
    }
    const double typical = medianOf(medians);

    std::vector<std::pair<RankedUnit, qint64>> scored;
    for (const UnitStats *u : eligible) {
        double slowness = 0;
        if (typical > 0 && u->medianMs > 0)
            slowness = std::clamp((u->medianMs - typical) / typical, 0.0, 1.0);
        scored.push_back({RankedUnit{u->unit, u->missRate() + kSlownessWeight * slowness}, u->misses});
    }
    std::sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) {
        if (a.first.score != b.first.score)
            return a.first.score > b.first.score;
        if (a.second != b.second)
            return a.second > b.second;
        return a.first.unit < b.first.unit;
    });
    QList<RankedUnit> out;
    for (const auto &s : scored) {
        if (out.size() >= count)
            break;
        out.append(s.first);
    }
    return out;
}

QStringList typingUnitsOf(const QString &text)
{
    QStringList units;
    qsizetype n = 0;
    while (const std::optional<QString> unit = nextExpectedUnit(text, n)) {
        // The hint for U+101B U+103E names the one-code-point letter it looks
        // like; the text itself still holds two.
        const bool lookalike = unit->size() == 1 && n + 1 < text.size() && text.at(n) != unit->front();
        n += lookalike ? 2 : unit->size();
        units.append(*unit);
    }
    return units;
}

namespace {

// Drilled words are short, so a line holds several and a unit comes round often.
constexpr qsizetype kMaxWordLength = 12;
// How often each unit should come up, and how many words are drawn to pick the
// densest from: enough to prefer words full of drilled units, few enough that
// the same handful is not picked every time.
constexpr int kWantedRepeats = 3;
constexpr int kDraws = 16;
// The letter a lone sign is written on.
constexpr char16_t kCarrier = u'\u1021';

// Key outputs by their first code point, with the space and the two keys the
// layout leaves as they are, for telling whether the keyboard can type a word.
const QHash<char16_t, QStringList> &outputsByFirst()
{
    static const QHash<char16_t, QStringList> table = [] {
        QHash<char16_t, QStringList> t;
        auto add = [&t](const QString &output) {
            if (!output.isEmpty() && !t[output.front().unicode()].contains(output))
                t[output.front().unicode()].append(output);
        };
        for (const KeyMapEntry &e : keyMapEntries())
            add(e.output);
        add(QStringLiteral(" "));
        add(QStringLiteral("`"));
        add(QStringLiteral("~"));
        return t;
    }();
    return table;
}

bool typeable(const QString &word)
{
    // Which positions some run of key presses reaches, prefix acceptance being
    // a plain comparison of code points.
    std::vector<char> reached(size_t(word.size()) + 1, 0);
    reached[0] = 1;
    const auto &outputs = outputsByFirst();
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (!reached[size_t(i)])
            continue;
        const auto it = outputs.constFind(word.at(i).unicode());
        if (it == outputs.constEnd())
            continue;
        for (const QString &o : *it) {
            if (QStringView(word).sliced(i).startsWith(o))
                reached[size_t(i + o.size())] = 1;
        }
    }
    return reached.back() != 0;
}

struct Candidate {
    QString word;
    QList<int> counts; // occurrences of each drilled unit
    double density = 0; // drilled units per unit of the word
};

QList<int> countUnits(const QString &text, const QStringList &units)
{
    QList<int> counts(units.size(), 0);
    for (const QString &u : typingUnitsOf(text)) {
        const qsizetype i = units.indexOf(u);
        if (i >= 0)
            ++counts[i];
    }
    return counts;
}

QString carried(const QString &unit)
{
    return unit.front().isMark() ? QString(QChar(kCarrier)) + unit : unit;
}

} // namespace

QString generateWeakKeyDrill(const QStringList &requested, const QStringList &words, RandomSource &random)
{
    QStringList units;
    for (const QString &u : requested) {
        if (!u.isEmpty() && u != QLatin1String(" ") && !units.contains(u))
            units.append(u);
    }
    if (units.isEmpty())
        return {};

    std::vector<Candidate> candidates;
    std::vector<std::vector<int>> byUnit(size_t(units.size()));
    for (const QString &word : words) {
        if (word.isEmpty() || word.size() > kMaxWordLength)
            continue;
        if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.isSpace(); }))
            continue;
        // The keyboard hint misnames this pair (see nextExpectedUnit): a drill
        // must not ask for it.
        if (word.contains(QStringView(u"\u101B\u103E")))
            continue;
        if (std::none_of(units.begin(), units.end(), [&word](const QString &u) { return word.contains(u); }))
            continue;
        QList<int> counts = countUnits(word, units);
        const int drilled = std::accumulate(counts.begin(), counts.end(), 0);
        if (drilled == 0 || !typeable(word))
            continue;
        const int index = int(candidates.size());
        const double density = double(drilled) / double(typingUnitsOf(word).size());
        candidates.push_back(Candidate{word, std::move(counts), density});
        for (qsizetype u = 0; u < units.size(); ++u) {
            if (candidates.back().counts[u] > 0)
                byUnit[size_t(u)].push_back(index);
        }
    }

    QString text;
    text.reserve(kDrillMaxLength);
    QList<int> seen(units.size(), 0);
    QString last;
    auto append = [&](const QString &token, const QList<int> &counts) {
        if (!text.isEmpty())
            text += u' ';
        text += token;
        for (qsizetype u = 0; u < units.size(); ++u)
            seen[u] += counts[u];
        last = token;
    };
    // Bounded: every turn adds at least two code points or ends the text.
    for (int turn = 0; turn < kDrillMaxLength; ++turn) {
        const bool everyUnitSeen = std::all_of(seen.begin(), seen.end(), [](int n) { return n >= kWantedRepeats; });
        if (text.size() >= kDrillMinLength && everyUnitSeen)
            break;
        // The unit met least so far goes next, the earlier (weaker) one on a tie.
        const qsizetype u = std::min_element(seen.begin(), seen.end()) - seen.begin();
        const std::vector<int> &pool = byUnit[size_t(u)];
        const Candidate *pick = nullptr;
        for (int d = 0; d < kDraws && !pool.empty(); ++d) {
            const size_t i = std::min(pool.size() - 1, size_t(random.next() * double(pool.size())));
            const Candidate &c = candidates[size_t(pool[i])];
            if (c.word == last && pool.size() > 1)
                continue;
            if (!pick || c.density > pick->density)
                pick = &c;
        }
        const qsizetype room = kDrillMaxLength - text.size() - (text.isEmpty() ? 0 : 1);
        if (pick && pick->word.size() <= room) {
            append(pick->word, pick->counts);
            continue;
        }
        const QString alone = carried(units[u]);
        if (alone.size() > room)
            break;
        // A key that writes several signs at once is split sign by sign after
        // the carrier, so counting may not find it; it was added for `u`, and
        // left uncounted it would be served for ever and starve the others.
        QList<int> counts = countUnits(alone, units);
        counts[u] = std::max(counts[u], 1);
        append(alone, counts);
    }
    return text;
}

} // namespace tavimora::progress
