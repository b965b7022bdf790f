#pragma once

#include <chrono>

class Application;

/// Steps the running application in real time, one frame for each picture that the display can show, and not at all
/// while nobody can see it. Where the swap of buffers waits for the display, the display sets the pace; where it
/// returns at once (a software renderer, a virtual display, some drivers), the loop sleeps out the rest of the frame
/// itself.
class FrameLoop {
public:
    using Clock = std::chrono::steady_clock;

    /// What the loop needs of the device it runs on.
    class Device {
    public:
        virtual ~Device() = default;
        virtual Clock::time_point Now() const = 0;
        virtual void SleepUntil(Clock::time_point moment) = 0;
        /// Dispatches what has come in since the last call.
        virtual void HandleEvents() = 0;
        /// Sleeps until something comes in, and dispatches it.
        virtual void AwaitEvents() = 0;
        /// Whether anybody can see the game: false while its window is minimised or hidden, or while it is in the
        /// background.
        virtual bool IsShown() const = 0;
        /// As the display reports it; 0 when it reports none.
        virtual int RefreshRate() const = 0;
        virtual void SetSoundPaused(bool paused) = 0;
    };

    static constexpr int AssumedRefreshRate = 60;
    /// After a stall the game goes on from where it was, and does not leap ahead.
    static constexpr double LongestFrame = 0.1;

    explicit FrameLoop(Device& device) : device(device) {}

    /// Until the application is asked to quit.
    void Run(Application& app);
    /// One turn of the loop: a frame, or a time away that ends when the game is seen again.
    void Turn(Application& app);

private:
    void StayAway(const Application& app);
    int RefreshRate() const;
    static Clock::duration PeriodOf(int hertz);

    Device& device;
    Clock::time_point lastFrame{};
    /// The earliest moment at which the next frame may begin.
    Clock::time_point nextFrame{};
    bool started = false;
};
