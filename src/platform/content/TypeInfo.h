#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/content/DataNode.h"
#include "platform/core/Object.h"

namespace Corvantis {

class Asset;
class CopyMap;
struct AssetFile;
struct ReadContext;

/// The answer to "is this object a T?", worked out once for each concrete type.
class Kind {
public:
    constexpr Kind(const std::type_info& type, bool (*test)(const Object&)) : _type(type), _test(test) {}

    /// Answered from a table once the object's type has been asked about.
    inline bool Includes(const Object& object) const;
    std::string Name() const { return ShortTypeName(_type); }

private:
    enum class Answer : uint8_t { Unknown, No, Yes };

    bool Decide(const Object& object) const;

    const std::type_info& _type;
    bool (*_test)(const Object&);
    mutable std::vector<Answer> _answers;  ///< By TypeInfo::Index.
};

namespace Detail {

template <class T>
bool IsA(const Object& object) {
    return dynamic_cast<const T*>(std::addressof(object) + 0) != nullptr;
}

}

template <class T>
inline constinit Kind KindOf(typeid(T), &Detail::IsA<T>);

/// What can be done with a value whose C++ type has been forgotten.
struct ValueType {
    const std::type_info& Type;
    std::shared_ptr<void> (*Create)();
    void (*Read)(void* value, const DataNode& node, const ReadContext& context);
    void (*Write)(const void* value, DataNode& node);
    /// Assigns, and re-points the references that lead into the copied tree.
    void (*Copy)(void* to, const void* from, const CopyMap& copies);
};

// In these three, `self` is an Object* when the described type is an Object, and otherwise points to the record.

struct FieldInfo {
    std::string_view Name;
    const ValueType* Value;
    std::function<void*(void* self)> Locate;
};

struct PropertyInfo {
    std::string_view Name;
    std::function<void(void* self, DataNode& result)> Write;
    const std::type_info* Type;  ///< Of the value itself.
    /// Assigns the value to `result`, which points to one of Type.
    std::function<void(void* self, void* result)> Read;
};

struct OperationInfo {
    std::string_view Name;
    const ValueType* Parameter;  ///< Null when it takes none.
    std::function<void(void* self, const void* argument)> Call;
};

/// A second base of a type that only carries settings for the authoring tools, which build content ahead of play.
/// Content may write one, and the running game reads none of its fields. Its kinds are such types too.
struct ForAuthoring {};

/// All that a type's Describe has said, and what the platform works out by itself. Get one from TypeOf or FindType.
struct TypeInfo {
    explicit TypeInfo(const std::type_info& type);

    std::string Name;
    uint32_t Index;                    ///< Small and unique, for tables.
    const Kind* Instances = nullptr;   ///< Null for a plain record.
    Object* (*Construct)() = nullptr;  ///< Null for a plain record or an abstract type.

    std::vector<FieldInfo> Fields;
    std::vector<PropertyInfo> Properties;
    std::vector<OperationInfo> Operations;

    bool IsComponent = false;
    bool IsForAuthoring = false;  ///< It derives from ForAuthoring.
    uint32_t Hooks = 0;           ///< A bit for each Hook that the component overrides.
    int Order = 0;

    std::string_view AssetExtension;
    std::unique_ptr<Asset> (*LoadAsset)(const AssetFile&) = nullptr;  ///< Null for an asset made of described fields.
    /// Content that names such an asset goes on without it where it is missing or damaged, with an error.
    bool LeftOutWhenBroken = false;

    /// Throws for a type that cannot be constructed.
    std::unique_ptr<Object> Create() const;

    const FieldInfo* FindField(std::string_view name) const;
    const PropertyInfo* FindProperty(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;

    /// Overwrites the one field that the member of a record names.
    void ReadField(void* self, const DataNode& member, const ReadContext& context) const;
    void ReadFields(void* self, const DataNode& record, const ReadContext& context) const;
    /// Every field, in the order of describing.
    void WriteFields(const void* self, DataNode& record) const;
    void CopyFields(void* to, const void* from, const CopyMap& copies) const;

    /// The present value of a property or field. Throws std::invalid_argument when there is none of that name.
    DataNode Inspect(Object& object, std::string_view member) const;
};

bool Kind::Includes(const Object& object) const {
    const TypeInfo* type = object.DescribedType();
    const Answer answer = type && type->Index < _answers.size() ? _answers[type->Index] : Answer::Unknown;
    return answer == Answer::Unknown ? Decide(object) : answer == Answer::Yes;
}

namespace Detail {

/// T is the class that declares the Describe, which may be a base of the type.
template <class T>
void RunDescribe(void (*describe)(TypeBuilder<T>&), TypeInfo& info) {
    TypeBuilder<T> builder(info);
    describe(builder);
}

template <class T>
TypeInfo BuildTypeInfo() {
    TypeInfo info(typeid(T));
    info.IsForAuthoring = std::is_base_of_v<ForAuthoring, T>;
    if constexpr (std::is_base_of_v<Object, T>) {
        info.Instances = &KindOf<T>;
        if constexpr (std::is_default_constructible_v<T>) info.Construct = []() -> Object* { return new T(); };
    }
    // Component and Asset each add what all their kinds have in common.
    if constexpr (requires { T::template Classify<T>(info); }) T::template Classify<T>(info);
    if constexpr (requires { &T::Describe; }) RunDescribe(&T::Describe, info);
    return info;
}

}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Detail::BuildTypeInfo<T>();
    return info;
}

/// Makes a type known to content by its name. Throws when another type has that name.
void RegisterType(const TypeInfo& type);
/// Null for a name that is not registered.
const TypeInfo* FindType(std::string_view name);
/// In the order of their names.
std::vector<const TypeInfo*> RegisteredTypes();

}
