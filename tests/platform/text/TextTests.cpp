/*
 * Checks the steps from marked-up text to placed glyphs: parsing tags into tints, turning outlines
 * into distance fields, shaping with a font, and arranging lines in a box. The first tests need no
 * scene, while those on TextTest share one font and one layout. Each call to WidthOf or Lines
 * replaces the text of that layout, so what a test reads from it belongs to the latest call.
 */
#include "platform/text/DistanceField.h"
#include "platform/text/Markup.h"
#include "platform/text/TextLayout.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using testing::ElementsAre;

TEST(Markup, TagsNestInEitherCaseAndUnknownOnesAreText) {
    Markup markup;
    // The second closing color tag has nothing left to close and vanishes without effect. The last
    // tag stays as text because #12 is no whole colour.
    markup.Parse(R"(a<COLOR=#FF0000>b<color="Blue">c</color>d</COLOR></color><alpha=#00>e</alpha>f<b><color=#12>1<2)");
    EXPECT_EQ(markup.Text(), "abcdef<b><color=#12>1<2");

    const Color label = Color::Green.WithAlpha(0.5f);
    std::vector<Color> colors;
    // Offsets count in the text without its tags, so 0 to 5 are the letters a to f.
    for (size_t offset = 0; offset < 6; ++offset) colors.push_back(markup.TintAt(offset).Apply(label));
    const Color red = Color::Red.WithAlpha(0.5f);
    // A colour tag replaces the hue but keeps the label's own alpha of 0.5.
    EXPECT_THAT(colors, ElementsAre(label, red, Color::Blue.WithAlpha(0.5f), red, label.WithAlpha(0), label));
}

TEST(DistanceField, IsHighInsideAndLowInAHole) {
    std::vector<OutlineEdge> outline;
    const auto addSquare = [&](Vector2 x, Vector2 y) {
        // Swapping the two axes reverses the direction of the loop. The inner square thus runs
        // against the outer one, and their windings cancel to 0 in the hole.
        outline.insert(outline.end(), {{x + y, x - y}, {x - y, -x - y}, {-x - y, y - x}, {y - x, x + y}});
    };
    addSquare({1, 0}, {0, 1});
    addSquare({0, 0.5f}, {0.5f, 0});
    const DistanceField field = DistanceField::From(outline);
    const auto at = [&](float x) {
        return field.Pixels[field.Size.y / 2 * field.Size.x + FloorToInt((x - field.Area.Min.x) * field.PixelsPerEm)];
    };
    EXPECT_EQ(at(0), 0);
    // An edge lies halfway between 0 and 255. The tolerance is there because the pixel read is not
    // centred exactly on the point.
    EXPECT_NEAR(at(0.5f), 128, 9);
    EXPECT_EQ(at(0.75f), 255);
    // Half the range outside the edge is a quarter of the way up the scale: 0.25 * 255, about 64.
    EXPECT_NEAR(at(1 + DistanceField::Range / 2), 64, 9);
}

TEST(DistanceField, EachPixelIsTheSignedDistanceToTheNearestEdge) {
    // A wavy ring around a crooked hole, with edges of many lengths and slopes.
    std::vector<OutlineEdge> outline;
    const auto addLoop = [&](float radius, float wobble, int corners, float turn) {
        const auto corner = [&](int i) {
            const float angle = turn * 2 * Pi * static_cast<float>(i) / static_cast<float>(corners);
            // The sine of a square gives uneven corners that are the same on each run. Corner 1 of
            // the ring reaches 0.6 * (1 + 0.3 * sin 1), about 0.75.
            const float reach = radius * (1 + wobble * std::sin(static_cast<float>(i * i)));
            return Vector2(std::cos(angle), std::sin(angle)) * reach;
        };
        for (int i = 0; i < corners; ++i) outline.push_back({corner(i), corner(i + 1)});
    };
    addLoop(0.6f, 0.3f, 37, 1);
    addLoop(0.25f, 0.2f, 11, -1);

    const DistanceField field = DistanceField::From(outline);
    int32_t edgePixels = 0;
    for (int32_t y = 0; y < field.Size.y; ++y) {
        for (int32_t x = 0; x < field.Size.x; ++x) {
            const Vector2 point = field.Area.Min + (Vector2(x, y) + 0.5f) / DistanceField::PixelsPerEm;
            float nearest = Infinity;
            int winding = 0;
            for (const OutlineEdge& edge : outline) {
                const Vector2 along = edge.To - edge.From, offset = point - edge.From;
                // Clamping keeps the nearest point on the edge itself and not on the line through
                // it. The lower bound avoids dividing by zero for an edge without length.
                const float t = Clamp01(Dot(offset, along) / std::max(LengthSquared(along), 1e-12f));
                nearest = std::min(nearest, LengthSquared(offset - along * t));
                // Counts the edges that cross a ray from the point towards positive x, upward ones
                // as 1 and downward ones as -1. Using <= at both ends counts a corner shared by
                // two edges once.
                if ((edge.From.y <= point.y) != (edge.To.y <= point.y) &&
                    (along.x * offset.y > along.y * offset.x) == (along.y > 0)) {
                    winding += along.y > 0 ? 1 : -1;
                }
            }
            const float distance = winding != 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
            const int32_t expected =
                RoundToInt(InverseLerp(-DistanceField::Range, DistanceField::Range, distance) * 255);
            ASSERT_EQ(field.Pixels[y * field.Size.x + x], expected) << x << ", " << y;
            edgePixels += expected > 0 && expected < 255;
        }
    }
    // Guards against a field of nothing but 0 and 255, which would hardly test the distances.
    EXPECT_GT(edgePixels, field.Size.x * 4);
}

class TextTest : public SceneTest {
protected:
    float WidthOf(std::string_view text) {
        Layout.SetText(Face, text);
        return Layout.Measure({}).x;
    }

    /// The text as arranged, without blanks, and with "|" between its lines.
    std::string Lines(std::string_view text, const TextStyle& style, Vector2 box) {
        Layout.SetText(Face, text);
        Layout.Arrange(style, {{0, 0}, box});
        std::string lines;
        for (const PlacedGlyph& glyph : Layout.Glyphs()) {
            // A non-empty result means that an earlier glyph exists, so looking one back stays
            // within the glyphs.
            if (!lines.empty() && glyph.Origin.y != (&glyph - 1)->Origin.y) lines += '|';
            lines += text[glyph.Offset];
        }
        return lines;
    }

    Font& Face = *Assets::Load<Font>(Font::DefaultName);
    TextLayout Layout;
};

TEST_F(TextTest, MacronsHaveGlyphsPairsKernAndBadBytesDoNoHarm) {
    std::vector<ShapedGlyph> glyphs;
    Face.Shape("ĀĒĪŌŪāēīōū", glyphs);
    ASSERT_EQ(glyphs.size(), 10u);
    // Glyph 0 is the one a font shows for characters it lacks.
    for (const ShapedGlyph& glyph : glyphs) EXPECT_TRUE(glyph.Id != 0 && Face.ImageOf(glyph.Id).Area.Size.y > 0.5f);

    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
    // The byte C4 opens a two-byte character that FF cannot finish, and the text must still gain
    // some width from them.
    EXPECT_GT(WidthOf("a\xC4\xFF"), WidthOf("a"));
    EXPECT_EQ(WidthOf(""), 0);
}

TEST_F(TextTest, WrapsAtBlanksAndSplitsOnlyWordsThatCannotFit) {
    const float width = WidthOf("one two");
    EXPECT_EQ(Lines("one two one", {}, {width, 500}), "onetwo|one");
    EXPECT_EQ(Lines("one two", {}, {width - 1, 500}), "one|two");
    EXPECT_EQ(Lines("one\ntwo", {.Wrap = false}, {1, 500}), "one|two");
    EXPECT_EQ(Lines("ooo", {}, {WidthOf("oo"), 500}), "oo|o");
    // Even a box without any width takes one glyph a line, so the splitting comes to an end.
    EXPECT_EQ(Lines("oo", {}, {0, 0}), "o|o");
}

TEST_F(TextTest, AWordIsNotLeftAloneOnTheLastLineOfAParagraphWhereTheOneBeforeItCanJoinIt) {
    const float width = WidthOf("one two three");
    // Filling each line in turn would give "one two three" and then "four" alone, so "three" moves
    // down to join it.
    EXPECT_EQ(Lines("one two three four", {}, {width, 500}), "onetwo|threefour");
    // Here "three fourteenth" would be wider than the box, so the last word does stay alone.
    EXPECT_EQ(Lines("one two three fourteenth", {}, {width, 500}), "onetwothree|fourteenth");
    EXPECT_EQ(Lines("one two three four\none two three four", {}, {width, 500}), "onetwo|threefour|onetwo|threefour");
    EXPECT_EQ(Lines("one two\nthree", {}, {width, 500}), "onetwo|three");
}

TEST_F(TextTest, ShrinksBeforeItSplitsAWord) {
    EXPECT_EQ(Lines("Ngahere", {.MinScale = 0.5f}, {WidthOf("Ngahere") * 0.8f, 500}), "Ngahere");
    // An exact fit would be 48 * 0.8 = 38.4; the size may end a little below that, but hardly
    // above.
    EXPECT_NEAR(Layout.ArrangedSize(), 48 * 0.78f, 1);
}

TEST_F(TextTest, AlignsEachLineWithoutItsTrailingBlanks) {
    const float width = WidthOf("Ahi");
    Lines("Whenua\nAhi  ", {.Align = Alignment::BottomRight}, {400, 300});
    // Glyph 6 is the A of the second line, since the six letters of the first come before it and
    // the line break has no glyph.
    EXPECT_THAT(Layout.Glyphs()[6].Origin,
                IsNear(Vector2(400 - width, 48 * (Face.Metrics().LineHeight - Face.Metrics().Baseline)), 0.01f));
}

TEST_F(TextTest, ADamagedFontIsAnErrorThatNamesIt) {
    AddFile("Fonts/Torn.ttf", Service<ContentFiles>().Read("Fonts/Quicksand-Bold.ttf").substr(0, 300));
    EXPECT_FALSE(Assets::Find<Font>("Fonts/Torn"));
    EXPECT_THAT(TakeProblems(), ElementsAre(testing::HasSubstr("Fonts/Torn.ttf")));
}

}
}
