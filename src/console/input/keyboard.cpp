/*
 * Takes events from the host and queues typed keys, oldest first. Waiting ends up in `next_event`,
 * which turns a quit into a thrown ProgramEnded, while `next_key_event` absorbs halts, so the
 * other methods meet only presses and repeats.
 */
#include "console/input/keyboard.hpp"

#include <utility>

namespace velkora {
namespace {

constexpr std::size_t buffer_capacity = 15;

}  // namespace

std::string Keyboard::read_key() {
    // A deadline of now gathers what has already arrived without sleeping.
    collect_until(host_.now());
    if (type_ahead_buffer_.empty()) {
        return {};
    }
    std::string key = std::move(type_ahead_buffer_.front());
    type_ahead_buffer_.pop_front();
    return key;
}

void Keyboard::collect_until(Time deadline) {
    while (const auto event = next_key_event(deadline)) {
        buffer(event->key);
    }
}

void Keyboard::await_typed_key(Time deadline) {
    while (type_ahead_buffer_.empty()) {
        const auto event = next_key_event(deadline);
        if (!event) {
            return;
        }
        buffer(event->key);
    }
}

std::optional<std::string> Keyboard::await_key_press(Time deadline) {
    while (const auto event = next_key_event(deadline)) {
        if (event->kind == Event::Kind::key_press) {
            // This key bypasses the buffer. It may be empty, as for Shift, unlike the missing
            // value at the deadline.
            return event->key;
        }
    }
    return std::nullopt;
}

void Keyboard::buffer(const std::string& key) {
    // When 15 keys wait, a new one is dropped and the older ones stay.
    if (!key.empty() && type_ahead_buffer_.size() < buffer_capacity) {
        type_ahead_buffer_.push_back(key);
    }
}

std::optional<Event> Keyboard::next_key_event(Time deadline) {
    auto event = next_event(deadline);
    while (event && event->kind == Event::Kind::halt) {
        halt_until_key_press();
        // The deadline is unchanged, so time spent halted counts towards it.
        event = next_event(deadline);
    }
    return event;
}

std::optional<Event> Keyboard::next_event(Time deadline) {
    auto event = host_.next_event(deadline);
    if (event && event->kind == Event::Kind::quit) {
        throw ProgramEnded{};
    }
    return event;
}

void Keyboard::halt_until_key_press() {
    std::optional<Event> event;
    // The press that ends the halt is discarded; a repeat does not end it.
    while (!event || event->kind != Event::Kind::key_press) {
        event = next_event(forever);
    }
}

}  // namespace velkora
