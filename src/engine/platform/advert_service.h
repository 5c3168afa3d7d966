#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

/// A component that hears from the advertising service. Every callback comes in a later frame than its request, and
/// none comes to a listener that has gone.
class AdvertListener : public Component {
public:
    enum class Completion { Skipped, Completed, Unknown };

    virtual void onAdvertsReady() {}
    virtual void onAdvertsFailed(const std::string& /*problem*/) {}
    virtual void onAdvertLoaded(const std::string& /*placement*/) {}
    virtual void onAdvertLoadFailed(const std::string& /*placement*/, const std::string& /*problem*/) {}
    virtual void onAdvertStarted(const std::string& /*placement*/) {}
    virtual void onAdvertClicked(const std::string& /*placement*/) {}
    virtual void onAdvertShown(const std::string& /*placement*/, Completion /*completion*/) {}
    virtual void onAdvertShowFailed(const std::string& /*placement*/, const std::string& /*problem*/) {}
};

/// A source of rewarded video adverts.
class AdvertService {
public:
    virtual void initialise(const std::string& gameId, bool testMode, AdvertListener& listener) = 0;
    virtual bool initialised() const = 0;
    virtual void load(const std::string& placement, AdvertListener& listener) = 0;
    virtual void show(const std::string& placement, AdvertListener& listener) = 0;

protected:
    ~AdvertService() = default;
};

}  // namespace engine
