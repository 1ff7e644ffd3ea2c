#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Corvantis {

/// Something is wrong with a content file. The message starts with the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A JSON value that remembers where it was written. Asking it for a kind that it is not throws a ContentError.
class DataNode {
public:
    enum class Kind { Null, Bool, Number, Text, List, Record };

    /// JSON with comments. `file` is only for messages.
    static DataNode Parse(std::string_view text, std::string file);

    DataNode() = default;
    static DataNode Bool(bool value);
    static DataNode Integer(int64_t value);
    /// Written with the fewest digits that identify the float.
    static DataNode Float(float value);
    /// A number with a name: stored as the first, shown to people as the second.
    static DataNode Enumerator(int value, std::string name);
    static DataNode Text(std::string value);
    static DataNode List();
    static DataNode Record();

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsRecord() const { return _kind == Kind::Record; }

    bool AsBool() const;
    double AsNumber() const;
    /// Also refuses a number that is too large for a float.
    float AsFloat() const;
    /// Also refuses fractions, and numbers outside min..max.
    int64_t AsInteger(int64_t min = INT32_MIN, int64_t max = INT32_MAX) const;
    const std::string& AsText() const;
    std::span<const DataNode> Items() const;
    /// In the order of writing; each knows its Key.
    std::span<const DataNode> Members() const;

    const std::string& Key() const { return _key; }
    /// Null when the record has no such member.
    const DataNode* Find(std::string_view key) const;
    /// Throws when it has none.
    const DataNode& operator[](std::string_view key) const;

    /// Each returns the node as it was stored, which is valid until the next change.
    DataNode& Append(DataNode item);
    DataNode& Set(std::string key, DataNode value);

    std::string ToJson(bool pretty = false) const;
    /// For people: texts without quotes, enumerators by name.
    std::string ToString() const;

    /// Empty for a node that was not parsed.
    std::string_view File() const { return _file ? std::string_view(*_file) : std::string_view(); }
    /// Throws a ContentError that says where this node is.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    class Parser;

    explicit DataNode(Kind kind) : _kind(kind) {}
    void Expect(Kind kind, std::string_view what) const;
    template <class Json>
    Json ToLibraryValue() const;

    Kind _kind = Kind::Null;
    bool _isWhole = false;
    int _line = 0;
    double _number = 0;
    std::string _text;
    std::string _key;
    std::vector<DataNode> _children;
    std::shared_ptr<const std::string> _file;
};

}
