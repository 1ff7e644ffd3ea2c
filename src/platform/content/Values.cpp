/*
 * Reads the built-in value types from content nodes and writes the mathematical ones back.
 * Composite values are read through the simpler readers, and a node of the wrong shape fails with
 * an error that belongs to that node. Some readers fill their value as they go, so after a failure
 * it may be partly changed; callers that need the old value keep a copy. The lookup of copied
 * references and the noting of tolerated errors are here as well.
 */
#include "platform/content/Values.h"

#include <charconv>

#include "platform/core/Format.h"

namespace Corvantis {
namespace {

// Both limits are inclusive. Callers index up to min - 1 without a further check.
std::span<const DataNode> ItemsOf(const DataNode& node, size_t min, size_t max) {
    const auto items = node.Items();
    if (items.size() < min || items.size() > max) {
        node.Fail(min == max ? Format("expected {0} items", min) : Format("expected {0} to {1} items", min, max));
    }
    return items;
}

template <int N, class T>
void ReadVector(glm::vec<N, T>& value, const DataNode& node, const ReadContext& context) {
    for (int axis = 0; axis < N; ++axis) {
        // A node that is no list is read again for each axis, so 2 gives (2, 2, 2). A list must
        // have exactly N items.
        ReadValue(value[axis], node.IsList() ? ItemsOf(node, N, N)[axis] : node, context);
    }
}

template <int N>
void WriteVector(VectorOf<N> value, DataNode& node) {
    node = DataNode::List();
    for (int axis = 0; axis < N; ++axis) node.Append(DataNode::Float(value[axis]));
}

Color ReadHexColor(const DataNode& node) {
    const std::string& text = node.AsText();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    // The length is tested first, so that the characters looked at next exist. Parsing must reach
    // the end of the text: "#12G456" stops at the G and fails.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, bits, 16).ptr != end) {
        node.Fail("expected a colour such as \"#FF8000\"");
    }
    // Without alpha the colour is made opaque: "#FF8000" becomes FF8000FF, which the shifts below
    // split into 255, 128, 0 and 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<uint8_t>(bits >> shift); };
    return Color32{channel(24), channel(16), channel(8), channel(0)}.ToColor();
}

template <class Key>
void CheckOrder(const std::vector<Key>& keys, const DataNode& node) {
    // Equal times pass, so two keys may share one moment.
    if (!std::ranges::is_sorted(keys, {}, &Key::Time)) node.Fail("the keys are not in order of time");
}

}

Handle CopyMap::Find(Handle original) const {
    // A binary search, which is right only after Seal has sorted the list.
    const auto found = std::ranges::lower_bound(_copies, original.Bits(), {}, &std::pair<uint64_t, Handle>::first);
    return found == _copies.end() || found->first != original.Bits() ? original : found->second;
}

// Without a list for problems the error goes on to the caller. With one, a ContentError is noted,
// and exceptions of other types still pass through.
bool ReadContext::Tolerate(FunctionRef<void()> read) const {
    if (!Problems) {
        read();
        return true;
    }
    try {
        read();
        return true;
    } catch (const ContentError& error) {
        Problems->emplace_back(error.what());
        return false;
    }
}

int Detail::ReadEnum(const DataNode& node, std::span<const std::string_view> names) {
    std::string choices;
    for (int index = 0; index < std::ssize(names); ++index) {
        // An empty name marks a number that has no enumerator, so it is refused even when written
        // as a number.
        if (names[index].empty()) continue;
        // The names start at FirstNamedEnumValue, so the one at index 2 belongs to that value plus
        // 2.
        const int value = index + FirstNamedEnumValue;
        if (node.IsNumber() ? node.AsNumber() == value : node.AsText() == names[index]) return value;
        // Gathers the names passed so far; if none matches, the message lists them all.
        choices.append(choices.empty() ? "" : ", ").append(names[index]);
    }
    node.Fail(Format("'{0}' is not one of {1}", node, choices));
}

void ReadValue(bool& value, const DataNode& node, const ReadContext&) {
    value = node.AsBool();
}

void ReadValue(float& value, const DataNode& node, const ReadContext&) {
    const std::string_view text = node.IsText() ? node.AsText() : std::string_view();
    // Text other than the two infinities is left to AsFloat, like anything else that is not text.
    value = text == "Infinity" ? Infinity : text == "-Infinity" ? -Infinity : node.AsFloat();
}

void ReadValue(std::string& value, const DataNode& node, const ReadContext&) {
    value = node.IsNull() ? std::string() : node.AsText();
}

void ReadValue(Vector2& value, const DataNode& node, const ReadContext& context) {
    ReadVector(value, node, context);
}

void ReadValue(Vector3& value, const DataNode& node, const ReadContext& context) {
    ReadVector(value, node, context);
}

void ReadValue(Vector4& value, const DataNode& node, const ReadContext& context) {
    ReadVector(value, node, context);
}

void ReadValue(Vector2Int& value, const DataNode& node, const ReadContext& context) {
    ReadVector(value, node, context);
}

void ReadValue(Quaternion& value, const DataNode& node, const ReadContext&) {
    // Unlike a vector, a rotation needs all three angles; a single number is not spread over them.
    const auto angles = ItemsOf(node, 3, 3);
    value = FromEuler(angles[0].AsFloat(), angles[1].AsFloat(), angles[2].AsFloat());
}

void ReadValue(Color& value, const DataNode& node, const ReadContext&) {
    if (node.IsText()) {
        value = ReadHexColor(node);
        return;
    }
    const auto items = ItemsOf(node, 3, 4);
    // Alpha is 1 when three numbers are given.
    value = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items.size() == 4 ? items[3].AsFloat() : 1};
}

void ReadValue(Rect& value, const DataNode& node, const ReadContext&) {
    const auto items = ItemsOf(node, 4, 4);
    value = {{items[0].AsFloat(), items[1].AsFloat()}, {items[2].AsFloat(), items[3].AsFloat()}};
}

void ReadValue(Bounds& value, const DataNode& node, const ReadContext& context) {
    // Starts from the present size, so a record that has just a Center keeps the Size, and the
    // other way round.
    Vector3 size = value.Size();
    for (const DataNode& member : node.Members()) {
        if (member.Key() != "Center" && member.Key() != "Size") member.Fail("bounds have a Center and a Size");
        ReadValue(member.Key() == "Size" ? size : value.Center, member, context);
    }
    // Bounds store half their size: a Size of 4 gives Extents of 2.
    value.Extents = size * 0.5f;
}

void ReadValue(Curve& value, const DataNode& node, const ReadContext&) {
    if (node.IsNumber()) {
        value = Curve::Constant(node.AsFloat());
        return;
    }
    const auto written = node.Items();
    std::vector<Curve::Key> keys;
    // ItemsOf checks the length before Items()[1] is reached, since the parts of a braced list are
    // evaluated from left to right.
    for (const DataNode& key : written) keys.push_back({ItemsOf(key, 2, 4)[0].AsFloat(), key.Items()[1].AsFloat()});
    // Must come before the slopes are worked out, so that no span between keys is negative.
    CheckOrder(keys, node);

    const auto slopeAfter = [&](size_t i) {
        const float span = keys[i + 1].Time - keys[i].Time;
        // Two keys at the same time have no slope between them; 0 avoids dividing by zero.
        return span > 0 ? (keys[i + 1].Value - keys[i].Value) / span : 0;
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        // What follows time and value. A single slope is both front and back, so it serves for
        // both sides; of two, the first goes in and the second out.
        const auto slopes = written[i].Items().subspan(2);
        // Without written slopes the key takes those of the straight lines beside it. For [0, 0],
        // [2, 4], [3, 4] the middle key gets 2 coming in and 0 going out. The outer sides of the
        // first and last key get 0.
        keys[i].InSlope = !slopes.empty() ? slopes.front().AsFloat() : i > 0 ? slopeAfter(i - 1) : 0;
        keys[i].OutSlope = !slopes.empty() ? slopes.back().AsFloat() : i + 1 < keys.size() ? slopeAfter(i) : 0;
    }
    // Assigned last, so a curve that fails to read leaves the old keys in place.
    value.Keys = std::move(keys);
}

void ReadValue(Gradient& value, const DataNode& node, const ReadContext& context) {
    if (node.IsText()) {
        // A single colour becomes one key at time 0.
        value.Keys = {{0, ReadHexColor(node)}};
        return;
    }
    value.Keys.clear();
    for (const DataNode& key : node.Items()) {
        value.Keys.push_back({ItemsOf(key, 2, 2)[0].AsFloat()});
        // The colour is read straight into the new key, and may be hex text or a list of numbers.
        ReadValue(value.Keys.back().Value, key.Items()[1], context);
    }
    CheckOrder(value.Keys, node);
}

void ReadValue(DataNode& value, const DataNode& node, const ReadContext&) {
    value = node;
}

void WriteValue(Vector2 value, DataNode& node) {
    WriteVector(value, node);
}

void WriteValue(Vector3 value, DataNode& node) {
    WriteVector(value, node);
}

void WriteValue(Vector4 value, DataNode& node) {
    WriteVector(value, node);
}

void WriteValue(Quaternion value, DataNode& node) {
    // Written as angles, in the three-item form that reading expects.
    WriteVector(ToEuler(value), node);
}

void WriteValue(Color value, DataNode& node) {
    // Written as a list of numbers, even if the colour was read from hex text.
    WriteVector(value.ToVector(), node);
}

}
