#pragma once
// TBaseXiUTI: the in-memory users database. It owns the 21 tables (made in
// an order where each table's constructor gets the tables it points to),
// the password-entry rules, and the query objects of the screens; it ties
// the kinds that choose a table in a record to their tables. Its engine is
// TNetBaseUTI. Make it with CreerBaseXi<TBaseXiUTI>(...).

#include <cstdint>

#include "database/base/BaseXiAvecSession.h"
#include "users/securite/ParametresSaisieMotsDePasse.h"
#include "users/tables/RequetesUtilisateur.h"
#include "users/tables/RequetesVisuServeurs.h"
#include "users/tables/RequetesVisu_FamilleBU.h"
#include "users/tables/RequetesVisu_Utilisateur.h"
#include "users/tables/TableUTI_AffectationUtilisateur.h"
#include "users/tables/TableUTI_CibleNotificationApplicative.h"
#include "users/tables/TableUTI_CompteExpediteur.h"
#include "users/tables/TableUTI_ContexteNotificationApplicative.h"
#include "users/tables/TableUTI_FamilleBU.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.h"
#include "users/tables/TableUTI_IdSourceIdentifiant.h"
#include "users/tables/TableUTI_InformationsExpediteur.h"
#include "users/tables/TableUTI_ModeleAffectationUtilisateur.h"
#include "users/tables/TableUTI_ModeleServeurDonnees.h"
#include "users/tables/TableUTI_NotificationApplicative.h"
#include "users/tables/TableUTI_PaysBU.h"
#include "users/tables/TableUTI_RegionBU.h"
#include "users/tables/TableUTI_RelationFamilleBU.h"
#include "users/tables/TableUTI_ServeurDonnees.h"
#include "users/tables/TableUTI_ServeurSecondaire.h"
#include "users/tables/TableUTI_SourceConnexionConnue.h"
#include "users/tables/TableUTI_SousFamilleBU.h"
#include "users/tables/TableUTI_Utilisateur.h"
#include "users/tables/TableUTI_UtilisateurServeurDonnees.h"
#include "users/tables/TableUTI_VilleBU.h"

namespace vx {

// Element 0 of the base options: the groups table keeps one designated
// administration group.
inline constexpr std::uint8_t kOptionBaseGroupeAdministrationDesigne = 0x01;

class TBaseXiUTI : public TBaseXiAvecSession {
public:
    // AOptionsBase: a one-byte set (kOptionBaseGroupeAdministrationDesigne);
    // the console passes 2.
    TBaseXiUTI(std::int32_t AGenre, RefPtr<IAccesseurLectureSessionCourante> AAccesseurSession,
               RefPtr<INotifieurEventImpactantSession> ANotifieurSession,
               std::uint8_t AOptionsBase);

    std::uint8_t OptionsBase() const { return FOptionsBase; }

    // The remote service of interface I (IServiceUtilisateur...) among the
    // proxies of the base's peer; raises when the peer offers none.
    using TBaseXi::GetService;
    template <class I>
    RefPtr<I> GetService() const {
        return Supports<I>(GetService(I::IID));
    }

    // Owned by the base's parameter list.
    TParametresSaisieMotsDePasse* ParametresSaisieMotsDePasse = nullptr;

    // Owned by the base's query list.
    TRequetesUtilisateur* RequetesUtilisateur = nullptr;
    TRequetesVisuFamilleBU* RequetesVisuFamilleBU = nullptr;
    TRequetesVisuServeurDonnees* RequetesVisuServeurDonnees = nullptr;
    TRequetesVisuServeurSecondaire* RequetesVisuServeurSecondaire = nullptr;
    TRequetesVisuUtilisateur* RequetesVisuUtilisateur = nullptr;

    // Owned by the base's table list.
    TXiAffectationUtilisateur* AffectationUtilisateur = nullptr;
    TXiCibleNotificationApplicative* CibleNotificationApplicative = nullptr;
    TXiCompteExpediteur* CompteExpediteur = nullptr;
    TXiContexteNotificationApplicative* ContexteNotificationApplicative = nullptr;
    TXiFamilleBU* FamilleBU = nullptr;
    TXiGroupeUtilisateurs* GroupeUtilisateurs = nullptr;
    TXiIdSourceIdentifiant* IdSourceIdentifiant = nullptr;
    TXiInformationsExpediteur* InformationsExpediteur = nullptr;
    TXiModeleAffectationUtilisateur* ModeleAffectationUtilisateur = nullptr;
    TXiModeleServeurDonnees* ModeleServeurDonnees = nullptr;
    TXiNotificationApplicative* NotificationApplicative = nullptr;
    TXiPaysBU* PaysBU = nullptr;
    TXiRegionBU* RegionBU = nullptr;
    TXiRelationFamilleBU* RelationFamilleBU = nullptr;
    TXiServeurDonnees* ServeurDonnees = nullptr;
    TXiServeurSecondaire* ServeurSecondaire = nullptr;
    TXiSourceConnexionConnue* SourceConnexionConnue = nullptr;
    TXiSousFamilleBU* SousFamilleBU = nullptr;
    TXiUtilisateur* Utilisateur = nullptr;
    TXiUtilisateurServeurDonnees* UtilisateurServeurDonnees = nullptr;
    TXiVilleBU* VilleBU = nullptr;

    // An emptied base gets the default password rules back (the engine
    // calls it once it has emptied the tables).
    void ApresVidage() override;

protected:
    void DeclarerParametresBase() override;
    void DeclarerTables() override;
    void DeclarerAssociations() override;
    void DeclarerRequetes() override;
    void DeclarerRequetesVisualisation() override;

private:
    template <class T, class... A>
    T* AjouterTableCreee(A... AArgs) {
        return AjouterTable(CreerPossede<T>(AArgs...));
    }

    std::uint8_t FOptionsBase;
};

}  // namespace vx
