// The bar of servers as the console's main window shows it, for the
// showcase: a bar with the tile of the list of remote servers and five
// servers in their states (one name too long for its tile), one selected
// and one under the pointer; and a short bar whose tiles do not fit, with
// its arrows.

#include "app/demo/CacheImagesVitrine.h"
#include "app/demo/ServeurSignaleVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "console/barre/BarreServeursAdministrables.h"
#include "console/tests/RegistreServeursEssai.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

namespace {

const TJeuxCouleurs kJeuVitrine{TColor(0xF2DDC4), TColor(0xC08850), TColor(0x7A5028),
                                TColor(0x40280F), u"Bleu"};
constexpr TColor kCouleurFondVitrine{0xF7EEE3};
constexpr int kLargeurBarre = 140;  // at 96 DPI
constexpr int kHauteurBarreOutils = 40;

// A server in the state the showcase gives it.
RefPtr<TServeurSignaleVitrine> ServeurBarre(const String& ANom, std::uint8_t AEtat, bool ALocal) {
    RefPtr<TServeurSignaleVitrine> serveur = Creer<TServeurSignaleVitrine>();
    serveur->SetNom(ANom);
    serveur->SetIdentifiant(u"vitrine-" + ANom);
    serveur->SetDescription(u"Salle des serveurs");
    serveur->SetEstLocal(ALocal);
    serveur->Etat = AEtat;
    return serveur;
}

// The registry the bars read: its servers, the list of remote servers as
// the tile of the instanciator; nothing is added or removed in the
// showcase.
using TRegistreVitrine = tests::TRegistreServeursEssai<TGestionServeurAdministreSignale>;

// Keeps the registry and its servers as long as the window: owned by the
// form and made before the bar, it goes after the bar (a child, freed
// first).
class TDetenteurRegistreVitrine : public TComponent {
public:
    explicit TDetenteurRegistreVitrine(TComponent* AOwner)
        : TComponent(AOwner), Registre(Creer<TRegistreVitrine>()) {}
    RefPtr<TRegistreVitrine> Registre;
};

struct TServeurVitrine {
    const char16_t* Nom;
    std::uint8_t Etat;
    bool Local;
};

TBarreServeursAdministrables* CreerBarre(TCustomForm* AFiche, int AHauteur,
                                         std::initializer_list<TServeurVitrine> AServeurs,
                                         bool AAvecInstanciateur) {
    AssurerCacheImagesVitrine();
    auto* detenteur = new TDetenteurRegistreVitrine(AFiche);
    TRegistreVitrine& registre = *detenteur->Registre;
    if (AAvecInstanciateur) {
        RefPtr<tests::TEntiteInstanciateurEssai> liste =
            Creer<tests::TEntiteInstanciateurEssai>(u"ServeursDistants");
        liste->SetNom(u"Serveurs à distance");
        registre.Initialiser(liste);
    }
    for (const TServeurVitrine& s : AServeurs)
        registre.Serveurs.push_back(ServeurBarre(s.Nom, s.Etat, s.Local));
    AFiche->SetClientSize(kLargeurBarre, AHauteur);
    auto* barre = new TBarreServeursAdministrables(AFiche, false);
    barre->SetParent(AFiche);
    barre->SetColor(kJeuVitrine.CouleurMoyen);
    barre->SetBounds(0, 0, kLargeurBarre, AHauteur);
    barre->SetAlign(alClient);
    barre->Initialiser(kJeuVitrine, kCouleurFondVitrine,
                       RefPtr<IGestionServeursAdministres>(detenteur->Registre.get()), nullptr,
                       true, AAvecInstanciateur ? kHauteurBarreOutils : 0);
    return barre;
}

}  // namespace

TCustomForm* CreerVitrineBarreServeurs(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TVXSkinForm>(AOwner, u"Serveurs administrés", 1);
    fiche->BorderStyle = bsDialog;
    TBarreServeursAdministrables* barre =
        CreerBarre(fiche, 650,
                   {{u"Collège Jean Moulin", kEtatServeurEnService, false},
                    {u"Lycée professionnel des Métiers du bâtiment", kEtatServeurArrete, false},
                    {u"Lycée Victor Hugo", kEtatServeurInaccessible, false},
                    {u"École Sainte-Marie", kEtatServeurInaccessible, true},
                    {u"Collège Les Tilleuls", kEtatServeurEnService, true}},
                   true);
    const std::vector<TControleServeurAdministrable*> tuiles = barre->TuilesTriees();
    // "Collège Les Tilleuls" chosen, "Lycée Victor Hugo" under the pointer.
    barre->Selectionner(tuiles[1], false);
    tuiles[4]->Perform(CM_MOUSEENTER, 0, 0);
    return fiche;
}

TCustomForm* CreerVitrineBarreServeursDefilante(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TVXSkinForm>(AOwner, u"Serveurs (défilement)", 1);
    fiche->BorderStyle = bsDialog;
    TBarreServeursAdministrables* barre =
        CreerBarre(fiche, 360,
                   {{u"Collège Jean Moulin", kEtatServeurEnService, false},
                    {u"Collège Les Tilleuls", kEtatServeurArrete, false},
                    {u"École Sainte-Marie", kEtatServeurEnService, false},
                    {u"Lycée Victor Hugo", kEtatServeurInaccessible, false},
                    {u"Lycée Jules Ferry", kEtatServeurEnService, false}},
                   false);
    // One tile scrolled out at the top: both arrows enabled.
    barre->FlecheBas()->Click();
    return fiche;
}

}  // namespace vx
