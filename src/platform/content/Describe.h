#pragma once

#include "platform/content/Values.h"

namespace Corvantis {

namespace Detail {

/// The parameter of an operation, given as a method or as a lambda whose first parameter is the object.
template <class Callable>
struct ParameterOf {
    template <class R, class C, class Self, class... P>
    static auto Of(R (C::*)(Self, P...) const) -> ParameterOf<R (C::*)(P...)>;
    using Type = typename decltype(Of(&Callable::operator()))::Type;
};
template <class R, class C>
struct ParameterOf<R (C::*)()> {
    using Type = void;
};
template <class R, class C, class P>
struct ParameterOf<R (C::*)(P)> {
    using Type = std::conditional_t<std::is_same_v<P, std::string_view>, std::string, std::remove_cvref_t<P>>;
};
template <class R, class C, class... P>
struct ParameterOf<R (C::*)(P...) const> : ParameterOf<R (C::*)(P...)> {};

}

/// What a type's `static void Describe(TypeBuilder<T>&)` lists its members with. Loading, copying, saving, event wiring
/// and the drive tool all work from that one list. A type without members of its own needs no Describe.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    /// Takes over the members of a base class. Call it first.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && std::is_polymorphic_v<B> == std::is_polymorphic_v<T>);
        Detail::RunDescribe(&B::Describe, _info);
        return *this;
    }

    /// Authored state: it is read from content and goes into copies. Whatever is not a field starts at its default.
    template <class Value, class Owner>
    TypeBuilder& Field(std::string_view name, Value Owner::*member) {
        _info.Fields.push_back({name, &ValueTypeOf<Value>, [member](void* self) { return &(Self(self).*member); }});
        return *this;
    }

    /// A value that tools may read: a getter, a data member, a static function, or a lambda that takes the object.
    template <class Getter>
    TypeBuilder& Property(std::string_view name, Getter getter) {
        const auto get = [getter]([[maybe_unused]] void* self) -> decltype(auto) {
            if constexpr (std::is_invocable_v<Getter>) {
                return getter();
            } else {
                return std::invoke(getter, Self(self));
            }
        };
        using Result = std::remove_cvref_t<std::invoke_result_t<decltype(get), void*>>;
        _info.Properties.push_back({name, [get](void* self, DataNode& result) { WriteValue(get(self), result); },
                                    &typeid(Result),
                                    [get](void* self, void* result) { *static_cast<Result*>(result) = get(self); }});
        return *this;
    }

    /// Something that events can be bound to and that can be called by name: a method with one parameter at most. For
    /// overloads and default arguments give a lambda that takes the object first.
    template <class Callable>
    TypeBuilder& Operation(std::string_view name, Callable callable) {
        using Parameter = typename Detail::ParameterOf<Callable>::Type;
        if constexpr (std::is_void_v<Parameter>) {
            _info.Operations.push_back(
                {name, nullptr, [callable](void* self, const void*) { std::invoke(callable, Self(self)); }});
        } else {
            _info.Operations.push_back({name, &ValueTypeOf<Parameter>, [callable](void* self, const void* argument) {
                                            std::invoke(callable, Self(self), *static_cast<const Parameter*>(argument));
                                        }});
        }
        return *this;
    }

    /// Within each phase of the frame, components of a lower order go first. The default is 0.
    TypeBuilder& Order(int order) {
        _info.Order = order;
        return *this;
    }

    /// The name in content, for a class that shares its own with another.
    TypeBuilder& Name(std::string name) {
        _info.Name = std::move(name);
        return *this;
    }

private:
    static T& Self(void* self) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return *static_cast<T*>(static_cast<Object*>(self));
        } else {
            return *static_cast<T*>(self);
        }
    }

    TypeInfo& _info;
};

template <class... Types>
void RegisterTypes() {
    (RegisterType(TypeOf<Types>()), ...);
}

/// The described fields of a record as JSON, in their order.
template <class T>
std::string ToJson(const T& record, bool pretty = false) {
    DataNode node;
    WriteValue(record, node);
    return node.ToJson(pretty);
}

/// Overwrites the fields that the text has, and ignores members that are not fields. Throws a ContentError, which
/// names `source`, for malformed text or a value that does not fit; the record may then be partly overwritten.
template <class T>
void OverwriteFromJson(T& record, std::string_view json, std::string source = "JSON") {
    ReadValue(record, DataNode::Parse(json, std::move(source)), ReadContext{.SkipUnknownFields = true});
}

/// As OverwriteFromJson, but a field that cannot be read keeps the value that it had, and an item of a list that cannot
/// be read is left out. Returns what was not read; throws only for malformed text, or text that is no record.
template <class T>
std::vector<std::string> OverwriteWhatCanBeRead(T& record, std::string_view json, std::string source = "JSON") {
    std::vector<std::string> problems;
    ReadValue(record, DataNode::Parse(json, std::move(source)),
              ReadContext{.SkipUnknownFields = true, .Problems = &problems});
    return problems;
}

}
