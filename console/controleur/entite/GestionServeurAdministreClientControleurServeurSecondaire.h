#pragma once
// The controller entity as the console builds it: the stored connection
// settings, the connection manager the settings tab and the connect action
// use, and the three tabs (connection settings, plannings list, network
// users), and the display settings of the users screens when the program
// registered their factory (IFabriqueParametresAffichage). Until a tab's
// frame factory is there, its page shows only its caption.
//
// Made with Creer. UI thread only.

#include <functional>
#include <memory>

#include "console/controleur/entite/GestionConnexionControleurOuServeurServeurSecondaire.h"
#include "console/controleur/entite/GestionServeurAdministreClientControleur.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "console/parametresaffichage/I_FabriqueParametresAffichage.h"
#include "users/serveurs/I_InstanciateurParametresServiceNT.h"

namespace vx {

VX_RESOURCESTRING(ClientControleur_RS_ParametresDeConnexion, u"Paramètres de connexion");
VX_RESOURCESTRING(ClientControleur_RS_ListeDesPlannings, u"Liste des plannings");
VX_RESOURCESTRING(ClientControleur_RS_UtilisateursDuReseau, u"Utilisateurs du réseau");

// The tabs' identifiers.
inline constexpr char16_t kOngletParametresPublication[] = u"PARAMETRESPUBLICATION";
inline constexpr char16_t kOngletListePlannings[] = u"LISTEPLANNINGS";
inline constexpr char16_t kOngletUtilisateurs[] = u"UTILISATEURS";

// The data server's default port for a direct connection.
inline constexpr std::uint16_t kPortServeurDonneesClientControleur = 21201;

class TGestionServeurAdministreClientControleurServeurSecondaire
    : public TGestionServeurAdministreClientControleur {
public:
    // The users tab's frame factory of an entity, registered at start-up by
    // the users screens (they stand on this entity); until then the tab
    // shows only its caption.
    using TFabriqueOngletUtilisateurs = std::function<RefPtr<IInstanciateurFrameAS>(
        TGestionServeurAdministreClientControleurServeurSecondaire& AEntite)>;
    // For the entities made from now on; an empty function takes it away.
    static void DefinirFabriqueOngletUtilisateurs(TFabriqueOngletUtilisateurs AFabrique);

    // AInstanciateurParametresServiceWindows: the factory of the secondary
    // servers' Windows-service parameters (may be nil).
    TGestionServeurAdministreClientControleurServeurSecondaire(
        RefPtr<IPersistanceParametresApplicatif> APersistance,
        RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
        RefPtr<IGestionTraitementDiffere> ATraitementDiffere,
        RefPtr<IInformationApplication> AInformationApplication,
        RefPtr<IGestionGlobaleEvenements> AEvenementsGlobaux, String ACheminServeur,
        RefPtr<IInterface> ASessionsHttp, RefPtr<IAttente> AAttente,
        RefPtr<IGestionInstanciateurParametresServiceNT> AInstanciateurParametresServiceWindows,
        TypeGenreApplicationVelmont AGenreApplicationConsole,
        TypeGenreApplicationVelmont AGenreServeursSecondaires,
        THorlogeTicks AHorloge = HorlogeTicksSysteme());
    ~TGestionServeurAdministreClientControleurServeurSecondaire() override;

    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override;
    void BasculerConnexion() override;
    // "... du serveur" with a direct connection, else as the entity says.
    String GetLibelleEtatConnexion() override;

    TStockageParametresConnexionControleurOuServeur* StockageParametres() const {
        return FStockageParametres.get();
    }
    TGestionConnexionControleurOuServeurServeurSecondaire* GestionConnexion() const {
        return FGestionConnexion.get();
    }
    // Nil when no factory was registered at the entity's creation.
    IParametresAffichage* ParametresAffichage() const { return FParametresAffichage.get(); }

protected:
    void CreerStockageParametres() override;
    void LibererStockageParametres() override;

private:
    // What the tabs of the plannings and the users answer to each update.
    void MettreAJourOngletListePlannings(TEtatAffichage& AEtat);
    void MettreAJourOngletUtilisateurs(TEtatAffichage& AEtat);

    std::unique_ptr<TStockageParametresConnexionControleurOuServeur> FStockageParametres;
    RefPtr<TGestionConnexionControleurOuServeurServeurSecondaire> FGestionConnexion;
    RefPtr<IParametresAffichage> FParametresAffichage;
};

}  // namespace vx
