/*
 * Each side changes the shared state under the lock and wakes the other through a condition
 * variable of its own. Events queue up in order, whereas news is a set of flags beside a single
 * page, so repeated posts merge until they are taken.
 */
#include "console/sdl/mailbox.hpp"

#include <utility>

namespace velkora {

std::optional<Event> Mailbox::take_event(Time timeout) {
    std::unique_lock lock(mutex_);
    // The predicate is tested before sleeping as well, so an event posted earlier is not missed.
    if (!event_posted_.wait_for(lock, timeout, [&] { return !events_.empty(); })) {
        return std::nullopt;
    }
    Event event = std::move(events_.front());
    events_.pop_front();
    return event;
}

void Mailbox::post_page(const Page& page) {
    const std::scoped_lock lock(mutex_);
    // A page that was not yet taken is overwritten, so the window gets the latest one.
    page_ = page;
    news_.new_page = true;
    news_posted_.notify_one();
}

void Mailbox::post(bool News::* item) {
    const std::scoped_lock lock(mutex_);
    news_.*item = true;
    news_posted_.notify_one();
}

void Mailbox::post_event(const Event& event) {
    const std::scoped_lock lock(mutex_);
    events_.push_back(event);
    event_posted_.notify_one();
}

Mailbox::News Mailbox::take_news(Page& page, Time timeout) {
    std::unique_lock lock(mutex_);
    news_posted_.wait_for(lock, timeout, [&] { return news_ != News{}; });
    if (news_.new_page) {
        // Swapping avoids copying the pixels under the lock; the old page left behind is
        // overwritten by the next post.
        std::swap(page, page_);
    }
    return std::exchange(news_, {});
}

}  // namespace velkora
