#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace tavimora::fruit {

// One fruit in the arena. x and vx are per cent of the arena's width (per
// motion step for vx), y and vy are px from the arena's top; negative vy rises.
struct Fruit {
    int id = 0;
    QString character;
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    int colorIndex = 0; // which of the kFruitColorCount tile colours the view draws
};

// Where a fruit was sliced, drawn for 600 ms.
struct SliceEffect {
    int id = 0;
    QString character;
    double x = 0;
    double y = 0;
};

// The fruits in order of throw. Motion changes every fruit each frame, so it is
// announced with one dataChanged over all rows rather than one per fruit.
class FruitListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, CharacterRole, XRole, YRole, ColorIndexRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Fruit> &items() const { return items_; }
    std::vector<Fruit> &mutableItems() { return items_; }

    void append(Fruit fruit);
    void removeAt(int row);
    // Removes the rows (ascending, no repeats) in as few steps as the runs allow.
    void removeRows(const std::vector<int> &ascendingRows);
    void clear();
    void positionsChanged();

private:
    std::vector<Fruit> items_;
};

class SliceEffectListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, CharacterRole, XRole, YRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<SliceEffect> &items() const { return items_; }

    void append(SliceEffect effect);
    // Unknown ids are ignored.
    void removeId(int id);
    void clear();

private:
    std::vector<SliceEffect> items_;
};

} // namespace tavimora::fruit
