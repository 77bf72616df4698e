#pragma once
// Listeners bound by name in scene data: a widget event carries bindings
// {target component, action name, argument}, and the action names resolve
// through this global registry when the event fires. Game code registers
// its screen actions once, by component type and method:
//   UiActions::Register<Menu>("Menu.BukaMenu", &Menu::BukaMenu);  // void(std::string)
//   button.onClick.AddBinding({menu, "Menu.BukaMenu", std::string("Shop")});
// or as free actions without a target. Unknown names, dead targets and
// targets of the wrong type are logged (once per name) and skipped.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

// An argument from scene data, or the value an event passes on.
using UiArg = std::variant<std::monostate, bool, int, float, std::string>;

struct UiBinding {
    Ref<Component> target;        // the component the action runs on; empty for a free action
    std::string action;           // registered name
    UiArg argument;               // passed to the action
    bool passEventValue = false;  // pass the event's own value (a dropdown's index...) instead
};

class UiActions {
public:
    using Action = std::function<void(Component* target, const UiArg& argument)>;

    // Adds or replaces an action.
    static void Register(std::string name, Action action);
    template <typename T>
    static void Register(std::string name, void (T::*method)());
    template <typename T, typename A>
    static void Register(std::string name, void (T::*method)(A));
    static void Unregister(std::string_view name);
    static bool Has(std::string_view name);
    // Runs a binding; eventValue replaces the argument when the binding asks for it.
    static void Invoke(const UiBinding& binding, const UiArg& eventValue = {});

    // Argument conversions used by the method bindings (logged when they do not fit).
    static int AsInt(const UiArg& a);
    static float AsFloat(const UiArg& a);
    static bool AsBool(const UiArg& a);
    static std::string AsString(const UiArg& a);

private:
    static void WarnOnce(const std::string& key, const std::string& message);
    template <typename T>
    static T* TargetAs(Component* target, const std::string& name);
};

template <typename T>
T* UiActions::TargetAs(Component* target, const std::string& name) {
    T* t = dynamic_cast<T*>(target);
    if (!t) WarnOnce(name + "#type", "UI action '" + name + "' has no target of the right type");
    return t;
}

template <typename T>
void UiActions::Register(std::string name, void (T::*method)()) {
    std::string n = name;
    Register(std::move(name), [n, method](Component* target, const UiArg&) {
        if (T* t = TargetAs<T>(target, n)) (t->*method)();
    });
}

template <typename T, typename A>
void UiActions::Register(std::string name, void (T::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    std::string n = name;
    Register(std::move(name), [n, method](Component* target, const UiArg& a) {
        T* t = TargetAs<T>(target, n);
        if (!t) return;
        if constexpr (std::is_same_v<Arg, int>) {
            (t->*method)(AsInt(a));
        } else if constexpr (std::is_same_v<Arg, float>) {
            (t->*method)(AsFloat(a));
        } else if constexpr (std::is_same_v<Arg, bool>) {
            (t->*method)(AsBool(a));
        } else {
            static_assert(std::is_constructible_v<Arg, std::string>, "unsupported UI action argument");
            (t->*method)(Arg(AsString(a)));
        }
    });
}

}  // namespace engine
