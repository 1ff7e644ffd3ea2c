/*
 * Breaks shaped text into lines and puts its glyphs into a box. SetText comes first and shapes the
 * text once, in ems, so trying another size only means breaking the lines again. Measure and
 * Arrange both go through BreakLines, which overwrites the shared lines. Arrange first looks for a
 * size that fits, then breaks the lines for that size and walks them from the top down.
 */
#include "platform/text/TextLayout.h"

namespace Corvantis {
namespace {

/// In ems. A box made exactly as wide as its text must not wrap it through rounding.
constexpr float Tolerance = 0.001f;
constexpr float ShrinkStep = 0.95f;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Turns a width into ems: 480 at a size of 48 is 10.
float WrapWidth(const TextStyle& style, float width, float size) {
    return style.Wrap ? width / size : Infinity;
}

}

Vector2 AlignmentPoint(Alignment alignment) {
    // Relies on the order of the enumerators, three to a row from the top. Right is 5, which gives
    // column 2 and height 1, and so (1, 0.5).
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, 2 - index / 3) * 0.5f;
}

void TextLayout::SetText(Font& font, std::string_view text) {
    // The text is copied because CharacterOf looks up glyphs in it by their byte offsets.
    _text = text;
    _metrics = font.Metrics();
    font.Shape(text, _shaped);
}

// The line's end takes in trailing blanks and the line feed, though its width does not, so the
// next line can begin right there. With advances of 1 and a limit of 5, "abc def" breaks at the
// 'e' and returns "abc " with a width of 3.
TextLayout::Line TextLayout::NextLine(size_t begin, float maxWidth, bool splitWords) const {
    std::optional<Line> upToLastWord;
    float pen = 0;
    float width = 0;  // Without trailing blanks.
    for (size_t i = begin; i < _shaped.size(); ++i) {
        const char character = CharacterOf(i);
        if (character == '\n') return {begin, i + 1, width};
        pen += _shaped[i].Advance;
        if (!IsBlank(character)) {
            // A glyph without an advance, such as a combining mark, never starts a new line, so it
            // stays with its letter.
            if (pen > maxWidth + Tolerance && _shaped[i].Advance > 0) {
                if (upToLastWord) return *upToLastWord;
                // At least one glyph stays on the line, however narrow the limit. Otherwise
                // BreakLines would not get any further.
                if (splitWords && i > begin) return {begin, i, width};
            }
            width = pen;
        }
        // Leading blanks offer no place to break, as they would leave an empty line.
        if (width > 0 && (IsBlank(character) || character == '-')) upToLastWord = {begin, i + 1, width};
    }
    return {begin, _shaped.size(), width};
}

int32_t TextLayout::WordsIn(const Line& line) const {
    int32_t words = 0;
    for (size_t i = line.Begin; i < line.End; ++i) {
        if (!IsBlank(CharacterOf(i)) && (i == line.Begin || IsBlank(CharacterOf(i - 1)))) ++words;
    }
    return words;
}

float TextLayout::WidthBeforeLastWord(const Line& line) const {
    float pen = 0, width = 0, beforeWord = 0;
    for (size_t i = line.Begin; i < line.End; ++i) {
        const bool blank = IsBlank(CharacterOf(i));
        // Remembers the width as each word begins, before the word is added, so the blank between
        // is not counted.
        if (!blank && i > line.Begin && IsBlank(CharacterOf(i - 1))) beforeWord = width;
        pen += _shaped[i].Advance;
        if (!blank) width = pen;
    }
    return beforeWord;
}

void TextLayout::KeepLastWordsTogether(float maxWidth, bool splitWords) {
    for (size_t i = 1; i < _lines.size(); ++i) {
        const Line above = _lines[i - 1], last = _lines[i];
        const bool endsParagraph = last.End == _shaped.size() || CharacterOf(last.End - 1) == '\n';
        // The line above must belong to the same paragraph and have three words, so that it keeps
        // at least two after giving one away.
        if (!endsParagraph || CharacterOf(above.End - 1) == '\n' || WordsIn(last) != 1 || WordsIn(above) < 3) continue;
        // With a limit of 9 and advances of 1, "aa bb cc" over "dd" is broken again at a width of
        // 5. That gives "aa bb" over "cc dd".
        const Line shorter = NextLine(above.Begin, WidthBeforeLastWord(above), false);
        const Line joined = NextLine(shorter.End, maxWidth, splitWords);
        // Only when the two words fit on the last line together.
        if (joined.End != last.End) continue;
        _lines[i - 1] = shorter;
        _lines[i] = joined;
    }
}

Vector2 TextLayout::BreakLines(float maxWidth, float lineSpacing, bool splitWords) {
    _lines.clear();
    // Each line starts where the one before ended. A line feed at the very end of the text adds no
    // empty line.
    for (size_t next = 0; next < _shaped.size(); next = _lines.back().End) {
        _lines.push_back(NextLine(next, maxWidth, splitWords));
    }
    // A word alone on the last line of a paragraph reads badly: the one before it joins it.
    KeepLastWordsTogether(maxWidth, splitWords);
    float width = 0;
    for (const Line& line : _lines) width = std::max(width, line.Width);
    if (_lines.empty()) return {};
    // Spacing applies between lines, not to the first: three lines of 1.2 with a spacing of 1.5
    // are 1.2 * (1 + 1.5 * 2) = 4.8 high.
    return {width, _metrics.LineHeight * (1 + lineSpacing * static_cast<float>(_lines.size() - 1))};
}

Vector2 TextLayout::Measure(const TextStyle& style, float width) {
    return BreakLines(WrapWidth(style, width, style.Size), style.LineSpacing, true) * style.Size;
}

float TextLayout::FittingSize(const TextStyle& style, Vector2 room) {
    const float smallest = style.Size * Clamp(style.MinScale, 0.1f, 1);
    for (float size = style.Size; size > smallest; size *= ShrinkStep) {
        // Words are not split while sizes are tried, so a word that is too wide makes the text
        // shrink instead of being cut.
        const Vector2 needed = BreakLines(WrapWidth(style, room.x, size), style.LineSpacing, false);
        if (glm::all(glm::lessThanEqual(needed, room / size + Tolerance))) return size;
    }
    // Also the answer when even this size does not fit, and at once when MinScale is 1.
    return smallest;
}

void TextLayout::Arrange(const TextStyle& style, const Rect& box) {
    _placed.clear();
    // The size is a divisor from here on. The negated test also turns away NaN, and the text then
    // has no glyphs.
    if (!(style.Size > 0) || !std::isfinite(style.Size)) return;
    const float size = _arrangedSize = FittingSize(style, box.Size);
    // The lines are broken again, as the search may have tried none or left those of a size that
    // did not fit. Words too wide for the box are now split.
    const float height = BreakLines(WrapWidth(style, box.Size.x, size), style.LineSpacing, true).y * size;
    const Vector2 align = AlignmentPoint(style.Align);

    // Y points up, so this starts at the top of the text block and goes down to the first
    // baseline. A block 60 high, centred in a box of 100 that starts at 0, has its top at 20 + 60
    // = 80.
    float baseline = box.Min.y + (box.Size.y - height) * align.y + height - _metrics.Baseline * size;
    for (const Line& line : _lines) {
        Vector2 pen(box.Min.x + (box.Size.x - line.Width * size) * align.x, baseline);
        for (size_t i = line.Begin; i < line.End; ++i) {
            const ShapedGlyph& glyph = _shaped[i];
            if (!IsBlank(CharacterOf(i))) _placed.push_back({glyph.Id, glyph.Offset, pen + glyph.Shift * size});
            pen.x += glyph.Advance * size;
        }
        baseline -= _metrics.LineHeight * style.LineSpacing * size;
    }
}

}
