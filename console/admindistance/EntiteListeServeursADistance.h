#pragma once
// TEntiteAdministrableListeServeursADistance: the console's first node in
// remote-administration mode. It is no server but the list of the servers
// administered from a distance: one tab shows that list as an editable
// grid, from which the administrator adds, edits, removes and opens the
// servers. Opening the list needs no login, and the node offers no lock.
//
//   auto entite = Creer<TEntiteAdministrableListeServeursADistance>(
//       verrou, traitements, liste, TParametresEntiteListeServeursADistance{});
//
// UI thread only.

#include <cstdint>
#include <memory>

#include "application/serveursdistants/I_ListeServeursAdministresADistance.h"
#include "console/entites/EntiteAdministrable.h"
#include "foundation/core/ChaineRessource.h"

namespace vx {

VX_RESOURCESTRING(EntiteListeServeursADistance_RS_Nom, u"Gestion des serveurs distants");
VX_RESOURCESTRING(EntiteListeServeursADistance_RS_Onglet, u"Liste des serveurs");
VX_RESOURCESTRING(EntiteListeServeursADistance_RS_Application, u"Administration à distance");

inline constexpr char16_t kIdOngletListeServeursADistance[] = u"LISTESERVEURSADISTANCE";
inline constexpr char16_t kIconeOngletListeServeursADistance[] = u"ConsoleListeServeur";
inline constexpr std::uint16_t kPortDefautServeurADistance = 8292;

// What the application chooses for the node; empty texts take the
// defaults of the tab and of the list screen.
struct TParametresEntiteListeServeursADistance {
    String Nom = ChargerChaineRessource(EntiteListeServeursADistance_RS_Nom);
    String TitreOnglet;
    String Icone = u"IconeAjouterServeur";
    String IconeGrande = u"IconeNet64";
    std::uint16_t PortParDefaut = kPortDefautServeurADistance;
    String TitreListe;
    String TexteLigneCreation;
};

class TEntiteAdministrableListeServeursADistance : public TEntiteAdministrable {
public:
    // The application information and the special folders come from the
    // process-wide dictionary of extensions, when it holds them.
    TEntiteAdministrableListeServeursADistance(
        RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
        RefPtr<IGestionTraitementDiffere> ATraitementDiffere,
        RefPtr<IListeServeursAdministresADistance> AListe,
        TParametresEntiteListeServeursADistance AParametres);

    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override;
    // Only stored: the list itself has nothing to lock.
    void SetAuthentificationNecessaire(bool AValeur) override {
        FAuthentificationNecessaire = AValeur;
    }
    bool EstConnecte() override { return true; }
    std::uint8_t GetGenreEntite() override { return kGenreListeServeursDistants; }
    // The base's application text, then " - Administration à distance".
    String GetLibelleApplication() override;
    bool EstAccessible() override { return true; }
    String GetMessageErreurConnexion() override { return {}; }
    // Releases the console lock and answers True.
    bool VerifierAuthentification() override;
    bool VerrouillagePossible() override { return false; }

    const RefPtr<IListeServeursAdministresADistance>& Liste() const { return FListe; }
    const TParametresEntiteListeServeursADistance& Parametres() const { return FParametres; }

private:
    RefPtr<IListeServeursAdministresADistance> FListe;
    TParametresEntiteListeServeursADistance FParametres;
};

}  // namespace vx
