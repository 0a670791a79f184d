#pragma once

#include "progress/progress_records.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tavimora {

namespace progress {
class ProgressStore;
}

// The "My Progress" screen: the store's snapshot, put into the words and
// figures the screen shows, and the two-step reset. It asks the store for a
// snapshot when it is made and after a reset; the screen draws what is here.
class ProgressOverview : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed FINAL)
    // Nothing recorded yet: the screen shows its friendly start instead.
    Q_PROPERTY(bool empty READ empty NOTIFY changed FINAL)
    // Why progress is not being kept, or where an unreadable file was put.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged FINAL)
    // [{label, value}] for the summary cards.
    Q_PROPERTY(QVariantList summary READ summary NOTIFY changed FINAL)
    // [{title, lessons: [{title, figures, completed, accessibleName}]}], level by level.
    Q_PROPERTY(QVariantList levels READ levels NOTIFY changed FINAL)
    // The chart: [{x, wpm, accuracy}] oldest first, x in 0..1 across the
    // chart, wpm and accuracy in 0..1 up it (wpm against chartMaxWpm).
    Q_PROPERTY(QVariantList chart READ chart NOTIFY changed FINAL)
    Q_PROPERTY(int chartMaxWpm READ chartMaxWpm NOTIFY changed FINAL)
    Q_PROPERTY(QString chartDescription READ chartDescription NOTIFY changed FINAL)
    // [{title, best, rounds: [string]}] per game and difficulty played.
    Q_PROPERTY(QVariantList games READ games NOTIFY changed FINAL)
    Q_PROPERTY(bool confirmingReset READ confirmingReset NOTIFY confirmingResetChanged FINAL)

public:
    explicit ProgressOverview(QObject *parent = nullptr);
    explicit ProgressOverview(progress::ProgressStore *store, QObject *parent = nullptr);

    bool loaded() const { return loaded_; }
    bool empty() const;
    QString notice() const;
    QVariantList summary() const { return summary_; }
    QVariantList levels() const { return levels_; }
    QVariantList chart() const { return chart_; }
    int chartMaxWpm() const { return chartMaxWpm_; }
    QString chartDescription() const { return chartDescription_; }
    QVariantList games() const { return games_; }
    bool confirmingReset() const { return confirmingReset_; }

    Q_INVOKABLE void refresh();
    // "Reset progress" asks first; only confirmReset() empties the store.
    Q_INVOKABLE void askReset();
    Q_INVOKABLE void cancelReset();
    Q_INVOKABLE void confirmReset();
    Q_INVOKABLE void dismissNotice();

    // Shown for tests and the screen alike.
    static QString durationText(qint64 ms);
    static QString gameTitle(const QString &game);

signals:
    void changed();
    void noticeChanged();
    void confirmingResetChanged();

private:
    void show(const progress::ProgressSnapshot &snapshot);
    void setConfirming(bool on);

    QPointer<progress::ProgressStore> store_;
    quint64 ticket_ = 0;
    bool loaded_ = false;
    progress::ProgressSummary totals_;
    QVariantList summary_;
    QVariantList levels_;
    QVariantList chart_;
    int chartMaxWpm_ = 0;
    QString chartDescription_;
    QVariantList games_;
    bool confirmingReset_ = false;
};

} // namespace tavimora
