#pragma once
// XML property lists read into a small value tree, for particle files.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine::plist {

struct Value {
    enum class Type { String, Integer, Real, Boolean, Data, Date, Array, Dict };
    Type type = Type::String;
    std::string text;     // strings; raw bytes of data
    double number = 0.0;  // integers, reals, booleans (0 or 1), dates (seconds since 2001)
    std::vector<Value> items;
    std::map<std::string, Value> entries;

    bool isNumber() const { return type == Type::Integer || type == Type::Real || type == Type::Boolean; }
};

// Limits that keep a hostile file from nesting or allocating without bound.
constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxValues = 100000;
constexpr std::size_t kMaxBytes = std::size_t{64} << 20;  // the value tree's strings and nodes together

// Parses XML property-list bytes, holding at most `budget` bytes of values; false with a reason
// on malformed or over-budget input (a binary property list is refused with a reason too).
bool parse(const std::vector<std::uint8_t>& bytes, Value& out, std::string& error, std::size_t budget = kMaxBytes);

}  // namespace engine::plist
