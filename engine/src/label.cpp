/*
 * Keeps a label's content size in step with its text. Both create and setText end in measure,
 * which resolves the font file and stores the measured box, or on failure a zero size and an empty
 * font file.
 */
#include <engine/engine.h>
#include <engine/fonts.h>
#include <engine/label.h>

namespace engine {

namespace {

std::uint64_t nextLabelId() {
    // Incremented before it is returned, so the first label gets id 1.
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& font, float size, HAlign h, VAlign v) {
    auto label = std::make_unique<Label>();
    label->text_ = text;
    label->font_ = font;
    label->size_ = size;
    label->hAlign_ = h;
    label->vAlign_ = v;
    label->labelId_ = nextLabelId();
    label->measure();
    return label;
}

void Label::setText(const std::string& text) {
    // Equal text stops here, leaving the version and the size alone.
    if (text == text_) return;
    text_ = text;
    ++textVersion_;
    measure();
}

void Label::measure() {
    const std::string file = fontFileFor(font_);
    Size measured{};
    std::string reason;
    if (measureText(file, size_, text_, measured, reason)) {
        fontFile_ = file;
        setContentSize(measured);
        return;
    }
    // A broken font is reported once per game, however many labels use it; their texts stay at zero size.
    Engine::get().log().errorOnce(file, "cannot load font \"" + file + "\": " + reason);
    fontFile_.clear();
    setContentSize({});
}

}  // namespace engine
