#pragma once

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

namespace tavimora {

// A finished round as each game's roundFinished signal hands it over, with the
// keys the progress store reads (its GameRound). The games know nothing of the
// store, so the keys are spelled here, once for all six.
//
// `game` is the game's route name, `difficulty` its difficulty key (empty for a
// game without one), `outcome` the race's "victory", "defeat" or "tie" (empty
// for the others), `figures` the numbers on the round's result card.
inline QVariantMap finishedRound(const QString &game, const QString &difficulty, int score, qint64 durationMs,
                                 const QVariantMap &figures, const QString &outcome = {})
{
    return {
        {QStringLiteral("game"), game},
        {QStringLiteral("difficulty"), difficulty},
        {QStringLiteral("score"), score},
        {QStringLiteral("durationMs"), durationMs},
        {QStringLiteral("outcome"), outcome},
        {QStringLiteral("figures"), figures},
    };
}

} // namespace tavimora
