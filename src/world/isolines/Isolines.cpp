#include "world/isolines/Isolines.h"

#include <map>

#include "platform/core/Format.h"
#include "world/paths/Path.h"

namespace Corvantis::Isolines {

namespace {

constexpr int64_t MaxSamples = 1'000'000;

/// A crossing lies on an edge between two neighbouring samples: the one along x from a corner, or the one along z.
using EdgeId = int64_t;

class Tracer {
public:
    Tracer(const FieldGrid& grid, float threshold) : _grid(grid), _threshold(threshold) {}

    std::vector<Isoline> Trace() {
        for (int32_t row = 0; row + 1 < _grid.Rows; ++row) {
            for (int32_t column = 0; column + 1 < _grid.Columns; ++column) AddCell(column, row);
        }
        std::vector<Isoline> lines;
        // Lines that leave the grid first, from one of their ends; then the loops.
        for (const bool loops : {false, true}) {
            for (const auto& [edge, ends] : _ends) {
                if (!_used[ends.front()] && (loops || ends.size() == 1)) lines.push_back(Follow(edge));
            }
        }
        return lines;
    }

private:
    bool Inside(int32_t column, int32_t row) const { return _grid.At(column, row) >= _threshold; }

    EdgeId AlongX(int32_t column, int32_t row) const { return 2 * (int64_t(row) * _grid.Columns + column); }
    EdgeId AlongZ(int32_t column, int32_t row) const { return AlongX(column, row) + 1; }

    /// Where the threshold lies between the two samples of the edge.
    Vector3 CrossingOn(EdgeId edge) const {
        const int64_t corner = edge / 2;
        const int32_t column = static_cast<int32_t>(corner % _grid.Columns),
                      row = static_cast<int32_t>(corner / _grid.Columns);
        const bool alongX = edge % 2 == 0;
        const float from = _grid.At(column, row), to = alongX ? _grid.At(column + 1, row) : _grid.At(column, row + 1);
        float t = (_threshold - from) / (to - from);
        if (!(t >= 0 && t <= 1)) t = 0.5f;
        const Vector2 point = _grid.Origin + _grid.CellSize * Vector2(static_cast<float>(column) + (alongX ? t : 0),
                                                                      static_cast<float>(row) + (alongX ? 0 : t));
        return {point.x, _grid.Height, point.y};
    }

    void AddCell(int32_t column, int32_t row) {
        // Corners and edges anticlockwise from the first corner; edge k runs from corner k to corner k + 1.
        const std::array<bool, 4> inside{Inside(column, row), Inside(column + 1, row), Inside(column + 1, row + 1),
                                         Inside(column, row + 1)};
        const std::array<EdgeId, 4> edges{AlongX(column, row), AlongZ(column + 1, row), AlongX(column, row + 1),
                                          AlongZ(column, row)};
        std::vector<int> crossed;
        for (int k = 0; k < 4; ++k) {
            if (inside[k] != inside[(k + 1) % 4]) crossed.push_back(k);
        }
        if (crossed.size() == 2) {
            AddSegment(edges[crossed[0]], edges[crossed[1]]);
        } else if (crossed.size() == 4) {
            // A saddle: the corners on the other side from the cell's middle are cut off one by one.
            float sum = 0;
            for (const auto& [c, r] :
                 {std::pair(column, row), {column + 1, row}, {column + 1, row + 1}, {column, row + 1}})
                sum += _grid.At(c, r);
            const bool middleInside = sum / 4 >= _threshold;
            for (int k = 0; k < 4; ++k) {
                if (inside[k] != middleInside) AddSegment(edges[(k + 3) % 4], edges[k]);
            }
        }
    }

    void AddSegment(EdgeId a, EdgeId b) {
        const size_t index = _segments.size();
        _segments.push_back({a, b});
        _used.push_back(false);
        _ends[a].push_back(index);
        _ends[b].push_back(index);
    }

    Isoline Follow(EdgeId start) {
        Isoline line;
        EdgeId edge = start;
        line.Points.push_back(CrossingOn(edge));
        while (true) {
            const std::vector<size_t>& ends = _ends.at(edge);
            const auto next = std::ranges::find_if(ends, [&](size_t segment) { return !_used[segment]; });
            if (next == ends.end()) break;
            _used[*next] = true;
            const auto [a, b] = _segments[*next];
            edge = a == edge ? b : a;
            if (edge == start) {
                line.Closed = true;
                break;
            }
            line.Points.push_back(CrossingOn(edge));
        }
        return line;
    }

    const FieldGrid& _grid;
    float _threshold;
    std::vector<std::pair<EdgeId, EdgeId>> _segments;
    std::vector<bool> _used;
    std::map<EdgeId, std::vector<size_t>> _ends;
};

/// Twice the area that the line encloses, above 0 when it runs anticlockwise seen from above.
float SignedArea(const std::vector<Vector3>& points) {
    float sum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 a = points[i], b = points[(i + 1) % points.size()];
        sum += a.x * b.z - b.x * a.z;
    }
    return sum;
}

void Thin(Isoline& line, float minDistance) {
    std::vector<Vector3> kept;
    for (const Vector3& point : line.Points) {
        if (kept.empty() || Distance(kept.back(), point) >= minDistance) kept.push_back(point);
    }
    if (line.Closed && kept.size() > 1 && Distance(kept.back(), kept.front()) < minDistance) kept.pop_back();
    line.Points = std::move(kept);
}

void Orient(Isoline& line, IsolineDirection direction) {
    bool reverse = direction == IsolineDirection::Reversed;
    if (line.Closed && direction == IsolineDirection::Clockwise) reverse = SignedArea(line.Points) > 0;
    if (line.Closed && direction == IsolineDirection::Anticlockwise) reverse = SignedArea(line.Points) < 0;
    if (reverse) std::ranges::reverse(line.Points);
}

}

float FieldGrid::At(int32_t column, int32_t row) const {
    if (column < 0 || column >= Columns || row < 0 || row >= Rows)
        throw std::out_of_range(Format("The grid has no sample at {0}, {1}", column, row));
    return Values[static_cast<size_t>(row) * Columns + column];
}

FieldGrid SampleField(Field& field, Vector2 origin, Vector2 size, float cellSize, float height) {
    if (!(cellSize > 0) || !IsFinite(Vector3(origin, height)) || !(size.x >= 0 && size.y >= 0))
        throw std::invalid_argument(Format("A field cannot be sampled every {0} over {1}", cellSize, size));
    const float columns = std::ceil(size.x / cellSize) + 1, rows = std::ceil(size.y / cellSize) + 1;
    if (!(columns * rows <= static_cast<float>(MaxSamples)))
        throw std::invalid_argument(
            Format("Sampling a field every {0} over {1} takes too many samples", cellSize, size));

    FieldGrid grid{.Origin = origin,
                   .Height = height,
                   .CellSize = cellSize,
                   .Columns = static_cast<int32_t>(columns),
                   .Rows = static_cast<int32_t>(rows)};
    grid.Values.reserve(static_cast<size_t>(grid.Columns) * grid.Rows);
    for (int32_t row = 0; row < grid.Rows; ++row) {
        for (int32_t column = 0; column < grid.Columns; ++column) {
            const Vector2 point = origin + cellSize * Vector2(static_cast<float>(column), static_cast<float>(row));
            grid.Values.push_back(field.GetValueAt({point.x, height, point.y}));
        }
    }
    return grid;
}

std::vector<Isoline> TraceIsolines(const FieldGrid& grid, float threshold, const IsolineOptions& options) {
    if (grid.Values.size() != static_cast<size_t>(grid.Columns) * static_cast<size_t>(std::max(grid.Rows, 0)))
        throw std::invalid_argument("The grid's samples do not fill it");
    std::vector<Isoline> lines;
    for (Isoline& line : Tracer(grid, threshold).Trace()) {
        Thin(line, options.MinDistanceBetweenPoints);
        if (static_cast<int32_t>(line.Points.size()) < options.MinPointsInIsoline) continue;
        Orient(line, options.Direction);
        lines.push_back(std::move(line));
    }
    return lines;
}

void Isolines::Describe(TypeBuilder<Isolines>& type) {
    type.Base<Generator>()
        .Field("Field", &Isolines::Field)
        .Field("Threshold", &Isolines::Threshold)
        .Field("Size", &Isolines::Size)
        .Field("ResizeToLevel", &Isolines::ResizeToLevel)
        .Field("ResizeMargin", &Isolines::ResizeMargin)
        .Field("CellSize", &Isolines::CellSize)
        .Field("Direction", &Isolines::Direction)
        .Field("MinPointsInIsoline", &Isolines::MinPointsInIsoline)
        .Field("MinDistanceBetweenPoints", &Isolines::MinDistanceBetweenPoints)
        .Field("IsolinePathPrefab", &Isolines::IsolinePathPrefab)
        .Field("UseFilters", &Isolines::UseFilters)
        .Field("Filters", &Isolines::Filters);
}

std::vector<Isoline> Isolines::Trace() const {
    if (!Field) throw std::logic_error(Format("{0} has no field to trace", ToString()));
    const Vector3 centre = Host().Position();
    const FieldGrid grid = SampleField(*Field, Vector2(centre.x, centre.z) - Size / 2.0f, Size, CellSize, centre.y);
    return TraceIsolines(grid, Threshold,
                         {.Direction = Direction,
                          .MinPointsInIsoline = MinPointsInIsoline,
                          .MinDistanceBetweenPoints = MinDistanceBetweenPoints});
}

void IsolineSettings::Describe(TypeBuilder<IsolineSettings>& type) {
    type.Field("Threshold", &IsolineSettings::Threshold)
        .Field("Direction", &IsolineSettings::Direction)
        .Field("MinPointsInIsoline", &IsolineSettings::MinPointsInIsoline)
        .Field("MinDistanceBetweenPoints", &IsolineSettings::MinDistanceBetweenPoints)
        .Field("IsolinePathPrefab", &IsolineSettings::IsolinePathPrefab);
}

}
