// One beep. The sound device is open only while it lasts, since an open one keeps a thread busy.
#pragma once

#include <SDL.h>

#include <atomic>

namespace velkora {

class Bell {
public:
    Bell();
    Bell(const Bell&) = delete;
    Bell& operator=(const Bell&) = delete;
    ~Bell();

    // True at once where there is no sound device.
    bool has_finished() const;

private:
    static void fill(void* self, Uint8* samples, int count);

    std::atomic<int> samples_played_ = 0;
    bool is_open_ = false;
};

}  // namespace velkora
