#pragma once
// A process-wide cache from a type description to what was computed for it
// (its comparer, serialiser or text form). Each entry is computed once, by
// Self::CalculerInfo, and kept even when empty, so a type without handler is
// not examined again. Self::ValeursInitiales fills the entries known from the
// start.
//
// The cache holds a lock for its lookups only: an entry is computed outside
// it, and when two threads compute the same entry the first one added wins.

#include <mutex>

#include "foundation/containers/HashMap.h"
#include "foundation/types/TypeInfo.h"

namespace vx {

template <class Self, class T>
class TSingletonInfosGlobales {
public:
    static T GetInfo(PTypeInfo AInfos, int ASize) {
        Etat& e = GetEtat();
        T info{};
        {
            std::lock_guard verrou(e.Verrou);
            if (e.Infos.TryGetValue(AInfos, info)) return info;
        }
        info = Self::CalculerInfo(AInfos, ASize);
        std::lock_guard verrou(e.Verrou);
        if (!e.Infos.TryAdd(AInfos, info)) e.Infos.TryGetValue(AInfos, info);
        return info;
    }

    // True when the entry of AInfos has been computed (or set from the start).
    static bool Connait(PTypeInfo AInfos) {
        Etat& e = GetEtat();
        std::lock_guard verrou(e.Verrou);
        return e.Infos.ContainsKey(AInfos);
    }

protected:
    using Dictionnaire = THashMap<PTypeInfo, T>;

private:
    struct Etat {
        std::mutex Verrou;
        Dictionnaire Infos;
        Etat() { Self::ValeursInitiales(Infos); }
    };
    static Etat& GetEtat() {
        static Etat etat;
        return etat;
    }
};

}  // namespace vx
