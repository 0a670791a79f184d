#include "practice/key_heat_map.h"
#include "practice/weak_keys_drill.h"

#include "common/mt_random.h"
#include "fake_scheduler.h"
#include "keyboard/on_screen_keyboard_layout.h"
#include "progress/weak_units.h"
#include "assets/asset_store.h"
#include "target_typer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <iostream>
#include <set>

using namespace tavimora;
using namespace tavimora::progress;

namespace {

QCoreApplication &app()
{
    static int argc = 1;
    static char name[] = "unit_weak_keys";
    static char *argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

const QList<DictionaryEntry> &shippedEntries()
{
    static const QList<DictionaryEntry> entries = [] {
        const DictionaryLoad load = loadDictionary(AssetStore::builtIn());
        EXPECT_TRUE(load.ok);
        return load.entries;
    }();
    return entries;
}

QStringList units(std::initializer_list<const char16_t *> list)
{
    QStringList out;
    for (const char16_t *u : list)
        out << QString::fromUtf16(u);
    return out;
}

// How much of a text the drilled units make up, counted in the units a
// learner types, spaces left out.
double shareOf(const QStringList &drilled, const QString &text)
{
    qsizetype all = 0, hits = 0;
    for (const QString &u : typingUnitsOf(text)) {
        if (u == QLatin1String(" "))
            continue;
        ++all;
        hits += drilled.contains(u) ? 1 : 0;
    }
    return all == 0 ? 0 : double(hits) / double(all);
}

int occurrences(const QString &unit, const QString &text)
{
    return int(typingUnitsOf(text).count(unit));
}

// Every Karen key legend that is a unit of its own when it stands in a text:
// the units the store can hold, so the ones a learner can be weak at. ("ၢၢ်"
// on Shift+E is never asked for whole: a text asks for "ၢ", then "ၢ်".)
QStringList karenLegends()
{
    QStringList out;
    for (auto it = legendIndex().cbegin(); it != legendIndex().cend(); ++it) {
        const char16_t c = it.key().front().unicode();
        if (c >= 0x1000 && c <= 0x109F && typingUnitsOf(it.key()) == QStringList{it.key()})
            out << it.key();
    }
    out.sort();
    return out;
}

} // namespace

// The drill's promises on the shipped dictionary, for hand-picked sets of weak
// units (common signs, rare letters, signs that join a following asat) and
// for sets drawn at random from every Karen key legend.
TEST(WeakKeyDrill, ShippedDictionaryTextsAreTypableShortAndRichInTheWeakUnits)
{
    app();
    const QStringList words = drillWords(shippedEntries());
    const QString dictionaryText = words.mid(0, shippedEntries().size()).join(u' ');

    QList<QStringList> sets{
        units({u"\u1062\u103A", u"\u1032", u"\u1063\u103A", u"\u103E", u"\u1064"}),
        units({u"\u1003", u"\u1007", u"\u1066", u"\u1060", u"\u1027"}),
        units({u"\u102D", u"\u102E", u"\u102F", u"\u1030", u"\u1037"}),
        units({u"\u103A", u"\u1062", u"\u1036", u"\u1038", u"\u101C"}),
    };
    MtRandom pick(7);
    const QStringList legends = karenLegends();
    for (int i = 0; i < 12; ++i) {
        QStringList set;
        while (set.size() < kDrilledUnitCount) {
            const QString u = legends.at(qsizetype(pick.next() * double(legends.size())));
            if (!set.contains(u))
                set << u;
        }
        sets << set;
    }

    constexpr double kCommonSetFloor = 0.35;
    double lowestRatio = 1e9;
    for (const QStringList &weak : sets) {
        const double inDictionary = shareOf(weak, dictionaryText);
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << "units " << weak.join(u' ').toStdString() << " seed " << seed);
            MtRandom random(seed);
            const QString text = generateWeakKeyDrill(weak, words, random);
            ASSERT_FALSE(text.isEmpty());
            EXPECT_LE(text.size(), 160);
            EXPECT_GE(text.size(), kDrillMinLength);
            EXPECT_FALSE(text.startsWith(u' ') || text.endsWith(u' ') || text.contains(QStringLiteral("  ")));
            EXPECT_TRUE(test::keysToType(text).has_value()) << text.toStdString();
            for (const QString &u : weak)
                EXPECT_GE(occurrences(u, text), 3) << u.toStdString();
            // Three times the dictionary's share, except for sets so common
            // that three times is more than real words can hold: every Karen
            // syllable needs a letter, so five vowel signs making up a quarter
            // of the dictionary top out near half a text of words. Those must
            // still fill over a third of the drill.
            const double inDrill = shareOf(weak, text);
            EXPECT_GE(inDrill, std::min(3 * inDictionary, kCommonSetFloor))
                << "drill " << inDrill << " dictionary " << inDictionary << ": " << text.toStdString();
            if (inDictionary > 0 && 3 * inDictionary <= kCommonSetFloor)
                lowestRatio = std::min(lowestRatio, inDrill / inDictionary);
        }
        std::cout << weak.join(u' ').toStdString() << ": dictionary share " << inDictionary << '\n';
    }
    std::cout << "lowest drill-to-dictionary share ratio where three times fits: " << lowestRatio << '\n';
}

TEST(WeakKeyDrill, AUnitNoWordContainsIsDrilledOnItsOwn)
{
    MtRandom random(3);
    // No word holds "ၦ" or "ၢ" (before no asat); the sign is written on "အ".
    const QStringList weak = units({u"\u1066", u"\u1062"});
    const QString text = generateWeakKeyDrill(weak, units({u"\u1000\u1001", u"\u1010\u1062\u103A"}), random);
    EXPECT_GE(text.size(), kDrillMinLength);
    EXPECT_LE(text.size(), kDrillMaxLength);
    EXPECT_TRUE(test::keysToType(text).has_value()) << text.toStdString();
    EXPECT_GE(occurrences(weak[0], text), 3);
    EXPECT_GE(occurrences(weak[1], text), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("\u1021\u1062 "))) << text.toStdString();

    // Shift+Y writes "ၢၣ်" at once, which the hint splits after "အ": it must
    // not be served for ever while "!" waits.
    MtRandom several(3);
    const QString both = generateWeakKeyDrill(units({u"\u1062\u1063\u103A", u"!"}), {}, several);
    EXPECT_GE(both.count(QStringLiteral("\u1062\u1063\u103A")), 3) << both.toStdString();
    EXPECT_GE(occurrences(QStringLiteral("!"), both), 3) << both.toStdString();

    MtRandom again(3);
    EXPECT_FALSE(generateWeakKeyDrill(weak, {}, again).isEmpty()) << "no words at all";
    EXPECT_TRUE(generateWeakKeyDrill({}, units({u"\u1000"}), again).isEmpty()) << "nothing to drill";
}

// Words the drill must pass over: too long, with spaces, the pair the hint
// misnames, and one with a character no key types.
TEST(WeakKeyDrill, OnlyShortTypableWordsAreUsed)
{
    MtRandom random(5);
    const QString good = QStringLiteral("\u1000\u102D");
    const QStringList words{QStringLiteral("\u1000\u102D\u1000\u102D\u1000\u102D\u1000\u102D\u1000\u102D\u1000\u102D\u1000"),
                            QStringLiteral("\u1000\u102D \u1000"), QStringLiteral("\u101B\u103E\u102D"),
                            QStringLiteral("\u1000\u102D\u2014"), good};
    const QString text = generateWeakKeyDrill(units({u"\u102D"}), words, random);
    for (const QString &w : text.split(u' '))
        EXPECT_EQ(w, good);
}

// The screen's model: figures and words in, a lesson card on the drill out.
TEST(WeakKeysDrillModel, DrillsTheFiveWeakestOrSaysThereIsTooLittle)
{
    app();
    test::FakeScheduler scheduler;
    MtRandom random(11);
    WeakKeysDrill drill(scheduler, random, nullptr);
    QSignalSpy status(&drill, &WeakKeysDrill::statusChanged);
    EXPECT_EQ(drill.status(), WeakKeysDrill::Status::Loading);

    DictionaryLoad load;
    load.ok = true;
    load.entries = shippedEntries();
    drill.applyLoad(load);
    EXPECT_EQ(drill.status(), WeakKeysDrill::Status::Loading);

    auto stat = [](const char16_t *unit, qint64 presses, qint64 misses) {
        UnitStats s;
        s.unit = QString::fromUtf16(unit);
        s.presses = presses;
        s.misses = misses;
        return s;
    };
    // Four units judged, one too few presses: not enough.
    drill.applyStats({stat(u"\u1000", 20, 5), stat(u"\u1001", 20, 4), stat(u"\u1002", 20, 3),
                      stat(u"\u1003", 20, 2), stat(u"\u1004", 9, 9)});
    EXPECT_EQ(drill.status(), WeakKeysDrill::Status::NotEnoughData);
    EXPECT_FALSE(drill.card()->freeText());

    drill.applyStats({stat(u"\u1000", 20, 5), stat(u"\u1001", 20, 4), stat(u"\u1002", 20, 3),
                      stat(u"\u1003", 20, 2), stat(u"\u1004", 10, 1), stat(u"\u1005", 20, 0)});
    EXPECT_EQ(drill.status(), WeakKeysDrill::Status::Ready);
    EXPECT_EQ(status.size(), 2);
    EXPECT_EQ(drill.units(), units({u"\u1000", u"\u1001", u"\u1002", u"\u1003", u"\u1004"}));
    EXPECT_TRUE(drill.unitsDescription().startsWith(QStringLiteral("Drilling \u1000 (u), \u1001 (c)")))
        << drill.unitsDescription().toStdString();

    LessonSession &card = *drill.card();
    EXPECT_TRUE(card.freeText());
    EXPECT_FALSE(card.hasGoOn());
    const QString first = card.target();
    QSignalSpy finished(&card, &LessonSession::textFinished);
    QSignalSpy lessons(&card, &LessonSession::exerciseFinished);
    const auto keys = test::keysToType(first);
    ASSERT_TRUE(keys.has_value());
    EXPECT_TRUE(card.handleKey(QStringLiteral("Enter"))) << "a wrong key, as on a lesson";
    EXPECT_TRUE(card.wrongKey());
    for (const QString &k : *keys)
        ASSERT_TRUE(card.handleKey(k));
    EXPECT_TRUE(card.complete());
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(lessons.size(), 0) << "a drill is no lesson result";

    drill.newDrill();
    EXPECT_FALSE(card.complete());
    EXPECT_TRUE(card.typed().isEmpty());
    EXPECT_NE(card.target(), first);
}

namespace {

int rowOf(const char *name)
{
    const auto &keys = keyboardKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].name == QLatin1String(name))
            return int(i);
    }
    ADD_FAILURE() << "no key " << name;
    return -1;
}

UnitStats unitStats(const char16_t *unit, qint64 presses, qint64 misses, double medianMs)
{
    UnitStats s;
    s.unit = QString::fromUtf16(unit);
    s.presses = presses;
    s.misses = misses;
    s.timed = medianMs > 0 ? presses - misses : 0;
    s.medianMs = medianMs;
    return s;
}

} // namespace

// Each key's two layers get a level by miss rate or by median time; too few
// presses, or a key that types nothing on a layer, get none.
TEST(KeyHeatMapModel, LevelsPerLayerInBothModes)
{
    app();
    KeyHeatMap map(static_cast<ProgressStore *>(nullptr));
    EXPECT_FALSE(map.loaded());
    map.setStats({unitStats(u"\u1000", 100, 1, 299),   // u: under 2 %, under 300 ms
                  unitStats(u"\u1061", 20, 4, 1200),   // Shift + q: 20 %, 1.2 s
                  unitStats(u"\u102D", 50, 1, 300),    // d: exactly 2 %, exactly 300 ms
                  unitStats(u"\u1001", 9, 9, 5000),    // c: nine presses only
                  unitStats(u" ", 40, 2, 800)});       // space: 5 %, 800 ms
    EXPECT_TRUE(map.loaded());
    EXPECT_TRUE(map.hasPresses());
    struct Case {
        const char *key;
        int accuracyLower, accuracyUpper, speedLower, speedUpper;
    } const cases[] = {
        {"u", 0, -1, 0, -1},  {"q", -1, 4, -1, 4}, {"d", 1, -1, 1, -1},
        {"c", -1, -1, -1, -1}, {"space", 2, -2, 3, -2}, {"tab", -2, -2, -2, -2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const int row = rowOf(c.key);
        map.setMode(QStringLiteral("accuracy"));
        EXPECT_EQ(map.lowerLevel(row), c.accuracyLower);
        EXPECT_EQ(map.upperLevel(row), c.accuracyUpper);
        map.setMode(QStringLiteral("speed"));
        EXPECT_EQ(map.lowerLevel(row), c.speedLower);
        EXPECT_EQ(map.upperLevel(row), c.speedUpper);
    }
}

TEST(KeyHeatMapModel, DescribesKeysInWordsAndWalksOnlyKeysThatTypeSomething)
{
    app();
    KeyHeatMap map(static_cast<ProgressStore *>(nullptr));
    map.setStats({unitStats(u"\u1000", 40, 6, 420), unitStats(u"\u103D\u1037", 3, 1, 500),
                  unitStats(u" ", 12, 1, -1)});
    EXPECT_EQ(map.description(rowOf("u")),
              QStringLiteral("Key u, unit \u1000: 40 presses, 6 misses, median 420 ms; "
                             "Shift + u, unit \u103D\u1037: not enough data (3 presses)"));
    EXPECT_EQ(map.description(rowOf("space")), QStringLiteral("Space: 12 presses, 1 miss"));
    EXPECT_TRUE(map.description(rowOf("tab")).isEmpty());

    map.select(rowOf("tab"));
    EXPECT_EQ(map.selectedKey(), -1);
    map.select(rowOf("=")); // the last key of the number row; Backspace follows
    map.selectNext();
    EXPECT_EQ(map.selectedKey(), rowOf("q")) << "Backspace and Tab are skipped";
    map.selectPrevious();
    EXPECT_EQ(map.selectedKey(), rowOf("="));
    map.select(-1);
    map.selectPrevious();
    EXPECT_EQ(map.selectedKey(), rowOf("space")) << "from nothing, back to the last key that types";
}
