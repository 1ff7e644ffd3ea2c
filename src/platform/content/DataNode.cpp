/*
 * Parses JSON into a tree of nodes that know their file and line, reads values out of it with
 * checks, and writes trees back as JSON. The parser receives the library's events one by one and
 * builds the tree directly, keeping a stack of the lists and records still open. Asking a node for
 * a wrong kind or a missing member throws through Fail with the recorded place. Numbers are held
 * as double, with a flag for integers.
 */
#include "platform/content/DataNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Format.h"

namespace Corvantis {
namespace {

using Json = nlohmann::ordered_json;

// Bounds the depth for code that walks a parsed tree by recursion, as ToLibraryValue does.
constexpr size_t MaxDepth = 128;

/// Counts the lines as the library reads, since it tells a listener no positions.
struct LineCountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* At;
    int* Line;
    int Pending = 0;  ///< A line break counts with the next character, as numbers end by reading one too many.

    const char& operator*() const { return *At; }
    bool operator==(const LineCountingIterator& other) const { return At == other.At; }
    // In '12' followed by a line break, the break is read to end the number; it sets Pending but
    // leaves the count alone, so the number gets its own line. The next character read adds the 1.
    LineCountingIterator& operator++() {
        *Line += std::exchange(Pending, *At++ == '\n');
        return *this;
    }
};

}

class DataNode::Parser final : public Json::json_sax_t {
public:
    explicit Parser(std::string file) : _file(std::make_shared<std::string>(std::move(file))) {}

    DataNode Parse(std::string_view text) {
        Json::sax_parse(LineCountingIterator{text.data(), &_line},
                        LineCountingIterator{text.data() + text.size(), &_line}, this, Json::input_format_t::json,
                        /*strict*/ true, /*ignore_comments*/ true);
        return std::move(_root);
    }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(Bool(value)); }
    bool number_integer(int64_t value) override { return Add(Integer(value)); }
    bool number_unsigned(uint64_t value) override {
        // Above INT64_MAX the value is kept as a rounded double and not marked as whole.
        return value <= INT64_MAX ? Add(Integer(value)) : number_float(static_cast<double>(value), {});
    }
    bool number_float(double value, const std::string&) override {
        DataNode number(Kind::Number);
        number._number = value;
        return Add(std::move(number));
    }
    bool string(std::string& value) override { return Add(Text(value)); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_object(size_t) override { return Add(Record()); }
    bool start_array(size_t) override { return Add(List()); }
    bool end_object() override { return end_array(); }
    bool end_array() override {
        _open.pop_back();
        return true;
    }
    bool key(std::string& key) override {
        // Find returns the first match, so a lookup by key would miss the second member.
        if (_open.back()->Find(key)) Fail(Format("'{0}' is given twice", key));
        _key = key;
        return true;
    }
    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        const std::string_view message = error.what();
        // Drops the library's own prefix with its error id and position, as Fail puts the file and
        // line in front.
        const size_t afterPosition = message.find(": ");
        Fail(afterPosition == std::string_view::npos ? message : message.substr(afterPosition + 2));
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(Format("{0}:{1}: {2}", *_file, _line, problem));
    }

    bool Add(DataNode node) {
        node._file = _file;
        node._line = _line;
        // Taking the key also clears it, so that the items of a list have none.
        node._key = std::exchange(_key, {});
        DataNode& added =
            _open.empty() ? _root = std::move(node) : _open.back()->_children.emplace_back(std::move(node));
        // These pointers stay valid: a node's children grow just while it is the innermost open
        // one, so no vector moves a node that is still open.
        if (added.IsList() || added.IsRecord()) _open.push_back(&added);
        if (_open.size() > MaxDepth) Fail("nested too deeply");
        return true;
    }

    std::shared_ptr<const std::string> _file;
    int _line = 1;
    std::string _key;
    DataNode _root;
    std::vector<DataNode*> _open;
};

DataNode DataNode::Parse(std::string_view text, std::string file) {
    return Parser(std::move(file)).Parse(text);
}

DataNode DataNode::Bool(bool value) {
    DataNode node(Kind::Bool);
    node._number = value;
    return node;
}

DataNode DataNode::Integer(int64_t value) {
    DataNode node(Kind::Number);
    node._number = static_cast<double>(value);
    node._isWhole = true;
    return node;
}

DataNode DataNode::Float(float value) {
    if (std::isinf(value)) return Text(value > 0 ? "Infinity" : "-Infinity");
    DataNode node(Kind::Number);
    // Goes through the shortest text: 0.1f becomes the double 0.1 and not 0.10000000149011612,
    // which a plain cast would give.
    const std::string digits = fmt::format("{}", value);
    std::from_chars(digits.data(), digits.data() + digits.size(), node._number);
    return node;
}

DataNode DataNode::Enumerator(int value, std::string name) {
    DataNode node = Integer(value);
    node._text = std::move(name);
    return node;
}

DataNode DataNode::Text(std::string value) {
    DataNode node(Kind::Text);
    node._text = std::move(value);
    return node;
}

DataNode DataNode::List() {
    return DataNode(Kind::List);
}

DataNode DataNode::Record() {
    return DataNode(Kind::Record);
}

bool DataNode::AsBool() const {
    Expect(Kind::Bool, "true or false");
    return _number != 0;
}

double DataNode::AsNumber() const {
    Expect(Kind::Number, "a number");
    return _number;
}

float DataNode::AsFloat() const {
    // Halfway between the largest float and 2^128. Numbers below it round to a finite float, even
    // those slightly above the largest one.
    constexpr double roundsToInfinity = 0x1.ffffffp127;
    if (std::abs(AsNumber()) >= roundsToInfinity) Fail("the number is too large");
    return static_cast<float>(_number);
}

int64_t DataNode::AsInteger(int64_t min, int64_t max) const {
    // Beyond 2^53 a double skips whole numbers, so 2^53 + 1 would read as 2^53. The range is
    // narrowed to that, whatever the caller allows.
    constexpr int64_t largestExact = int64_t{1} << 53;
    min = std::max(min, -largestExact);
    max = std::min(max, largestExact);
    if (AsNumber() != std::floor(_number) || _number < static_cast<double>(min) || _number > static_cast<double>(max)) {
        Fail(Format("expected a whole number from {0} to {1}", min, max));
    }
    return static_cast<int64_t>(_number);
}

const std::string& DataNode::AsText() const {
    Expect(Kind::Text, "a text");
    return _text;
}

std::span<const DataNode> DataNode::Items() const {
    Expect(Kind::List, "a list in [ ]");
    return _children;
}

std::span<const DataNode> DataNode::Members() const {
    Expect(Kind::Record, "a record in { }");
    return _children;
}

const DataNode* DataNode::Find(std::string_view key) const {
    const auto members = Members();
    const auto found = std::ranges::find(members, key, &DataNode::Key);
    return found == members.end() ? nullptr : &*found;
}

const DataNode& DataNode::operator[](std::string_view key) const {
    const DataNode* member = Find(key);
    if (!member) Fail(Format("'{0}' is missing", key));
    return *member;
}

DataNode& DataNode::Append(DataNode item) {
    Expect(Kind::List, "a list in [ ]");
    return _children.emplace_back(std::move(item));
}

DataNode& DataNode::Set(std::string key, DataNode value) {
    const DataNode* existing = Find(key);
    value._key = std::move(key);
    if (!existing) return _children.emplace_back(std::move(value));
    // Replaces the member where it stands, so the order of writing is kept.
    return _children[existing - _children.data()] = std::move(value);
}

// Being a template, it can be declared in the header without the JSON library.
template <>
Json DataNode::ToLibraryValue<Json>() const {
    if (std::isnan(_number)) Fail("JSON cannot hold NaN");
    switch (_kind) {
        case Kind::Null: return nullptr;
        case Kind::Bool: return AsBool();
        // From 2^63 on, the conversion to int64_t would overflow. INT64_MAX itself rounds up to
        // 2^63 as a double, so it is written as a floating-point number.
        case Kind::Number: return _isWhole && std::abs(_number) < 0x1p63 ? Json(int64_t(_number)) : Json(_number);
        case Kind::Text: return _text;
        default: break;
    }
    Json value = IsList() ? Json::array() : Json::object();
    for (const DataNode& child : _children) {
        (IsList() ? value.emplace_back() : value[child._key]) = child.ToLibraryValue<Json>();
    }
    return value;
}

std::string DataNode::ToJson(bool pretty) const {
    // Bytes that are not valid UTF-8 are written as the replacement character; by default the
    // library would throw.
    return ToLibraryValue<Json>().dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

std::string DataNode::ToString() const {
    // A number has a text when it came from Enumerator, and then that name is shown.
    if (IsText() || !_text.empty()) return _text;
    return IsNumber() ? fmt::format("{}", _number) : ToJson();
}

void DataNode::Fail(std::string_view problem) const {
    // Reads like 'Scenes/Home.json:12: Speed: expected a number'. A node built in code has no
    // file, so its message starts with the key, if it has one.
    throw ContentError(Format("{0}{1}{2}{3}", _file ? Format("{0}:{1}: ", *_file, _line) : "", _key,
                              _key.empty() ? "" : ": ", problem));
}

void DataNode::Expect(Kind kind, std::string_view what) const {
    if (_kind != kind) Fail(Format("expected {0}", what));
}

}
