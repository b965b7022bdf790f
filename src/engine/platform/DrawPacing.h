#pragma once

/// Chooses the frames that are drawn. While something on screen moves on purpose (a tween, a routine that runs frame
/// by frame, a card on its way, a clip or a burst that plays once) and for a moment after the player's last touch,
/// every frame is. While only idle motion goes on (a sway, a flame, drifting embers) the picture is drawn at a calmer
/// rate, and more slowly still where drawing costs the processor much, so that a screen that waits for the player does
/// not drain the battery. The game steps every frame either way: what is drawn never changes what happens.
class DrawPacing {
public:
    /// The calm rate of an idle screen, which a costly picture may lower as far as `SlowestIdleRate`.
    static constexpr double IdleRate = 30;
    static constexpr double SlowestIdleRate = 10;
    /// The share of one processor core that the game may take while its screen is idle.
    static constexpr double IdleBudget = 0.5;
    /// How long every frame is still drawn after the last purposeful motion or touch, so that an ease or a hover
    /// settles smoothly.
    static constexpr double LingerSeconds = 1;
    /// The stretch of an idle screen over which the processor's use is measured.
    static constexpr double MeasuredSeconds = 1;

    static DrawPacing& Current();

    /// Something on screen moves on purpose in this frame, or the player has just touched the game.
    void Stir() { stirred = true; }
    /// Whether to draw the frame that begins at `now`, in seconds of real time. `processorSeconds` is the processor
    /// time that the game has used so far, on all of its threads.
    bool ShouldDraw(double now, double processorSeconds);
    /// Frames a second while idle.
    double CurrentIdleRate() const { return idleRate; }

private:
    void Measure(double now, double processorSeconds);

    bool stirred = true;
    double lastStir = 0;
    double lastDrawn = 0;
    double idleRate = IdleRate;
    bool measuring = false;
    double measuredFrom = 0;
    double processorAtStart = 0;
};
