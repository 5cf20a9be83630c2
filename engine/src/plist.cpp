// Property-list reader (XML). Sections: shared helpers, XML, entry point.
// Every read is bounds-checked, every value counts against kMaxValues and every byte the tree
// holds against a budget, so a truncated or hostile file fails with a reason instead of crashing
// or hoarding memory.

#include "plist.h"

#include <engine/c_number.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine::plist {

namespace {

// ---- shared helpers ----

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Two bytes carry 5 and 6 bits of the code: 0xE9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Padding and whitespace are skipped wherever they stand; another character outside the alphabet
// fails, leaving what was decoded so far in out.
bool decodeBase64(const std::string& text, std::string& out) {
    out.clear();
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=' || c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        const int digit = base64Digit(c);
        if (digit < 0) return false;
        bits = (bits << 6) | static_cast<std::uint32_t>(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            // For "TWFu", T and W give 12 bits: the upper 8 are 77, an M, and 4 stay for the next
            // digit.
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return true;
}

// ---- XML ----

class XmlReader {
public:
    // Recursive descent over the bytes from begin up to end: the parsing methods start at p_, move
    // it past what they accept and return false with a reason set. The bytes must outlive the
    // reader, and error must be empty at the start, since fail keeps the first reason it finds
    // there.
    XmlReader(const char* begin, const char* end, std::size_t budget, std::string& error)
        : p_(begin), end_(end), budgetLeft_(budget), budget_(budget), error_(error) {}

    bool document(Value& out) {
        skipMisc();
        Tag tag;
        if (!openTag(tag) || tag.name != "plist") return fail("no <plist> element");
        if (tag.selfClosing) return fail("empty <plist> element");
        if (!value(out, 1)) return false;
        // Whatever follows the closing plist tag is left unread.
        return closeTag("plist");
    }

private:
    struct Tag {
        std::string name;
        bool selfClosing = false;
    };

    bool fail(const std::string& reason) {
        // The first reason wins: document calls fail again after openTag has failed, and the more
        // exact reason from openTag stays.
        if (error_.empty()) error_ = reason;
        return false;
    }

    // Charges `bytes` of the value tree against the budget.
    bool spend(std::size_t bytes) {
        // Compared before subtracting, since budgetLeft_ is unsigned and would wrap.
        if (bytes > budgetLeft_) return overBudget();
        budgetLeft_ -= bytes;
        return true;
    }

    bool overBudget() { return fail("the values take more than " + std::to_string(budget_) + " bytes"); }

    bool startsWith(const char* s) const {
        const std::size_t n = std::strlen(s);
        // The length test keeps memcmp from reading beyond end_, as the bytes need not end in a
        // zero.
        return static_cast<std::size_t>(end_ - p_) >= n && std::memcmp(p_, s, n) == 0;
    }

    bool skipPast(const char* s) {
        const std::size_t n = std::strlen(s);
        while (static_cast<std::size_t>(end_ - p_) >= n) {
            if (std::memcmp(p_, s, n) == 0) {
                p_ += n;
                return true;
            }
            ++p_;
        }
        // No match leaves p_ at the end, so skipMisc stops there and the next tag read reports the
        // end of the file.
        p_ = end_;
        return false;
    }

    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
    }

    // Whitespace, the XML declaration, doctype and comments.
    void skipMisc() {
        for (;;) {
            skipSpace();
            if (startsWith("\xEF\xBB\xBF")) {
                p_ += 3;
            } else if (startsWith("<?")) {
                skipPast("?>");
            } else if (startsWith("<!--")) {
                skipPast("-->");
            } else if (startsWith("<!DOCTYPE")) {
                skipPast(">");
            } else {
                return;
            }
        }
    }

    bool openTag(Tag& tag) {
        if (p_ >= end_ || *p_ != '<') return fail(p_ >= end_ ? "unexpected end of file" : "expected an element");
        ++p_;
        tag.name.clear();
        while (p_ < end_ && *p_ != '>' && *p_ != '/' && *p_ != ' ' && *p_ != '\t' && *p_ != '\n' && *p_ != '\r') {
            // Tested before the append, so 64 characters pass and the 65th fails.
            if (tag.name.size() == kMaxNameLength) return fail("element name longer than 64 characters");
            tag.name += *p_++;
        }
        // A closing tag where an element should open ends up here too: the name loop stops at once
        // on its slash.
        if (tag.name.empty()) return fail("element without a name");
        char quote = 0;
        char previous = 0;
        while (p_ < end_) {
            // Attributes are read past and dropped, but their quotes are tracked so that a >
            // inside a value does not end the tag.
            const char c = *p_++;
            if (quote != 0) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                // previous is the character just before the >, so a slash counts with or without a
                // space ahead of it, while one inside quotes is followed by the closing quote and
                // does not.
                tag.selfClosing = previous == '/';
                return true;
            }
            previous = c;
        }
        return fail("unexpected end of file inside <" + tag.name + ">");
    }

    bool closeTag(const std::string& name) {
        skipMisc();
        const std::string expected = "</" + name;
        if (!startsWith(expected.c_str())) return fail("expected </" + name + ">");
        p_ += expected.size();
        skipSpace();
        // Without this check a longer name with the same start, such as "dictionary" for "dict",
        // would pass as the closing tag.
        if (p_ >= end_ || *p_ != '>') return fail("expected </" + name + ">");
        ++p_;
        return true;
    }

    bool entity(std::string& out) {
        static const struct {
            const char* name;
            char ch;
        } kNamed[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& e : kNamed) {
            if (startsWith(e.name)) {
                out += e.ch;
                p_ += std::strlen(e.name);
                return true;
            }
        }
        if (!startsWith("&#")) return fail("unknown entity");
        p_ += 2;
        const bool hex = p_ < end_ && *p_ == 'x';
        if (hex) ++p_;
        std::uint32_t cp = 0;
        int digits = 0;
        while (p_ < end_ && *p_ != ';') {
            const char c = *p_++;
            int d = -1;
            if (c >= '0' && c <= '9') d = c - '0';
            if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            // Eight digits at most keep cp within 32 bits: FFFFFFFF in hex and 99999999 in decimal
            // both fit.
            if (d < 0 || ++digits > 8) return fail("bad character reference");
            // For "&#x41;", 4 and then 1 make 65, the letter A.
            cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
        }
        // Refuses a reference without digits, one without its semicolon, and codes beyond the last
        // Unicode one.
        if (p_ >= end_ || digits == 0 || cp > 0x10FFFF) return fail("bad character reference");
        ++p_;
        appendUtf8(out, cp);
        return true;
    }

    // Character data up to the next markup, with entities and CDATA sections resolved.
    bool text(std::string& out) {
        out.clear();
        while (p_ < end_) {
            // Tested on each turn, before leaf charges the content, so text the budget cannot hold
            // stops early instead of being gathered whole.
            if (out.size() > budgetLeft_) return overBudget();
            if (startsWith("<![CDATA[")) {
                p_ += 9;
                const char* start = p_;
                if (!skipPast("]]>")) return fail("unterminated CDATA section");
                // p_ is already past the three closing characters, hence the 3 taken off. The
                // section is copied as it stands, so "&amp;" inside it stays five characters.
                out.append(start, p_ - 3);
            } else if (startsWith("<!--")) {
                if (!skipPast("-->")) return fail("unterminated comment");
            } else if (*p_ == '<') {
                return true;
            } else if (*p_ == '&') {
                if (!entity(out)) return false;
            } else {
                out += *p_++;
            }
        }
        return fail("unexpected end of file");
    }

    bool leaf(const Tag& tag, std::string& content) {
        content.clear();
        // A self-closing element has no closing tag to read and gives empty text, costing nothing
        // beyond its node.
        if (tag.selfClosing) return true;
        return text(content) && spend(content.size()) && closeTag(tag.name);
    }

    bool value(Value& out, int depth) {
        // The limit bounds the recursion and with it the stack; document starts at 1 and each dict
        // or array around a value adds one.
        if (depth > kMaxDepth) return fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        if (++values_ > kMaxValues) return fail("more than " + std::to_string(kMaxValues) + " values");
        if (!spend(sizeof(Value))) return false;
        skipMisc();
        Tag tag;
        if (!openTag(tag)) return false;
        const std::string& n = tag.name;
        if (n == "dict") return dict(tag, out, depth);
        if (n == "array") return array(tag, out, depth);
        if (n == "true" || n == "false") {
            out.type = Value::Type::Boolean;
            out.number = n == "true" ? 1.0 : 0.0;
            // The self-closing form and an empty pair of tags are both accepted.
            return tag.selfClosing || closeTag(n);
        }
        std::string content;
        if (!leaf(tag, content)) return false;
        if (n == "string") {
            out.type = Value::Type::String;
            out.text = std::move(content);
            return true;
        }
        if (n == "integer" || n == "real") return number(n, content, out);
        if (n == "data") {
            out.type = Value::Type::Data;
            // decodeBase64 sets no reason of its own, so one is given here.
            return decodeBase64(content, out.text) || fail("bad base64 in <data>");
        }
        if (n == "date") {
            out.type = Value::Type::Date;
            out.text = std::move(content);
            return true;
        }
        return fail("unknown element <" + n + ">");
    }

    bool number(const std::string& kind, const std::string& content, Value& out) {
        const char* s = content.c_str();
        char* endp = nullptr;
        // strtoll sets errno on overflow but does not clear it, so an older ERANGE would fail a
        // good number.
        errno = 0;
        if (kind == "integer") {
            out.type = Value::Type::Integer;
            // A double holds whole numbers exactly up to 2 to the 53rd: 9007199254740993 is stored
            // as 9007199254740992.
            out.number = static_cast<double>(std::strtoll(s, &endp, 10));
        } else {
            out.type = Value::Type::Real;
            out.number = engine::readCNumber(s, &endp);
        }
        while (*endp == ' ' || *endp == '\n' || *endp == '\r' || *endp == '\t') ++endp;
        // Empty content leaves endp at s, "12px" leaves it at the p, and an integer too large for
        // long long sets ERANGE; each is refused.
        if (endp == s || *endp != '\0' || errno == ERANGE) return fail("bad <" + kind + "> \"" + content + "\"");
        return true;
    }

    bool dict(const Tag& tag, Value& out, int depth) {
        out.type = Value::Type::Dict;
        if (tag.selfClosing) return true;
        for (;;) {
            skipMisc();
            if (startsWith("</")) return closeTag("dict");
            Tag keyTag;
            if (!openTag(keyTag)) return false;
            if (keyTag.name != "key") return fail("expected <key> in <dict>, found <" + keyTag.name + ">");
            std::string key;
            if (!leaf(keyTag, key) || !spend(key.size())) return false;
            Value item;
            if (!value(item, depth + 1)) return false;
            // A repeated key replaces the earlier value, though both stay charged to the budget.
            out.entries[key] = std::move(item);
        }
    }

    bool array(const Tag& tag, Value& out, int depth) {
        out.type = Value::Type::Array;
        if (tag.selfClosing) return true;
        for (;;) {
            skipMisc();
            if (startsWith("</")) return closeTag("array");
            out.items.emplace_back();
            // Read in place: nested arrays grow their own items, not this vector, so the reference
            // to its last element stays valid.
            if (!value(out.items.back(), depth + 1)) return false;
        }
    }

    static constexpr std::size_t kMaxNameLength = 64;
    const char* p_;
    const char* end_;
    std::size_t budgetLeft_;
    const std::size_t budget_;
    std::string& error_;
    std::size_t values_ = 0;
};

}  // namespace

// ---- entry point ----

bool parse(const std::vector<std::uint8_t>& bytes, Value& out, std::string& error, std::size_t budget) {
    // Cleared first because fail writes only into an empty reason.
    error.clear();
    // Drops an earlier tree. After a failure out may hold the part read before the error, so its
    // content counts only when true comes back.
    out = Value{};
    if (bytes.empty()) {
        error = "empty file";
        return false;
    }
    // No shipped file is binary, and the binary form's shared references could multiply a small
    // file into gigabytes: the editors that write it can save XML just as well.
    if (bytes.size() >= 6 && std::memcmp(bytes.data(), "bplist", 6) == 0) {
        error = "a binary property list; save it as XML";
        return false;
    }
    const char* begin = reinterpret_cast<const char*>(bytes.data());
    return XmlReader(begin, begin + bytes.size(), budget, error).document(out);
}

}  // namespace engine::plist
