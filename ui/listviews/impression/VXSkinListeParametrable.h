#pragma once
// TVXSkinListeParametrable: the print column organiser. It shows a list's
// columns as they will be printed, in a one-row list whose titles the user
// drags to reorder and whose borders he drags to change a printed width,
// under a dimension line "Zone imprimée : <L> mm". The printable width L
// (LargeurImprimableMM, millimetres) is drawn over a fixed share of the
// organiser's width (RapportPositionHorsZone, 0.8); a thin bar marks where
// the page ends and the list beyond it is hatched. Widths live in the
// column descriptors (LargeurMM, tenths of a millimetre).
//
// The host defines the columns when the organiser gets a parent
// (SurDefinirColonne) and hears of every change through its events, or,
// for an event it left empty, through the column manager (SetGestionnaire).
//
//   auto* organiseur = new TVXSkinListeParametrable(panneau);
//   organiseur->LargeurImprimableMM = 190;
//   organiseur->SurDefinirColonne = [&](TControl*) { ... AjouterColonne ... };
//   organiseur->SetParent(panneau);

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/lists/EvenementsListe.h"
#include "ui/listviews/impression/EchelleImpression.h"
#include "ui/listviews/impression/GestionnaireColonnes.h"
#include "ui/window/controles/Controle.h"

namespace vx {

VX_RESOURCESTRING(VXSkinListeParametrable_RS_Titre, u"Organisation des colonnes");
VX_RESOURCESTRING(VXSkinListeParametrable_RS_ZoneImprimee, u"Zone imprimée :");
VX_RESOURCESTRING(VXSkinListeParametrable_RS_MM, u"mm");
VX_RESOURCESTRING(VXSkinListeParametrable_RS_InfoHaut,
                  u"Modifiez l'ordre des colonnes en les déplaçant à la souris.");
VX_RESOURCESTRING(
    VXSkinListeParametrable_RS_InfoBas,
    u"Modifiez la largeur des colonnes à la souris ou en saisissant une nouvelle valeur en mm.");

class TCanvas;
class TVXSkinListe;
class TVXSkinPanel;
class TAbstractInfoColonne;

// The cursor the organiser shows over its data row: the program's
// double-click cursor, loaded from the resource "CurseurDoubleClic".
inline constexpr TCursor crCurseurDoubleClic = 1;

class TVXSkinListeParametrable : public TVXCustomGroupBox {
public:
    explicit TVXSkinListeParametrable(TComponent* AOwner);
    ~TVXSkinListeParametrable() override;

    void Loaded() override;
    void SetParent(TWinControl* AParent) override;

    // Accepted only when 0 < value <= 1; the layout change is reported.
    double RapportPositionHorsZone() const { return FRapportPositionHorsZone; }
    void SetRapportPositionHorsZone(double AValue);
    // N title rows: the list gets N + 1 rows, N of them fixed.
    std::int32_t NombreLignesTitre() const { return FNombreLignesTitre; }
    void SetNombreLignesTitre(std::int32_t AValue);
    std::int32_t NombreTris() const;
    void SetNombreTris(std::int32_t AValue);

    TMovedEvent SurColonneDeplacee;
    TTrisChangesEvent SurTrierColonnes;
    TNotifyEvent ActualiserPointeurInfosColonne;
    TNotifyEvent SurDefinirColonne;

    // The printable width in millimetres, set by the host (0: no scale).
    double LargeurImprimableMM = 0;

    IGestionnaireColonnes* Gestionnaire() const { return FGestionnaire.get(); }
    void SetGestionnaire(RefPtr<IGestionnaireColonnes> AGestionnaire) {
        FGestionnaire = std::move(AGestionnaire);
    }

    TVXSkinListe* Liste() const { return FListe; }
    TVXSkinPanel* PanelZoneImprimee() const { return FPanelZoneImprimee; }
    TVXSkinPanel* PanelSeparation() const { return FPanelSeparation; }

    // The zone width in pixels, the scroll offset (0 or negative) and the
    // scale they make with the printable width.
    std::int32_t ZonePixels() const { return FZonePixels; }
    std::int32_t DecalageDefilement() const { return FDecalage; }
    TEchelleImpression Echelle() const { return {LargeurImprimableMM, FZonePixels}; }

    // Recomputes the zone for the organiser's width, then applies the widths
    // (the print panel asks it when it takes the organiser).
    void RecalculerZone();
    // Every column gets the pixel width of its printed width, then the
    // separator is placed.
    void AppliquerLargeurs();
    void PlacerSeparateur();

    // "Zone imprimée : <L> mm".
    String TexteZone() const;
    // The hint of a list cell: none on the first row, else the column's
    // printed width ("<mm> mm").
    String HintCellule(std::int32_t AColonne, std::int32_t ALigne) const;

    // What the list draws while the user drags column ACol's border, its
    // rectangle now ARect (list coordinates).
    struct TRetourRedimensionnement {
        std::int32_t Millimetres = 0;
        String Texte;                  // "<mm> mm"
        bool Mesure = false;           // a scale exists: the red bar is drawn
        bool AjustementExact = false;  // the columns fill the width exactly
        std::int32_t XBarre = 0;       // the bar's centre
    };
    TRetourRedimensionnement RetourRedimensionnement(std::int32_t ACol, const TRect& ARect) const;

protected:
    void Resize() override;

private:
    class TPanneauZone;

    void AjusterHauteur();
    void SignalerDisposition();
    void SurColonneRedimensionnee(std::int32_t ANumero);
    void SurColonneDeplaceeListe(std::int32_t ADe, std::int32_t AVers);
    void SurTrisListe(TypeTrisChanges ATris);
    void SurDefilement(TListCoord ANouveau);
    // The separator's position inside the list (its left less the list's).
    std::int32_t SeparateurDansListe() const;
    void PeindreZone(TCanvas& ACanvas);
    void PeindreHachures(TCanvas& ACanvas);
    void PeindreRetourRedimensionnement(TCanvas& ACanvas, std::int32_t ACol, const TRect& ARect);
    void SuivreSouris(int X, int Y);
    std::int32_t PixelsDeColonne(const TAbstractInfoColonne& AColonne) const;

    double FRapportPositionHorsZone = 0.8;
    std::int32_t FNombreLignesTitre = 1;
    std::int32_t FZonePixels = 0;
    std::int32_t FDecalage = 0;
    RefPtr<IGestionnaireColonnes> FGestionnaire;
    TVXSkinPanel* FPanelZoneImprimee = nullptr;
    TVXSkinListe* FListe = nullptr;
    TVXSkinPanel* FPanelSeparation = nullptr;
    bool FDestruction = false;
};

}  // namespace vx
