/*
 * Shapes, arranges and paints text, repeating a stage when its input has changed. SetText marks
 * the text, Shape parses it and hands it to the layout, and Paint arranges the result for the
 * present style and rectangle before it draws. PreferredWidth goes through Shape too, so it can be
 * asked before the first Paint.
 */
#include "platform/ui/Label.h"

#include "platform/content/Asset.h"
#include "platform/ui/internal/UiPainter.h"

namespace Corvantis {
namespace {

struct DefaultFont {
    Ref<Font> Value = Assets::Find<Font>(Font::DefaultName);
};

}

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>()
        .Field("Text", &Label::_text)
        .Field("Font", &Label::Font)
        .Field("Size", &Label::Size)
        .Field("Align", &Label::Align)
        .Field("Wrap", &Label::Wrap)
        .Field("LineSpacing", &Label::LineSpacing)
        .Field("MinScale", &Label::MinScale)
        .Field("Outline", &Label::Outline)
        .Field("OutlineColor", &Label::OutlineColor)
        .Operation("SetText", &Label::SetText);
}

void PlainLabel::Describe(TypeBuilder<PlainLabel>& type) {
    type.Base<Label>();
}

void RichLabel::Describe(TypeBuilder<RichLabel>& type) {
    type.Base<Label>();
}

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _textChanged = true;
}

bool Label::Shape() {
    const auto font = Font ? Font : Service<DefaultFont>().Value;
    if (!font) return false;
    // The exchange stands first so that the flag is cleared even when the font has changed as
    // well. Without a font the flag stays set, and the text is shaped once there is one.
    if (std::exchange(_textChanged, false) || font != _shapedFont) {
        _rich ? _markup.Parse(_text) : _markup.SetPlain(_text);
        _layout.SetText(*font, _markup.Text());
        _shapedFont = font;
        // The new text has not been arranged, even if style and rectangle are as before.
        _arrangedFor.reset();
    }
    return true;
}

float Label::PreferredWidth() {
    return Shape() ? _layout.Measure(Style()).x : 0;
}

void Label::Paint(UiPainter& painter, const Rect& rect) {
    if (!Shape()) return;
    if (const std::pair wanted(Style(), rect); _arrangedFor != wanted) {
        _layout.Arrange(wanted.first, rect);
        _arrangedFor = wanted;
    }

    const float size = _layout.ArrangedSize();
    // Runs once for the outlines and once for the letters. At a letter alpha of 0.5 an opaque
    // outline gets 0.25.
    const auto paintGlyphs = [&](float swell, auto colorOf) {
        painter.UseFont(*_shapedFont, swell);
        const TextTint* tinted = nullptr;  // the colour changes only where the tint does
        for (const PlacedGlyph& glyph : _layout.Glyphs()) {
            const GlyphImage& image = _shapedFont->ImageOf(glyph.Id);
            const TextTint& tint = _markup.TintAt(glyph.Offset);
            if (std::exchange(tinted, &tint) != &tint) painter.SetColor(colorOf(tint.Apply(Color)));
            painter.Glyph({glyph.Origin + image.Area.Min * size, image.Area.Size * size}, glyph.Id);
        }
    };
    // All outlines go first, or each would cut into the letter before it. They fade faster than the letters, which
    // they would otherwise darken from behind.
    if (Outline > 0)
        paintGlyphs(Outline, [&](auto letter) { return OutlineColor.WithAlpha(OutlineColor.a * letter.a * letter.a); });
    paintGlyphs(0, [](auto letter) { return letter; });
}

}
