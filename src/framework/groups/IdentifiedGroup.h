/*
 * Keeps objects that carry a string id in a container that owns them and finds them by that id. A
 * vector holds the items and their order, while a hash map of Refs serves the lookups. Add and
 * Remove change both and then call the Added or Removed hook, which raises the matching event. A
 * group has an id of its own, so it can be an item of another group.
 */
#pragma once

#include <algorithm>
#include <span>
#include <unordered_map>

#include "platform/core/Event.h"
#include "platform/core/Text.h"

namespace Corvantis::Groups {

class Identified : public Object {
public:
    virtual const std::string& Id() const = 0;
};

class MutableIdentified : public Identified {
public:
    const std::string& Id() const override { return _id; }
    // Call this before the item joins a group: the group files it under the id it has then, and
    // would neither find nor erase it under a later one.
    void SetId(std::string id) { _id = std::move(id); }

private:
    std::string _id;
};

/// 36 random characters such as "0f8fad5b-d9cb-469f-a165-70867728950e".
std::string NewGuid();

/// Owns items in the order of adding, and finds them by their ids, which are unique and never empty.
template <std::derived_from<Identified> T>
class IdentifiedGroup : public MutableIdentified {
public:
    using GroupEventHandler = Event<T&>;

    GroupEventHandler OnAdded;
    GroupEventHandler OnRemoved;

    explicit IdentifiedGroup(std::string id = NewGuid()) { SetId(std::move(id)); }

    int Count() const { return static_cast<int>(_items.size()); }
    std::span<const std::unique_ptr<T>> Items() const { return _items; }

    /// None when the item's id is empty or taken.
    Ref<T> Add(std::unique_ptr<T> item) {
        if (!item || item->Id().empty() || Has(item->Id())) return {};
        // The Ref is taken here because the move on the next line leaves `item` empty.
        const Ref<T> added = _itemsById[item->Id()] = *item;
        _items.push_back(std::move(item));
        // The group already holds the item at this point, so a handler can look it up.
        Added(*added);
        return added;
    }

    void Remove(T& item) {
        const auto found = std::ranges::find(_items, &item, &std::unique_ptr<T>::get);
        // Items are matched by address, so a different object with the same id removes nothing.
        if (found == _items.end()) return;
        // Keeps the item alive to the end of the function, since its id and the Removed handlers
        // still need it. It is destroyed on return, so a handler must not keep a plain reference
        // to it.
        const std::unique_ptr<T> removed = std::move(*found);
        _items.erase(found);
        _itemsById.erase(item.Id());
        Removed(item);
    }

    bool Has(std::string_view id) const { return _itemsById.contains(id); }

    Ref<T> Get(std::string_view id) const {
        const auto found = _itemsById.find(id);
        return found == _itemsById.end() ? nullptr : found->second;
    }

    bool TryGet(std::string_view id, Ref<T>& item) const { return static_cast<bool>(item = Get(id)); }

    // Virtual so that a derived group can create what is missing, while Get remains a mere lookup.
    virtual Ref<T> operator[](std::string_view id) { return Get(id); }

protected:
    virtual void Added(T& item) { OnAdded.Raise(item); }
    virtual void Removed(T& item) { OnRemoved.Raise(item); }

private:
    std::vector<std::unique_ptr<T>> _items;
    // The hash and the std::equal_to<> allow lookups by string_view without building a
    // std::string.
    std::unordered_map<std::string, Ref<T>, TextHash, std::equal_to<>> _itemsById;
};

/// Indexing it by an id that it lacks creates the item.
template <std::derived_from<MutableIdentified> T>
class MutableIdentifiedGroup : public IdentifiedGroup<T> {
public:
    Ref<T> operator[](std::string_view id) override {
        if (const Ref<T> existing = this->Get(id)) return existing;
        auto item = std::make_unique<T>();
        item->SetId(std::string(id));
        // Add refuses an empty id, in which case the new item is dropped and the result is none.
        return this->Add(std::move(item));
    }
};

}
