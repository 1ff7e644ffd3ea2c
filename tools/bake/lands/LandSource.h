#pragma once

#include "platform/content/Describe.h"

// What a ".land" file holds. docs/levels.md explains each field. Points are x and z.

namespace Corvantis::Bake {

/// One number, or one for each point of a shape.
struct Profile {
    std::vector<float> Values;

    /// At 0 the first point, at 1 the second, and so on.
    float At(float index) const;
};

void ReadValue(Profile& profile, const DataNode& node, const ReadContext& context);

/// In the order of the terrain's layers.
enum class Cover { Sand, Grass, Rock, Path };
enum class HeightMode { Set, Raise, Lower, Add };

struct LandShape {
    std::vector<Vector2> Points;
    bool Fill = false;
    Profile Radius{{0}};
    float Edge = 2;
    float Wobble = 0;

    std::optional<Profile> Height;
    HeightMode Mode = HeightMode::Set;
    float Hills = 0;
    std::optional<Cover> Paint;
    std::optional<float> Pollution;
    bool Lava = false;

    static void Describe(TypeBuilder<LandShape>& type);
};

/// A pipeline or a conveyor.
struct LandChain {
    std::string Name;
    std::string Template;
    std::string Section;
    std::string Source;
    float SectionLength = 2;
    std::vector<Vector2> Points;

    static void Describe(TypeBuilder<LandChain>& type);
};

struct LandPalette {
    Color Sand{0.95f, 0.86f, 0.66f};
    Color Grass{0.42f, 0.73f, 0.3f};
    Color Rock{0.66f, 0.6f, 0.56f};
    Color Path{0.85f, 0.73f, 0.5f};
    Color Shallows{0.3f, 0.87f, 0.82f};
    Color Deeps{0.07f, 0.44f, 0.78f};

    static void Describe(TypeBuilder<LandPalette>& type);
};

struct LandSource {
    int32_t Size = 128;
    int32_t Seed = 0;
    float SeaFloor = -1.25f;
    float BeachHeight = 0.6f;
    float RockSlope = 36;
    LandPalette Palette;
    std::vector<LandShape> Shapes;
    std::vector<Vector2> Bounds;
    std::vector<DataNode> Objects;
    std::vector<LandChain> Chains;
    /// Breadcrumb trails by name, through [x, z] points. Each is a "World/Trail" with its path and strip.
    std::map<std::string, std::vector<Vector2>> Trails;

    static void Describe(TypeBuilder<LandSource>& type);
};

}
