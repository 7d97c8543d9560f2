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
//
// Class-level virtual operations (operations called on a class, that a
// descendant class may override) live in an object of class-level methods:
// a layer derives its own from TMethodesClasse with virtual functions, and a
// class that overrides one of them defines
//
//   static const TMethodesClasse* MethodesDeClasse();
//
// returning its own object. VX_CLASSE records the nearest definition found
// from the class (by ordinary name lookup), so descendants inherit their
// ancestor's methods until they define their own.

#include <concepts>
#include <type_traits>
#include <typeinfo>

#include "foundation/core/Types.h"

namespace vx {

class TObject;

// The class-level methods of a class; each layer derives its own.
class TMethodesClasse {
public:
    virtual ~TMethodesClasse() = default;
};

struct TClasse {
    String Nom;
    const TClasse* Parent = nullptr;  // nullptr for TObject
    const std::type_info* TypeCpp = nullptr;
    // The virtual constructor; nullptr for a class that cannot be made so.
    TObject* (*Creer)(bool ALibererSurDernierRelease) = nullptr;
    // The class-level methods (nullptr when the class has none).
    const TMethodesClasse* (*Methodes)() = nullptr;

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

// Whether T can be built from these arguments. Unlike is_constructible, the
// destructor need not be reachable: interfaced objects hide theirs and are
// destroyed through Detruire.
template <class T, class... A>
concept ConstructiblePar = requires(void* AMemoire, A&&... AArgs) {
    ::new (AMemoire) T(static_cast<A&&>(AArgs)...);
};

template <class T>
constexpr auto CreateurDe() -> TObject* (*)(bool) {
    if constexpr (std::is_abstract_v<T>)
        return nullptr;
    else if constexpr (ConstructiblePar<T, bool> || ConstructiblePar<T>)
        return &CreerInstance<T>;
    else
        return nullptr;
}

}  // namespace vx

#define VX_CLASSE(Classe, Parent)                                                             \
public:                                                                                       \
    static const ::vx::TClasse& ClasseStatique() {                                            \
        static const ::vx::TClasse c{u"" #Classe, &Parent::ClasseStatique(), &typeid(Classe), \
                                     ::vx::CreateurDe<Classe>(), &Classe::MethodesDeClasse};  \
        return c;                                                                             \
    }                                                                                         \
    const ::vx::TClasse& ClassType() const override {                                         \
        return ClasseStatique();                                                              \
    }                                                                                         \
                                                                                              \
private:
