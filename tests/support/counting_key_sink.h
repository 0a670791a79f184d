#pragma once

#include "keyboard/key_press_recorder.h"

#include <QList>

namespace tavimora::test {

// Keeps every batch a recorder hands over: each is one write to the store.
class CountingKeySink final : public KeyPressSink {
public:
    void writeKeyPresses(const QList<UnitPressCounts> &batch) override { batches.append(batch); }

    int writes() const { return int(batches.size()); }
    qint64 presses(int batch) const { return total(batch, &UnitPressCounts::presses); }
    qint64 misses(int batch) const { return total(batch, &UnitPressCounts::misses); }

    QList<QList<UnitPressCounts>> batches;

private:
    qint64 total(int batch, qint64 UnitPressCounts::*field) const
    {
        qint64 sum = 0;
        for (const UnitPressCounts &c : batches.value(batch))
            sum += c.*field;
        return sum;
    }
};

} // namespace tavimora::test
