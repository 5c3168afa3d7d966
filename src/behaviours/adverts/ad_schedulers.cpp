/*
 * Decides when to offer adverts, by two separate schedules: one on game time, one on shots fired.
 * Both open panels through `AdsControl`, mark themselves as waiting, and learn the result as a
 * word passed to `stopMonitor`. As the panels are shared, each checks for the other's offer before
 * opening its own. The result decides when the next timed offer is due or, for shots, which panel
 * comes next.
 */
#include "behaviours/adverts/ad_schedulers.h"

#include "behaviours/adverts/ads_control.h"
#include "engine/engine.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/gui_sound.h"
#include "shell/language/string_data_base.h"
#include "shell/singleton.h"
#include "shooting/weapons/firearm/weapon.h"

using namespace engine;

namespace {

// Indices into `AdsControl::AdPanels`, so the panels must be listed there in this order.
constexpr int adFreePanel = 0, regularPanel = 1, failurePanel = 2;
constexpr float noticeTime = 30;

constexpr Bilingual thanksLine{"Thanks for watching the Ad and Supporting the Developer!",
                               "Obrigado por assistir o anúncio!\nIsso ajuda os Desenvolvedores Brasileiros :)"};
constexpr Bilingual skippedLine{
    "TIP: If you watch an Ad until the end, they will be shown less frequently!\nPlease, support Development :)",
    "Dica: Se assistir um anúncio até o final eles serão exibidos com menos frequencia.\n"
    "Obrigado por apoiar os Desenvolvedores Brasileiros :)"};
constexpr Bilingual failedLine{
    "No Internet Connection!\nPlease, support the Developer by watching an Ad, Buying the Totalia version or Donating!",
    "Sem Internet!\nPor favor, apoie os Desenvolvedores Brasileiros asistindo um anúncio ou comprando a versão "
    "Totalia"};
constexpr Bilingual adFreeLine{
    "Thanks for Supporting the Developer! Now this session is Ad-Free with Unlimited Bullets... have a good shooting!",
    "Obrigado por Apoiar o Desenvolvedor! Agora está seção está livre de Anúncios e com Munição Ilimitada... Bom "
    "Tiroteio!"};

void announce(const Bilingual& line, int sound) {
    Console_Msg::showMsg();
    Console_Msg::showMsgSeq(line.text(), Narrator::Instructor, noticeTime);
    GuiSound::play(sound);
}

}  // namespace

void AdsTimeMonitor::onWake() {
    // An inactive monitor leaves before the claim, so it does not become `current` here.
    if (!isActive) return setEnabled(false);
    if (claimPersistentSingleton(current, *this)) waitingTime = waitAdTime;
}

void AdsTimeMonitor::StartAds() {
    if (current) current->startCount = true;
}

void AdsTimeMonitor::setWaiting(bool waiting) {
    isWaiting = waiting;
    waitingTime = waitAdTime;
}

// Has two states: waiting counts `waitingTime` down, otherwise a due time opens an offer. When the
// wait runs out `lastAdTime` is unchanged, so an overdue offer can come back on the next frame.
void AdsTimeMonitor::onFrame() {
    if (!startCount) return;
    if (isWaiting) {
        waitingTime -= frameTime();
        if (waitingTime > 0) return;
        setWaiting(false);
        logInfo("Stop Waiting AD - Call AD Again");
    } else if (firstTime || gameTime() - lastAdTime > timedAds) {
        // The two schedules share the panels; a shot offer that shows keeps a due one back until it has gone.
        if (ShotsMonitor::instance && ShotsMonitor::instance->isWaiting) return;
        firstTime = false;
        // Set before the call below, as `stopMonitor` returns at once when nothing is waiting.
        // `waitingTime` is already full from `onWake` or the last `setWaiting`.
        isWaiting = true;
        AdsControl::instance->isInitialized ? AdsControl::instance->openAd(regularPanel)
                                            : stopMonitor(AdOutcome::Failed);
    }
}

void AdsTimeMonitor::stopMonitor(const std::string& status) {
    if (!isWaiting) return;
    const bool watched = status == AdOutcome::Finished;
    if (watched || status == AdOutcome::Skipped) {
        // A skipped advert is dated back: at 1000 s with the defaults it is stored as 880, so the
        // next offer is due after 1180, which is 180 s later instead of 300.
        lastAdTime = static_cast<float>(gameTime()) - (watched ? 0 : timeSkippedPenalty);
        setWaiting(false);
        watched ? announce(thanksLine, UiSound::AdvertThanks) : announce(skippedLine, UiSound::AdvertNotice);
    } else if (status == AdOutcome::Failed) {
        AdsControl::instance->initializeAds();
        AdsControl::instance->openAd(failurePanel);
        // Refills the wait, so the schedule holds for a full `waitAdTime` from the failure, not
        // from the opening of the offer.
        setWaiting(true);
        announce(failedLine, UiSound::AdvertNotice);
    } else {
        setEnabled(false);
    }
}

void AdsTimeMonitor::describe(Type<AdsTimeMonitor>& type) {
    using T = AdsTimeMonitor;
    type.members<&T::current, &T::isActive, &T::startCount, &T::timedAds, &T::timeSkippedPenalty, &T::waitAdTime,
                 &T::firstTime, &T::lastAdTime, &T::isWaiting, &T::waitingTime, &T::StartAds, &T::stopMonitor>();
}

void ShotsMonitor::onFrame() {
    if (!isActive) return setEnabled(false);
    if (isWaiting) return;
    shotsTotal = Weapon::weaponsAmmoSave.shotsTotal;

    const int panel = currentMode == AdFree ? adFreePanel : currentMode == Regular ? regularPanel : failurePanel;
    // `max` keeps a limit of 0 from dividing by zero. With a limit of 50, 120 shots make 2 offers
    // due; one is shown, `adsCalled` becomes 2 and the next comes at 150.
    const int offersDue = shotsTotal / std::max(shotsLimit, 1);
    if (offersDue <= adsCalled || (panel == failurePanel && currentMode != SecondChance)) return;
    if (AdsControl::instance->anOfferShows()) return;  // A timed offer, which has to go first.

    GuiSound::play(UiSound::AdvertNotice);
    isWaiting = true;
    adsCalled = offersDue;  // Not just one more: a loaded game with many shots would bring offer after offer.
    AdsControl::instance->openAd(panel);
}

// Moves between the modes. From AdFree, a watched advert ends the offers and the other known
// results lead to Regular. Regular stays until a failure makes it SecondChance, where a watched or
// even a skipped advert ends the offers and a failure keeps the mode.
void ShotsMonitor::stopMonitor(const std::string& status) {
    logInfo("stopMonitor recebeu -> {}", status);
    if (!isWaiting) return;
    const bool watched = status == AdOutcome::Finished, failed = status == AdOutcome::Failed;
    const bool known = watched || failed || status == AdOutcome::Skipped;

    if (known && currentMode == AdFree) {
        if (failed) AdsControl::instance->initializeAds();
        watched ? grantAdFree() : resume(Regular);
    } else if (known && currentMode == Regular) {
        failed ? resume(SecondChance) : resume();
        if (failed) AdsControl::instance->openAd(failurePanel);
    } else if (known && currentMode == SecondChance) {
        failed ? resume(SecondChance) : grantAdFree();
    } else {
        // Its offer is over, whatever the word: the timed schedule waits while this one does.
        isActive = isWaiting = false;
    }
}

void ShotsMonitor::closeAndContinue() {
    if (isWaiting) resume(SecondChance);
}

void ShotsMonitor::resume() {
    isActive = true;
    isWaiting = false;
}

void ShotsMonitor::resume(Offer nextMode) {
    resume();
    currentMode = nextMode;
    GuiSound::play(UiSound::AdvertNotice);
}

// Clearing `isActive` as well means that `onFrame` switches the component off again if something
// enables it.
void ShotsMonitor::grantAdFree() {
    Console_Msg::showMsg(adFreeLine.text(), Narrator::Instructor, noticeTime);
    isActive = isWaiting = false;
    setEnabled(false);
}

// Both counters go back together: with `adsCalled` left at 4 and a limit of 50, the next offer
// would wait for shot 250.
void ShotsMonitor::resetCount() {
    adsCalled = 0;
    currentMode = AdFree;
    Weapon::weaponsAmmoSave.shotsTotal = 0;
}

void ShotsMonitor::describe(Type<ShotsMonitor>& type) {
    using T = ShotsMonitor;
    type.members<&T::instance, &T::isActive, &T::isWaiting, &T::currentMode, &T::shotsTotal, &T::adsCalled,
                 &T::shotsLimit, &T::stopMonitor, &T::changeMode, &T::closeAndContinue, &T::resetCount>();
}
