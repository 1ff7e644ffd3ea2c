/*
 * Reads the calls that content wires to an event, relinks them for a copied event, and runs them
 * on a raise. Reading resolves type, target, operation and argument at once, so a raise has no
 * names left to look up. A list is shared and stays unchanged, so relinking builds a new one.
 */
#include "platform/content/BindableEvent.h"

#include "platform/core/Format.h"

namespace Corvantis::Detail {
namespace {

Binding ReadBinding(const DataNode& node, const ReadContext& context, const std::type_info& eventArgument) {
    for (const DataNode& member : node.Members()) {
        if (member.Key() != "Target" && member.Key() != "Call" && member.Key() != "Argument") {
            member.Fail("a binding has a Target, a Call and an Argument");
        }
    }

    const DataNode& call = node["Call"];
    // 'Lamp.Light' splits at 4 into the type 'Lamp' and the operation 'Light'. Without a dot the
    // whole text is looked up, and the check below refuses it.
    const size_t dot = call.AsText().find('.');
    const TypeInfo* type = FindType(call.AsText().substr(0, dot));
    if (dot == std::string::npos || !type || !type->Instances) call.Fail(Format("'{0}' names no type", call));

    const DataNode* target = node.Find("Target");
    Binding binding;
    binding.Target = Ref<Object>::FromIdentity(target ? ReadSceneReference(*target, context, *type->Instances)
                                                      : ReadSceneReference(".", node, context, *type->Instances));
    if (!binding.Target) node.Fail("a binding needs a Target");

    binding.Operation = type->FindOperation(call.AsText().substr(dot + 1));
    if (!binding.Operation) call.Fail(Format("there is no operation '{0}'", call));

    const ValueType* parameter = binding.Operation->Parameter;
    if (const DataNode* argument = node.Find("Argument")) {
        if (!parameter) argument->Fail(Format("'{0}' takes none", call));
        binding.Argument = parameter->Create();
        parameter->Read(binding.Argument.get(), *argument, context);
    } else if (parameter && parameter->Type != eventArgument) {
        call.Fail(Format("'{0}' needs an Argument", call));
    }
    return binding;
}

}

Bindings ReadBindings(const DataNode& node, const ReadContext& context, const std::type_info& eventArgument) {
    std::vector<Binding> bindings;
    for (const DataNode& item : node.Items()) bindings.push_back(ReadBinding(item, context, eventArgument));
    return bindings.empty() ? nullptr : std::make_shared<std::vector<Binding>>(std::move(bindings));
}

Bindings RelinkBindings(const Bindings& bindings, const CopyMap& copies) {
    if (!bindings) return nullptr;
    auto relinked = std::make_shared<std::vector<Binding>>(*bindings);
    for (Binding& binding : *relinked) {
        Relink(binding.Target, copies);
        if (!binding.Argument) continue;
        const ValueType& parameter = *binding.Operation->Parameter;
        // The copied vector still shares its arguments with the original, so each gets a value of
        // its own, filled from the old one.
        const std::shared_ptr<void> original = std::exchange(binding.Argument, parameter.Create());
        parameter.Copy(binding.Argument.get(), original.get(), copies);
    }
    return relinked;
}

// Taken by value: this copy keeps the list alive if a call replaces the event's bindings or
// destroys the event. The list must not be null.
void CallBindings(Bindings bindings, const void* eventArgument) {
    for (const Binding& binding : *bindings) {
        if (Object* target = binding.Target.Get()) {
            binding.Operation->Call(target, binding.Argument ? binding.Argument.get() : eventArgument);
        }
    }
}

}
