/*
 * Carries objects from alive through doomed and dying to freed. The Destroy functions only queue
 * an object, at once or with a due time; FinishFrame dooms what is due, runs the hooks of the
 * doomed queue until it stays empty, and then deletes what no pin holds. DestroyImmediate enters
 * Run directly, so the hooks run inside the call, while the memory still waits for FinishFrame.
 * The queues are one shared state.
 */
#include "engine/scene/Destruction.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

struct Queues {
    struct Timed {
        Ref<Object> Target;
        // In game time: a call at 10 with 2.5 seconds gives 12.5, and the first FinishFrame at or
        // after that dooms the target.
        float Due;
    };

    std::vector<Timed> Later;
    std::vector<Object*> Doomed;
    std::vector<Object*> Destroyed;
};

bool MayDestroy(const Ref<Object>& object) {
    if (object.Is<Transform>()) {
        Log::Error("A transform cannot be destroyed without its scene object", object.Get());
        return false;
    }
    return static_cast<bool>(object);
}

} // namespace

void Destroy(Ref<Object> object) {
    if (MayDestroy(object)) {
        Destruction::Doom(*object);
    }
}

void Destroy(Ref<Object> object, float seconds) {
    if (MayDestroy(object)) {
        Immortal<Queues>().Later.push_back({object, Time::GameTime() + seconds});
    }
}

void DestroyImmediate(Ref<Object> object) {
    if (MayDestroy(object)) {
        Destruction::Run({object.Get()});
    }
}

void Destruction::Doom(Object& object) {
    if (object._Fate == Object::EFate::Alive) {
        object._Fate = Object::EFate::Doomed;
        Immortal<Queues>().Doomed.push_back(&object);
    }
}

// The fate is set before the dependents are visited, so an object enters a batch once, and objects
// that depend on each other end the recursion. An owner stands before its dependents.
void Destruction::Enlist(Object& object, std::vector<Object*>& batch) {
    if (!object.IsDying()) {
        object._Fate = Object::EFate::Dying;
        batch.push_back(&object);
        EnlistDependents(object, batch);
    }
}

void Destruction::EnlistDependents(Object& object, std::vector<Object*>& batch) {
    std::vector<Object*> dependents;
    object.CollectDependents(dependents);
    for (Object* dependent : dependents) {
        Enlist(*dependent, batch);
    }
}

void Destruction::Run(std::vector<Object*> objects) {
    std::vector<Object*> batch;
    for (Object* object : objects) {
        Enlist(*object, batch);
    }
    // Each round runs hooks only for the newcomers. With three objects the first round covers 0 to
    // 2; if their hooks add a child, the rescan appends it and the second round covers index 3
    // alone. The loop ends when a rescan finds nothing new.
    for (size_t done = 0; done < batch.size();) {
        const size_t end = batch.size();
        for (size_t i = done; i < end; ++i) {
            batch[i]->RunDisableHooks();
        }
        for (size_t i = done; i < end; ++i) {
            batch[i]->RunDestroyHooks();
        }
        // The hooks may have given a dying object new components or children.
        for (size_t i = 0; i < end; ++i) {
            EnlistDependents(*batch[i], batch);
        }
        done = end;
    }
    // The whole batch tests as missing before the first object is unlinked.
    for (Object* object : batch) {
        object->MarkDestroyed();
        Immortal<Queues>().Destroyed.push_back(object);
    }
    for (Object* object : batch) {
        object->Unlink();
    }
}

void Destruction::FinishFrame() {
    Queues& queues = Immortal<Queues>();
    // An entry that is doomed here is dropped in the same pass, as is one whose target was
    // destroyed or doomed in another way.
    std::erase_if(queues.Later, [](const Queues::Timed& entry) {
        if (entry.Target && entry.Due <= Time::GameTime()) {
            Doom(*entry.Target);
        }
        return !entry.Target || entry.Target->IsDoomed();
    });
    // The queue is emptied before the run, so a hook that calls Destroy fills a fresh one, which
    // the next turn takes.
    while (!queues.Doomed.empty()) {
        Run(std::exchange(queues.Doomed, {}));
    }
    FreeUnpinned();
}

void Destruction::FreeUnpinned() {
    std::vector<Object*>& destroyed = Immortal<Queues>().Destroyed;
    // A destructor may destroy further objects. Those are appended, and wait for the next frame.
    const size_t count = destroyed.size();
    // Goes by index because a destructor may make the vector grow and move. A pinned object stays
    // in the list and is tried again next frame.
    for (size_t i = 0; i < count; ++i) {
        if (destroyed[i]->_Pins == 0) {
            delete std::exchange(destroyed[i], nullptr);
        }
    }
    std::erase(destroyed, nullptr);
}

} // namespace Engine
