#pragma once
// The display settings of the users screens (how the users list is laid
// out and grouped, read from and written to the console's settings file)
// are an extension of the entity that shows those screens. The entity does
// not make it itself: the program registers a factory in the process-wide
// dictionary of extensions at start-up, and an entity made with none
// registered has no such extension.
//
//   RefPtr<IFabriqueParametresAffichage> fabrique;
//   if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(fabrique) &&
//       fabrique)
//       FParametresAffichage = fabrique->CreerParametresAffichage(this, base, fichier);
//
// UI thread only.

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IGestionBaseUtilisateurs;
class IPersistanceParametresApplicatif;
class TEntiteAdministrable;

// The entity's view of its display settings.
class IParametresAffichage : public IInterface {
public:
    static constexpr TGUID IID = Guid("{D2A82586-81BD-457A-B30A-27F6E49EF2DA}");
    // Frees the users list's settings at once. The entity calls it first
    // in its destructor, while the users base those settings stand on is
    // still there; the extension itself goes later, with the entity's
    // extensions.
    virtual void LibererParametresListe() = 0;

protected:
    ~IParametresAffichage() = default;
};

class IFabriqueParametresAffichage : public IInterface {
public:
    static constexpr TGUID IID = Guid("{951E42B7-7606-4033-9DB4-6788F942A532}");
    // The display settings of AEntite over its users base and its settings
    // file. The extension registers itself with the entity, which owns it
    // from then on; nil: none for this entity.
    virtual RefPtr<IParametresAffichage> CreerParametresAffichage(
        TEntiteAdministrable* AEntite, const RefPtr<IGestionBaseUtilisateurs>& ABaseUtilisateurs,
        const RefPtr<IPersistanceParametresApplicatif>& APersistance) = 0;

protected:
    ~IFabriqueParametresAffichage() = default;
};

}  // namespace vx
