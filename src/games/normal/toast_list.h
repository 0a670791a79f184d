#pragma once

#include "common/scheduler.h"

#include <QString>

#include <functional>
#include <vector>

namespace tavimora::games {

// Short notices that close by themselves. A notice's countdown stands still
// while the pointer rests on it or the window is not the active one, so a
// learner who looks away or reads it does not miss it.
class ToastList {
public:
    struct Toast {
        int id = 0;
        QString message;
    };

    static constexpr int kLifetimeMs = 5000;

    // `changed` is called after every change of the list.
    ToastList(Scheduler &scheduler, std::function<void()> changed);
    ~ToastList();
    ToastList(const ToastList &) = delete;
    ToastList &operator=(const ToastList &) = delete;

    // Newest first.
    std::vector<Toast> toasts() const;
    bool isEmpty() const { return entries_.empty(); }

    int show(const QString &message);
    void close(int id);
    void closeAll();
    void setHovered(int id, bool hovered);
    void setWindowActive(bool active);

    // What is left of a toast's countdown, for tests; -1 for an unknown id.
    qint64 remainingMs(int id) const;

private:
    struct Entry {
        Toast toast;
        qint64 remainingMs = kLifetimeMs;
        qint64 resumedAtMs = 0;
        Scheduler::TimerId timer = Scheduler::kNoTimer;
        bool hovered = false;
    };
    Entry *find(int id);
    void update(Entry &entry); // starts or stops the countdown as the state asks

    Scheduler &scheduler_;
    std::function<void()> changed_;
    std::vector<Entry> entries_; // oldest first
    int nextId_ = 1;
    bool windowActive_ = true;
};

} // namespace tavimora::games
