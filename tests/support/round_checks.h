#pragma once

#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tavimora::test {

// What a game's roundFinished should have handed on (see finishedRound()).
struct ExpectedRound {
    ExpectedRound(QString game, QString difficulty, int score, qint64 durationMs, QVariantMap figures,
                  QString outcome = {})
        : game(std::move(game))
        , difficulty(std::move(difficulty))
        , score(score)
        , durationMs(durationMs)
        , figures(std::move(figures))
        , outcome(std::move(outcome))
    {
    }

    QString game;
    QString difficulty;
    int score;
    qint64 durationMs;
    QVariantMap figures;
    QString outcome;
};

// "key=value, ..." in key order, so that a failing figure reads plainly.
inline std::string describeFigures(const QVariantMap &figures)
{
    QStringList parts;
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value().toString();
    return parts.join(QStringLiteral(", ")).toStdString();
}

// The spy on roundFinished caught exactly one round, and it is `e`, with the
// store's six keys and no others.
inline void expectOneRound(const QSignalSpy &spy, const ExpectedRound &e)
{
    ASSERT_EQ(spy.count(), 1);
    const QVariantMap r = spy.first().first().toMap();
    EXPECT_EQ(r.keys(), (QStringList{QStringLiteral("difficulty"), QStringLiteral("durationMs"),
                                     QStringLiteral("figures"), QStringLiteral("game"),
                                     QStringLiteral("outcome"), QStringLiteral("score")}));
    EXPECT_EQ(r.value(QStringLiteral("game")).toString().toStdString(), e.game.toStdString());
    EXPECT_EQ(r.value(QStringLiteral("difficulty")).toString().toStdString(), e.difficulty.toStdString());
    EXPECT_EQ(r.value(QStringLiteral("score")).toInt(), e.score);
    EXPECT_EQ(r.value(QStringLiteral("durationMs")).toLongLong(), e.durationMs);
    EXPECT_EQ(r.value(QStringLiteral("outcome")).toString().toStdString(), e.outcome.toStdString());
    EXPECT_EQ(describeFigures(r.value(QStringLiteral("figures")).toMap()), describeFigures(e.figures));
}

} // namespace tavimora::test
