#pragma once

#include "engine/platform/advert_service.h"

namespace engine {
class Text;
}

/// The advertising service of a game that has no advert network: it shows a card that counts down and can be skipped.
class TestAdverts : public engine::Component, public engine::AdvertService {
public:
    engine::Ref<engine::Object> card;
    engine::Ref<engine::Text> countdown;
    float duration = 5;  ///< Seconds of real time.
    // For trying out what the game does without a connection.
    bool failInitialise = false, failLoad = false, failShow = false;

    void initialise(const std::string& gameId, bool testMode, engine::AdvertListener& listener) override;
    bool initialised() const override { return ready; }
    void load(const std::string& placement, engine::AdvertListener& listener) override;
    void show(const std::string& placement, engine::AdvertListener& listener) override;

    void skip() { skipped = true; }

    static void describe(engine::Type<TestAdverts>& type);

private:
    using Listener = engine::Ref<engine::AdvertListener>;

    void onWake() override;
    void onDestroy() override;
    engine::Routine answerInitialise(bool testMode, Listener listener);
    engine::Routine answerLoad(std::string placement, Listener listener);
    engine::Routine play(std::string placement, Listener listener);

    bool ready = false;
    bool skipped = false;
};
