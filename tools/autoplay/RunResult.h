#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Schema.h"

/// What became of one run.
struct RunResult {
    struct Hand {
        int Ante = 0;
        double Damage = 0;

        static void Describe(Schema<Hand>& type);
    };

    int Seed = 0;
    bool Won = false;
    /// Empty for a run without one.
    std::string Fault;
    // Where it ended, counted from 0.
    int Ante = 0;
    int Blind = 0;
    std::string Enemy;
    /// As they were at the win or the loss.
    std::vector<std::string> Jokers;
    std::vector<Hand> Hands;
    int Relaunches = 0;
    int MonkeyInputs = 0;
    /// A line for each decision and each scored hand.
    std::vector<std::string> Trace;

    static void Describe(Schema<RunResult>& type);
};
