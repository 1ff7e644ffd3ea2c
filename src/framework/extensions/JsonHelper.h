#pragma once

#include "platform/content/Describe.h"

/// Lists as JSON, in the form {"Items": [...]}.
namespace Corvantis::JsonHelper {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    static void Describe(TypeBuilder<Wrapper>& type) { type.Field("Items", &Wrapper::Items); }
};

template <class T>
std::string ToJson(std::vector<T> list, bool prettyPrint = false) {
    return Corvantis::ToJson(Wrapper<T>{std::move(list)}, prettyPrint);
}

/// Throws a ContentError for text of another form.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    Wrapper<T> wrapper;
    OverwriteFromJson(wrapper, json);
    return std::move(wrapper.Items);
}

}
