#pragma once

#include "platform/component.h"
#include "platform/kinds.h"
#include "platform/log.h"

// Base of the single-instance services. Instance() returns the live copy of T, looking it up
// again only when the cached one is empty or destroyed; it never creates one.
template <class T>
class SingletonComponent : public platform::Component {
public:
    static T* Instance() {
        if (!instance.get()) {
            instance = platform::findComponent<T>();
            if (!instance.get()) platform::logError(platform::kindNameOf<T>() + "is nothing");
        }
        return instance.get();
    }

private:
    static inline platform::ComponentRef<T> instance;
};
