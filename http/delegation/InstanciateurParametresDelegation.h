#pragma once
// What the instanciators of the protocols' settings share: the adaptor
// they hand to every settings object they make, the interface form of a
// new object, and, for the protocols that keep a provider's metadata copy
// (SAML, WS-Federation), the services those settings are made with.

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/Instanciateur.h"
#include "http/delegation/MetadataDelegation.h"
#include "serialisation/metainfo/InterfacesMetaInfo.h"
#include "users/delegation/InterfacesFabriqueDelegation.h"
#include "users/delegation/ParametresDelegationAuthentification.h"

namespace vx {

// P: the settings class made.
template <class P>
class TInstanciateurParametresDelegation
    : public Implements<TObjetInterfacable, IInstanciateur,
                        IInstanciateurParametresDelegationAuthentification> {
    using Base = Implements<TObjetInterfacable, IInstanciateur,
                            IInstanciateurParametresDelegationAuthentification>;

public:
    explicit TInstanciateurParametresDelegation(
        IGenreEspaceAdaptateur* AGenreEspaceAdaptateur = nullptr)
        : Base(true), FGenreEspaceAdaptateur(AGenreEspaceAdaptateur) {}

    RefPtr<IInterface> InstancierInterface() override {
        return static_cast<P*>(static_cast<IInstanciateur*>(this)->Instancier())->CommeInterface();
    }

protected:
    IGenreEspaceAdaptateur* GetGenreEspaceAdaptateur() const {
        return FGenreEspaceAdaptateur.get();
    }
    // The settings' common interface, the reference the caller keeps.
    static PParametresDelegationAuthentification CommeParametres(P* AParametres) {
        return Supports<IParametresDelegationAuthentification>(AParametres->CommeInterface());
    }
    // ANom, or the protocol's default name when it is empty.
    static String NomOuDefaut(const String& ANom, const ChaineRessource& ADefaut) {
        return ANom.empty() ? ChargerChaineRessource(ADefaut) : ANom;
    }

private:
    RefPtr<IGenreEspaceAdaptateur> FGenreEspaceAdaptateur;
};

// For settings that keep a metadata copy: P takes (identifier, name,
// identifier source, adaptor, special folders, update service, supplier of
// secondary URLs). Instancier() makes settings with empty identifiers, no
// name and no services.
template <class P>
class TInstanciateurParametresDelegationMetadata : public TInstanciateurParametresDelegation<P> {
    using Base = TInstanciateurParametresDelegation<P>;

public:
    using Base::Base;

    TObject* Instancier() override { return Creer<P>(); }
    // With the adaptor, the module's update service and special folders,
    // and GetFournisseurUrlSecondaires; an empty name takes NomParDefaut.
    PParametresDelegationAuthentification Instancier(const TGUID& AIdParametres, const String& ANom,
                                                     const TGUID& AIdSourceIdentifiant) override {
        RefPtr<IFournisseurUrlSecondaires> fournisseur = GetFournisseurUrlSecondaires();
        return Base::CommeParametres(
            Creer<P>(AIdParametres, NomParDefaut(ANom), AIdSourceIdentifiant,
                     Base::GetGenreEspaceAdaptateur(), DossierSpecialMetadata().get(),
                     GestionnaireMiseAJourMetadata().get(), fournisseur.get()));
    }

protected:
    virtual RefPtr<IFournisseurUrlSecondaires> GetFournisseurUrlSecondaires() { return nullptr; }
    // The name of settings made without one; it stays empty by default.
    virtual String NomParDefaut(const String& ANom) { return ANom; }
};

// What a settings class's DeclarerInstanciateurs does: a new I becomes
// the IInstanciateur of the class's meta-information.
template <class I>
void AttacherInstanciateurParametres(IMetaInfoClasse* AMetaInfoClasse) {
    RefPtr<I> instanciateur = Creer<I>();
    AMetaInfoClasse->AttacherExtension(IInstanciateur::IID, instanciateur.get());
}

}  // namespace vx
