#pragma once
// IServiceProfilsMessagerie: the messaging profiles a server keeps (named
// SMTP configurations its users may pick). The console lists them to load
// one into the SMTP form, and edits them.

#include "foundation/core/Interface.h"
#include "mail/parametres/ParametresInternet.h"

namespace vx {

class IServiceProfilsMessagerie : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1330864F-3299-43DA-BD1D-46D3CA183B87}");
    virtual TArrayProfilMessagerie RecupererListe() = 0;
    virtual void AjouterProfil(const TypeProfilMessagerie& AProfil) = 0;
    virtual void ModifierProfil(const String& AIdentifiant,
                                const TypeProfilMessagerie& AProfil) = 0;
    virtual void SupprimerProfil(const String& AIdentifiant) = 0;
};

}  // namespace vx
