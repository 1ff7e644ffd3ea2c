#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/math/Geometry.h"
#include "platform/text/Font.h"

namespace Corvantis {

/// Where something sits in a rectangle that is larger than it.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vector2 AlignmentPoint(Alignment alignment);

struct TextStyle {
    float Size = 48;  ///< Of an em.
    Alignment Align = Alignment::Center;
    bool Wrap = true;
    float LineSpacing = 1;  ///< A factor of the font's own.
    float MinScale = 1;     ///< A text that overflows its box shrinks until it fits, as far as this factor of Size.

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    uint32_t Id = 0;
    uint32_t Offset = 0;  ///< Of its character in the text, in bytes.
    Vector2 Origin;       ///< On the baseline.
};

/// Breaks a text into lines and places its glyphs. It keeps its memory from one text to the next.
class TextLayout {
public:
    /// The text is UTF-8; a line feed ends a line.
    void SetText(Font& font, std::string_view text);

    /// The room that the text takes when it wraps at the given width, without shrinking.
    Vector2 Measure(const TextStyle& style, float width = Infinity);
    void Arrange(const TextStyle& style, const Rect& box);

    /// As last arranged; blanks are left out.
    std::span<const PlacedGlyph> Glyphs() const { return _placed; }
    /// The size of an em after shrinking.
    float ArrangedSize() const { return _arrangedSize; }

private:
    struct Line {
        size_t Begin = 0, End = 0;
        float Width = 0;  ///< In ems.
    };

    /// Both results and the limit are in ems.
    Vector2 BreakLines(float maxWidth, float lineSpacing, bool splitWords);
    Line NextLine(size_t begin, float maxWidth, bool splitWords) const;
    void KeepLastWordsTogether(float maxWidth, bool splitWords);
    int32_t WordsIn(const Line& line) const;
    float WidthBeforeLastWord(const Line& line) const;
    float FittingSize(const TextStyle& style, Vector2 room);
    char CharacterOf(size_t glyph) const { return _text[_shaped[glyph].Offset]; }

    std::string _text;
    FontMetrics _metrics;
    std::vector<ShapedGlyph> _shaped;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _placed;
    float _arrangedSize = 0;
};

}
