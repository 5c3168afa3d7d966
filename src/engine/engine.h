#pragma once

// What nearly every component's source file needs. Its header includes "engine/scene/component.h".
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/component.h"
#include "engine/scene/describe/type.h"
#include "engine/scene/event.h"
#include "engine/scene/layer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
