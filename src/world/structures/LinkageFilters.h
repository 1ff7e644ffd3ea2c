#pragma once

#include "world/structures/Structure.h"

namespace Corvantis::Structures {

/// A conveyor is fed by a building, or by a hatch.
class ConveyorInletFilter : public LinkageFilter, public ForAuthoring {
public:
    bool CanLinkTo(Ref<Linked> candidate) override { return candidate.As<Building>() || candidate.As<Hatch>(); }
};

/// Only to a T, or a kind of T.
template <class T>
class LinkToTypesFilter : public LinkageFilter, public ForAuthoring {
public:
    bool CanLinkTo(Ref<Linked> candidate) override { return static_cast<bool>(candidate.As<T>()); }
};

class LinkToBuildingsFilter : public LinkToTypesFilter<Building> {};
class LinkToConveyorsFilter : public LinkToTypesFilter<ConveyorSection> {};
class LinkToPipesFilter : public LinkToTypesFilter<Pipe> {};

}
