/*
 * Keeps the global table from action name to function and runs scene bindings through it. Invoke
 * looks the name up, rejects a destroyed target and passes on either the stored argument or the
 * event's value. The conversion functions then turn that argument into the type a bound method
 * takes, with 0, false or empty text as the fallback.
 */
#include "engine/ui/UiActions.h"

#include <charconv>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Built on first use, so static initialisers elsewhere can already register actions. The
// transparent comparator lets find take a string_view without building a string.
std::map<std::string, UiActions::Action, std::less<>>& Registry() {
    static std::map<std::string, UiActions::Action, std::less<>> r;
    return r;
}
}  // namespace

void UiActions::WarnOnce(const std::string& key, const std::string& message) {
    static std::set<std::string> warned;
    // insert reports whether the key is new, so a binding that fails on every event logs one line.
    if (warned.insert(key).second) Log::Warning("{}", message);
}

void UiActions::Register(std::string name, Action action) { Registry()[std::move(name)] = std::move(action); }

void UiActions::Unregister(std::string_view name) {
    auto& r = Registry();
    if (auto it = r.find(name); it != r.end()) r.erase(it);
}

bool UiActions::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

void UiActions::Invoke(const UiBinding& b, const UiArg& eventValue) {
    auto& r = Registry();
    auto it = r.find(b.action);
    if (it == r.end()) {
        WarnOnce(b.action, "UI action '" + b.action + "' is not registered; the binding is skipped");
        return;
    }
    Component* target = b.target.Get();
    // An index of 0 means no target was set, which a free action allows; a nonzero one that
    // resolves to null belonged to a destroyed component.
    if (!target && b.target.Id().index != 0) {
        WarnOnce(b.action + "#dead", "UI action '" + b.action + "' targets a destroyed component");
        return;
    }
    Action fn = it->second;  // the action may register or unregister actions
    fn(target, b.passEventValue ? eventValue : b.argument);
}

int UiActions::AsInt(const UiArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    // Drops the fraction: 2.9 becomes 2.
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&a)) {
        int v = 0;
        auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
        // The whole text must parse: "12" gives 12, while "12px" and "3.5" warn and give 0.
        if (ec == std::errc() && p == s->data() + s->size()) return v;
        WarnOnce("arg:" + *s, "UI action argument '" + *s + "' is not a whole number; 0 is used");
    }
    return 0;
}

float UiActions::AsFloat(const UiArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
    if (auto* s = std::get_if<std::string>(&a)) {
        float v = 0.0f;
        auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
        if (ec == std::errc() && p == s->data() + s->size()) return v;
        WarnOnce("arg:" + *s, "UI action argument '" + *s + "' is not a number; 0 is used");
    }
    return 0.0f;
}

bool UiActions::AsBool(const UiArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    if (auto* f = std::get_if<float>(&a)) return *f != 0.0f;
    // Other spellings, such as "TRUE" or "yes", are false without a warning.
    if (auto* s = std::get_if<std::string>(&a)) return *s == "true" || *s == "True" || *s == "1";
    return false;
}

std::string UiActions::AsString(const UiArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&a)) return fmt::format("{}", *f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? "True" : "False";
    return {};
}

}  // namespace engine
