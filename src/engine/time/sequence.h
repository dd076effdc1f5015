#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

// A timed sequence is a coroutine with an owner, and ends with it:
//
//     Sequence Blink(Node lamp) {
//         lamp.Show();
//         co_await Seconds(0.5);
//         co_await FadeOut(lamp);  // another sequence, run as part of this one
//     }
//     ScreenSequences().Start(Blink(lamp));
//
// Pass arguments by value and write no capturing coroutine lambdas: both dangle. GCC 12 mishandles braced temporaries
// inside a co_await expression, so name them first.

struct SequenceRun;

/// Does nothing until an owner starts it or another sequence awaits it.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        SequenceRun* run = nullptr;

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { std::terminate(); }
    };

    Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (coroutine_) coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Coroutine parent);
    void await_resume() const {}

private:
    friend class SequenceOwner;
    explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// A pause in a sequence. Waits follow one another exactly, however short: several may pass in one frame.
struct [[nodiscard]] Wait {
    double seconds = 0;
    bool scaled = true;

    bool await_ready() const { return false; }
    void await_suspend(Sequence::Coroutine waiter) const;
    void await_resume() const {}
};

/// Game time, which the time scale speeds up or slows. Zero waits for the next frame.
inline Wait Seconds(double seconds) { return {seconds, true}; }
inline Wait RealSeconds(double seconds) { return {seconds, false}; }
inline Wait NextFrame() { return {0, false}; }

/// Refers to a started sequence without keeping it alive.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    /// A sequence that is stopped from inside goes on to its next co_await and ends there.
    void Stop() const;

private:
    std::weak_ptr<SequenceRun> run_;
};

/// Keeps sequences running for as long as it lives. A copy starts out with none.
class SequenceOwner {
public:
    SequenceOwner() = default;
    SequenceOwner(const SequenceOwner&) {}
    SequenceOwner& operator=(const SequenceOwner&) = delete;
    ~SequenceOwner() { StopAll(); }

    /// Runs the sequence at once, up to its first wait.
    SequenceHandle Start(Sequence sequence);
    /// Runs the action once, after that much game time.
    SequenceHandle After(double seconds, Action action);
    /// Runs the action after `delay` and then every `interval` seconds of game time.
    SequenceHandle Repeat(double delay, double interval, Action action);

    void StopAll();

private:
    std::vector<std::shared_ptr<SequenceRun>> runs_;
};

/// Owns what must outlast screen loads.
SequenceOwner& AppSequences();
/// Owns what ends with the loaded screen.
SequenceOwner& ScreenSequences();
