#pragma once

namespace engine {

void registerUiTypes();

}  // namespace engine
