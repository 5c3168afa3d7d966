#pragma once

#include "engine/platform/advert_service.h"
#include "shell/actions_block.h"

class AdEnable;

/// The words in which an advert's outcome is passed on.
namespace AdOutcome {
inline constexpr const char* Finished = "Finished";
inline constexpr const char* Skipped = "Skipped";
inline constexpr const char* Failed = "Failed";
}  // namespace AdOutcome

/// Starts the advertising service, owns the panels that offer adverts, and passes each outcome on as a message.
class AdsControl : public engine::AdvertListener {
public:
    static inline engine::Ref<AdsControl> instance;

    bool initialize = true;
    bool androidOnly = true;  ///< Switches itself off where there are no touch controls.
    std::string gameID;
    bool testMode = true;
    ObjectList AdPanels;
    bool sendObjCustom = true;
    std::string runObjCustom = "triggerScript";
    std::string argument;  ///< The outcome's word when empty.
    ObjectList sendMsgCustom;

    bool isInitialized = false;
    engine::Ref<AdEnable> adEnable;  ///< Whose actions run when the advert closes.

    void initializeAds();
    void openAd(int index);
    void closeAd(int index);
    void runAd(int index);
    void closeAll();
    void finishedAd() { conclude(AdOutcome::Finished); }
    void skippedAd() { conclude(AdOutcome::Skipped); }
    void failedAd() { conclude(AdOutcome::Failed); }
    void CheckADsInit() const;
    bool anOfferShows() const;  ///< Any of the panels, whoever opened it.

    void onAdvertsReady() override { isInitialized = true; }
    void onAdvertsFailed(const std::string&) override { isInitialized = false; }

    static void describe(engine::Type<AdsControl>& type);

private:
    void onWake() override;
    void onStart() override;
    void onDisable() override { releaseRequester(); }
    engine::Ref<engine::Object> panel(int index) const { return AdPanels.hasIndex(index) ? AdPanels[index] : nullptr; }
    void releaseRequester();
    void conclude(const char* outcome);
};

/// Asks for something when it is enabled or triggered, at once or after a delay.
class AdRequest : public engine::AdvertListener {
public:
    bool runOnEnable = true;
    bool runOnTrigger = false;
    bool runOnTriggerScript = false;
    float delay = 0;  ///< Seconds of game time.

    void Trigger_Verb() { request(runOnTrigger); }
    void triggerScript() { request(runOnTriggerScript); }

    static void describe(engine::Type<AdRequest>& type);

protected:
    explicit AdRequest(const char* operation) : operation(operation) {}

private:
    void onEnable() override { request(runOnEnable); }
    void request(bool allowed);

    const char* operation;  ///< What the request calls.
};

/// On an advert panel: has the service load and show the advert, and tells the controller how it went.
class AdsProvider : public AdRequest {
public:
    AdsProvider() : AdRequest("run") {}

    std::string placementID = "rewardedVideo";

    void run() { ShowAd(); }
    void ShowAd();

    void onAdvertLoaded(const std::string& placement) override;
    void onAdvertLoadFailed(const std::string&, const std::string&) override { onAdvertShown({}, Completion::Unknown); }
    void onAdvertShowFailed(const std::string&, const std::string&) override { onAdvertShown({}, Completion::Unknown); }
    void onAdvertShown(const std::string&, Completion completion) override;

    static void describe(engine::Type<AdsProvider>& type);
};

/// Opens an advert panel, or starts the timed offers, and runs its actions when the advert has closed.
class AdEnable : public AdRequest {
public:
    using Actions = ActionsBlock;

    AdEnable() : AdRequest("runThis") {}

    bool startTimedAds = false;
    int adIndex = 0;
    bool runActionsOnComplete = true;
    Actions actions;

    void runThis();
    void runActions(const std::string& status = "");
    void run();

    static void describe(engine::Type<AdEnable>& type);
};
