#pragma once

#include "shooting/courses/instruction.h"

/// The instructor's tour of the outdoor range. It switches its own object off when it ends or is skipped.
class OutdoorIntro : public Instruction {
public:
    static inline bool firstTime = true;  ///< The welcome has not been read yet in this run of the program.

    engine::Ref<engine::Object> lookBackRange;  ///< The playground.
    engine::Ref<engine::Object> lookLongRange, LookForward;

    bool isRunning = false;

    /// Starts the tour, also when it has been shown before.
    void triggerScript();

    static void describe(engine::Type<OutdoorIntro>& type);

private:
    void onEnable() override;

    engine::Routine runScript();
    engine::Routine showAround();
    engine::Routine skipListener();
    void finish();
};
