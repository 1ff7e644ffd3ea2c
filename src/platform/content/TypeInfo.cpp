/*
 * Keeps the registry of types by name and carries out what their descriptions allow: creating
 * objects, and finding, reading, writing and copying members. Values are handled without their C++
 * type: a field's Locate turns the object into the address of the value, and its ValueType does
 * the work there. The table by which a Kind remembers its answers is filled here too, using the
 * index that each TypeInfo takes when it is made.
 */
#include "platform/content/TypeInfo.h"

#include <algorithm>
#include <atomic>
#include <map>

#include "platform/content/Values.h"
#include "platform/core/Format.h"

namespace Corvantis {
namespace {

/// The baker describes types on several threads at once.
constinit std::atomic<uint32_t> typeCount = 0;

// The keys are views of the names inside the registered TypeInfos, so those must stay alive with
// their names unchanged. Being a local static, the map exists as soon as the first registration
// needs it.
std::map<std::string_view, const TypeInfo*>& TypesByName() {
    static std::map<std::string_view, const TypeInfo*> types;
    return types;
}

// Base() is called first and so puts a base's members at the front, which is why the search runs
// from the back.
template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
    // A derived type's member hides one of its base.
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](auto& each) { return each.Name == name; });
    return found == members.rend() ? nullptr : &*found;
}

}

bool Kind::Decide(const Object& object) const {
    const TypeInfo* type = object.DescribedType();
    // Without a described type there is no index to store the answer under, so the test runs on
    // each call.
    if (!type) return _test(object);
    // The count is above any index handed out so far, so the slot exists afterwards: with five
    // types the highest index is 4 and the size becomes 5. New slots start as Unknown.
    if (type->Index >= _answers.size()) _answers.resize(typeCount);
    Answer& answer = _answers[type->Index];
    if (answer == Answer::Unknown) answer = _test(object) ? Answer::Yes : Answer::No;
    return answer == Answer::Yes;
}

TypeInfo::TypeInfo(const std::type_info& type) : Name(ShortTypeName(type)), Index(typeCount++) {}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!Construct) throw std::invalid_argument(Format("{0} is abstract", Name));
    std::unique_ptr<Object> object(Construct());
    // Marks the object with its description, which Kind uses for its table and the field reader
    // for finding fields.
    object->_describedType = this;
    return object;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindByName(Fields, name);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    return FindByName(Operations, name);
}

void TypeInfo::ReadField(void* self, const DataNode& member, const ReadContext& context) const {
    if (const FieldInfo* field = FindField(member.Key())) {
        field->Value->Read(field->Locate(self), member, context);
    } else if (!context.SkipUnknownFields) {
        member.Fail(Format("{0} has no such field", Name));
    }
}

void TypeInfo::ReadFields(void* self, const DataNode& record, const ReadContext& context) const {
    for (const DataNode& member : record.Members()) {
        // The field is looked up here just for tolerant reading. An unknown name goes to ReadField
        // even then, which skips it or throws as the context says.
        const FieldInfo* field = context.Problems ? FindField(member.Key()) : nullptr;
        if (!field) {
            ReadField(self, member, context);
            continue;
        }
        void* value = field->Locate(self);
        // A failed read may leave the value half changed, since reading a list clears it first, so
        // a copy is taken to put back. The empty CopyMap leaves references pointing where they
        // did.
        const std::shared_ptr<void> before = field->Value->Create();
        field->Value->Copy(before.get(), value, CopyMap(0));
        if (!context.Tolerate([&] { field->Value->Read(value, member, context); })) {
            field->Value->Copy(value, before.get(), CopyMap(0));
        }
    }
}

void TypeInfo::WriteFields(const void* self, DataNode& record) const {
    record = DataNode::Record();
    for (const FieldInfo& field : Fields) {
        DataNode value;
        field.Value->Write(field.Locate(const_cast<void*>(self)), value);
        record.Set(std::string(field.Name), std::move(value));
    }
}

// Both pointers may be the same record. Relink calls it so, and then nothing is assigned and just
// the references are re-pointed.
void TypeInfo::CopyFields(void* to, const void* from, const CopyMap& copies) const {
    for (const FieldInfo& field : Fields) {
        field.Value->Copy(field.Locate(to), field.Locate(const_cast<void*>(from)), copies);
    }
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    return FindByName(Properties, name);
}

DataNode TypeInfo::Inspect(Object& object, std::string_view member) const {
    DataNode value;
    // A property hides a field of the same name.
    if (const PropertyInfo* property = FindProperty(member)) {
        property->Write(&object, value);
    } else if (const FieldInfo* field = FindField(member)) {
        field->Value->Write(field->Locate(&object), value);
    } else {
        throw std::invalid_argument(Format("{0} has no property or field '{1}'", Name, member));
    }
    return value;
}

void RegisterType(const TypeInfo& type) {
    // emplace keeps an entry that is already there, so registering the same type twice does no
    // harm, while a second type of that name throws and the first stays.
    if (TypesByName().emplace(type.Name, &type).first->second != &type) {
        throw std::logic_error(Format("Two types are registered as '{0}'", type.Name));
    }
}

const TypeInfo* FindType(std::string_view name) {
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> RegisteredTypes() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : TypesByName()) types.push_back(type);
    return types;
}

}
