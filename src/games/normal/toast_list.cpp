/*
 * Keeps notices in order of arrival, with a timer on those whose countdown is running. show(),
 * setHovered() and setWindowActive() all end up in update(), which compares whether an entry
 * should be counting with whether it has a timer, and starts or stops one when they differ. A
 * timer that fires goes through close(), as a manual dismissal does, so `changed_` hears of both.
 */
#include "games/normal/toast_list.h"

#include <algorithm>

namespace tavimora::games {

ToastList::ToastList(Scheduler &scheduler, std::function<void()> changed)
    : scheduler_(scheduler)
    , changed_(std::move(changed))
{
}

ToastList::~ToastList()
{
    // The timer callbacks capture `this`, so none may outlive the list.
    for (const Entry &e : entries_)
        scheduler_.cancel(e.timer);
}

std::vector<ToastList::Toast> ToastList::toasts() const
{
    std::vector<Toast> out;
    out.reserve(entries_.size());
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        out.push_back(it->toast);
    return out;
}

int ToastList::show(const QString &message)
{
    Entry e;
    e.toast = {nextId_++, message};
    entries_.push_back(e);
    update(entries_.back());
    changed_();
    return e.toast.id;
}

void ToastList::close(int id)
{
    const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry &e) { return e.toast.id == id; });
    if (it == entries_.end())
        return;
    scheduler_.cancel(it->timer);
    entries_.erase(it);
    changed_();
}

void ToastList::closeAll()
{
    if (entries_.empty())
        return;
    for (const Entry &e : entries_)
        scheduler_.cancel(e.timer);
    entries_.clear();
    changed_();
}

void ToastList::setHovered(int id, bool hovered)
{
    if (Entry *e = find(id)) {
        e->hovered = hovered;
        update(*e);
    }
}

void ToastList::setWindowActive(bool active)
{
    windowActive_ = active;
    for (Entry &e : entries_)
        update(e);
}

qint64 ToastList::remainingMs(int id) const
{
    for (const Entry &e : entries_) {
        if (e.toast.id == id)
            return e.timer == Scheduler::kNoTimer ? e.remainingMs
                                                  : e.remainingMs - (scheduler_.nowMs() - e.resumedAtMs);
    }
    return -1;
}

ToastList::Entry *ToastList::find(int id)
{
    for (Entry &e : entries_) {
        if (e.toast.id == id)
            return &e;
    }
    return nullptr;
}

void ToastList::update(Entry &e)
{
    const bool counting = windowActive_ && !e.hovered;
    const bool running = e.timer != Scheduler::kNoTimer;
    if (counting == running)
        return;
    if (counting) {
        e.resumedAtMs = scheduler_.nowMs();
        const int id = e.toast.id;
        // The callback holds the id, not `e`: adding or erasing notices can move the entries,
        // which would leave a reference dangling.
        e.timer = scheduler_.startOnce(int(std::max<qint64>(e.remainingMs, 0)), [this, id] {
            if (Entry *gone = find(id))
                gone->timer = Scheduler::kNoTimer; // fired: nothing to cancel
            close(id);
        });
    } else {
        scheduler_.cancel(e.timer);
        e.timer = Scheduler::kNoTimer;
        // Only the stretch since the last start is taken off. A notice hovered after 2000 ms keeps
        // 5000 − 2000 = 3000, and the next start waits that long.
        e.remainingMs -= scheduler_.nowMs() - e.resumedAtMs;
    }
}

} // namespace tavimora::games
