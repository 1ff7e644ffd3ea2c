/*
 * Holds the tree that a model source is read into. A ModelPart carries shapes and child parts, and
 * a Shape may itself be a group of shapes. ModelBuilder walks the tree and rejects bad values.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector.h"

/// A model as its author writes it. docs/baking.md explains every field.
namespace Corvantis::Bake {

struct Shape {
    // The form: exactly one of these.
    std::optional<Vector3> Blob;
    std::optional<Vector3> Box;
    std::vector<Vector2> Lathe;
    std::vector<Vector4> Tube;
    std::vector<Vector4> Leaf;
    std::vector<Vector2> Extrude;
    std::vector<Shape> Shapes;
    std::string Use;

    int Sides = 8;
    // When unset, it follows the sides: 8 Sides give 8 / 2 + 1 = 5 rings.
    std::optional<int> Rings;
    int Curve = 1;
    float Depth = 0.1f;
    float Bevel = 0;
    float Fold = 0;

    float Taper = 1;
    float Jitter = 0;
    // In degrees; when unset, 180 for a Blob and 60 for other forms.
    std::optional<float> Crease;
    float Lift = 0;
    int Seed = 0;

    std::vector<std::string> Colors;
    std::optional<Vector3> Along;
    int Bands = 0;
    float Mottle = 0;
    std::string Material;

    Vector3 Scale{1};
    Vector3 Turn;
    Vector3 At;

    int Row = 1;
    Vector3 Step;
    int Ring = 1;
    float Vary = 0;
    bool Mirror = false;

    static void Describe(TypeBuilder<Shape>& type);
};

struct ModelPart {
    std::string Name;
    Vector3 At;
    Vector3 Turn;
    bool Mirror = false;
    bool Uvs = false;
    std::string Material;
    std::vector<Shape> Shapes;
    std::vector<ModelPart> Parts;

    static void Describe(TypeBuilder<ModelPart>& type);
};

}
