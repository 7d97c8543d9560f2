// The section of the showcase of the drawn controls that shows them in the
// cells of a skinned list: one row per pupil, with a check box for the
// presence, a pair of buttons for the half-day, a button opening the
// pupil's record and a bar of the absences, one set of controls per row
// registered on the grid, and an action button in a column's title. The
// picture shows a row under the mouse (its frame and its hot button) and
// another row dragged over a third, the drop accepted above it.

#include <QCoreApplication>
#include <QCursor>
#include <functional>
#include <memory>
#include <vector>

#include "app/demo/SourcePlateVitrine.h"
#include "app/demo/VitrineDessines.h"
#include "ui/controls/dessines/DrawButton.h"
#include "ui/controls/dessines/DrawCases.h"
#include "ui/controls/dessines/DrawGroupButtons.h"
#include "ui/controls/dessines/DrawZoneRects.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Messages.h"

namespace vx {
namespace {

constexpr TypeCodeChar kGlypheFiche = 0xF2BB;
constexpr TypeCodeChar kGlypheDetail = 0xF05A;
// The rows the picture shows: the one under the mouse, the one dragged
// and the one it is dragged over (data rows, from 1).
constexpr int kLigneSurvolee = 2;
constexpr int kLigneGlissee = 5;
constexpr int kLigneCible = 4;

struct TEleve {
    const char16_t* Nom;
    bool Present;
    int DemiJournee;  // 0 the morning, 1 the afternoon
    double Justifiees;
    double NonJustifiees;
};

const TEleve kEleves[] = {
    {u"Martin Anne", true, 0, 3, 1},   {u"Bernard Lucas", false, 1, 1, 3},
    {u"Petit Chloé", true, 0, 6, 0},   {u"Durand Hugo", true, 1, 2, 2},
    {u"Leroy Émilie", false, 0, 4, 1},
};
constexpr int kNombreEleves = static_cast<int>(std::size(kEleves));

// The drawn controls of one row, owned by the grid.
struct TControlesLigne {
    TDrawCheckbox* Present = nullptr;
    TDrawGroupButtons* DemiJournee = nullptr;
    TDrawButton* Fiche = nullptr;
    TDrawZoneRects* Absences = nullptr;
};

// A column whose every cell is the control its row holds for it, or the
// pupil's name when it holds none.
class TColonneControles : public TInfoColonne {
public:
    using TControleDeLigne = std::function<TDrawControl*(const TControlesLigne&)>;
    TColonneControles(const String& ANom, std::int32_t ALargeur,
                      std::shared_ptr<const std::vector<TControlesLigne>> ALignes,
                      TControleDeLigne AControle)
        : TInfoColonne(ANom, ALargeur, u""),
          FLignes(std::move(ALignes)),
          FControle(std::move(AControle)) {
        DefinirTitres(ANom, ANom);
    }
    bool GetInfosCell(std::uint32_t ACle, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        if (ACle == 0 || ACle > FLignes->size()) return false;
        if (!FControle) {
            AInfos = TypeInfosCell::CreateStd(kEleves[ACle - 1].Nom, taLeftJustify, u"");
            return true;
        }
        TDrawControl* controle = FControle((*FLignes)[ACle - 1]);
        AInfos = TypeInfosCell::CreateDrawControl(controle, taCenter, vaCenter);
        return true;
    }

private:
    std::shared_ptr<const std::vector<TControlesLigne>> FLignes;
    TControleDeLigne FControle;
};

// The skinned list, which keeps the controls of its rows.
class TListeControlesDessines : public TVXCustomSkinListe {
public:
    explicit TListeControlesDessines(TComponent* AOwner)
        : TVXCustomSkinListe(AOwner), FLignes(std::make_shared<std::vector<TControlesLigne>>()) {}

    void Construire();
    // The mouse over the hovered row's record button, then that row kept as
    // the window shows it while the dragged row's drop is drawn.
    void MontrerSurvolEtDepot();

private:
    template <class T>
    T* Nouveau() {
        TVelmontListe& grille = *Grille();
        auto controle = CreerPossede<T>(&grille, grille.GetCanvasDessin(),
                                        grille.GetCanvasControle(), false, crHandPoint);
        T* brut = controle.get();
        grille.AjouterControleDessine(Possede<TDrawControl>(controle.release()));
        return brut;
    }
    TControlesLigne NouvelleLigne(const TEleve& AEleve);
    void AjouterColonnes();
    void MontrerDepot();

    std::shared_ptr<std::vector<TControlesLigne>> FLignes;
};

TControlesLigne TListeControlesDessines::NouvelleLigne(const TEleve& AEleve) {
    TControlesLigne l;
    l.Present = Nouveau<TDrawCheckbox>();
    l.Present->SetChecked(AEleve.Present);

    l.DemiJournee = Nouveau<TDrawGroupButtons>();
    for (const char16_t* moment : {u"Matin", u"Après-midi"}) {
        TDrawGroupButtons::TGroupButton b;
        b.FCaption = moment;
        b.FActiveClr = TDrawGroupButtons::clrBlue;
        l.DemiJournee->FBoutons.push_back(b);
    }
    l.DemiJournee->FModeSelection = TDrawGroupButtons::kExclusifUnImpose;
    l.DemiJournee->FBoutons[static_cast<std::size_t>(AEleve.DemiJournee)].FChecked = true;

    l.Fiche = Nouveau<TDrawButton>();
    l.Fiche->SetCaractereOrnafont(kGlypheFiche, 0);
    l.Fiche->FImageAGauche = true;
    l.Fiche->SetHeight(0);
    l.Fiche->SetWidth(0);
    l.Fiche->SetCaption(u"Fiche");
    l.Fiche->SetHint(u"Ouvrir la fiche de l'élève");
    // One of the row's actions: under the mouse it shows hot over the row's
    // hover frame, where a control of the cells would take the hover alone.
    l.Fiche->SetKind(static_cast<std::uint8_t>(dckInnerCellsOverlay));

    l.Absences = Nouveau<TDrawZoneRects>();
    const std::pair<const char16_t*, double> parts[] = {{u"Justifiées", AEleve.Justifiees},
                                                        {u"Non justifiées", AEleve.NonJustifiees}};
    const TColor couleurs[] = {TColor(0x90D0A0), TColor(0x7080F0)};
    for (int i = 0; i < 2; ++i) {
        TDrawZoneRects::TZoneRect z;
        z.FHint = parts[i].first;
        z.FValue = parts[i].second;
        z.FColor = couleurs[i];
        l.Absences->FZones.push_back(z);
    }
    l.Absences->FAfficherNumeros = true;
    // The bar spans its cell, as wide as the column leaves it.
    l.Absences->SetAutoWidth(false);
    l.Absences->SetFillWidth(true);
    return l;
}

void TListeControlesDessines::AjouterColonnes() {
    TVelmontListe& grille = *Grille();
    const auto lignes = std::shared_ptr<const std::vector<TControlesLigne>>(FLignes);
    grille.AjouterColonne(std::make_unique<TColonneControles>(u"Élève", 100, lignes, nullptr));
    grille.AjouterColonne(std::make_unique<TColonneControles>(
        u"Présent", 54, lignes, [](const TControlesLigne& l) { return l.Present; }));
    grille.AjouterColonne(std::make_unique<TColonneControles>(
        u"Demi-journée", 150, lignes, [](const TControlesLigne& l) { return l.DemiJournee; }));
    grille.AjouterColonne(std::make_unique<TColonneControles>(
        u"Fiche", 68, lignes, [](const TControlesLigne& l) { return l.Fiche; }));
    auto absences = std::make_unique<TColonneControles>(
        u"Absences", 82, lignes, [](const TControlesLigne& l) { return l.Absences; });
    TColonneControles& colonneAbsences = *absences;
    grille.AjouterColonne(std::move(absences));
    // The title button needs the column in its grid.
    colonneAbsences.DeclarerBtnTitreAction(
        TypeInfoChar::CreateBasic(kGlypheDetail, TColor(0xB5661C), efsNormal, rGrand),
        u"Détail des absences", [](TObject*) {}, u"");
}

void TListeControlesDessines::Construire() {
    for (const TEleve& e : kEleves) FLignes->push_back(NouvelleLigne(e));
    AjouterColonnes();
    TVelmontListe& grille = *Grille();
    grille.SetKlxOptions(grille.KlxOptions() + TKlxOptions{AvecDragDrop});
    grille.SetInterfaceur(CreerSourcePlateVitrine(kNombreEleves));
    grille.SetRowCount(grille.FixedRows() + kNombreEleves);
    // A pupil dragged over another row may take its place above it.
    OnDragInfos = [](TComponent*, TDragControlVelmont* ADrag, TDragState AEtat, TListCoord,
                     TListCoord) {
        if (AEtat == dsDragLeave) return;
        ADrag->SetLookDragAction(dlaChangerPosition);
        ADrag->OverlayLine = TDragControlVelmont::dlpTop;
        ADrag->SetAcceptDrag(true);
    };
}

void TListeControlesDessines::MontrerDepot() {
    TVelmontListe& grille = *Grille();
    TDragControlVelmont drag(&grille, dlaAucun);
    drag.Title = kEleves[kLigneGlissee - 1].Nom;
    const TRect cible = grille.CellRect(1, grille.FixedRows() - 1 + kLigneCible);
    bool accepte = false;
    grille.DragOver(&drag, (cible.Left + cible.Right) / 2, (cible.Top + cible.Bottom) / 2,
                    dsDragEnter, accepte);
}

void TListeControlesDessines::MontrerSurvolEtDepot() {
    TVelmontListe& grille = *Grille();
    // The grid, focused first, repaints when it loses the focus (to the
    // list the showcase drops): that is done before anything is shown on it.
    QCoreApplication::processEvents();
    grille.Update();
    // The mouse over the record button, where it stays until the picture is
    // taken: the row's frame and the button's hot look on the window.
    const TRect bouton = (*FLignes)[kLigneSurvolee - 1].Fiche->GetBoundsRect();
    const TPoint p{(bouton.Left + bouton.Right) / 2, (bouton.Top + bouton.Bottom) / 2};
    const TPoint ecran = grille.ClientToScreen(p);
    QCursor::setPos(ecran.X, ecran.Y);
    grille.Perform(WM_MOUSEMOVE, 0, MakeLParam(p.X, p.Y));

    // A drag and the hover never show together: each starts from a fresh
    // copy of the bitmap. For the picture the hovered row's band is kept as
    // the window shows it and put back over the drop's feedback.
    const TRect ligne = grille.CellRect(1, grille.FixedRows() - 1 + kLigneSurvolee);
    const TRect bande{0, ligne.Top - 1, grille.ClientWidth(), ligne.Bottom + 1};
    TBitmap copie(bande.Largeur(), bande.Hauteur());
    const TRect dansCopie{0, 0, bande.Largeur(), bande.Hauteur()};
    copie.Canvas().CopyRect(dansCopie, *grille.GetCanvasControle(), bande);
    MontrerDepot();
    grille.GetCanvasControle()->CopyRect(bande, copie.Canvas(), dansCopie);
}

}  // namespace

void ConstruireSectionListeDessinee(TVitrineDessines& AVitrine, TWinControl* AZone) {
    auto* liste = new TListeControlesDessines(&AVitrine);
    liste->SetParent(AZone);
    liste->SetBounds(0, 0, AZone->ClientWidth(), AZone->ClientHeight());
    liste->Grille()->SetBounds(0, 0, AZone->ClientWidth(), AZone->ClientHeight());
    liste->Construire();
    AVitrine.AjouterPreparation([liste] { liste->MontrerSurvolEtDepot(); });
}

}  // namespace vx
