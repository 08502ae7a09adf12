#include "harrowfen/FightRecord.h"

#include <algorithm>
#include <cstring>

#include "engine/math/NameHash.h"
#include "engine/text/Format.h"
#include "framework/signals/Signal.h"
#include "framework/types/ObjectRegistry.h"
#include "game/actors/Actor.h"
#include "game/actors/zombie/Zombie.h"

namespace Host {

using namespace Vantreel;

namespace {

template <class T>
void AppendBytes(std::string& bytes, const T& value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

} // namespace

FightRecord::FightRecord() {
    Signal<ZombieKillsEvent>::Event += DontUnregisterOnLoad(this, &FightRecord::OnKill);
}

FightRecord::~FightRecord() {
    Signal<ZombieKillsEvent>::Event -= DontUnregisterOnLoad(this, &FightRecord::OnKill);
}

/// Each frame's hash covers the previous one, so the digest depends on every frame and on their order. Actors are taken
/// by creation, which is the same in every run, while their addresses and ids as numbers are not.
void FightRecord::AddFrame() {
    _Actors.clear();
    for (const Ref<Actor> actor : ObjectRegistry<Actor>::Instance()) {
        if (actor) {
            _Actors.push_back(actor);
        }
    }
    std::ranges::sort(_Actors, {}, [](const Ref<Actor>& actor) { return actor->InstanceId(); });

    _Bytes.clear();
    AppendBytes(_Bytes, _Digest);
    for (const Ref<Actor>& actor : _Actors) {
        const Vector3 position = actor->GetTransform().Position();
        AppendBytes(_Bytes, position.x);
        AppendBytes(_Bytes, position.y);
        AppendBytes(_Bytes, position.z);
        AppendBytes(_Bytes, actor->Health());
    }
    _Digest = NameHash(_Bytes);
}

std::string FightRecord::Digest() const {
    return ToText(static_cast<std::uint32_t>(_Digest), "x8");
}

void FightRecord::OnKill(const ZombieKillsEvent&) {
    ++_Kills;
}

} // namespace Host
