#pragma once
// What every generator category shares: the singleton life cycle, the class-wide word
// lists (core/base/ListaTexto.h) and the helpers the generator operations use.
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/base/Conversoes.h"
#include "core/base/DateTime.h"
#include "core/base/ListaTexto.h"
#include "core/base/Random.h"
#include "core/base/Texto.h"

namespace tessarine {

// Singleton life cycle of a generator category T:
//  - GetInstance creates the instance on first call (re-seeding the generator, then
//    T's constructor creates and fills its lists) and returns the same one afterwards;
//  - ReleaseInstance destroys it (T's destructor frees its lists) and empties FInstance;
//    a release of an absent instance does nothing;
//  - the instance is released at program end as well.
template <class T>
class TFakeDataCategoria {
public:
    static T* GetInstance() {
        if (FInstance == nullptr) {
            static const bool releaseAtExit = (std::atexit([] { T::ReleaseInstance(); }), true);
            (void)releaseAtExit;
            FInstance = new T();
        }
        return FInstance;
    }

    static void ReleaseInstance() {
        if (FInstance != nullptr) {
            T* instance = FInstance;
            FInstance = nullptr;
            delete instance;
        }
    }

    static bool HasInstance() { return FInstance != nullptr; }

    TFakeDataCategoria(const TFakeDataCategoria&) = delete;
    TFakeDataCategoria& operator=(const TFakeDataCategoria&) = delete;

protected:
    // Text is UTF-8 throughout, so there is no code page to set; the generator is
    // re-seeded once per construction, before the derived constructor fills the lists.
    TFakeDataCategoria() { Randomize(); }
    ~TFakeDataCategoria() = default;

private:
    inline static T* FInstance = nullptr;
};

}  // namespace tessarine
