#pragma once

#include "games/arena/arena_game.h"

#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace tavimora {

using BirdDifficulty = ArenaDifficulty;

// The three difficulties, easy first.
const std::vector<BirdDifficulty> &birdDifficulties();
// The difficulty with this key, or nullptr.
const BirdDifficulty *birdDifficulty(const QString &key);

// The balloon texts of a difficulty: its keys mapped through the key map,
// in key order, without repeats: 16, 31 and 42 texts. Empty for an unknown key.
const std::vector<QString> &birdPool(const QString &difficultyKey);

struct BalloonColors {
    QColor top;
    QColor bottom;
    QColor outline;
};
const std::vector<BalloonColors> &balloonColorTable();

struct Bird {
    int id = 0;
    QString character;
    double x = 0;     // horizontal centre, px from the arena's inner left edge
    double y = 0;     // top, px from the arena's inner top edge
    double speed = 0; // px/s
    int color = 0;    // index into balloonColorTable()
};

// The birds on screen, in order of birth (later birds are drawn on top).
class BirdListModel : public tavimora::ArenaListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        BirdIdRole = Qt::UserRole + 1,
        CharacterRole,
        XRole,
        YRole,
        SpeedRole,
        ColorIndexRole,
        BalloonTopRole,
        BalloonBottomRole,
        BalloonOutlineRole,
    };

    explicit BirdListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Bird> &birds() const { return birds_; }

    void clear() { clearItems(birds_); }
    void append(const Bird &bird) { appendItem(birds_, bird); }
    void removeAt(int row) { removeItem(birds_, row); }
    // Moves every bird left by speed × dt and removes those past `exitX`;
    // returns how many left.
    int advance(double dt, double exitX) { return advanceItems(birds_, dt, exitX, xRole_); }

private:
    std::vector<Bird> birds_;
    QList<int> xRole_;
};

// The bird typing game: birds carry balloon letters from the right edge of the
// arena to the left; typing a letter takes the nearest bird carrying it, and a
// bird that gets away costs a heart.
class BirdGame : public tavimora::ArenaGame {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int missedBirds READ missed NOTIFY statsChanged FINAL)
    Q_PROPERTY(QString nextTargetChar READ nextTargetChar NOTIFY nextTargetCharChanged FINAL)
    Q_PROPERTY(tavimora::BirdListModel *birds READ birds CONSTANT FINAL)

public:
    static constexpr double kExitX = -112;      // centre this far left of the arena: gone
    static constexpr double kBirthOffset = 90;  // born this far right of the arena
    static constexpr int kFeedbackMs = 280;
    static constexpr int kMinArenaWidth = 640;
    static constexpr int kMinArenaHeight = 180;

    // The program's game: a real clock and random numbers.
    explicit BirdGame(QObject *parent = nullptr);
    // For tests: both must outlive the game.
    BirdGame(Scheduler *scheduler, RandomSource *random, QObject *parent = nullptr);

    int missedBirds() const { return missed(); }
    QString nextTargetChar() const { return nextTarget_; }
    BirdListModel *birds() { return &birds_; }
    const BirdListModel *birds() const { return &birds_; }

    bool handleKey(const QString &keyValue) override;

signals:
    void nextTargetCharChanged();

private:
    void clearItems() override;
    void spawn() override;
    int advanceItems(double dt) override;
    void updateNextTarget() override;
    void addStatus(ArenaStatus &status) const override;

    QString nextTarget_;
    BirdListModel birds_;
    int birdIds_ = 0;
};

} // namespace tavimora
