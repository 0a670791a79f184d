/*
 * Joins the drawn keyboard's keys with the learner's per-unit typing figures and serves them as
 * list rows, so a view can colour each key and describe it in words. Row numbers index both
 * keyboardKeys() and layers_, so the two must keep the same order and size. Figures arrive
 * asynchronously: refresh() takes a ticket from the store, and the matching answer goes through
 * setStats(), which replaces the stored figures and signals the view. Heat levels and descriptions
 * are worked out from those figures on every read, so changing the mode needs no new request.
 */
#include "practice/key_heat_map.h"

#include "keyboard/on_screen_keyboard_layout.h"
#include "progress/progress_store.h"
#include "progress/weak_units.h"

#include <QHash>

#include <cmath>

namespace tavimora {

namespace {

// Upper bounds of the heat levels but the last. A miss in fifty is good
// typing; one in five is a key the learner does not know yet.
constexpr std::array<double, KeyHeatMap::kLevels - 1> kMissRateBounds{0.02, 0.05, 0.10, 0.20};
// Median time from the previous accepted key: under 300 ms is fluent, over
// 1.2 s is looked for.
constexpr std::array<double, KeyHeatMap::kLevels - 1> kMedianBoundsMs{300, 500, 800, 1200};

int levelFor(double value, const std::array<double, KeyHeatMap::kLevels - 1> &bounds)
{
    int level = 0;
    while (level < int(bounds.size()) && value >= bounds[size_t(level)])
        ++level;
    return level;
}

QString figures(const progress::UnitStats &s)
{
    if (s.presses == 0)
        return QStringLiteral("no presses yet");
    const QString presses = s.presses == 1 ? QStringLiteral("1 press") : QStringLiteral("%1 presses").arg(s.presses);
    if (s.presses < progress::kMinPressesForStats)
        return QStringLiteral("not enough data (%1)").arg(presses);
    QString text = QStringLiteral("%1, %2").arg(presses, s.misses == 1 ? QStringLiteral("1 miss")
                                                                       : QStringLiteral("%1 misses").arg(s.misses));
    // A negative median means there is none, and the phrase is left out. Adding 0.5 before the
    // floor rounds halves up, so 412.5 shows as 413.
    if (s.medianMs >= 0)
        text += QStringLiteral(", median %1 ms").arg(qint64(std::floor(s.medianMs + 0.5)));
    return text;
}

} // namespace

KeyHeatMap::KeyHeatMap(QObject *parent)
    : KeyHeatMap(progress::ProgressStore::programStore(), parent)
{
}

KeyHeatMap::KeyHeatMap(progress::ProgressStore *store, QObject *parent)
    : QAbstractListModel(parent)
    , store_(store)
{
    const auto &keys = keyboardKeys();
    layers_.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].kind == KeyKind::Character) {
            layers_[i][0].unit = keys[i].legendLower;
            layers_[i][1].unit = keys[i].legendUpper;
        } else if (keys[i].kind == KeyKind::Space) {
            // Space gets no Shift unit, so its upper layer reports kNoUnit. Keys of the remaining
            // kinds keep both units empty and cannot be selected.
            layers_[i][0].unit = QStringLiteral(" ");
        }
    }
    if (store_) {
        connect(store_, &progress::ProgressStore::unitStatsReady, this,
                [this](quint64 ticket, const QList<progress::UnitStats> &stats) {
                    // Only the answer to the latest request is taken. An answer to an earlier one,
                    // overtaken by another refresh(), would put older figures back.
                    if (ticket == ticket_)
                        setStats(stats);
                });
        // A reset empties the figures too.
        connect(store_, &progress::ProgressStore::resetDone, this, &KeyHeatMap::refresh);
        refresh();
    }
}

void KeyHeatMap::refresh()
{
    if (store_)
        ticket_ = store_->requestUnitStats();
}

int KeyHeatMap::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(layers_.size());
}

int KeyHeatMap::boxWidth()
{
    return kKeyboardBoxWidth;
}

int KeyHeatMap::boxHeight()
{
    return kKeyboardBoxHeight;
}

QVariant KeyHeatMap::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const KeyboardKey &k = keyboardKeys()[size_t(row)];
    switch (role) {
    case KindRole: return keyKindName(k.kind);
    case NameRole: return k.name;
    case KeyXRole: return k.x;
    case KeyYRole: return k.y;
    case KeyWidthRole: return k.width;
    case KeyHeightRole: return kKeyHeight;
    case CaptionRole: return k.caption;
    case LatinLowerRole: return k.latinLower;
    case LatinUpperRole: return k.latinUpper;
    case LegendLowerRole: return k.legendLower;
    case LegendUpperRole: return k.legendUpper;
    case LowerLevelRole: return level(row, false);
    case UpperLevelRole: return level(row, true);
    case DescriptionRole: return description(row);
    default: return {};
    }
}

QHash<int, QByteArray> KeyHeatMap::roleNames() const
{
    return {{KindRole, "kind"},           {NameRole, "name"},
            {KeyXRole, "keyX"},           {KeyYRole, "keyY"},
            {KeyWidthRole, "keyWidth"},   {KeyHeightRole, "keyHeight"},
            {CaptionRole, "caption"},     {LatinLowerRole, "latinLower"},
            {LatinUpperRole, "latinUpper"}, {LegendLowerRole, "legendLower"},
            {LegendUpperRole, "legendUpper"}, {LowerLevelRole, "lowerLevel"},
            {UpperLevelRole, "upperLevel"}, {DescriptionRole, "description"}};
}

void KeyHeatMap::setMode(const QString &mode)
{
    // Any string other than "speed" selects accuracy.
    const bool speed = mode == QLatin1String("speed");
    if (speed == speed_)
        return;
    speed_ = speed;
    emit modeChanged();
    // Descriptions give misses and median in both modes, so only the level roles change here.
    if (!layers_.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {LowerLevelRole, UpperLevelRole});
}

QStringList KeyHeatMap::levelLabels() const
{
    // These labels repeat kMedianBoundsMs, and the ones below kMissRateBounds, in words. A changed
    // bound needs its label changed too, with one label for each of the kLevels levels.
    if (speed_)
        return {QStringLiteral("Under 300 ms"), QStringLiteral("300-500 ms"), QStringLiteral("500-800 ms"),
                QStringLiteral("800-1200 ms"), QStringLiteral("1.2 s or more")};
    return {QStringLiteral("Under 2% missed"), QStringLiteral("2-5%"), QStringLiteral("5-10%"),
            QStringLiteral("10-20%"), QStringLiteral("20% or more")};
}

void KeyHeatMap::setStats(const QList<progress::UnitStats> &stats)
{
    QHash<QString, progress::UnitStats> byUnit;
    hasPresses_ = false;
    for (const progress::UnitStats &s : stats) {
        // If a unit occurs twice in the list, the later entry replaces the earlier one.
        byUnit.insert(s.unit, s);
        hasPresses_ = hasPresses_ || s.presses > 0;
    }
    for (auto &key : layers_) {
        for (Layer &l : key) {
            if (!l.unit.isEmpty()) {
                // A unit missing from the answer gets default figures, so nothing from an earlier
                // answer survives a reset. The default has no unit name, which is why the name is
                // put back on the next line.
                l.stats = byUnit.value(l.unit);
                l.stats.unit = l.unit;
            }
        }
    }
    loaded_ = true;
    if (!layers_.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {LowerLevelRole, UpperLevelRole, DescriptionRole});
    emit statsChanged();
    // The selected row has not moved, but its description is built from the figures and shares
    // this signal.
    emit selectionChanged();
}

const KeyHeatMap::Layer &KeyHeatMap::layer(int row, bool upper) const
{
    return layers_[size_t(row)][upper ? 1 : 0];
}

int KeyHeatMap::level(int row, bool upper) const
{
    if (row < 0 || row >= rowCount())
        return kNoUnit;
    const Layer &l = layer(row, upper);
    if (l.unit.isEmpty())
        return kNoUnit;
    // This comes before the mode is looked at, so a rate or median drawn from a handful of presses
    // never colours a key.
    if (l.stats.presses < progress::kMinPressesForStats)
        return kNotEnoughData;
    // A unit can have enough presses and still no median, so speed mode checks for that
    // separately.
    if (speed_)
        return l.stats.medianMs < 0 ? kNotEnoughData : levelFor(l.stats.medianMs, kMedianBoundsMs);
    return levelFor(l.stats.missRate(), kMissRateBounds);
}

bool KeyHeatMap::describable(int row) const
{
    return row >= 0 && row < rowCount() && !layer(row, false).unit.isEmpty();
}

QString KeyHeatMap::description(int row) const
{
    if (!describable(row))
        return {};
    const KeyboardKey &k = keyboardKeys()[size_t(row)];
    if (k.kind == KeyKind::Space)
        return QStringLiteral("Space: ") + figures(layer(row, false).stats);
    // The values go in through one arg() call, so a percent sign within a unit is not taken for a
    // place marker, as it could be with chained calls.
    QString text = QStringLiteral("Key %1, unit %2: %3")
                       .arg(k.latinLower, layer(row, false).unit, figures(layer(row, false).stats));
    text += QStringLiteral("; Shift + %1, unit %2: %3")
                .arg(k.latinLower, layer(row, true).unit, figures(layer(row, true).stats));
    return text;
}

QString KeyHeatMap::selectedDescription() const
{
    return description(selected_);
}

void KeyHeatMap::select(int row)
{
    // An unusable row, -1 included, clears the selection instead of keeping the old one.
    const int next = describable(row) ? row : -1;
    if (next == selected_)
        return;
    selected_ = next;
    emit selectionChanged();
}

void KeyHeatMap::step(int direction)
{
    const int n = rowCount();
    int row = selected_;
    // At most n steps, so the search ends even when no key can be selected; the selection then
    // stays as it was.
    for (int i = 0; i < n; ++i) {
        // With nothing selected, moving forward starts at the first row and moving back at the
        // last. Otherwise it wraps: with n = 50, row 0 and direction -1 give (0 - 1 + 50) % 50 =
        // 49. Adding n keeps the left side of % from going negative.
        row = row < 0 ? (direction > 0 ? 0 : n - 1) : (row + direction + n) % n;
        if (describable(row)) {
            select(row);
            return;
        }
    }
}

void KeyHeatMap::selectNext()
{
    step(1);
}

void KeyHeatMap::selectPrevious()
{
    step(-1);
}

} // namespace tavimora
