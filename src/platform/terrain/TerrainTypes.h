/*
 * Declares the one call that registers the terrain's types.
 */
#pragma once

namespace Corvantis {

void RegisterTerrainTypes();

}
