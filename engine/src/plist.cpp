// Property-list reader. Sections: shared helpers, XML, binary, entry point.
// Every read is bounds-checked and every container counts against kMaxValues, so a
// truncated, cyclic or hostile file fails with a reason instead of crashing or hoarding memory.

#include "plist.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine::plist {

namespace {

// ---- shared helpers ----

void appendUtf8(std::string& out, std::uint32_t cp) {
    // The lead byte encodes the length and each following byte carries six bits, so U+20AC takes
    // the third branch and becomes E2 82 AC. There is no range check here; callers keep cp at or
    // below 0x10FFFF.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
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

// Gathers six bits per digit and emits a byte once eight are waiting; count is the number of bits
// not yet emitted. For "TWE=" count goes 6, 12 to 4 (emits 'M'), 10 to 2 (emits 'a'), and the two
// spare bits are dropped.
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
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return true;
}

// ---- XML ----

class XmlReader {
public:
    // Recursive descent with p_ as the single cursor. The bytes are not copied and need no
    // terminating NUL, so the buffer and the error string must outlive the reader.
    XmlReader(const char* begin, const char* end, std::string& error) : p_(begin), end_(end), error_(error) {}

    // The root value is read at depth 1 and the closing plist tag must come next, so a second root
    // value fails. Anything after that tag is not looked at.
    bool document(Value& out) {
        skipMisc();
        Tag tag;
        if (!openTag(tag) || tag.name != "plist") return fail("no <plist> element");
        if (tag.selfClosing) return fail("empty <plist> element");
        if (!value(out, 1)) return false;
        return closeTag("plist");
    }

private:
    struct Tag {
        std::string name;
        bool selfClosing = false;
    };

    // Keeps the first reason and ignores later ones, so the failure closest to the problem is the
    // one reported. This needs the string to start empty, which parse ensures.
    bool fail(const std::string& reason) {
        if (error_.empty()) error_ = reason;
        return false;
    }

    bool startsWith(const char* s) const {
        const std::size_t n = std::strlen(s);
        return static_cast<std::size_t>(end_ - p_) >= n && std::memcmp(p_, s, n) == 0;
    }

    // Leaves the cursor just after the match, or at end_ when there is none, so a caller that
    // ignores the result meets the end of input next.
    bool skipPast(const char* s) {
        const std::size_t n = std::strlen(s);
        while (static_cast<std::size_t>(end_ - p_) >= n) {
            if (std::memcmp(p_, s, n) == 0) {
                p_ += n;
                return true;
            }
            ++p_;
        }
        p_ = end_;
        return false;
    }

    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
    }

    // Whitespace, the XML declaration, doctype and comments.
    void skipMisc() {
        // Loops because these pieces may come in any order and number. An unterminated one moves
        // the cursor to end_, where nothing matches, so the loop ends and the following openTag or
        // closeTag reports the error.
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

    // Attributes are skipped, not stored. A closing tag stops the name loop at once on its '/', so
    // it fails as an element without a name; that is how a key with no value is caught.
    bool openTag(Tag& tag) {
        if (p_ >= end_ || *p_ != '<') return fail(p_ >= end_ ? "unexpected end of file" : "expected an element");
        ++p_;
        tag.name.clear();
        while (p_ < end_ && *p_ != '>' && *p_ != '/' && *p_ != ' ' && *p_ != '\t' && *p_ != '\n' && *p_ != '\r') {
            tag.name += *p_++;
        }
        if (tag.name.empty()) return fail("element without a name");
        // Quotes are tracked so that a '>' or '/' inside an attribute value neither ends the tag
        // nor marks it self-closing.
        char quote = 0;
        char previous = 0;
        while (p_ < end_) {
            const char c = *p_++;
            if (quote != 0) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                tag.selfClosing = previous == '/';
                return true;
            }
            previous = c;
        }
        return fail("unexpected end of file inside <" + tag.name + ">");
    }

    // Testing for '>' after the name is what rejects longer names: when "key" is expected, a
    // closing "keys" matches the prefix but then stops on the 's'.
    bool closeTag(const std::string& name) {
        skipMisc();
        const std::string expected = "</" + name;
        if (!startsWith(expected.c_str())) return fail("expected </" + name + ">");
        p_ += expected.size();
        skipSpace();
        if (p_ >= end_ || *p_ != '>') return fail("expected </" + name + ">");
        ++p_;
        return true;
    }

    // Tries the five names first, then a numeric reference: "&#x41;" gives 4 * 16 + 1 = 65, which
    // is 'A'.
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
            // Eight hex digits just fill 32 bits, so cp cannot wrap before it is compared with
            // 0x10FFFF below.
            if (d < 0 || ++digits > 8) return fail("bad character reference");
            cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
        }
        if (p_ >= end_ || digits == 0 || cp > 0x10FFFF) return fail("bad character reference");
        ++p_;
        appendUtf8(out, cp);
        return true;
    }

    // Character data up to the next markup, with entities and CDATA sections resolved.
    bool text(std::string& out) {
        out.clear();
        while (p_ < end_) {
            // CDATA sections and comments are tested before the plain '<' because both begin with
            // it. Text on either side of a comment is joined.
            if (startsWith("<![CDATA[")) {
                p_ += 9;
                const char* start = p_;
                if (!skipPast("]]>")) return fail("unterminated CDATA section");
                // skipPast has already moved beyond the three-character terminator, so it is cut
                // off here. The content is copied raw, without resolving entities.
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

    // Leaf elements hold text only: text stops at a child tag and closeTag then fails on it. A
    // self-closing element counts as empty content.
    bool leaf(const Tag& tag, std::string& content) {
        content.clear();
        if (tag.selfClosing) return true;
        return text(content) && closeTag(tag.name);
    }

    // Reads one element and fills out according to its name. depth grows by one per container, so
    // 32 levels pass and a 33rd fails. values_ runs over the whole document; dictionary keys are
    // not counted, because dict reads them with leaf.
    bool value(Value& out, int depth) {
        if (depth > kMaxDepth) return fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        if (++values_ > kMaxValues) return fail("more than " + std::to_string(kMaxValues) + " values");
        skipMisc();
        Tag tag;
        if (!openTag(tag)) return false;
        const std::string& n = tag.name;
        if (n == "dict") return dict(tag, out, depth);
        if (n == "array") return array(tag, out, depth);
        if (n == "true" || n == "false") {
            out.type = Value::Type::Boolean;
            out.number = n == "true" ? 1.0 : 0.0;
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
            return decodeBase64(content, out.text) || fail("bad base64 in <data>");
        }
        if (n == "date") {
            out.type = Value::Type::Date;
            // The date stays as written and number is left untouched, unlike the binary reader,
            // which stores a date in number.
            out.text = std::move(content);
            return true;
        }
        return fail("unknown element <" + n + ">");
    }

    bool number(const std::string& kind, const std::string& content, Value& out) {
        const char* s = content.c_str();
        char* endp = nullptr;
        // The conversion functions set errno on overflow but do not reset it on success, so a
        // stale ERANGE would make the check below reject a good number.
        errno = 0;
        if (kind == "integer") {
            out.type = Value::Type::Integer;
            out.number = static_cast<double>(std::strtoll(s, &endp, 10));
        } else {
            out.type = Value::Type::Real;
            out.number = std::strtod(s, &endp);
        }
        while (*endp == ' ' || *endp == '\n' || *endp == '\r' || *endp == '\t') ++endp;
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
            if (!leaf(keyTag, key)) return false;
            Value item;
            if (!value(item, depth + 1)) return false;
            // A repeated key replaces the earlier value instead of failing.
            out.entries[key] = std::move(item);
        }
    }

    bool array(const Tag& tag, Value& out, int depth) {
        out.type = Value::Type::Array;
        if (tag.selfClosing) return true;
        for (;;) {
            skipMisc();
            if (startsWith("</")) return closeTag("array");
            // The element is parsed in place. The reference from back() stays valid during the
            // call because nested values grow their own items, not this vector.
            out.items.emplace_back();
            if (!value(out.items.back(), depth + 1)) return false;
        }
    }

    // Moves forward only and never beyond end_; code that dereferences it has to compare it with
    // end_ first.
    const char* p_;
    const char* end_;
    std::string& error_;
    std::size_t values_ = 0;
};

// ---- binary ----

class BinaryReader {
public:
    // Objects are addressed by index: the trailer locates the offset table, the table gives each
    // object's position, and containers name their children by index. The bytes are held by
    // reference and must outlive the reader.
    BinaryReader(const std::vector<std::uint8_t>& bytes, std::string& error) : b_(bytes), error_(error) {}

    bool document(Value& out) {
        constexpr std::size_t kHeader = 8, kTrailer = 32;
        // Header, trailer and at least one more byte make 41. This also keeps the trailer reads
        // below inside the buffer, which is why their results are not checked.
        if (b_.size() < kHeader + kTrailer + 1) return fail("truncated binary property list");
        const std::size_t t = b_.size() - kTrailer;
        offsetSize_ = b_[t + 6];
        refSize_ = b_[t + 7];
        std::uint64_t objects = 0, top = 0, table = 0;
        readUInt(t + 8, 8, objects);
        readUInt(t + 16, 8, top);
        readUInt(t + 24, 8, table);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8) return fail("bad trailer sizes");
        if (objects == 0 || objects > kMaxValues) return fail("bad object count in trailer");
        if (top >= objects) return fail("top object out of range");
        // The table must fit between header and trailer: with 10 bytes there and 2-byte offsets, 5
        // objects pass and 6 fail. The trailer size check has to come earlier because offsetSize_
        // is the divisor.
        if (table < kHeader || table > t || (t - table) / offsetSize_ < objects) {
            return fail("offset table out of range (truncated file?)");
        }
        objects_ = objects;
        table_ = static_cast<std::size_t>(table);
        return object(top, out, 1);
    }

private:
    bool fail(const std::string& reason) {
        if (error_.empty()) error_ = reason;
        return false;
    }

    // Big-endian unsigned integer of `size` bytes at `at`; false when it runs past the object area.
    bool readUInt(std::size_t at, std::size_t size, std::uint64_t& out) const {
        // Subtracting avoids the wrap that at + size could cause. The limit is the whole buffer,
        // which lets document read the trailer; reads of object data are paired with inObjects to
        // stay below the offset table.
        if (at > b_.size() || b_.size() - at < size) return false;
        out = 0;
        for (std::size_t i = 0; i < size; ++i) out = (out << 8) | b_[at + i];
        return true;
    }

    // table_ marks the end of the object data. The first test keeps the subtraction from going
    // below zero.
    bool inObjects(std::size_t at, std::uint64_t size) const { return at <= table_ && table_ - at >= size; }

    // The count of a container or string: the low nibble, or an integer object after the marker.
    bool length(std::size_t& at, unsigned info, std::uint64_t& out) {
        if (info != 0xF) {
            out = info;
            return true;
        }
        // A nibble of 15 means the count follows as an integer object, whose low two bits select
        // 1, 2, 4 or 8 bytes. After a marker 5F, the bytes 10 20 give 32 and move at by 2, to the
        // start of the payload.
        if (!inObjects(at, 1) || (b_[at] >> 4) != 0x1) return fail("bad length marker");
        const std::size_t size = std::size_t{1} << (b_[at] & 0x3);
        if (!inObjects(at + 1, size) || !readUInt(at + 1, size, out)) return fail("truncated length");
        at += 1 + size;
        return true;
    }

    // An object referenced twice is decoded and counted twice. A reference cycle ends at the depth
    // or value limit, so no record of visited objects is kept.
    bool object(std::uint64_t index, Value& out, int depth) {
        if (depth > kMaxDepth) return fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        if (++values_ > kMaxValues) return fail("more than " + std::to_string(kMaxValues) + " values");
        if (index >= objects_) return fail("object reference out of range");
        std::uint64_t offset = 0;
        readUInt(table_ + static_cast<std::size_t>(index) * offsetSize_, offsetSize_, offset);
        // Offsets below 8 point into the header, and those from table_ on are past the object
        // data. Passing this check makes the marker byte readable.
        if (offset < 8 || offset >= table_) return fail("object offset out of range");
        std::size_t at = static_cast<std::size_t>(offset);
        const unsigned marker = b_[at++];
        const unsigned kind = marker >> 4, info = marker & 0xF;
        switch (kind) {
            case 0x0:
                if (info != 0x8 && info != 0x9) return fail("unsupported simple object");
                out.type = Value::Type::Boolean;
                out.number = info == 0x9 ? 1.0 : 0.0;
                return true;
            case 0x1:
                return integer(at, info, out);
            case 0x2:
            case 0x3:
                // Dates share the layout of reals and differ only in the resulting type.
                return real(at, info, kind == 0x3, out);
            case 0x4:
            case 0x5:
            case 0x6:
                return string(at, info, kind, out);
            case 0xA:
            case 0xD:
                return container(at, info, kind == 0xD, out, depth);
            default:
                return fail("unsupported object type " + std::to_string(kind));
        }
    }

    bool integer(std::size_t at, unsigned info, Value& out) {
        if (info > 4) return fail("bad integer size");
        const std::size_t size = std::size_t{1} << info;
        std::uint64_t raw = 0;
        // 16-byte integers carry the value in their low 8 bytes.
        const std::size_t skip = size > 8 ? size - 8 : 0;
        if (!inObjects(at, size) || !readUInt(at + skip, size - skip, raw)) return fail("truncated integer");
        out.type = Value::Type::Integer;
        // Integers of 8 or 16 bytes are taken as signed, shorter ones as unsigned: a single FF
        // byte is 255, while eight of them are -1.
        out.number = size >= 8 ? static_cast<double>(static_cast<std::int64_t>(raw)) : static_cast<double>(raw);
        return true;
    }

    bool real(std::size_t at, unsigned info, bool date, Value& out) {
        if (info != 2 && info != 3) return fail("bad real size");
        const std::size_t size = std::size_t{1} << info;
        std::uint64_t raw = 0;
        if (!inObjects(at, size) || !readUInt(at, size, raw)) return fail("truncated real");
        if (size == 4) {
            const std::uint32_t raw32 = static_cast<std::uint32_t>(raw);
            float f = 0.0f;
            // Copies the bit pattern instead of converting the value; readUInt has already dealt
            // with the byte order.
            std::memcpy(&f, &raw32, sizeof f);
            out.number = f;
        } else {
            std::memcpy(&out.number, &raw, sizeof out.number);
        }
        out.type = date ? Value::Type::Date : Value::Type::Real;
        return true;
    }

    bool string(std::size_t at, unsigned info, unsigned kind, Value& out) {
        std::uint64_t count = 0;
        if (!length(at, info, count)) return false;
        const std::uint64_t bytes = kind == 0x6 ? count * 2 : count;
        // Comparing count with table_ first matters because count * 2 may have wrapped to a small
        // number that inObjects would accept.
        if (count > table_ || !inObjects(at, bytes)) return fail("truncated string or data");
        out.type = kind == 0x4 ? Value::Type::Data : Value::Type::String;
        if (kind != 0x6) {
            out.text.assign(reinterpret_cast<const char*>(&b_[at]), static_cast<std::size_t>(count));
            return true;
        }
        out.text.clear();
        for (std::uint64_t i = 0; i < count; ++i) {
            std::uint32_t unit = (b_[at + 2 * i] << 8) | b_[at + 2 * i + 1];
            if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < count) {
                const std::uint32_t low = (b_[at + 2 * i + 2] << 8) | b_[at + 2 * i + 3];
                if (low >= 0xDC00 && low < 0xE000) {
                    // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                    // The extra increment skips the low half.
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
            appendUtf8(out.text, unit);
        }
        return true;
    }

    bool container(std::size_t at, unsigned info, bool isDict, Value& out, int depth) {
        std::uint64_t count = 0;
        if (!length(at, info, count)) return false;
        const std::uint64_t refs = isDict ? count * 2 : count;
        // The count limit catches a wrapped count * 2 and keeps refs * refSize_ at or below 200000
        // * 8, so the product cannot overflow.
        if (count > kMaxValues || !inObjects(at, refs * refSize_)) return fail("truncated array or dictionary");
        out.type = isDict ? Value::Type::Dict : Value::Type::Array;
        auto ref = [&](std::uint64_t i) {
            std::uint64_t r = 0;
            readUInt(at + static_cast<std::size_t>(i) * refSize_, refSize_, r);
            return r;
        };
        for (std::uint64_t i = 0; i < count; ++i) {
            Value item;
            // All key references come first, then all value references: with a count of 2, key 1
            // pairs with reference 3. Keys also go through object, so unlike XML keys they count
            // against kMaxValues.
            if (!object(ref(isDict ? count + i : i), item, depth + 1)) return false;
            if (!isDict) {
                out.items.push_back(std::move(item));
                continue;
            }
            Value key;
            if (!object(ref(i), key, depth + 1)) return false;
            if (key.type != Value::Type::String) return fail("dictionary key is not a string");
            out.entries[key.text] = std::move(item);
        }
        return true;
    }

    const std::vector<std::uint8_t>& b_;
    std::string& error_;
    // Widths in bytes of an offset table entry and of an object reference; document limits both to
    // 1 to 8.
    std::size_t offsetSize_ = 0, refSize_ = 0;
    std::uint64_t objects_ = 0;
    std::size_t table_ = 0;
    std::size_t values_ = 0;
};

}  // namespace

// ---- entry point ----

bool parse(const std::vector<std::uint8_t>& bytes, Value& out, std::string& error) {
    // The readers record a reason only in an empty string and set only the members a type uses, so
    // both outputs are reset first. On failure out may hold a partly built tree.
    error.clear();
    out = Value{};
    if (bytes.empty()) {
        error = "empty file";
        return false;
    }
    static const char kBinary[] = "bplist";
    if (bytes.size() >= 6 && std::memcmp(bytes.data(), kBinary, 6) == 0) {
        if (bytes.size() < 8 || bytes[6] != '0' || bytes[7] != '0') {
            error = "unsupported binary property list version";
            return false;
        }
        return BinaryReader(bytes, error).document(out);
    }
    const char* begin = reinterpret_cast<const char*>(bytes.data());
    return XmlReader(begin, begin + bytes.size(), error).document(out);
}

}  // namespace engine::plist
