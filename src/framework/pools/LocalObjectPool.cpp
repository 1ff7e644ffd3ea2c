/*
 * Hands out copies of templates and takes them back for reuse. A request first looks in the stack
 * of free copies for its name, and makes a new copy only when none is left there and the
 * template's limit allows it. A returned copy is switched off and stacked under the name it has at
 * that moment. The membership flags outlast each hand-out, which lets a copy be recognised and a
 * second return be ignored.
 */
#include "framework/pools/LocalObjectPool.h"

#include "framework/pools/Preinstantiator.h"

namespace Corvantis::Pools {

void TemplateCount::Describe(TypeBuilder<TemplateCount>& type) {
    type.Field("Template", &TemplateCount::Template).Field("Count", &TemplateCount::Count);
}

std::vector<Ref<SceneObject>>& LocalObjectPool::GetObjectList(std::string_view name) {
    const auto found = _objectLists.find(name);
    // The lookup works on the view, and a string is built only for a name that has no list yet.
    return found != _objectLists.end() ? found->second : _objectLists[std::string(name)];
}

Ref<SceneObject> LocalObjectPool::CreateObject(SceneObject& original, bool active, std::string_view name) {
    const Ref<SceneObject> copy = Instantiate(original);
    if (!copy) return {};
    if (!name.empty()) copy->SetName(std::string(name));
    if (!active) copy->SetActive(false);
    _members[copy].MadeHere = true;
    return copy;
}

Ref<SceneObject> LocalObjectPool::GetObject(SceneObject& original, bool active, std::string_view name) {
    std::vector<Ref<SceneObject>>& free = GetObjectList(name.empty() ? original.Name() : name);
    while (!free.empty()) {
        const Ref<SceneObject> copy = free.back();
        free.pop_back();
        // A copy destroyed while it was free is dropped here, and the next one is tried.
        if (!copy) continue;
        _members[copy].Returned = false;
        if (active) copy->SetActive(true);
        return copy;
    }

    const auto made = std::ranges::find(_instanceCounts, Ref(original), &TemplateCount::Template);
    if (made == _instanceCounts.end()) {
        _instanceCounts.push_back({original, 1});
    } else if (_instanceLimits.contains(original) && made->Count >= GetLimit(original)) {
        return {};
    } else {
        ++made->Count;
    }
    return CreateObject(original, active, name);
}

void LocalObjectPool::ReturnObject(Ref<SceneObject> object, bool unparent) {
    // Marked first: its disable handlers may well return it again.
    if (!object || std::exchange(_members[object].Returned, true)) return;
    SceneObject& copy = *object;
    copy.SetActive(false);
    if (unparent) copy.SetParent(_tidyUnparent ? _owner : nullptr);
    // Stacked last, so that a request made by a disable handler cannot be given this copy while it
    // is still being switched off.
    GetObjectList(copy.Name()).push_back(object);
}

void LocalObjectPool::Preinstantiate(Ref<SceneObject> original, int count, bool active) {
    for (int made = 0; original && made < count; ++made) {
        const Ref<SceneObject> copy = CreateObject(*original, active);
        GetObjectList(original->Name()).push_back(copy);
    }
}

bool LocalObjectPool::IsPooled(Ref<SceneObject> object) const {
    const auto found = _members.find(object);
    return found != _members.end() && found->second.MadeHere;
}

bool LocalObjectPool::IsReturned(Ref<SceneObject> object) const {
    const auto found = _members.find(object);
    return found != _members.end() && found->second.Returned;
}

int LocalObjectPool::GetLimit(Ref<SceneObject> original) const {
    const auto found = _instanceLimits.find(original);
    return found == _instanceLimits.end() ? 0 : found->second;
}

void LocalObjectPool::Report() const {
    std::string lines;
    int total = 0;
    for (const auto& [original, count] : _instanceCounts) {
        // A template that is gone is listed without a name, but its copies still count in the
        // total.
        lines += Format("{0}\t\t\t\t\t\t\t\t{1}\n", original ? original->Name() : "", count);
        total += count;
    }
    Log::Info("{0}\nTotal = {1}", lines, total);
}

void LocalObjectPool::GeneratePreinstantiator() const {
    SceneObject::Create("Preinstantiator").AddComponent<Preinstantiator>().AddInstanceCounts(_instanceCounts);
}

}
