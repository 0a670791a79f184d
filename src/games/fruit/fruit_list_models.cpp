/*
 * Keeps the rows that views show for fruits and for slice effects, each in a vector that Qt reads
 * through row numbers and roles. Adding or removing rows wraps the vector change in the matching
 * begin and end calls, so attached views follow along, while clear() resets the model as a whole.
 * Fruit motion can be written directly through mutableItems(), which notifies nobody, so
 * positionsChanged() has to follow such writes.
 */
#include "games/fruit/fruit_list_models.h"

#include "games/fruit/fruit_tables.h"


#include <algorithm>

namespace tavimora::fruit {

int FruitListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant FruitListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(items_.size()))
        return {};
    const Fruit &f = items_[std::size_t(index.row())];
    switch (role) {
    case IdRole: return f.id;
    case CharacterRole: return f.character;
    case XRole: return f.x;
    case YRole: return f.y;
    case ColorIndexRole: return f.colorIndex;
    default: return {};
    }
}

QHash<int, QByteArray> FruitListModel::roleNames() const
{
    // Not "x" and "y": a delegate's required properties of those names would
    // take over the delegate item's own position.
    return {{IdRole, "fruitId"}, {CharacterRole, "character"}, {XRole, "xPercent"},
            {YRole, "yPx"}, {ColorIndexRole, "colorIndex"}};
}

void FruitListModel::append(Fruit fruit)
{
    // The size before the push is the new row's number, and Qt must be told of it before the
    // vector changes.
    const int row = int(items_.size());
    beginInsertRows({}, row, row);
    items_.push_back(std::move(fruit));
    endInsertRows();
}

void FruitListModel::removeAt(int row)
{
    if (row < 0 || row >= int(items_.size()))
        return;
    beginRemoveRows({}, row, row);
    items_.erase(items_.begin() + row);
    endRemoveRows();
}

void FruitListModel::removeRows(const std::vector<int> &ascendingRows)
{
    // From the back, so the earlier rows keep their numbers.
    int i = int(ascendingRows.size()) - 1;
    // Each pass removes one run of consecutive rows. For rows 1, 2, 5 the first pass removes 5
    // alone; the second starts at 2, extends first down to 1 and removes 1 to 2. Unlike in
    // removeAt(), the rows are not range-checked, so they must exist.
    while (i >= 0) {
        const int last = ascendingRows[std::size_t(i)];
        int first = last;
        while (i > 0 && ascendingRows[std::size_t(i - 1)] == first - 1)
            first = ascendingRows[std::size_t(--i)];
        --i;
        beginRemoveRows({}, first, last);
        items_.erase(items_.begin() + first, items_.begin() + last + 1);
        endRemoveRows();
    }
}

void FruitListModel::clear()
{
    if (items_.empty())
        return;
    beginResetModel();
    items_.clear();
    endResetModel();
}

void FruitListModel::positionsChanged()
{
    if (items_.empty())
        return;
    // Naming the two roles spares views from rereading characters and colours. The last index
    // needs at least one row, hence the check above.
    emit dataChanged(index(0), index(int(items_.size()) - 1), {XRole, YRole});
}

int SliceEffectListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant SliceEffectListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(items_.size()))
        return {};
    const SliceEffect &e = items_[std::size_t(index.row())];
    switch (role) {
    case IdRole: return e.id;
    case CharacterRole: return e.character;
    case XRole: return e.x;
    case YRole: return e.y;
    default: return {};
    }
}

QHash<int, QByteArray> SliceEffectListModel::roleNames() const
{
    return {{IdRole, "effectId"}, {CharacterRole, "character"}, {XRole, "xPercent"}, {YRole, "yPx"}};
}

void SliceEffectListModel::append(SliceEffect effect)
{
    const int row = int(items_.size());
    beginInsertRows({}, row, row);
    items_.push_back(std::move(effect));
    endInsertRows();
}

void SliceEffectListModel::removeId(int id)
{
    // Effects are found by id because removing an earlier one shifts the row numbers.
    const auto it = std::find_if(items_.begin(), items_.end(), [id](const SliceEffect &e) { return e.id == id; });
    if (it == items_.end())
        return;
    const int row = int(it - items_.begin());
    beginRemoveRows({}, row, row);
    items_.erase(it);
    endRemoveRows();
}

void SliceEffectListModel::clear()
{
    if (items_.empty())
        return;
    beginResetModel();
    items_.clear();
    endResetModel();
}

} // namespace tavimora::fruit
