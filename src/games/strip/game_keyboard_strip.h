#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tavimora {

// The game keyboard strip: a picture of the US keyboard's four character rows
// and a space row, drawn under the arena of the bird and underwater games. Each
// character key shows the Karen text its unshifted press types, large, with the
// key itself small in its corner. The strip lights the key of the game's next
// target and, briefly, the key just pressed (green on a hit, red on a miss).
//
// It is display only and holds no state of its own: everything it shows follows
// from the game's target unit and typed feedback. The tables and rules live
// here; GameKeyboardStrip.qml only draws them.

enum class StripKeyKind : unsigned char {
    Character, // one column, a Karen (or ASCII) legend and a corner label
    Wide,      // Back, Tab, Caps, Enter, Shift: two columns, a symbol or word
    Blank,     // the unlabelled keys either side of the space bar
    Space,
};

struct StripKey {
    StripKeyKind kind;
    QString keyText; // "q", "`", "\\", "Back", "Shift", ...; empty for blank keys
    QString legend;  // what the key shows, large
    QString corner;  // the key itself, small in the corner; empty but on character keys
    int row;         // 0 to 3 for the character rows, 4 for the space row
    int column;      // first column the key covers in its row
    int columns;     // how many columns it covers
};

inline constexpr int kStripSpaceRow = 4;
// Each row is split into as many equal columns as its keys' widths add up to,
// so the Z row (fewer columns) has wider keys than the rows above it.
inline constexpr int kStripRowColumns[] = {15, 15, 15, 14, 12};

// The 55 keys in drawing order: rows 0 to 3 left to right, then the space row
// (blank, Space, blank). Built once.
const std::vector<StripKey> &gameKeyboardStripKeys();

// A key's legend: the wide label of a wide key; otherwise the key map's output
// for the key, or the key itself where the map has nothing (or itself) for it.
QString stripLegend(const QString &keyText);

// The 42 texts the character keys type without Shift, in row order. The five
// keys that type themselves (backquote, "-", "=", backslash, "/") give none.
const std::vector<QString> &stripUnshiftedUnits();

// Unshifted unit -> the key that types it (first key in row order).
const QHash<QString, QString> &stripReverseKeys();

// The key that types `targetUnit`, or empty: an empty target, or a text only a
// shifted key gives, lights nothing.
QString stripTargetKey(const QString &targetUnit);

enum class StripLook : unsigned char { Normal, Target, Hit, Miss };

// Typed feedback as the strip needs it. An empty token means "no feedback".
struct StripFeedback {
    QString keyToken; // lower-case for letters
    bool matched = false;
};

// The look of one key, first match wins: the pressed key (hit or miss) over
// the target key over normal. The Space key and the blank keys never light.
StripLook stripKeyLook(const StripKey &key, const QString &targetKey, const StripFeedback &feedback);

QString stripLookName(StripLook look); // "normal", "target", "hit", "miss"

// The strip for QML: one row per key of gameKeyboardStripKeys(), with the
// fixed geometry in columns and the current look. Setting the inputs only
// signals the keys whose look changed.
//
//     GameKeyboardStripModel {
//         targetUnit: game.nextTargetChar      // Karen text, or ""
//         feedback: game.typedFeedback         // {keyToken, matched}, or {} for none
//     }
class GameKeyboardStripModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString targetUnit READ targetUnit WRITE setTargetUnit NOTIFY targetUnitChanged FINAL)
    Q_PROPERTY(QVariantMap feedback READ feedback WRITE setFeedback NOTIFY feedbackChanged FINAL)
    Q_PROPERTY(QString targetKey READ targetKey NOTIFY targetUnitChanged FINAL)
    // The key to press in words ("Next key: q (ဆ)"), for a screen reader,
    // which hears the strip as one node.
    Q_PROPERTY(QString nextKeyDescription READ nextKeyDescription NOTIFY targetUnitChanged FINAL)

public:
    enum Role {
        KindRole = Qt::UserRole + 1, // "character", "wide", "blank", "space"
        KeyTextRole,
        LegendRole,
        CornerRole,
        RowRole,
        ColumnRole,
        ColumnsRole,
        RowColumnsRole,
        LookRole, // "normal", "target", "hit", "miss"
    };

    explicit GameKeyboardStripModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString targetUnit() const { return targetUnit_; }
    void setTargetUnit(const QString &unit);
    QString targetKey() const { return targetKey_; }
    QString nextKeyDescription() const;

    // Reads "keyToken" and "matched"; a map without a non-empty token is none.
    QVariantMap feedback() const;
    void setFeedback(const QVariantMap &feedback);
    void setFeedback(const StripFeedback &feedback);

    StripLook lookAt(int row) const { return looks_[std::size_t(row)]; }
    // The look of the first key with this key text; Normal when there is none.
    StripLook lookOf(const QString &keyText) const;

signals:
    void targetUnitChanged();
    void feedbackChanged();

private:
    void refreshLooks();

    QString targetUnit_;
    QString targetKey_;
    StripFeedback feedback_;
    std::vector<StripLook> looks_;
};

} // namespace tavimora
