// All that the program's thread and the window's thread share, behind one lock. Events go one way;
// finished pages, beeps and the end of the program go the other.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "console/host.hpp"

namespace velkora {

class Mailbox {
public:
    struct News {
        bool new_page = false;
        bool beep = false;
        bool program_ended = false;

        bool operator==(const News&) const = default;
    };

    // For the program's thread.
    std::optional<Event> take_event(Time timeout);
    void post_page(const Page& page);
    void post(bool News::* item);

    // For the window's thread. A new page, if there is one, replaces `page`.
    void post_event(const Event& event);
    News take_news(Page& page, Time timeout);

private:
    std::mutex mutex_;
    std::condition_variable event_posted_;
    std::condition_variable news_posted_;
    std::deque<Event> events_;
    Page page_;
    News news_;
};

}  // namespace velkora
