#pragma once
// Class references: what the system knows of a class at run time — its
// name, its parent and its virtual constructor. A class that is named on the
// wire or in files (serialisable classes, classes registered by class)
// declares itself in its body:
//
//   class TErreur : public TObjetSerialisable {
//       VX_CLASSE(TErreur, TObjetSerialisable)
//   public:
//       ...
//   };
//
// ClassType() then answers the class's reference; TClasse::Creer builds an
// instance (with the free-on-last-release flag for interfaced objects).

#include <concepts>
#include <type_traits>
#include <typeinfo>

#include "foundation/core/Types.h"

namespace vx {

class TObject;

struct TClasse {
    String Nom;
    const TClasse* Parent = nullptr;  // nullptr for TObject
    const std::type_info* TypeCpp = nullptr;
    // The virtual constructor; nullptr for a class that cannot be made so.
    TObject* (*Creer)(bool ALibererSurDernierRelease) = nullptr;

    // True for this class and its descendants.
    bool HeriteDe(const TClasse& AAncetre) const {
        for (const TClasse* c = this; c; c = c->Parent)
            if (c == &AAncetre) return true;
        return false;
    }
};
// A class reference, as passed where the system passes a class.
using TClass = const TClasse*;

// The constructor of a class: Creer<T>(flag) for interfaced objects that take
// the flag, Creer<T>() or new T() for those with a default constructor.
template <class T>
TObject* CreerInstance(bool ALibererSurDernierRelease);

template <class T>
constexpr auto CreateurDe() -> TObject* (*)(bool) {
    if constexpr (std::is_abstract_v<T>) return nullptr;
    else if constexpr (std::is_constructible_v<T, bool> || std::is_default_constructible_v<T>)
        return &CreerInstance<T>;
    else return nullptr;
}

}  // namespace vx

#define VX_CLASSE(Classe, Parent)                                                        \
public:                                                                                  \
    static const ::vx::TClasse& ClasseStatique() {                                       \
        static const ::vx::TClasse c{u"" #Classe, &Parent::ClasseStatique(), &typeid(Classe), \
                                     ::vx::CreateurDe<Classe>()};                        \
        return c;                                                                        \
    }                                                                                    \
    const ::vx::TClasse& ClassType() const override { return ClasseStatique(); }         \
                                                                                         \
private:
