#include "users/instanciation/GestionnairesArticlesInitiauxUTI.h"

#include <typeinfo>

#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/instanciation/TraceBaseUtilisateurs.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx {

namespace {

void TracerCreationRefusee(const String& ANom) {
    TracerEchecBaseUtilisateurs(
        Format(ChargerChaineRessource(GestionnairesArticlesInitiauxUTI_RS_CreationRefusee_S),
               {ANom}),
        std::current_exception());
}

TypeConnexionAutoriseeGenreClientMetier Connexions(bool AKLX, bool AAutre) {
    TypeConnexionAutoriseeGenreClientMetier c{};
    c[GCM_KLX] = AKLX;
    c[GCM_ROREVAREDAZ] = AAutre;
    return c;
}

}  // namespace

// --- TGestionnaireArticlesInitiauxUTI ---------------------------------------------------

namespace {

TBaseXiUTI* BaseUTIDe(TBaseXi* ABase) {
    auto* base = dynamic_cast<TBaseXiUTI*>(ABase);
    if (!base) throw std::bad_cast();
    return base;
}

}  // namespace

TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI(TBaseXi* ABase)
    : FBaseUTI(BaseUTIDe(ABase)) {}

RefPtr<IInterface> TGestionnaireArticlesInitiauxUTI::ServiceDeGuid(const TGUID& AGuid) const {
    RefPtr<IInterface> service;
    const bool trouve = GetContexte() ? GetContexte()->TryGetService(AGuid, service)
                                      : FBaseUTI->TryGetService(AGuid, service);
    if (!trouve) return FBaseUTI->GetService(AGuid);  // raises: none reached
    return service;
}

// --- Data servers ---------------------------------------------------------------------------

std::uint32_t TGestionnaireServeursDonneesInitiaux::GarantirServeurDonnees(
    bool ARechercheSeule, const String& ANomSysteme) {
    std::uint32_t numero = BaseUTI()->ServeurDonnees->GetNumeroDeNomSysteme(ANomSysteme);
    if (numero || ARechercheSeule) return numero;
    try {
        Service<IServiceServeurDonnees>()->Creer(ANomSysteme, false, numero);
    } catch (...) {
        TracerCreationRefusee(ANomSysteme);
        numero = 0;
    }
    return numero;
}

void TGestionnaireServeursDonneesInitiauxMonoServeur::CreerArticlesInitiaux(bool ARechercheSeule) {
    BaseUTI()->ServeurDonnees->SetNumeroServeurDonneesProtege(
        GarantirServeurDonnees(ARechercheSeule, kNomServeurDonneesMonoServeur));
}

// --- Users ----------------------------------------------------------------------------------

TGestionnaireUtilisateursInitiaux::TGestionnaireUtilisateursInitiaux(TBaseXi* ABase,
                                                                     bool ACreerSuperviseur)
    : TGestionnaireArticlesInitiauxUTI(ABase), FCreerSuperviseur(ACreerSuperviseur) {}

TypeFonctionsUtilisateur TGestionnaireUtilisateursInitiaux::GetFonctionsSuperviseur() {
    return {FU_UtilisateurBase, FU_AdministrateurReseau, FU_AdminBasePotentiel,
            FU_SuperAdministrateur, FU_ZIRHistorique};
}

std::uint32_t TGestionnaireUtilisateursInitiaux::GarantirUtilisateur(
    bool ARechercheSeule, const String& ACivilite, const String& ANom, const String& APrenom,
    const TypeLoginChiffre& ALogin, TypeFonctionUtilisateur AFonctionCherchee,
    TypeFonctionsUtilisateur AFonctions) {
    std::uint32_t numero =
        BaseUTI()->Utilisateur->GetPremierUtilisateurDeFonction(AFonctionCherchee);
    if (numero || ARechercheSeule) return numero;
    RefPtr<IServiceUtilisateur> service;
    try {
        service = Service<IServiceUtilisateur>();
        service->Creer(ACivilite, ANom, APrenom, LoginEnEchange(ALogin), AFonctions, numero);
    } catch (...) {
        TracerCreationRefusee(ANom);
        return 0;
    }
    // Made without a password: nobody signs in with it until an
    // administrator gives it one and enables it.
    try {
        service->GererDesactivation(numero, true);
    } catch (...) {
        TracerEchecBaseUtilisateurs(
            Format(
                ChargerChaineRessource(GestionnairesArticlesInitiauxUTI_RS_DesactivationRefusee_S),
                {ANom}),
            std::current_exception());
    }
    return numero;
}

void TGestionnaireUtilisateursInitiaux::CreerArticlesInitiaux(bool ARechercheSeule) {
    if (!FCreerSuperviseur) return;
    const String nom = ChargerChaineRessource(Const_BaseUtilisateurs_RS_UtilisateurSuperviseur);
    const std::uint32_t numero = GarantirUtilisateur(ARechercheSeule, String(), nom, String(),
                                                     TypeLoginChiffre::Create(kLoginSuperviseur),
                                                     FU_ZIRHistorique, GetFonctionsSuperviseur());
    BaseUTI()->Utilisateur->DefinirUtilisateurInitial(numero);
}

// --- Groups ---------------------------------------------------------------------------------

void TGestionnaireGroupesUtilisateursInitiaux::CreerArticlesInitiaux(bool ARechercheSeule) {
    TypeDroitsGenreClientMetier droits;
    GetDroitsGroupeInitial(GA_Admin, droits);
    const TypeConnexionAutoriseeGenreClientMetier connexions = Connexions(true, true);
    const String nom = ChargerChaineRessource(Const_BaseUtilisateurs_RS_NomGroupeAdministration);
    TXiGroupeUtilisateurs& groupes = *BaseUTI()->GroupeUtilisateurs;
    if (BaseUTI()->OptionsBase() & kOptionBaseGroupeAdministrationDesigne) {
        groupes.DefinirGroupeAdministration(GarantirGroupeDOrigine(
            ARechercheSeule, GA_Admin, OCGU_Admin, nom, connexions, droits, false));
    } else if (groupes.GetNumerosDAutorisation(GA_Admin).empty() && !ARechercheSeule) {
        GarantirGroupe(false, GA_Admin, nom, connexions, droits);
    }
}

std::uint32_t TGestionnaireGroupesUtilisateursInitiaux::GarantirGroupeDOrigine(
    bool ARechercheSeule, TypeGenreAutorisation AAutorisation,
    TypeOrigineCreationGroupeUtilisateur AOrigine, const String& ANom,
    const TypeConnexionAutoriseeGenreClientMetier& AConnexions,
    const TypeDroitsGenreClientMetier& ADroits, bool AMettreAJourDroits) {
    if (AOrigine < OCGU_Admin || AOrigine > OCGU_Mairie)
        return GarantirGroupe(ARechercheSeule, AAutorisation, ANom, AConnexions, ADroits);
    TXiGroupeUtilisateurs& groupes = *BaseUTI()->GroupeUtilisateurs;
    std::uint32_t numero = groupes.GetNumeroDOrigineCreation(AOrigine);
    try {
        if (numero) {
            if (!ARechercheSeule && AMettreAJourDroits)
                Service<IServiceGroupeUtilisateurs>()->ModifierDroitsTousGenresClientMetier(
                    numero, ADroits);
            return numero;
        }
        if (ARechercheSeule) return 0;
        numero = groupes.GetNumeroDeNom(ANom);
        TypeGroupeUtilisateurs groupe;
        if (numero && groupes.Lire(numero, groupe)) {
            // The group of that name takes the role over.
            groupe.OrigineCreation = AOrigine;
            groupes.ModifierArticleCS(numero, groupe);
            return numero;
        }
        Service<IServiceGroupeUtilisateurs>()->CreerAvecOrigineCreation(
            AAutorisation, AOrigine, ANom, AConnexions, ADroits, numero);
        return numero;
    } catch (...) {
        TracerCreationRefusee(ANom);
        return 0;
    }
}

std::uint32_t TGestionnaireGroupesUtilisateursInitiaux::GarantirGroupe(
    bool ARechercheSeule, TypeGenreAutorisation AAutorisation, const String& ANom,
    const TypeConnexionAutoriseeGenreClientMetier& AConnexions,
    const TypeDroitsGenreClientMetier& ADroits) {
    TXiGroupeUtilisateurs& groupes = *BaseUTI()->GroupeUtilisateurs;
    std::uint32_t numero = 0;
    if (AAutorisation == GA_Admin) {
        const std::vector<std::uint32_t> administrateurs =
            groupes.GetNumerosDAutorisation(GA_Admin);
        if (!administrateurs.empty()) numero = administrateurs.front();
    }
    if (!numero) numero = groupes.GetNumeroDeNom(ANom);
    if (numero || ARechercheSeule) return numero;
    try {
        Service<IServiceGroupeUtilisateurs>()->Creer(AAutorisation, ANom, AConnexions, ADroits,
                                                     numero);
    } catch (...) {
        TracerCreationRefusee(ANom);
        numero = 0;
    }
    return numero;
}

void TGestionnaireGroupesUtilisateursInitiauxOV::GetDroitsGroupeInitial(
    TypeGenreAutorisation AAutorisation, TypeDroitsGenreClientMetier& ADroits) {
    ADroits[GCM_KLX] = OctetsDepuisEnsemble(DroitsFonctionnelsParDefaut(AAutorisation));
    ADroits[GCM_ROREVAREDAZ] = Octets();
}

void TGestionnaireGroupesUtilisateursInitiauxOV::ApresCreationArticlesInitiaux(
    std::int32_t ANombreAvant) {
    if (ANombreAvant != 0) return;
    const TypeConnexionAutoriseeGenreClientMetier connexions = Connexions(true, false);
    for (const auto& [autorisation, nom] :
         {std::pair{GA_Modif, &Const_BaseUtilisateurs_RS_NomGroupeModification},
          std::pair{GA_Consult, &Const_BaseUtilisateurs_RS_NomGroupeConsultation}}) {
        TypeDroitsGenreClientMetier droits;
        GetDroitsGroupeInitial(autorisation, droits);
        GarantirGroupe(false, autorisation, ChargerChaineRessource(*nom), connexions, droits);
    }
}

}  // namespace vx
