#pragma once
// The class reference of an engine class and its virtual constructor: what
// makes "a new engine of the same class" (the copy of a base under another
// name) without knowing that class. Every concrete engine class declares
// itself in its body, with the engine's arguments as its constructor's:
//
//   class TNetBaseCatalogue : public TNetBaseTrans {
//       VX_CLASSE_NETBASE(TNetBaseCatalogue, TNetBaseTrans)
//   public:
//       TNetBaseCatalogue(std::int32_t AGenre, TBaseXi* ABaseXi, std::uint8_t AOptions,
//                         RefPtr<IPersonnalisationNetBase> APersonnalisation,
//                         RefPtr<IInfosApplicationNetBase> AInfosApplication);
//       ...
//   };
//
// A class that does not declare itself (or declares VX_CLASSE alone) would
// reach its parent's methods, which make the parent class: MethodesNetBase
// compares the class the methods make with the object's own and answers
// nil, so its copy is refused instead of being made of a parent class that
// lacks its sections. The constructor is checked when the class declares
// itself: a class without it does not compile.

#include <cstdint>
#include <typeinfo>
#include <utility>

#include "database/netbase/FichierNetBase.h"
#include "database/netbase/InfosNetBase.h"
#include "foundation/objects/Classe.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TBaseXi;
class TNetBase;

// The class-level operations of an engine class.
class TMethodesNetBase : public TMethodesClasse {
public:
    // The class these methods make: the class that declared them.
    virtual const std::type_info& ClasseCreee() const = 0;
    // A new engine of that class (construction complete, no reference taken).
    virtual TNetBase* CreerNetBase(std::int32_t AGenre, TBaseXi* ABaseXi, std::uint8_t AOptions,
                                   RefPtr<IPersonnalisationNetBase> APersonnalisation,
                                   RefPtr<IInfosApplicationNetBase> AInfosApplication) const = 0;
};

template <class T>
class TMethodesNetBaseDe final : public TMethodesNetBase {
public:
    const std::type_info& ClasseCreee() const override { return typeid(T); }
    TNetBase* CreerNetBase(std::int32_t AGenre, TBaseXi* ABaseXi, std::uint8_t AOptions,
                           RefPtr<IPersonnalisationNetBase> APersonnalisation,
                           RefPtr<IInfosApplicationNetBase> AInfosApplication) const override {
        return vx::Creer<T>(AGenre, ABaseXi, AOptions, std::move(APersonnalisation),
                            std::move(AInfosApplication));
    }
};

// The virtual constructor of the engine's own class; nil when that class
// did not declare itself with VX_CLASSE_NETBASE.
const TMethodesNetBase* MethodesNetBase(const TNetBase& ABase);

}  // namespace vx

// The class reference (VX_CLASSE) and the virtual constructor of an engine
// class.
#define VX_CLASSE_NETBASE(Classe, Parent)                         \
    VX_CLASSE(Classe, Parent)                                     \
                                                                  \
public:                                                           \
    static const ::vx::TMethodesClasse* MethodesDeClasse() {      \
        static const ::vx::TMethodesNetBaseDe<Classe> methodes{}; \
        return &methodes;                                         \
    }                                                             \
                                                                  \
private:
