#include "behaviours/types.h"

#include "behaviours/adverts/ad_schedulers.h"
#include "behaviours/adverts/ads_control.h"
#include "behaviours/adverts/test_adverts.h"
#include "engine/scene/describe/type.h"

void registerBehaviourTypes() {
    engine::registerTypes<TestAdverts, AdsControl, AdsProvider, AdEnable, AdsTimeMonitor, ShotsMonitor>();
}
