/*
 * Turns the public vertex and index lists into state for drawing: an applied index count, bounds
 * and change flags. Edits count only once an Apply method has run, and `Submesh` measures its
 * ranges against the applied count, not the list.
 */
#include "platform/render/Mesh.h"

namespace Corvantis {

void Mesh::Apply() {
    // Zeroed first, so that if the check throws, `Submesh` gives empty ranges.
    _indexCount = 0;
    if (!Indices.empty() && std::ranges::max(Indices) >= Vertices.size()) {
        throw std::out_of_range("A mesh has an index past its last vertex.");
    }
    _indexCount = static_cast<uint32_t>(Indices.size());
    _indicesChanged = true;
    ApplyVertices();
}

void Mesh::ApplyUnmeasured() {
    _indexCount = static_cast<uint32_t>(Indices.size());
    _indicesChanged = _verticesChanged = true;
}

void Mesh::ApplyVertices() {
    Vector3 min = Vertices.empty() ? Vector3() : Vertices[0].Position, max = min;
    for (const Vertex& vertex : Vertices) {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    _bounds = Bounds::FromMinMax(min, max);
    _verticesChanged = true;
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
    Submeshes.clear();
    _indexCount = 0;
}

IndexRange Mesh::Submesh(size_t index) const {
    const IndexRange range = Submeshes.empty() ? IndexRange{0, _indexCount} : Submeshes.at(index);
    // With 9 indices applied, a submesh {6, 6} would end at 12, so it comes back empty.
    return range.First + range.Count <= _indexCount ? range : IndexRange();
}

}
