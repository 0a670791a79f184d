/*
 * Turns the current and composite units into lit rows over the fixed key table, plus a spoken
 * description of them. Both setters store their unit and call updateHighlight, which recomputes
 * the two results and signals only what differs. Apart from the highlighted role, data() answers
 * from the shared table, so row numbers double as indices into keyboardKeys().
 */
#include "keyboard/on_screen_keyboard_model.h"

#include <algorithm>
#include <utility>

namespace tavimora {

OnScreenKeyboardModel::OnScreenKeyboardModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int OnScreenKeyboardModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a key, and keys have no children, so the list stays flat.
    return parent.isValid() ? 0 : int(keyboardKeys().size());
}

QVariant OnScreenKeyboardModel::data(const QModelIndex &index, int role) const
{
    // Passing this check guarantees a row inside rowCount(), which the unchecked vector access
    // below relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const KeyboardKey &key = keyboardKeys()[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return key.name;
    case KindRole: return keyKindName(key.kind);
    case RowRole: return key.row;
    case KeyXRole: return key.x;
    case KeyYRole: return key.y;
    case KeyWidthRole: return key.width;
    case KeyHeightRole: return kKeyHeight;
    case CaptionRole: return key.caption;
    case LatinLowerRole: return key.latinLower;
    case LatinUpperRole: return key.latinUpper;
    case LegendLowerRole: return key.legendLower;
    case LegendUpperRole: return key.legendUpper;
    case LeftHandRole: return key.leftHand;
    case HighlightedRole: return highlight_.contains(index.row());
    default: return {};
    }
}

QHash<int, QByteArray> OnScreenKeyboardModel::roleNames() const
{
    return {
        {KindRole, "kind"},
        {NameRole, "name"},
        {RowRole, "row"},
        {KeyXRole, "keyX"},
        {KeyYRole, "keyY"},
        {KeyWidthRole, "keyWidth"},
        {KeyHeightRole, "keyHeight"},
        {CaptionRole, "caption"},
        {LatinLowerRole, "latinLower"},
        {LatinUpperRole, "latinUpper"},
        {LegendLowerRole, "legendLower"},
        {LegendUpperRole, "legendUpper"},
        {LeftHandRole, "leftHand"},
        {HighlightedRole, "highlighted"},
    };
}

void OnScreenKeyboardModel::setCurrentUnit(const QString &unit)
{
    if (unit == currentUnit_)
        return;
    currentUnit_ = unit;
    // Emitted before updateHighlight runs, so a slot on this signal still reads the lit keys and
    // description of the previous unit.
    emit currentUnitChanged();
    updateHighlight();
}

void OnScreenKeyboardModel::setCompositeUnit(const QString &unit)
{
    if (unit == compositeUnit_)
        return;
    compositeUnit_ = unit;
    emit compositeUnitChanged();
    updateHighlight();
}

QList<int> OnScreenKeyboardModel::highlightedKeys() const
{
    QList<int> rows;
    for (int key : highlight_.keys()) {
        if (key >= 0)
            rows.append(key);
    }
    // keys() yields character, Shift, Space, which need not be ascending row order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void OnScreenKeyboardModel::updateHighlight()
{
    // A screen reader announces a changed description, so it is only
    // reported when the words change.
    if (QString words = describeNextKey(currentUnit_, compositeUnit_); words != nextKeyDescription_) {
        nextKeyDescription_ = std::move(words);
        emit nextKeyDescriptionChanged();
    }
    // Computed after the description because the words can change while the lit keys do not, as
    // between two texts that no single key types.
    const KeyboardHighlight next = keyboardHighlight(currentUnit_, compositeUnit_);
    if (next == highlight_)
        return;
    const KeyboardHighlight previous = highlight_;
    // Stored before any dataChanged, because views call data() from that signal and must read the
    // new state.
    highlight_ = next;
    static const QList<int> roles{HighlightedRole};
    // A key lit before and after (the Shift between two shifted units) keeps
    // its state and is not reported.
    for (const KeyboardHighlight *side : {&previous, &next}) {
        for (int key : side->keys()) {
            // Going from Shift + 8 to Shift + 9 reports two rows, the two character keys. A
            // changed row is in just one of the two sets, so the second pass does not repeat it.
            if (key >= 0 && previous.contains(key) != next.contains(key)) {
                const QModelIndex i = index(key);
                emit dataChanged(i, i, roles);
            }
        }
    }
    emit highlightChanged();
}

} // namespace tavimora
