#pragma once
// The articles every users database holds: the data server of a
// single-server installation, the supervisor user and the first groups of
// users. The product's instanciator gives these managers to the engine,
// which declares them to the base, one per table class; the base runs them
// when it creates an empty base (creating what is missing) and after it
// read a table (looking up only).
//
// Every creation goes through the remote services of the users database,
// so that on a copy the server creates the article and the change comes
// back through the server's commands. A creation the server refuses leaves
// the article absent and its number 0; the refusal is traced
// (TraceBaseUtilisateurs.h) and never raised to the base.
//
// The supervisor ("Superviseur", login "ZIR") is made without a password:
// right after its creation it is deactivated, so that nobody can sign in
// with it before an administrator gives it a password and enables it.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/GestionnaireArticlesInitiaux.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

VX_RESOURCESTRING(Const_BaseUtilisateurs_RS_UtilisateurSuperviseur, u"Superviseur");
VX_RESOURCESTRING(Const_BaseUtilisateurs_RS_NomGroupeAdministration, u"Administration");
VX_RESOURCESTRING(Const_BaseUtilisateurs_RS_NomGroupeModification, u"Modification");
VX_RESOURCESTRING(Const_BaseUtilisateurs_RS_NomGroupeConsultation, u"Consultation");
VX_RESOURCESTRING(GestionnairesArticlesInitiauxUTI_RS_CreationRefusee_S,
                  u"Création de l'article initial « %s » refusée");
VX_RESOURCESTRING(GestionnairesArticlesInitiauxUTI_RS_DesactivationRefusee_S,
                  u"Désactivation de l'utilisateur initial « %s » sans mot de passe refusée");

inline constexpr Char kLoginSuperviseur[] = u"ZIR";
inline constexpr char16_t kNomServeurDonneesMonoServeur[] = u"MonoServeur";

// The base of the users database's managers: the base they work on.
class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux {
public:
    // ABase must be a users base (std::bad_cast otherwise).
    explicit TGestionnaireArticlesInitiauxUTI(TBaseXi* ABase);

    TBaseXiUTI* BaseUTI() const { return FBaseUTI; }

protected:
    // The remote service of interface I that the base reaches; raises when
    // it reaches none.
    template <class I>
    RefPtr<I> Service() const {
        return Supports<I>(ServiceDeGuid(I::IID));
    }

private:
    RefPtr<IInterface> ServiceDeGuid(const TGUID& AGuid) const;

    TBaseXiUTI* FBaseUTI;  // not owned: the base holds the manager
};

class TGestionnaireServeursDonneesInitiaux : public TGestionnaireArticlesInitiauxUTI {
public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;

    // The data server of that system name; created when missing unless
    // looking up only; 0 when none.
    std::uint32_t GarantirServeurDonnees(bool ARechercheSeule, const String& ANomSysteme);
};

// A single-server installation: its data server "MonoServeur" exists and
// is protected.
class TGestionnaireServeursDonneesInitiauxMonoServeur
    : public TGestionnaireServeursDonneesInitiaux {
public:
    using TGestionnaireServeursDonneesInitiaux::TGestionnaireServeursDonneesInitiaux;

    void CreerArticlesInitiaux(bool ARechercheSeule) override;
};

// The supervisor, when asked for: the first user holding FU_ZIRHistorique,
// made when missing; it is the users table's initial (and protected) user.
class TGestionnaireUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
public:
    TGestionnaireUtilisateursInitiaux(TBaseXi* ABase, bool ACreerSuperviseur);

    void CreerArticlesInitiaux(bool ARechercheSeule) override;
    // 199: FU_UtilisateurBase, FU_AdministrateurReseau, FU_AdminBasePotentiel,
    // FU_SuperAdministrateur and FU_ZIRHistorique.
    virtual TypeFonctionsUtilisateur GetFonctionsSuperviseur();

    std::uint32_t GarantirUtilisateur(bool ARechercheSeule, const String& ACivilite,
                                      const String& ANom, const String& APrenom,
                                      const TypeLoginChiffre& ALogin,
                                      TypeFonctionUtilisateur AFonctionCherchee,
                                      TypeFonctionsUtilisateur AFonctions);

    bool CreerSuperviseur() const { return FCreerSuperviseur; }

private:
    bool FCreerSuperviseur;
};

// The administration group; the rights of a new group come from the
// descendant.
class TGestionnaireGroupesUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;

    void CreerArticlesInitiaux(bool ARechercheSeule) override;
    virtual void GetDroitsGroupeInitial(TypeGenreAutorisation AAutorisation,
                                        TypeDroitsGenreClientMetier& ADroits) = 0;

    // The group of that origin (a group of the same name takes the role
    // over); origins outside OCGU_Admin..OCGU_Mairie: GarantirGroupe.
    std::uint32_t GarantirGroupeDOrigine(bool ARechercheSeule, TypeGenreAutorisation AAutorisation,
                                         TypeOrigineCreationGroupeUtilisateur AOrigine,
                                         const String& ANom,
                                         const TypeConnexionAutoriseeGenreClientMetier& AConnexions,
                                         const TypeDroitsGenreClientMetier& ADroits,
                                         bool AMettreAJourDroits);
    // For GA_Admin the first administration group in name order; else, or
    // when there is none, the group of that name, whatever its
    // authorisation; created when missing unless looking up only.
    std::uint32_t GarantirGroupe(bool ARechercheSeule, TypeGenreAutorisation AAutorisation,
                                 const String& ANom,
                                 const TypeConnexionAutoriseeGenreClientMetier& AConnexions,
                                 const TypeDroitsGenreClientMetier& ADroits);
};

// The product's groups: the rights of the first kind of client are the
// product's defaults for the authorisation, the second kind has none; a
// base that had no group also gets "Modification" and "Consultation".
class TGestionnaireGroupesUtilisateursInitiauxOV : public TGestionnaireGroupesUtilisateursInitiaux {
public:
    using TGestionnaireGroupesUtilisateursInitiaux::TGestionnaireGroupesUtilisateursInitiaux;

    void ApresCreationArticlesInitiaux(std::int32_t ANombreAvant) override;
    void GetDroitsGroupeInitial(TypeGenreAutorisation AAutorisation,
                                TypeDroitsGenreClientMetier& ADroits) override;
};

}  // namespace vx
