#pragma once

#include "progress/progress_records.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <vector>

namespace tavimora {

namespace progress {
class ProgressStore;
}

// The on-screen keyboard as a heat map of the learner's per-unit figures: each
// key's two units (its own and its Shift one) get a heat level, by miss rate
// or by median time, and a key is described in words for a tooltip and a
// screen reader. The keys are those of the drawn keyboard, with its geometry.
class KeyHeatMap : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // "accuracy" (miss rate) or "speed" (median time between accepted presses).
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged FINAL)
    // True once the store has answered.
    Q_PROPERTY(bool loaded READ loaded NOTIFY statsChanged FINAL)
    // Whether any unit has been pressed at all.
    Q_PROPERTY(bool hasPresses READ hasPresses NOTIFY statsChanged FINAL)
    // The key shown in words, or -1; hover and the arrow keys move it.
    Q_PROPERTY(int selectedKey READ selectedKey NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString selectedDescription READ selectedDescription NOTIFY selectionChanged FINAL)
    // What each heat level means in the current mode, coolest first.
    Q_PROPERTY(QStringList levelLabels READ levelLabels NOTIFY modeChanged FINAL)
    Q_PROPERTY(int boxWidth READ boxWidth CONSTANT FINAL)
    Q_PROPERTY(int boxHeight READ boxHeight CONSTANT FINAL)

public:
    // Levels 0 (best) to kLevels - 1 (worst); below that, these:
    static constexpr int kLevels = 5;
    static constexpr int kNoUnit = -2;      // the key types no unit on that layer
    static constexpr int kNotEnoughData = -1; // fewer presses than a figure needs

    enum Role {
        KindRole = Qt::UserRole + 1,
        NameRole,
        KeyXRole,
        KeyYRole,
        KeyWidthRole,
        KeyHeightRole,
        CaptionRole,
        LatinLowerRole,
        LatinUpperRole,
        LegendLowerRole,
        LegendUpperRole,
        LowerLevelRole,
        UpperLevelRole,
        DescriptionRole,
    };

    // With the program's store, asked at once.
    explicit KeyHeatMap(QObject *parent = nullptr);
    // With another, or none (then only setStats() fills it).
    explicit KeyHeatMap(progress::ProgressStore *store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString mode() const { return speed_ ? QStringLiteral("speed") : QStringLiteral("accuracy"); }
    void setMode(const QString &mode);
    bool loaded() const { return loaded_; }
    bool hasPresses() const { return hasPresses_; }
    int selectedKey() const { return selected_; }
    QString selectedDescription() const;
    QStringList levelLabels() const;
    static int boxWidth();
    static int boxHeight();

    void setStats(const QList<progress::UnitStats> &stats);
    int lowerLevel(int row) const { return level(row, false); }
    int upperLevel(int row) const { return level(row, true); }
    QString description(int row) const;

    // Asks the store again (after a reset, or more typing).
    Q_INVOKABLE void refresh();
    // A key to describe, by row; -1 for none. Keys that type nothing are
    // skipped by the arrow keys and cannot be selected.
    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void selectNext();
    Q_INVOKABLE void selectPrevious();

signals:
    void modeChanged();
    void statsChanged();
    void selectionChanged();

private:
    struct Layer {
        QString unit; // empty: none
        progress::UnitStats stats;
    };
    const Layer &layer(int row, bool upper) const;
    int level(int row, bool upper) const;
    bool describable(int row) const;
    void step(int direction);

    QPointer<progress::ProgressStore> store_;
    quint64 ticket_ = 0;
    bool speed_ = false;
    bool loaded_ = false;
    bool hasPresses_ = false;
    int selected_ = -1;
    std::vector<std::array<Layer, 2>> layers_; // per key: lower, upper
};

} // namespace tavimora
