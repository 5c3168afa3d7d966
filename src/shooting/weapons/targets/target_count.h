#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "shooting/weapons/tags.h"

class TargetPlate;

/// A scoring station, with its targets below it. It counts one series of shots; one station is current at a time.
class TargetCount : public engine::Component {
public:
    static inline engine::Ref<TargetCount> currentTargetCount;

    engine::List<engine::Ref<TargetPlate>> targetPlates;
    engine::Ref<engine::Object> targetPlateBroadCast;  ///< The plates on and below it are switched too.

    bool percentageMode = false;  ///< `points` is a precision in per cent instead of a sum.
    bool bothMode = false;        ///< `rawPoints` keeps the sum beside it.
    float maxPointRef = 100;      ///< The ring value that is 100 %.
    bool useWepGUI = true;
    bool countActiveOnly = true;  ///< Its rings score only while it is current.
    bool clearHits = true;        ///< A new series removes the holes.

    bool resetOnReload = true;
    bool allowReloadCases = false;  ///< A series that is longer than a magazine survives reloads.
    bool useMagazine = true;        ///< A series is as long as the held weapon's magazine.
    int fixedShots = 0;             ///< The series' length; no limit at 0 or less.
    bool useTimer = false;
    bool doStartSnd = true, doEndSnd = true;
    float timerTime = 10;

    bool showMsg = true, showHit = true, showMiss = true;
    std::string msgString = "Final Score = ";
    float msgTime = 10;

    bool active = true;  ///< The series runs.
    float points = 0;
    float rawPoints = 0;
    int shotsFired = 0;
    bool isTimerRunning = false;

    // These act on the current station, if there is one.
    static void resetTarget(bool autoWieldUp);
    static void addShot();
    static void addMiss(bool ignoreMissMsg);

    bool isCurrent() const { return currentTargetCount == this; }
    void setCurrentTarget();
    void clearCurrentTarget();

    /// Starts a new series; with `autoWieldUp` a lowered weapon is raised for it.
    void resetPoints(bool autoWieldUp);
    void resetPointsReload();
    /// The outcome of one shot: its ring value, or 0 for a miss.
    void addPoints(float point, bool ignoreMissMsg);
    void showFinalScore();

    void clearTargetHits();
    void enablePlates();
    void disablePlates();

    static void describe(engine::Type<TargetCount>& type);

private:
    void onDisable() override;
    engine::Routine timerMonitor();
    void showPoints() const;
    void endSeries();

    int outcomes = 0;  ///< Hits and misses in this series. It trails `shotsFired` by the shots in flight.
};

/// A ring of a target or the face of a plate. Its object is tagged "Target".
class TargetHit : public engine::Component, public engine::ContactListener {
public:
    engine::Ref<TargetCount> targetCount;
    std::string tagString = Tag::Projectile;
    bool active = true;
    float points = 1;
    int disableOnHits = -1;  ///< The hits that it still scores; no limit when it starts at 0 or less.
    bool showMsg = false;
    std::string msgString = "Hit!";
    float msgTime = 0.5f;
    bool playSnd = true;
    engine::AudioClipRef hitSND;

    int hits = 0;  ///< What `disableOnHits` started as.

    void countShot();
    void resetHit();
    void disableHit() { active = false; }

    void onContact(const engine::Contact& contact) override;
    static void describe(engine::Type<TargetHit>& type);

private:
    // Not at the start: a plate may be reset before then.
    void onWake() override { hits = disableOnHits; }
};
