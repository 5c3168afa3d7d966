/*
 * Stands in for an advert network by registering itself as the platform's advert service. Each
 * request starts a routine that waits a frame before it answers, so a listener is not called from
 * inside its own request. `play` freezes game time while the card counts down in real time, then
 * reports the advert as completed or skipped. Loading and showing succeed only once `initialise`
 * has left `ready` true.
 */
#include "behaviours/adverts/test_adverts.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "shell/game/control_0.h"

using namespace engine;

void TestAdverts::onWake() {
    // A second copy of the start scene must not take the place of the first.
    if (platform().adverts) return object().destroyNow();
    object().makePersistent();
    platform().adverts = this;
}

void TestAdverts::onDestroy() {
    // Only the registered copy clears the pointer; a destroyed duplicate must leave the first one
    // in place.
    if (platform().adverts == this) platform().adverts = nullptr;
}

void TestAdverts::initialise(const std::string&, bool testMode, AdvertListener& listener) {
    start(answerInitialise(testMode, listener));
}

void TestAdverts::load(const std::string& placement, AdvertListener& listener) {
    start(answerLoad(placement, listener));
}

void TestAdverts::show(const std::string& placement, AdvertListener& listener) {
    start(play(placement, listener));
}

Routine TestAdverts::answerInitialise(bool testMode, Listener listener) {
    co_await nextFrame();
    ready = testMode && !failInitialise;
    // The listener may have gone during the wait; `ready` is updated all the same.
    if (!listener) co_return;
    ready ? listener->onAdvertsReady() : listener->onAdvertsFailed("no advert network is connected");
}

Routine TestAdverts::answerLoad(std::string placement, Listener listener) {
    co_await nextFrame();
    if (!listener) co_return;
    ready && !failLoad ? listener->onAdvertLoaded(placement)
                       : listener->onAdvertLoadFailed(placement, "no advert to load");
}

Routine TestAdverts::play(std::string placement, Listener listener) {
    co_await nextFrame();
    if (card->active()) co_return;  // The advert that is showing will bring the outcome.
    if (!ready || failShow) {
        if (listener) listener->onAdvertShowFailed(placement, "no advert to show");
        co_return;
    }

    // Drops a skip that was pressed while no card was up.
    skipped = false;
    card->setActive(true);
    if (listener) listener->onAdvertStarted(placement);
    // With a duration of 5 the card counts from 5 to 1 and does not show 0, because the rest is
    // rounded up. A duration of 0 counts as completed at once.
    for (float left = duration; left > 0 && !skipped; left -= realFrameTime()) {
        setTimeScale(0);  // No timed series may run out behind the card.
        countdown->text = formatNumber(std::ceil(left));
        co_await nextFrame();
    }
    // In a paused game the time scale is left at 0.
    if (!Control_0::gamePaused) setTimeScale(1);
    card->setActive(false);

    using Completion = AdvertListener::Completion;
    if (listener) listener->onAdvertShown(placement, skipped ? Completion::Skipped : Completion::Completed);
}

void TestAdverts::describe(Type<TestAdverts>& type) {
    using T = TestAdverts;
    type.members<&T::card, &T::countdown, &T::duration, &T::failInitialise, &T::failLoad, &T::failShow, &T::skip>();
}
