#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Generators {

/// Anything that makes a part of a level. The operations are for authoring tools, and do nothing in the game.
class Generator : public Component {
public:
    bool Locked = false;  ///< Against further modification.

    static void Describe(TypeBuilder<Generator>& type) { type.Field("Locked", &Generator::Locked); }

    virtual bool CanGenerate() const { return !Locked; }
    virtual void Generate([[maybe_unused]] bool clean) {}
    virtual void Regenerate([[maybe_unused]] bool clean) {}
    virtual bool HasGenerated() const { return false; }
    virtual void Cleanup() {}
};

}
