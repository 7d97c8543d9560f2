#pragma once
// TFramePlanningsParametresConnexionControleurOuServeur: the controller
// entity's "Paramètres de connexion" tab. Two options, "Connexion au
// serveur" (a data server reached directly) and "Connexion au contrôleur",
// each with the address and TCP port it uses; the controller's can also be
// found by the UDP search. Every choice and every entry goes at once to
// the entity's connection manager, which saves it in the console's
// settings file and applies it to the client.
//
//   onglet->Instanciateur =
//       Creer<TInstanciateurFrameASPlanningsParametresConnexionControleurOuServeur>(
//           entite, gestion, 3, 1u << PZX_OV, 1u << GAI_Controleur);
//
// While a connection is active or being searched for, nothing of it can be
// changed: the options, the fields and "Valeurs par défaut" are disabled,
// and the gauge turns while the search or the attempt goes on. UI thread
// only.

#include <cstdint>
#include <memory>
#include <utility>

#include "console/controleur/cadres/CadreParametresConnexion.h"
#include "console/controleur/entite/I_GestionConnexionServeur.h"
#include "console/onglets/InstanciateurFrameAS.h"

namespace vx {

class TVXRadioButton;

VX_RESOURCESTRING(FramePlanningsParametresConnexion_RS_ConnexionServeur, u"Connexion au serveur");
VX_RESOURCESTRING(FramePlanningsParametresConnexion_RS_ConnexionControleur,
                  u"Connexion au contrôleur");
VX_RESOURCESTRING(FramePlanningsParametresConnexion_RS_RechercheControleur,
                  u"Recherche du contrôleur sur le réseau de l'établissement");
VX_RESOURCESTRING(FramePlanningsParametresConnexion_RS_TitreRecherche,
                  u"Rechercher un contrôleur sur le réseau");
VX_RESOURCESTRING(FramePlanningsParametresConnexion_RS_ConsigneRecherche,
                  u"Contrôleurs du réseau accessibles de port UDP");

// The help sheet of the tab.
inline constexpr char16_t kAideParametresConnexionClient[] = u"MFicheParametresConnexionClient";

// What the UDP search of the controller accepts.
struct TypeFiltreRechercheControleur {
    // Version numbers compared.
    int NombreNumerosVersion = 0;
    // Bit sets of the products and the application kinds.
    std::uint32_t Produits = 0;
    std::uint32_t Genres = 0;
};

class TFramePlanningsParametresConnexionControleurOuServeur : public TCadreParametresConnexion {
public:
    // AEntite and AGestion outlive the tab (the entity cuts the manager's
    // links before it goes).
    TFramePlanningsParametresConnexionControleurOuServeur(
        TComponent* AOwner, TGestionServeurAdministre* AEntite,
        RefPtr<IGestionConnexionPlanningControleurOuServeur> AGestion,
        const TypeFiltreRechercheControleur& AFiltre);

    // IActualisable: the manager's state and settings shown.
    void Actualiser() override;

    void RBConnexionServeurClick();
    void RBConnexionControleurClick();
    // The defaults back, saved and applied.
    void BtnDefautClick();

    TVXSkinPanel* PanelConnexionControleur = nullptr;
    TVXRadioButton* RBConnexionServeur = nullptr;
    TVXSkinPanel* pnlConfigurationServeur = nullptr;
    TVXRadioButton* RBConnexionControleur = nullptr;
    TVXSkinPanel* pnlConfigurationControleur = nullptr;
    TFrame_ConnexionServeurAvecDecouverte* CadreServeur = nullptr;
    TFrame_ConnexionServeurAvecDecouverte* CadreControleur = nullptr;

private:
    RefPtr<IGestionConnexionPlanningControleurOuServeur> FGestion;
};

// Builds the tab for its entity, which must be an administered server.
class TInstanciateurFrameASPlanningsParametresConnexionControleurOuServeur
    : public TInstanciateurFrameAS {
public:
    TInstanciateurFrameASPlanningsParametresConnexionControleurOuServeur(
        TEntiteAdministrable* AEntite,
        RefPtr<IGestionConnexionPlanningControleurOuServeur> AGestion, int ANombreNumerosVersion,
        std::uint32_t AProduits, std::uint32_t AGenres)
        : TInstanciateurFrameAS(AEntite),
          FGestion(std::move(AGestion)),
          FFiltre{ANombreNumerosVersion, AProduits, AGenres} {}

    std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override;

    const TypeFiltreRechercheControleur& Filtre() const { return FFiltre; }

private:
    RefPtr<IGestionConnexionPlanningControleurOuServeur> FGestion;
    TypeFiltreRechercheControleur FFiltre;
};

}  // namespace vx
