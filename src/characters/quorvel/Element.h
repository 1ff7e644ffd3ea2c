/*
 * Gives the kinds by which creatures are matched to portals.
 */
#pragma once

namespace Corvantis::Creatures {

enum class Element { None, Fire, Air, Earth, Water, Void };

}
