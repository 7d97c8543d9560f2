#include "app/demo/VitrineArbre.h"

#include <vector>

#include "app/demo/FicheHabillee.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/selection/arbre/VXTreeviewListe.h"

namespace vx {

namespace {

constexpr int kLargeur = 640;
constexpr int kHauteur = 320;
constexpr int kHauteurTitre = 22;
constexpr int kMarge = 12;

// Images: a house, a book, a pupil (glyphs of the icon font).
enum : std::int32_t { kImageEcole, kImageClasse, kImageEleve };

TypeTreeNode Noeud(const char16_t* ACaption, TypeNodeCheck ACoche, std::int32_t AImage) {
    TypeTreeNode n = TypeTreeNode::DefaultTreeNode(ACaption, nullptr);
    n.SetCheckOpts(false, ACoche, ACoche == ncNone ? 0 : ccCheckedLink, -1);
    n.LeftImageIndex.Assign(std::vector<std::int32_t>{AImage});
    return n;
}

}  // namespace

TVitrineArbre::TVitrineArbre(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(u"Vitrine d'une liste arborescente");
    Position = poScreenCenter;
    SetBounds(0, 0, kLargeur, kHauteur);
    SetColor(VXJeuxCouleurs::CouleurFond());
    auto* fiche = CreerVXForm<TFicheHabilleeVitrine>(
        this, u"Arbre : élèves cochés par classe, chemin de l'élève choisi", String());
    fiche->SetParent(this);
    fiche->SetAlign(alClient);
    fiche->Show();

    const int haut = kHauteurTitre + 8;
    const int largeur = kLargeur - 2 * kMarge;
    auto* legende = new TVXLabel(this);
    legende->SetParent(fiche);
    legende->SetBounds(kMarge, haut, largeur, 16);
    legende->SetCaption(u"Établissements, classes et élèves");

    FArbre = new TVXTreeviewListe(this);
    FArbre->SetParent(fiche);
    const int hauteur = kHauteur - haut - 20 - 2 * kMarge - 20;
    FArbre->SetBounds(kMarge, haut + 20, largeur, hauteur);
    FArbre->Glyphes() = {TypeInfoChar::CreateBasic(0xF015, TColor{0x13458B}, efsNormal, rNormal),
                         TypeInfoChar::CreateBasic(0xF02D, TColor{0x327D2E}, efsNormal, rNormal),
                         TypeInfoChar::CreateBasic(0xE927, TColor{0x1C1CB7}, efsNormal, rNormal)};
    FArbre->SetShowCheckCount(true);
    FArbre->SetShowNodePath(true);
    FArbre->SetActiverCreation(true);
    FArbre->SetActiverEdition(true);

    FArbre->DebutMaj();
    const std::uint32_t ecole =
        FArbre->AjouterNoeudFils(0, Noeud(u"École Jules-Ferry", ncNone, kImageEcole));
    const std::uint32_t cm2 =
        FArbre->AjouterNoeudFils(ecole, Noeud(u"CM2 — Mme Lefèvre", ncCheck, kImageClasse));
    std::uint32_t choisi = 0;
    for (const char16_t* eleve : {u"Anne Martin", u"Hélène Rousseau", u"Jérôme Durand"}) {
        const std::uint32_t n = FArbre->AjouterNoeudFils(cm2, Noeud(eleve, ncCheck, kImageEleve));
        if (!choisi) choisi = n;
    }
    const std::uint32_t cm1 =
        FArbre->AjouterNoeudFils(ecole, Noeud(u"CM1 — M. Bérard", ncCheck, kImageClasse));
    for (const char16_t* eleve : {u"Noël Garçon", u"Zoé Château"})
        FArbre->AjouterNoeudFils(cm1, Noeud(eleve, ncCheck, kImageEleve));
    FArbre->AjouterNoeudFils(0, Noeud(u"Collège Saint-Étienne", ncNone, kImageEcole));
    FArbre->FinMaj();
    FArbre->DeployerNoeud(ecole, false);
    FArbre->SelectionnerNoeud(choisi);
    FArbre->InverserCoche(choisi);
}

TVitrineArbre::~TVitrineArbre() = default;

void TVitrineArbre::MontrerFocus() {
    VXControlsUtils::EssayerDonnerFocus(FArbre->Grille());
}

}  // namespace vx
