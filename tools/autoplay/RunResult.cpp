/*
 * Names the fields for the serializer, which is how a result travels as text from the process that
 * played the run to the one that collects it. Hand has a list of its own.
 */
#include "autoplay/RunResult.h"

void RunResult::Hand::Describe(Schema<Hand>& type) {
    type.Field("Ante", &Hand::Ante);
    type.Field("Damage", &Hand::Damage);
}

void RunResult::Describe(Schema<RunResult>& type) {
    type.Field("Seed", &RunResult::Seed);
    type.Field("Won", &RunResult::Won);
    type.Field("Fault", &RunResult::Fault);
    type.Field("Ante", &RunResult::Ante);
    type.Field("Blind", &RunResult::Blind);
    type.Field("Enemy", &RunResult::Enemy);
    type.Field("Jokers", &RunResult::Jokers);
    type.Field("Hands", &RunResult::Hands);
    type.Field("Relaunches", &RunResult::Relaunches);
    type.Field("MonkeyInputs", &RunResult::MonkeyInputs);
    type.Field("Trace", &RunResult::Trace);
}
