#pragma once

#include "shooting/courses/instruction.h"

class TargetCount;
class TargetHit;

/// The timed drill on the playground's steel. It runs each time its object is switched on, and leaves it on.
class SwingOutCourse : public Instruction {
public:
    static inline bool firstTime = true;  ///< The field has not been explained yet in this run of the program.

    engine::Ref<TargetCount> targetCount;  ///< Counts hits in `rawPoints` and the precision in `points`, with a timer.
    int maxPoints = 25;                    ///< The hits of a full run.
    engine::Ref<TargetHit> lastTargetHit;  ///< The red plate, which stops the clock.
    engine::Ref<engine::Object> lookGongs, lookSwingPlate, LookDuelingTree, lookDoReMi, lookRedPlate;
    engine::Ref<engine::Object> triggerBackToButton;  ///< Is triggered when the drill ends or is cancelled.

    /// Ends the drill without a result. The station and its timer are the scene's to stop.
    void cancelScript();

    static void describe(engine::Type<SwingOutCourse>& type);

private:
    void onEnable() override;
    void onDisable() override;

    engine::Routine runScript();
    engine::Routine explainField();
    engine::Routine untilReadOrSkipped();
    engine::Routine startClock();
    engine::Routine untilShootingEnds();
    engine::Routine showResult();
    void holdPlayer(bool held);
    void giveBack();
    bool allHit() const;

    bool skipped = false;  ///< Escape has cut the explanation short.
};
