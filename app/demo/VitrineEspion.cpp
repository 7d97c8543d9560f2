#include "app/demo/VitrineEspion.h"

#include <memory>

#include "app/demo/SectionsVitrine.h"
#include "support/espion/FicheEspionStructureF11.h"
#include "support/espion/ResolveurDebug.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/debug/I_InfoDebug.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/selection/arbre/VXTreeviewListe.h"

namespace vx {

namespace {

constexpr int kMarge = 8;

// The examined screen publishes a picture too wide for the spy's debug
// panel: the panel says where it is missing.
class TPanneauEcranVitrine : public TVXSkinPanel {
public:
    using TVXSkinPanel::TVXSkinPanel;

    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) {
        return FInterfaces.Repondre(AIid, AObjet);
    }
    std::unique_ptr<TypeDicoDebug> GetInfosDebug() {
        auto dico = std::make_unique<TypeDicoDebug>();
        (*dico)[dgInfos] =
            u"<table border=\"1\"><tr><td>Photo de classe</td><td><img style=\"width: 640px; "
            u"height: 320px;\" src=\"data:image/png;base64,"
            u"iVBORw0KGgoAAAANSUhEUgAAACgAAAAUCAIAAABwJOjsAAAAJElEQVR4nO3NMQ0AAAwEofdvupVxCwk7uy3Rr"
            u"G"
            u"KxWCwWi8WJB336HQ594lo5AAAAAElFTkSuQmCC\"></td></tr></table>";
        return dico;
    }
    TDbgCommandList GetCommandesDebug() { return {}; }

private:
    TInterfacesDebugDe<TPanneauEcranVitrine> FInterfaces{*this};
};

template <class T>
T* Poser(TComponent* AOwner, TWinControl* AParent, const char16_t* ANom, int X, int Y, int L,
         int H) {
    auto* c = new T(AOwner);
    c->SetName(ANom);
    c->SetParent(AParent);
    c->SetBounds(X, Y, L, H);
    return c;
}

}  // namespace

TVitrineEspion::TVitrineEspion(TComponent* AOwner) : TForm(AOwner) {
    FParams.Reset();
    FParams.ShowInvisibles = true;
    TWinControl* fiche =
        HabillerVitrine(*this, u"Vitrine de l'espion de structure",
                        u"Contrôles d'un écran et leurs anomalies", kLargeur, kHauteur);
    DisposerSectionsEnLigne(
        *this, fiche, kLargeur, kHauteur,
        {{u"Écran examiné", [this](TWinControl* AZone) { ConstruireEcran(AZone); }, 420},
         {u"Emplacement contrôle sous le curseur",
          [this](TWinControl* AZone) { ConstruireEspion(AZone); }}});
}

TVitrineEspion::~TVitrineEspion() {
    delete FEspion;
}

void TVitrineEspion::ConstruireEcran(TWinControl* AZone) {
    static const bool inscrit = [] {
        InscrireClasseDebug<TPanneauEcranVitrine>();
        return true;
    }();
    (void)inscrit;
    auto* ecran =
        Poser<TPanneauEcranVitrine>(AZone, AZone, u"PanelEcran", kMarge, kMarge,
                                    AZone->Width() - 2 * kMarge, AZone->Height() - 2 * kMarge);
    FEcran = ecran;
    auto* titre = Poser<TVXPanelTitre>(ecran, ecran, u"TitreEleves", 0, 0, 10, 22);
    titre->SetAlign(alTop);
    titre->SetCaption(u"Élèves");
    auto* seul = Poser<TVXLabel>(ecran, titre, u"LblCompteur", 150, 3, 80, 16);
    seul->SetCaption(u"12 élèves");
    auto* classe = Poser<TVXSkinPanel>(ecran, ecran, u"PanelClasse", 10, 40, 240, 140);
    auto* contenu = Poser<TVXSkinPanel>(ecran, classe, u"PanelContenu", 0, 0, 10, 10);
    contenu->SetAlign(alClient);
    auto* nom = Poser<TVXLabel>(ecran, contenu, u"LblNom", 10, 10, 120, 18);
    nom->SetCaption(u"Durand Léa, 5e B");
    FProfond = nom;
    auto* sans = Poser<TVXLabel>(ecran, contenu, u"", 10, 40, 120, 18);
    sans->SetCaption(u"Absences : 0");
    auto* notes = Poser<TVXSkinPanel>(ecran, ecran, u"PanelNotes", 10, 200, 300, 80);
    Poser<TVXSkinPanel>(ecran, notes, u"PanelMoyennes", 220, 10, 140, 50);
    auto* cache = Poser<TVXSkinPanel>(ecran, ecran, u"PanelDetails", 10, 300, 200, 60);
    Poser<TVXLabel>(ecran, cache, u"LblDetail", 5, 5, 100, 18);
    cache->SetVisible(false);
}

void TVitrineEspion::ConstruireEspion(TWinControl* AZone) {
    FEspion = new TFicheEspionStructureF11(nullptr, FParams);
    FEspion->SetParent(AZone);
    FEspion->SetBounds(kMarge, kMarge, AZone->Width() - 2 * kMarge, AZone->Height() - 2 * kMarge);
    FEspion->SetControles(FProfond, FProfond);
    FEspion->Show();
}

void TVitrineEspion::MontrerFocus() {
    if (!FEspion) return;
    // Set in a parent, the window is not shown on its own: its tree is
    // built here, once the screen it shows is laid out.
    FEspion->Reconstruire();
    // The examined screen unfolded, its marks in view.
    FEspion->TVControls->DeployerNoeud(FEspion->Espion().NoeudDeControle(FEcran), true);
    FEspion->ReselectionnerCurseur();
    // The screen's node selected: its descendants counted in the panel.
    FEspion->TVControls->SelectionnerNoeud(FEspion->Espion().NoeudDeControle(FEcran));
    FEspion->TVControls->SetFocus();
}

}  // namespace vx
