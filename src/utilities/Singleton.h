#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "utilities/Utilkit.h"

namespace Quorvel::Utilkit {

// A singleton chooses among its behaviours by also deriving from these.
struct SingletonCanCreateAtRuntimeAttribute {};
struct SingletonDontDestroyOnLoadAttribute {};
struct SingletonCanHaveMultipleInstancesAttribute {};
struct SingletonCreateFromTemplateAttribute {
    /// Hide this to name the template; the default is "Singleton Templates/" and the type's full name.
    static constexpr std::string_view ResourcePathOverride = {};
};

class IClearSingletonInstance {
public:
    virtual ~IClearSingletonInstance() = default;
};

/// Remembers what each search for a singleton came up with.
struct SingletonList {
    std::vector<Ref<IClearSingletonInstance>> List;

    static void Add(Ref<IClearSingletonInstance> singleton) {
        Service<SingletonList>().List.push_back(std::move(singleton));
    }
};

/// Tells teardown from play, so that nothing is created or saved while the application shuts down.
class ApplicationIsQuitting {
public:
    static bool IsQuitting() { return Service<ApplicationIsQuitting>().quitting; }
    static void SetIsQuitting(bool value) { Service<ApplicationIsQuitting>().quitting = value; }
    /// Once, after the first scene has been placed.
    static void RunOnStart();

private:
    bool quitting = false;
};

/// A component of which the game has one, reached from anywhere through `T::Instance()`.
template <class T>
class Singleton : public Component, public IClearSingletonInstance {
public:
    /// Searches the scene on first use, and creates one where `T` allows it. May be empty.
    static Ref<T> Instance() {
        if (Stored()) return Stored();
        Stored() = Scene::Find<T>();
        if (!Stored() && Has<SingletonCanCreateAtRuntimeAttribute>() && !ApplicationIsQuitting::IsQuitting()) {
            Log::Info("Can't find singleton {0}, creating...", FullTypeName(typeid(T)));
            Stored() = CreateInstance();
        }
        SingletonList::Add(Stored());
        return Stored();
    }

    /// The instance if there is one already. Never searches or creates.
    static Ref<T> HasInstance() { return Stored(); }

    static Ref<T> CreateInstance() {
        const std::string name = FullTypeName(typeid(T));
        if constexpr (Has<SingletonCreateFromTemplateAttribute>()) {
            const std::string path = T::ResourcePathOverride.empty() ? Format("Singleton Templates/{0}", name)
                                                                     : std::string(T::ResourcePathOverride);
            if (const Ref<T> original = Resources::Load<T>(path)) return Instantiate(original);
            Log::Warning("Tried to create singleton {0} from template but could not find template at {1}", name, path);
        }
        return Entity::Create(name)->template AddComponent<T>();
    }

    /// True when `me` became the instance. A second one loses its component.
    static bool SetInstance(const Ref<T>& me) {
        const bool isFirst = !Stored();
        if (isFirst) Stored() = me;
        if (Stored() == me) {
            // A search may have found it before its own creation hook ran, and it must survive all the same.
            if (Has<SingletonDontDestroyOnLoadAttribute>()) Scene::KeepAcrossReloads(me->GetEntity());
        } else if (!Has<SingletonCanHaveMultipleInstancesAttribute>()) {
            Log::Info("Dupilcate singleton {0}, destroying...", FullTypeName(typeid(T)));
            Destroy(me);
        }
        return isFirst;
    }

    virtual void Clear() { Stored() = {}; }

protected:
    void OnCreated() override { SetInstance(static_cast<T*>(this)); }
    void OnRemoved() override {
        if (Stored() == this) Stored() = {};
    }

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& Stored() { return Service<Slot>().instance; }

    template <class Attribute>
    static constexpr bool Has() {
        return std::is_base_of_v<Attribute, T>;
    }
};

} // namespace Quorvel::Utilkit
