#include "app/demo/VitrineArbre.h"

#include <memory>

#include "app/demo/FicheHabillee.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/selection/arbre/VXTreeTabAffList.h"
#include "ui/window/Canvas.h"

namespace vx {

namespace {

constexpr int kLargeur = 640;
constexpr int kHauteur = 320;
constexpr int kHauteurTitre = 22;
constexpr int kMarge = 12;

enum TChampArbre { caNom, caCoche, caNiveau };

// A column reading the node of its row: its caption (after the expansion
// mark and indentation the grid draws), its check box, or its depth.
class TColonneArbre : public TInfoColonne {
public:
    TColonneArbre(TTableAffTreeList& AArbre, const String& ANom, std::int32_t ALargeur,
                  TChampArbre AChamp)
        : TInfoColonne(ANom, ALargeur, u""), FArbre(AArbre), FChamp(AChamp) {
        DefinirTitres(ANom, ANom);
    }
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&,
                      TypeInfosCell& AInfosCell) override {
        TypeTreeNode n;
        if (!FArbre.LireNoeud(ANumero, n)) return false;
        switch (FChamp) {
            case caNom:
                AInfosCell = TypeInfosCell::CreateStd(n.Caption, taLeftJustify, u"");
                break;
            case caCoche:
                AInfosCell = TypeInfosCell::CreateStd(n.CheckType == ncNone ? u""
                                                      : n.Checked           ? u"☑"
                                                                            : u"☐",
                                                      taCenter, u"");
                break;
            case caNiveau:
                AInfosCell = TypeInfosCell::CreateStd(
                    String(1, static_cast<char16_t>(u'0' + n.Level)), taCenter, u"");
                break;
        }
        return true;
    }

    // Every node's row is a grouping row that its columns complete: the
    // cell's text after the expansion mark the grid drew.
    void DessinerCumulPersonnalise(std::uint32_t ANumero, const TRect& ACellRect, const TRect&,
                                   TListKlxDrawState AState, const TypeInfoCumul&) override {
        TCanvas* canvas = GetCanvas();
        TypeInfosCell infos;
        if (!canvas || !GetInfosCell(ANumero, AState, infos)) return;
        const String& texte = infos.FTexte;
        const int y = ACellRect.Top + (ACellRect.Hauteur() - canvas->TextHeight(texte)) / 2;
        int x = ACellRect.Left + 4;
        if (FChamp != caNom)
            x = ACellRect.Left + (ACellRect.Largeur() - canvas->TextWidth(texte)) / 2;
        canvas->TextRect(ACellRect, x, y, texte);
    }

private:
    TTableAffTreeList& FArbre;
    TChampArbre FChamp;
};

// A school, its classes and their pupils; the pupils' boxes are linked to
// their class, so that a class is ticked while one of its pupils is.
void Remplir(TTableAffTreeList& AArbre) {
    AArbre.DebutMiseAJour();
    auto noeud = [](const char16_t* ACaption, TypeNodeCheck ACoche, bool ACoche_) {
        TypeTreeNode n = TypeTreeNode::DefaultTreeNode(ACaption, nullptr);
        n.SetCheckOpts(ACoche_, ACoche, ACoche == ncNone ? 0 : ccCheckedLink, -1);
        return n;
    };
    const std::uint32_t ecole =
        AArbre.AjouterFils(0, 3, noeud(u"École Jules-Ferry", ncNone, false));
    const std::uint32_t cm2 =
        AArbre.AjouterFils(ecole, 3, noeud(u"CM2 — Mme Lefèvre", ncCheck, false));
    for (const char16_t* eleve : {u"Anne Martin", u"Hélène Rousseau", u"Jérôme Durand"})
        AArbre.AjouterFils(cm2, 3, noeud(eleve, ncCheck, false));
    const std::uint32_t cm1 =
        AArbre.AjouterFils(ecole, 3, noeud(u"CM1 — M. Bérard", ncCheck, false));
    for (const char16_t* eleve : {u"Noël Garçon", u"Zoé Château"})
        AArbre.AjouterFils(cm1, 3, noeud(eleve, ncCheck, false));
    AArbre.AjouterFils(0, 3, noeud(u"Collège Saint-Étienne", ncNone, false));
    AArbre.FinMiseAJour();
    AArbre.Deplier(ecole, false);
    AArbre.Deplier(cm2, false);
    AArbre.CocherNoeud(AArbre.GetPremierFils(cm2), true, false);
}

}  // namespace

TVitrineArbre::TVitrineArbre(TComponent* AOwner)
    : TForm(AOwner), FArbre(CreerPossede<TTableAffTreeList>()) {
    SetCaption(u"Vitrine d'une liste arborescente");
    Position = poScreenCenter;
    SetBounds(0, 0, kLargeur, kHauteur);
    SetColor(VXJeuxCouleurs::CouleurFond());
    auto* fiche = CreerVXForm<TFicheHabilleeVitrine>(
        this, u"Arbre : une classe dépliée, un élève coché coche sa classe", String());
    fiche->SetParent(this);
    fiche->SetAlign(alClient);
    fiche->Show();

    const int haut = kHauteurTitre + 8;
    const int largeur = kLargeur - 2 * kMarge;
    auto* legende = new TVXLabel(this);
    legende->SetParent(fiche);
    legende->SetBounds(kMarge, haut, largeur, 16);
    legende->SetCaption(u"Établissements, classes et élèves");

    Remplir(*FArbre);
    FListe = new TVXCustomSkinListe(this);
    FListe->SetParent(fiche);
    const int hauteur = kHauteur - haut - 20 - 2 * kMarge - 20;
    FListe->SetBounds(kMarge, haut + 20, largeur, hauteur);
    TVelmontListe& grille = *FListe->Grille();
    grille.SetBounds(0, 0, largeur, hauteur);
    grille.AjouterColonne(std::make_unique<TColonneArbre>(*FArbre, u"Niveau", 60, caNiveau));
    grille.AjouterColonne(std::make_unique<TColonneArbre>(*FArbre, u"Nom", 380, caNom));
    grille.AjouterColonne(std::make_unique<TColonneArbre>(*FArbre, u"Choisi", 80, caCoche));
    // The grid reads its cells by key: as the tree list's control does, the
    // key of a row is its node.
    TTableAffTreeList* arbre = FArbre.get();
    arbre->Interfaceur()->ServirLignesPlates(
        [arbre](std::int32_t ALigne) { return arbre->NumeroDeLigne(ALigne); },
        [arbre](std::uint32_t ANumero) { return arbre->LigneDeNumero(ANumero); });
    grille.SetInterfaceur(FArbre->GetInterfaceur());
    grille.SetRowCount(1 + FArbre->GetNombreLignes());
    grille.SetFixedRows(1);
}

TVitrineArbre::~TVitrineArbre() = default;

void TVitrineArbre::MontrerFocus() {
    VXControlsUtils::EssayerDonnerFocus(FListe->Grille());
}

}  // namespace vx
