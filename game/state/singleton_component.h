#pragma once

#include "platform/component.h"
#include "platform/kinds.h"
#include "platform/log.h"
#include "platform/object.h"

// Base of the single-instance services. Instance() returns the live copy of T, looking it up
// again only when the cached one is empty or destroyed; it never creates one.
template <class T>
class SingletonComponent : public platform::Component {
  public:
    static T* Instance() {
        platform::ComponentRef<T>& instance = cached();
        if (!instance.get()) {
            instance = platform::findComponent<T>();
            if (!instance.get()) platform::logError(platform::kindNameOf<T>() + "is nothing");
        }
        return instance.get();
    }

  private:
    // One per thread: the room check plays the room on several engines at once.
    static platform::ComponentRef<T>& cached() {
        thread_local platform::ComponentRef<T> instance;
        return instance;
    }
};

// What a later copy of a service that outlives its scene takes with it when it goes.
enum class Duplicate { WholeObject, OwnComponent };

// Creation-time rule of those services: the first copy created in a run is kept across scene
// loads; a copy that a later scene brings along goes at once, so the first keeps its state.
template <class T>
void keepFirstCopy(T& self, Duplicate duplicate) {
    if (T::Instance() == &self)
        self.object().keepAcrossLoads();
    else if (duplicate == Duplicate::WholeObject)
        self.object().destroy();
    else
        self.destroy();
}
