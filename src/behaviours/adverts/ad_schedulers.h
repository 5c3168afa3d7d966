#pragma once

#include "engine/scene/component.h"

/// Offers adverts by play time, once it has been started. Times are seconds of game time.
class AdsTimeMonitor : public engine::Component {
public:
    static inline engine::Ref<AdsTimeMonitor> current;

    bool isActive = true;
    bool startCount = false;
    float timedAds = 300;            ///< From a watched advert to the next offer.
    float timeSkippedPenalty = 120;  ///< How much sooner it comes after a skipped one.
    float waitAdTime = 60;           ///< How long an open offer or a failure holds the schedule.

    bool firstTime = true;
    float lastAdTime = 0;
    bool isWaiting = false;
    float waitingTime = 0;

    static void StartAds();
    /// Only while an offer of its own is open or failed, as the shot schedule's offers show on the same panels.
    void stopMonitor(const std::string& status);

    static void describe(engine::Type<AdsTimeMonitor>& type);

private:
    void onWake() override;
    void onFrame() override;
    void setWaiting(bool waiting);
};

/// Offers adverts by the number of shots fired.
class ShotsMonitor : public engine::Component {
public:
    /// The values of `currentMode`.
    enum Offer { AdFree = 0, Regular = 1, SecondChance = 3 };

    static inline engine::Ref<ShotsMonitor> instance;

    bool isActive = true;
    int currentMode = Regular;
    int shotsLimit = 50;  ///< Shots to an offer.

    bool isWaiting = false;  ///< An offer is open.
    int shotsTotal = 0;
    int adsCalled = 0;

    /// Only while an offer of its own is open, as a timed offer may show on the same panels.
    void stopMonitor(const std::string& status);
    void changeMode() { currentMode = Regular; }
    void closeAndContinue();  ///< Likewise.
    void resetCount();

    static void describe(engine::Type<ShotsMonitor>& type);

private:
    void onWake() override { instance = this; }
    void onFrame() override;
    void resume();
    void resume(Offer nextMode);  ///< With the notice's sound.
    void grantAdFree();
};
