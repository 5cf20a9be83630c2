// The replay tool's `dump`: one line per node, depth first in drawing order.

#include <engine/label.h>
#include <engine/progress_bar.h>
#include <engine/scene.h>
#include <engine/sprite.h>

#include <cstdio>
#include <sstream>

#include "hosts/headless/headless_host.h"

namespace headless {

namespace {

// At most two decimals, no trailing zeros: 1, 0.5, 768.
std::string number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    // The text always holds a decimal point, so the trimming cannot eat into whole digits: 100
    // goes from "100.00" to "100." and then to "100".
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    // -0.001 is printed as "-0.00" and trimmed to "-0"; the sign is dropped so that it reads like
    // any other zero.
    if (s == "-0") s = "0";
    return s;
}

// A double-quoted text kept on one line, or "-" when there is none.
std::string quoted(const std::string& text) {
    // A node whose text really is a dash prints it inside quotes, so the two cases stay apart.
    if (text.empty()) return "-";
    std::string out = "\"";
    for (char c : text) {
        // Backslashes are escaped too; otherwise a backslash followed by n in the text would look
        // like a line break.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Nodes that are neither sprites nor progress bars give an empty name, which quoted() turns into
// "-".
std::string imageOf(const engine::Node& node) {
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) return sprite->imageName();
    if (auto* bar = dynamic_cast<const engine::ProgressBar*>(&node)) return bar->imageName();
    return "";
}

void dumpNode(const engine::Node& node, int depth, std::ostream& out) {
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    const auto* bar = dynamic_cast<const engine::ProgressBar*>(&node);
    const engine::Rect box = node.boundingBox();
    // Two spaces per level, so a node at depth 3 starts after six. An unnamed node gets "-" to
    // keep its place in the line filled.
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (node.name().empty() ? "-" : node.name()) << ' '
        << node.kindName() << " image=" << quoted(imageOf(node)) << " text=" << quoted(label ? label->text() : "");
    if (bar) out << " percent=" << number(bar->percentage());
    // Opacity is cast to int because a byte-sized value would be printed as a character.
    out << " pos=" << number(node.position().x) << ',' << number(node.position().y)
        << " scale=" << number(node.scaleX()) << ',' << number(node.scaleY()) << " rot=" << number(node.rotation())
        << " opacity=" << static_cast<int>(node.opacity()) << " visible=" << (node.visible() ? 1 : 0)
        << " z=" << node.zOrder() << " box=" << number(box.minX()) << ',' << number(box.minY()) << ','
        << number(box.maxX()) << ',' << number(box.maxY()) << '\n';
    for (const engine::Node* child : node.sortedChildren()) dumpNode(*child, depth + 1, out);
}

}  // namespace

// Gives an empty string when no scene is running.
std::string HeadlessHost::dump() const {
    std::ostringstream out;
    if (const engine::Scene* scene = engine_->scenes().runningScene()) dumpNode(*scene, 0, out);
    return out.str();
}

}  // namespace headless
