// The world as it is before the story changes it.
#pragma once

#include "state/world_map.hpp"

namespace velkora {

void read_world_map(WorldMap& map);

}  // namespace velkora
