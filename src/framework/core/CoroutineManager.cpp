#include "framework/core/CoroutineManager.h"

#include "framework/core/Globals.h"

namespace Vantreel {

REFLECT(CoroutineManager, type) {}
GLOBAL(CoroutineManager);

Ref<CoroutineManager> CoroutineManager::Instance() {
    return Globals<CoroutineManager>::Instance();
}

Shared<SafeCoroutine> CoroutineManager::StartSafeCoroutine(Routine coroutine, CoroutineErrorCallback onError,
                                                           bool rethrowException) {
    const auto supervisor = MakeShared<SafeCoroutine>();
    Launch(supervisor, std::move(coroutine), std::move(onError), rethrowException);
    return supervisor;
}

void CoroutineManager::StopCoroutineEx(const Routine& coroutine) {
    for (const Shared<SafeCoroutine>& supervisor : Instance()->Running()) {
        if (supervisor->_Supervised == coroutine) {
            supervisor->Stop();
        }
    }
}

void CoroutineManager::StopAll() {
    Instance()->StopAllCoroutines();
}

void CoroutineManager::StopAllCoroutines() {
    StopAllRoutines();
}

int CoroutineManager::RunningCoroutines() const {
    return static_cast<int>(Running().size());
}

void CoroutineManager::Launch(const Shared<SafeCoroutine>& supervisor, Routine coroutine,
                              CoroutineErrorCallback onError, bool rethrowException) {
    CoroutineManager& manager = *Instance();
    std::erase_if(manager._Started, [](const auto& started) { return started.expired(); });
    manager._Started.push_back(supervisor);
    SafeCoroutine::Launch(supervisor, manager, std::move(coroutine), std::move(onError), rethrowException);
}

std::vector<Shared<SafeCoroutine>> CoroutineManager::Running() const {
    std::vector<Shared<SafeCoroutine>> running;
    for (const auto& started : _Started) {
        if (const auto supervisor = started.lock(); supervisor && supervisor->_Supervised) {
            running.emplace_back(supervisor);
        }
    }
    return running;
}

} // namespace Vantreel
