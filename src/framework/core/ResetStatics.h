#pragma once

#include "framework/Vantreel.h"
#include "framework/core/Declaration.h"

/// Declares what happens to static state at `SceneUnload` or at `ApplicationRestart`. A variable becomes empty, zero or
/// default-constructed; a function is called. Either may be private. It stands in the owner's .cpp file:
///
///     RESET_STATIC(SceneUnload, Actor::Player);
///     RESET_STATIC(ApplicationRestart, GameMain::ResetParameters);
#define RESET_STATIC(when, member)                                                                                     \
    VANT_DECLARE_FOR(member, ::Vantreel::ResetStaticsAttribute, ::Vantreel::ResetStaticsAttribute::EWhen::when,        \
                     #member, Address)

namespace Vantreel {

/// The reset of one piece of static state. Declare one with `RESET_STATIC`; statics without one are left alone.
class ResetStaticsAttribute final : Declared<ResetStaticsAttribute> {
public:
    /// A restart does not include the resets of a scene unload.
    enum class EWhen { ApplicationRestart, SceneUnload };

    template <class T>
    ResetStaticsAttribute(EWhen when, DeclarationSite site, T* member)
        : _When(when), _Site(site), _Reset([member] { Reset(*member); }) {}

    // These go by file name and line. A reset that throws is logged, and the others still run.
    static void ResetOnSceneUnloaded() { ResetAll(EWhen::SceneUnload); }
    static void ResetOnApplicationRestart() { ResetAll(EWhen::ApplicationRestart); }

private:
    friend Declared;

    template <class T>
    static void Reset(T& member) {
        if constexpr (std::is_function_v<T>) {
            member();
        } else {
            member = T();
        }
    }

    static void ResetAll(EWhen when);

    EWhen _When;
    DeclarationSite _Site;
    std::function<void()> _Reset;
};

} // namespace Vantreel
