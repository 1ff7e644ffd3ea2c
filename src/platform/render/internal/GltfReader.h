#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/render/Mesh.h"

namespace Corvantis {

/// What the game uses of a binary glTF file, mirrored in x to suit its left-handed axes.
struct GltfModel {
    struct Geometry {
        std::vector<Vertex> Vertices;
        std::vector<uint32_t> Indices;
        std::vector<IndexRange> Submeshes;
        std::vector<std::string> MaterialNames;  ///< One for each submesh; empty where the file names none.
    };

    struct Node {
        std::string Name;
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale{1};
        std::optional<size_t> Geometry;  ///< An index into `Geometries`.
        /// Of the same in fewer triangles, from the "Coarse" mesh index among the node's extras.
        std::optional<size_t> CoarseGeometry;
        std::vector<Node> Children;
    };

    std::vector<Geometry> Geometries;
    std::vector<Node> Roots;

    /// Throws std::runtime_error for a damaged file, or one that uses what the game cannot draw.
    static GltfModel Read(std::string_view bytes);
};

}
