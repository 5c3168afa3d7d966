/*
 * Carries an advert from request to result. `AdEnable` opens a panel, `AdsProvider` has the
 * platform's service load and then show the advert, and the answer returns to the `AdsControl`
 * instance, which closes the panels, runs the waiting requester's actions and sends the result on.
 * `adEnable` holds one requester at a time, so a later request takes the place of an earlier one.
 * `AdRequest` gives both request types their triggers and delay.
 */
#include "behaviours/adverts/ads_control.h"

#include "behaviours/adverts/ad_schedulers.h"
#include "engine/engine.h"
#include "shell/feedback/gui_sound.h"
#include "shell/settings/settings_control.h"
#include "shell/singleton.h"

using namespace engine;

void AdsControl::onWake() {
    if (claimPersistentSingleton(instance, *this) && initialize) initializeAds();
}

void AdsControl::onStart() {
    if (androidOnly && !SettingsControl::android) object().setActive(false);
}

// Also called again after a failure. The service answers through `onAdvertsReady` or
// `onAdvertsFailed`, which set `isInitialized`; without a service the flag stays as it was.
void AdsControl::initializeAds() {
    if (platform().adverts) platform().adverts->initialise(gameID, testMode, *this);
}

void AdsControl::openAd(int index) {
    setShown(panel(index), true);
}

void AdsControl::closeAd(int index) {
    releaseRequester();
    setShown(panel(index), false);
}

void AdsControl::runAd(int index) {
    sendToEach({panel(index)}, "triggerScript", "");
}

void AdsControl::closeAll() {
    switchOff(AdPanels);
    releaseRequester();
}

void AdsControl::releaseRequester() {
    // The slot is emptied before the actions run, so an action that closes a panel cannot start
    // the same requester twice.
    if (Ref<AdEnable> requester = std::exchange(adEnable, nullptr)) requester->runActions();
}

void AdsControl::conclude(const char* outcome) {
    // Closing comes first because a receiver may open a panel in reply, as the schedulers do after
    // a failure, and that one has to stay open.
    closeAll();
    GuiSound::playEffect();
    if (sendObjCustom) sendToEach(sendMsgCustom, runObjCustom, argument.empty() ? outcome : argument);
}

bool AdsControl::anOfferShows() const {
    return std::any_of(AdPanels.begin(), AdPanels.end(), [](const Ref<Object>& panel) { return isShown(panel); });
}

void AdsControl::CheckADsInit() const {
    logInfo("Adverts initialised = {}", formatBool(platform().adverts && platform().adverts->initialised()));
}

void AdsControl::describe(Type<AdsControl>& type) {
    using T = AdsControl;
    type.members<&T::instance, &T::initialize, &T::androidOnly, &T::gameID, &T::testMode, &T::isInitialized,
                 &T::AdPanels, &T::sendObjCustom, &T::runObjCustom, &T::argument, &T::sendMsgCustom, &T::adEnable,
                 &T::initializeAds, &T::openAd, &T::closeAd, &T::runAd, &T::closeAll, &T::finishedAd, &T::skippedAd,
                 &T::failedAd, &T::CheckADsInit>();
}

// A delay of 0 or less calls at once. `operation` is the method name given to the constructor, so
// it has to match a method of the derived class.
void AdRequest::request(bool allowed) {
    if (!allowed || !enabled()) return;
    if (delay > 0) {
        callLater(operation, delay);
    } else {
        call(operation);
    }
}

void AdRequest::describe(Type<AdRequest>& type) {
    using T = AdRequest;
    type.members<&T::runOnEnable, &T::runOnTrigger, &T::runOnTriggerScript, &T::delay, &T::Trigger_Verb,
                 &T::triggerScript>();
}

void AdsProvider::ShowAd() {
    // With no service the outcome is Unknown, which `onAdvertShown` reports as a failure, so the
    // request still gets an answer.
    if (!platform().adverts) return onAdvertShown(placementID, Completion::Unknown);
    platform().adverts->load(placementID, *this);
}

void AdsProvider::onAdvertLoaded(const std::string& placement) {
    platform().adverts->show(placement, *this);
}

void AdsProvider::onAdvertShown(const std::string&, Completion completion) {
    AdsControl* control = AdsControl::instance.get();
    if (!control) return;
    switch (completion) {
        case Completion::Completed: return control->finishedAd();
        case Completion::Skipped: return control->skippedAd();
        case Completion::Unknown: return control->failedAd();
    }
}

void AdsProvider::describe(Type<AdsProvider>& type) {
    type.base<AdRequest>().members<&AdsProvider::placementID, &AdsProvider::run, &AdsProvider::ShowAd>();
}

void AdEnable::runThis() {
    AdsControl* control = AdsControl::instance.get();
    // Registered before the panel opens, so that its closing finds the requester. With
    // `startTimedAds` no panel opens here, and the actions wait for the next release.
    if (control && runActionsOnComplete) control->adEnable = this;
    if (startTimedAds) {
        AdsTimeMonitor::StartAds();
    } else if (control) {
        control->openAd(adIndex);
    }
}

void AdEnable::runActions(const std::string&) {
    if (AdsControl::instance) AdsControl::instance->adEnable = nullptr;
    if (runActionsOnComplete) run();
}

void AdEnable::run() {
    using Step = Actions::Step;
    actions.run({Step::Enable, Step::Toggle, Step::Disable, Step::Trigger, Step::Custom});
}

void AdEnable::describe(Type<AdEnable>& type) {
    using T = AdEnable;
    type.base<AdRequest>()
        .members<&T::startTimedAds, &T::adIndex, &T::runActionsOnComplete, &T::actions, &T::runThis, &T::runActions,
                 &T::run>();
}
