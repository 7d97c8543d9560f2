#include "app/demo/VitrineGrille.h"

#include <memory>

#include "app/demo/FicheHabillee.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/Dpi.h"

namespace vx {

namespace {

constexpr int kLargeur = 560;
constexpr int kHauteur = 384;
constexpr int kHauteurTitre = 22;
constexpr int kMarge = 12;
constexpr int kHauteurListe = 136;
// How far the second list's border is dragged past its column's edge.
constexpr int kElargissement = 40;

struct TColonneVitrine {
    const char16_t* Nom;
    int Largeur;  // at 96 DPI
};

void AjouterColonnes(TVelmontListe& AGrille, std::initializer_list<TColonneVitrine> AColonnes) {
    for (const TColonneVitrine& c : AColonnes) {
        auto colonne = std::make_unique<TInfoColonne>(c.Nom, c.Largeur, u"");
        colonne->DefinirTitres(c.Nom, c.Nom);
        AGrille.AjouterColonne(std::move(colonne));
    }
}

}  // namespace

TVitrineGrille::TVitrineGrille(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(u"Vitrine de la grille");
    Position = poScreenCenter;
    SetBounds(0, 0, kLargeur, kHauteur);
    SetColor(VXJeuxCouleurs::CouleurFond());
    // The skinned form the lists stand on, under its title band.
    auto* fiche = CreerVXForm<TFicheHabilleeVitrine>(
        this, u"Grilles : groupe de colonnes et retours visuels", String());
    fiche->SetParent(this);
    fiche->SetAlign(alClient);
    fiche->Show();

    FListeGroupes = NouvelleListe(
        fiche, u"Élèves : un groupe de colonnes, une cellule encadrée de pointillés animés",
        kHauteurTitre + 8);
    TVelmontListe& eleves = *FListeGroupes->Grille();
    AjouterColonnes(eleves, {{u"N°", 44},
                             {u"Nom", 110},
                             {u"Prénom", 110},
                             {u"Classe", 80},
                             {u"Date de naissance", 130}});
    eleves.SetLignesTitreSelonGroupes(true);
    eleves.DefinirGroupeColonnes(u"Nom", 1, 0, u"Identité de l'élève");
    eleves.DefinirGroupeColonnes(u"Prénom", 1, 0, u"Identité de l'élève");
    eleves.SetRowCount(eleves.FixedRows() + 3);

    FListeRedimensionnee =
        NouvelleListe(fiche, u"Notes : la colonne « Coefficient » en cours d'élargissement",
                      kHauteurTitre + 8 + kHauteurListe + 30);
    TVelmontListe& notes = *FListeRedimensionnee->Grille();
    AjouterColonnes(
        notes, {{u"Matière", 130}, {u"Coefficient", 90}, {u"Moyenne", 90}, {u"Appréciation", 180}});
    notes.SetOptions(notes.Options() + TListOptions{goColSizing});
    notes.SetRowCount(notes.FixedRows() + 4);
}

TVXCustomSkinListe* TVitrineGrille::NouvelleListe(TWinControl* AParent, const String& ALegende,
                                                  int ATop) {
    auto* legende = new TVXLabel(this);
    legende->SetParent(AParent);
    legende->SetBounds(kMarge, ATop, kLargeur - 2 * kMarge, 16);
    legende->SetCaption(ALegende);
    auto* liste = new TVXCustomSkinListe(this);
    liste->SetParent(AParent);
    liste->SetBounds(kMarge, ATop + 20, kLargeur - 2 * kMarge, kHauteurListe);
    liste->Grille()->SetBounds(0, 0, kLargeur - 2 * kMarge, kHauteurListe);
    return liste;
}

void TVitrineGrille::MontrerRetours() {
    TVelmontListe& eleves = *FListeGroupes->Grille();
    eleves.SetRectsAnimes({eleves.CellRect(2, eleves.FixedRows() + 1)});
    eleves.DessinerRectsAnimes();

    TVelmontListe& notes = *FListeRedimensionnee->Grille();
    notes.Update();
    TypeInfosDessin info;
    notes.CalcDrawInfo(info);
    const TRect coefficient = notes.CellRect(1, 0);
    notes.DefinirRedimensionnement(
        kGridColSizing, 1, coefficient.Right + MulDiv(kElargissement, notes.CurrentPPI(), 96));
    notes.DessinerRetourTaille(info);
    VXControlsUtils::EssayerDonnerFocus(&eleves);
}

}  // namespace vx
