#pragma once

#include "platform/text/Markup.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace Corvantis {

/// UTF-8 text in a rectangle. It is laid out again only when the text, the style or the rectangle changes.
class Label : public Graphic {
public:
    Ref<Corvantis::Font> Font;  ///< Unset: the default font.
    float Size = 48;            ///< Of an em, in interface units.
    Alignment Align = Alignment::Center;
    bool Wrap = true;
    float LineSpacing = 1;
    float MinScale = 0.6f;  ///< A text that overflows shrinks until it fits, as far as this factor of Size.
    float Outline = 0;      ///< Its width in ems, up to 0.14.
    Corvantis::Color OutlineColor{0.024f, 0.149f, 0.227f};

    static void Describe(TypeBuilder<Label>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    /// The width of the longest line, neither wrapped nor shrunk. Invisible letters count.
    float PreferredWidth();

    void Paint(UiPainter& painter, const Rect& rect) override;

protected:
    explicit Label(bool rich) : _rich(rich) {}

private:
    TextStyle Style() const { return {Size, Align, Wrap, LineSpacing, MinScale}; }
    /// Returns false if there is no font to be had.
    bool Shape();

    const bool _rich;
    std::string _text;
    bool _textChanged = true;
    Ref<Corvantis::Font> _shapedFont;
    Markup _markup;
    TextLayout _layout;
    std::optional<std::pair<TextStyle, Rect>> _arrangedFor;
};

/// Shows its text as it stands.
class PlainLabel : public Label {
public:
    PlainLabel() : Label(false) {}

    static void Describe(TypeBuilder<PlainLabel>& type);
};

/// Understands the colour and alpha tags of Markup.
class RichLabel : public Label {
public:
    RichLabel() : Label(true) {}

    static void Describe(TypeBuilder<RichLabel>& type);
};

}
