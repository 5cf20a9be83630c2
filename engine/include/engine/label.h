#pragma once
// A line of text in a named font, sized from the real font.

#include <engine/node.h>

#include <memory>
#include <string>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Node {
public:
    Label() : Node(DrawRole::Text) {}
    // `font` is a system font name ("Verdana") or a font file in the assets.
    static std::unique_ptr<Label> create(const std::string& text, const std::string& font, float size,
                                         HAlign h = HAlign::Center, VAlign v = VAlign::Top);
    const char* kindName() const override { return "Label"; }

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    const std::string& font() const { return font_; }
    // The font file the name resolved to ("" when none could be loaded).
    const std::string& fontFile() const { return fontFile_; }
    float fontSize() const { return size_; }
    void setColor(Color c) { color_ = c; }
    Color color() const { return color_; }
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    // Grows by one each time the text changes, so renderers can cache per label.
    std::uint32_t textVersion() const { return textVersion_; }
    std::uint64_t labelId() const { return labelId_; }

private:
    void measure();
    std::string text_;
    std::string font_;
    std::string fontFile_;
    float size_ = 12.0f;
    Color color_{255, 255, 255, 255};
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Top;
    std::uint32_t textVersion_ = 0;
    std::uint64_t labelId_ = 0;
};

}  // namespace engine
