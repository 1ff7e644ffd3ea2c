#pragma once

#include "gameflow/game/Game.h"

namespace Corvantis::Levels {

/// Says which level a scene plays, and how large its world is.
class LevelManager : public Singleton::Singleton<LevelManager> {
public:
    Ref<Corvantis::Data::LevelData> Data;  ///< Unset in a scene that is not part of the campaign.
    bool UseTerrainSize = true;
    Vector3 ExplicitSize{128, 16, 128};

    static void Describe(TypeBuilder<LevelManager>& type);

    static Game::Game& Game() { return Game::GameManager::Instance()->Game(); }
    /// None outside the campaign.
    Ref<Game::Level> Current();
    /// Worked out on first use.
    Vector3 Size();

    /// These search this object and the active ones below it.
    template <class T>
    std::vector<Ref<T>> GetObjectsWhere(FunctionRef<bool(T&)> accepts) const {
        std::vector<Ref<T>> found = Host().GetComponentsInChildren<T>();
        std::erase_if(found, [&](Ref<T> each) { return !accepts(*each); });
        return found;
    }
    template <class T>
    Ref<T> GetFirstObjectWhere(FunctionRef<bool(T&)> accepts) const {
        const std::vector<Ref<T>> found = GetObjectsWhere<T>(accepts);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    Ref<T> GetFirstObjectNamed(std::string_view name) const {
        return GetFirstObjectWhere<T>([&](T& each) { return each.Host().Name() == name; });
    }

private:
    Vector3 ComputeSize() const;

    Ref<Game::Level> _current;
    std::optional<Vector3> _size;
};

}
