/*
 * Lays out the strip's keys once as a shared, constant table and works out from it which key to
 * light. Character legends, the list of unshifted units and the unit-to-key lookup all go through
 * mapKey(), so the strip follows the key map. The model keeps one look per table row, at the same
 * index. setTargetUnit() and setFeedback() store their input, have refreshLooks() run
 * stripKeyLook() over the table, and then emit their own signal, so a handler of that signal
 * already finds the new looks.
 */
#include "games/strip/game_keyboard_strip.h"

#include "keyboard/key_map.h"
#include "keyboard/on_screen_keyboard_layout.h"

namespace tavimora {

namespace {

struct WideLabel {
    const char16_t *keyText;
    const char16_t *label;
};

constexpr WideLabel kWideLabels[] = {
    {u"Back", u"\u232B"}, // ⌫
    {u"Tab", u"Tab"},
    {u"Caps", u"Caps"},
    {u"Enter", u"\u21B5"}, // ↵
    {u"Shift", u"\u21E7"}, // ⇧
};

// Null means the text is not a wide key, and buildKeys() relies on that to tell the two kinds
// apart. The match is case-sensitive.
const char16_t *wideLabel(const QString &keyText)
{
    for (const WideLabel &w : kWideLabels) {
        if (keyText == QStringView(w.keyText))
            return w.label;
    }
    return nullptr;
}

// The four character rows as key texts. Wide keys are the named ones.
const std::vector<std::vector<QString>> &rowTexts()
{
    static const std::vector<std::vector<QString>> rows = [] {
        auto split = [](const char16_t *s) {
            std::vector<QString> keys;
            for (const QString &k : QString::fromUtf16(s).split(u' '))
                keys.push_back(k);
            return keys;
        };
        return std::vector<std::vector<QString>>{
            split(u"` 1 2 3 4 5 6 7 8 9 0 - = Back"),
            split(u"Tab q w e r t y u i o p [ ] \\"),
            split(u"Caps a s d f g h j k l ; ' Enter"),
            split(u"Shift z x c v b n m , . / Shift"),
        };
    }();
    return rows;
}

// Columns are handed out by a running sum of key widths, which must add up to the row's entry in
// kStripRowColumns. The Z row, for example, has 10 character keys and two Shifts: 10 + 2 × 2 = 14.
// The space row is appended by hand with 3 + 6 + 3 = 12 columns.
std::vector<StripKey> buildKeys()
{
    std::vector<StripKey> keys;
    const auto &rows = rowTexts();
    for (int r = 0; r < int(rows.size()); ++r) {
        int column = 0;
        for (const QString &text : rows[std::size_t(r)]) {
            StripKey key;
            key.row = r;
            key.column = column;
            key.keyText = text;
            key.legend = stripLegend(text);
            if (wideLabel(text)) {
                key.kind = StripKeyKind::Wide;
                key.columns = 2;
            } else {
                key.kind = StripKeyKind::Character;
                key.columns = 1;
                key.corner = text;
            }
            column += key.columns;
            keys.push_back(key);
        }
        Q_ASSERT(column == kStripRowColumns[r]);
    }
    keys.push_back({StripKeyKind::Blank, {}, {}, {}, kStripSpaceRow, 0, 3});
    keys.push_back({StripKeyKind::Space, QStringLiteral("Space"), QStringLiteral("Space"), {}, kStripSpaceRow, 3, 6});
    keys.push_back({StripKeyKind::Blank, {}, {}, {}, kStripSpaceRow, 9, 3});
    return keys;
}

} // namespace

const std::vector<StripKey> &gameKeyboardStripKeys()
{
    static const std::vector<StripKey> keys = buildKeys();
    return keys;
}

QString stripLegend(const QString &keyText)
{
    if (const char16_t *wide = wideLabel(keyText))
        return QString::fromUtf16(wide);
    // mapKey() already passes unmapped keys through, and a key mapped to itself
    // shows itself either way.
    return mapKey(keyText);
}

const std::vector<QString> &stripUnshiftedUnits()
{
    static const std::vector<QString> units = [] {
        std::vector<QString> out;
        for (const StripKey &k : gameKeyboardStripKeys()) {
            if (k.kind != StripKeyKind::Character)
                continue;
            const QString unit = mapKey(k.keyText);
            if (unit != k.keyText)
                out.push_back(unit);
        }
        return out;
    }();
    return units;
}

const QHash<QString, QString> &stripReverseKeys()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const StripKey &k : gameKeyboardStripKeys()) {
            if (k.kind != StripKeyKind::Character)
                continue;
            const QString unit = mapKey(k.keyText);
            // A unit given by two keys keeps the earlier one. Keys that map to themselves are left
            // out, so a target equal to such a key's own text finds no key and lights nothing.
            if (unit != k.keyText && !t.contains(unit))
                t.insert(unit, k.keyText);
        }
        return t;
    }();
    return table;
}

QString stripTargetKey(const QString &targetUnit)
{
    if (targetUnit.isEmpty())
        return {};
    return stripReverseKeys().value(targetUnit);
}

StripLook stripKeyLook(const StripKey &key, const QString &targetKey, const StripFeedback &feedback)
{
    if (key.kind == StripKeyKind::Blank || key.kind == StripKeyKind::Space)
        return StripLook::Normal;
    // This test comes before the target's, so pressing the lit key shows the hit or miss until the
    // feedback goes. Both Shift keys share one key text, so a "Shift" token would light them
    // together.
    if (!feedback.keyToken.isEmpty() && key.keyText == feedback.keyToken)
        return feedback.matched ? StripLook::Hit : StripLook::Miss;
    if (!targetKey.isEmpty() && key.keyText == targetKey)
        return StripLook::Target;
    return StripLook::Normal;
}

QString stripLookName(StripLook look)
{
    switch (look) {
    case StripLook::Target: return QStringLiteral("target");
    case StripLook::Hit: return QStringLiteral("hit");
    case StripLook::Miss: return QStringLiteral("miss");
    case StripLook::Normal: break;
    }
    return QStringLiteral("normal");
}

// ---------------------------------------------------------------------------

GameKeyboardStripModel::GameKeyboardStripModel(QObject *parent)
    : QAbstractListModel(parent)
    , looks_(gameKeyboardStripKeys().size(), StripLook::Normal)
{
}

int GameKeyboardStripModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(gameKeyboardStripKeys().size());
}

QVariant GameKeyboardStripModel::data(const QModelIndex &index, int role) const
{
    const auto &keys = gameKeyboardStripKeys();
    if (!index.isValid() || index.row() < 0 || index.row() >= int(keys.size()))
        return {};
    const StripKey &k = keys[std::size_t(index.row())];
    switch (role) {
    case KindRole:
        switch (k.kind) {
        case StripKeyKind::Character: return QStringLiteral("character");
        case StripKeyKind::Wide: return QStringLiteral("wide");
        case StripKeyKind::Blank: return QStringLiteral("blank");
        case StripKeyKind::Space: return QStringLiteral("space");
        }
        return {};
    case KeyTextRole: return k.keyText;
    case LegendRole: return k.legend;
    case CornerRole: return k.corner;
    case RowRole: return k.row;
    case ColumnRole: return k.column;
    case ColumnsRole: return k.columns;
    case RowColumnsRole: return kStripRowColumns[k.row];
    // `looks_` and the key table share their indices, so the bounds check above covers both.
    case LookRole: return stripLookName(looks_[std::size_t(index.row())]);
    default: return {};
    }
}

QHash<int, QByteArray> GameKeyboardStripModel::roleNames() const
{
    return {
        {KindRole, "kind"},         {KeyTextRole, "keyText"}, {LegendRole, "legend"},
        {CornerRole, "corner"},     {RowRole, "row"},         {ColumnRole, "column"},
        {ColumnsRole, "columns"},   {RowColumnsRole, "rowColumns"}, {LookRole, "look"},
    };
}

void GameKeyboardStripModel::setTargetUnit(const QString &unit)
{
    if (unit == targetUnit_)
        return;
    targetUnit_ = unit;
    // The key is looked up before the signal because targetKey and nextKeyDescription are
    // announced by targetUnitChanged too.
    targetKey_ = stripTargetKey(unit);
    refreshLooks();
    emit targetUnitChanged();
}

QString GameKeyboardStripModel::nextKeyDescription() const
{
    // The lit key is named, so the words and the drawing agree; a target the
    // strip cannot light (a shifted text, Space) is described as the full
    // keyboard would light it.
    if (targetKey_.isEmpty())
        return describeNextKey(targetUnit_, {});
    QString words = QStringLiteral("Next key: ") + targetKey_;
    if (targetUnit_ != targetKey_)
        words += QStringLiteral(" (") + targetUnit_ + u')';
    return words;
}

QVariantMap GameKeyboardStripModel::feedback() const
{
    // Having no feedback reads back as an empty map, the same form setFeedback() accepts for it.
    if (feedback_.keyToken.isEmpty())
        return {};
    return {{QStringLiteral("keyToken"), feedback_.keyToken}, {QStringLiteral("matched"), feedback_.matched}};
}

void GameKeyboardStripModel::setFeedback(const QVariantMap &feedback)
{
    // Missing map entries turn into an empty string and false, so {} clears the feedback.
    setFeedback(StripFeedback{feedback.value(QStringLiteral("keyToken")).toString(),
                              feedback.value(QStringLiteral("matched")).toBool()});
}

void GameKeyboardStripModel::setFeedback(const StripFeedback &feedback)
{
    StripFeedback f = feedback;
    // Without a token `matched` means nothing; forcing it to false makes all such inputs equal, so
    // clearing twice is caught by the comparison below and emits nothing.
    if (f.keyToken.isEmpty())
        f.matched = false;
    if (f.keyToken == feedback_.keyToken && f.matched == feedback_.matched)
        return;
    feedback_ = f;
    refreshLooks();
    emit feedbackChanged();
}

StripLook GameKeyboardStripModel::lookOf(const QString &keyText) const
{
    const auto &keys = gameKeyboardStripKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Both Shift keys carry the same text and the two blanks an empty one, so the leftmost
        // stands for them. Their looks agree, since stripKeyLook() judges by kind and text alone.
        if (keys[i].keyText == keyText)
            return looks_[i];
    }
    return StripLook::Normal;
}

void GameKeyboardStripModel::refreshLooks()
{
    const auto &keys = gameKeyboardStripKeys();
    // The geometry and texts are fixed once the table is built, so LookRole is the one role to
    // announce.
    static const QList<int> lookRole{LookRole};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const StripLook look = stripKeyLook(keys[i], targetKey_, feedback_);
        // Skipping unchanged keys keeps the view's work small: with no feedback on show, moving
        // the target from one key to another signals two rows out of 55.
        if (look == looks_[i])
            continue;
        // The new look is stored before dataChanged, since views read data() back while handling
        // it.
        looks_[i] = look;
        const QModelIndex at = index(int(i));
        emit dataChanged(at, at, lookRole);
    }
}

} // namespace tavimora
