#include "ui/grid/colonnes/InfoColonne.h"

#include <algorithm>

#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/colonnes/BoutonCellule.h"
#include "ui/grid/colonnes/BoutonTitre.h"
#include "ui/grid/colonnes/GrilleColonnes.h"

namespace vx {

namespace {

// The glyphs of the settings and pop-up buttons.
constexpr TypeCodeChar kGlypheParametres = 0xF013;
constexpr TypeCodeChar kGlyphePopup = 0xF107;
// The gap left of the settings button, at 96 DPI.
constexpr std::int32_t kEcartBoutonParametres = 3;

TypeInfoChar Glyphe(TypeCodeChar ACode) {
    return TypeInfoChar::CreateBasic(ACode, clBlack, efsNormal, rNormal);
}

// Restores a canvas font's style on every exit path.
class TStyleTemporaire {
public:
    TStyleTemporaire(TCanvas& ACanvas, TFontStyles AStyle)
        : FCanvas(ACanvas), FAncien(ACanvas.Font.Style()) {
        FCanvas.Font.SetStyle(AStyle);
    }
    ~TStyleTemporaire() { FCanvas.Font.SetStyle(FAncien); }
    TStyleTemporaire(const TStyleTemporaire&) = delete;
    TStyleTemporaire& operator=(const TStyleTemporaire&) = delete;

private:
    TCanvas& FCanvas;
    TFontStyles FAncien;
};

bool Visible(TDrawControl* ABouton) {
    return ABouton && ABouton->GetVisible();
}

}  // namespace

TAbstractInfoColonne::~TAbstractInfoColonne() {
    // The title buttons are the grid's: they go with the column.
    if (!KLXStringList) return;
    for (TDrawControl* bouton : {static_cast<TDrawControl*>(FBtnTitleAction),
                                 static_cast<TDrawControl*>(FBtnTitlePopupMenu),
                                 static_cast<TDrawControl*>(FBtnTitleParametre)})
        if (bouton) KLXStringList->RetirerControleDessine(bouton);
}

bool TAbstractInfoColonne::EstBoutonTitre(const TDrawControl* AControl) const {
    return AControl && (AControl == FBtnTitleAction || AControl == FBtnTitlePopupMenu ||
                        AControl == FBtnTitleParametre);
}

void TAbstractInfoColonne::LibererStatistiques() {
    FStatInfosCell.clear();
    FStatInfosCell.shrink_to_fit();
}

TCanvas* TAbstractInfoColonne::GetCanvas() {
    return KLXStringList ? KLXStringList->GetCanvasDessin() : nullptr;
}

void TAbstractInfoColonne::SetFixed(bool AValue) {
    TAbstractInfoColonneBase::SetFixed(AValue);
    if (!AValue) return;
    Autorisee = false;
    if (KLXStringList) KLXStringList->SetColonneVisible(Numero, false);
}

// --- Default width --------------------------------------------------------

std::int32_t TAbstractInfoColonne::GetLargeurDefaultAuDPI() {
    if (!KLXStringList) return FLargeurDefautDPI96;
    IGrilleColonnes& grille = *KLXStringList;
    const std::int32_t dpi = grille.ResolutionGrille();
    grille.ReinitialiserPoliceCanvas();
    TCanvas& canvas = *grille.GetCanvasDessin();
    const std::int32_t marges = 2 * grille.MargeCellule();
    auto mesure = [&](StringView ATexte) { return canvas.TextWidth(ATexte) + marges; };

    if (ChaineTypeCol.Initialized()) {
        TStyleTemporaire style(canvas, ChaineTypeCol.FFontStyle);
        return mesure(ChaineTypeCol.ToString(iceDefault));
    }
    if (ChaineLargeurInitialeUC.empty()) {
        if (FNombreDefaultChar <= 0) return VXDPI::ValeurSelonDPIDonne(FLargeurDefautDPI96, dpi);
        return mesure(String(static_cast<std::size_t>(FNombreDefaultChar), u'0'));
    }
    TFontStyles gras = canvas.Font.Style();
    gras.Inclure(fsBold);
    TStyleTemporaire style(canvas, gras);
    return std::max(mesure(TitreCourt), mesure(ChaineLargeurInitialeUC));
}

bool TAbstractInfoColonne::LargeurChaineTypeCol(std::int32_t& AWidth) {
    AWidth = 0;
    if (!ChaineTypeCol.Initialized()) return false;
    TCanvas* canvas = GetCanvas();
    if (!canvas) return false;
    TStyleTemporaire style(*canvas, ChaineTypeCol.FFontStyle);
    AWidth = canvas->TextWidth(ChaineTypeCol.ToString(iceDefault));
    return true;
}

// --- Cumul roles ------------------------------------------------------------

namespace {

bool RolesCumulPossibles(const TypeInfoCumul& AInfos, std::int32_t AColonne, bool ACoche) {
    if (AInfos.DessinCumul != dcCellule && AInfos.DessinCumul != dcCustom) return false;
    // The check column never takes part in a cumul row's layout.
    return !(ACoche && AColonne == 0);
}

}  // namespace

bool TAbstractInfoColonne::EstColonneCelluleCumul(std::int32_t AColonne,
                                                  const TypeInfoCumul& AInfosCumul) {
    const bool coche = KLXStringList && KLXStringList->ColonneCoche();
    if (!RolesCumulPossibles(AInfosCumul, AColonne, coche)) return false;
    const std::int32_t niveau = AInfosCumul.FLevel;
    const bool niveauIntermediaire = 0 < niveau && niveau < AInfosCumul.FLevelMax;
    if (!niveauIntermediaire) return false;
    if (AInfosCumul.CustomColIndex == -1 && AColonne == niveau - 1) return true;
    return coche && AColonne == niveau;
}

bool TAbstractInfoColonne::EstColonneRetraitCumul(std::int32_t AColonne,
                                                  const TypeInfoCumul& AInfosCumul) {
    const bool coche = KLXStringList && KLXStringList->ColonneCoche();
    if (!RolesCumulPossibles(AInfosCumul, AColonne, coche)) return false;
    const std::int32_t niveau = AInfosCumul.FLevel;
    const std::int32_t personnalisee = AInfosCumul.CustomColIndex;
    if (personnalisee == -1 && niveau > 1 && AColonne < niveau - 1) return true;
    if (coche && niveau > 1 && AColonne <= niveau - 1) return true;
    return personnalisee > 0 && AColonne < personnalisee;
}

// --- Titles -----------------------------------------------------------------

void TAbstractInfoColonne::DessinerCelluleTitre(std::int32_t /*ACol*/, std::int32_t ARow,
                                                TRect& ARect, TListKlxDrawState /*AState*/) {
    if (KLXStringList && KLXStringList->AvecGroupesColonnes()) {
        TGroupeColonne groupe;
        if (KLXStringList->TrouverGroupeParNom(Nom, groupe, ARow)) {
            // The group's title spans its members: the first member painted
            // draws it, the others leave it.
            if (groupe.PeintureOk) return;
            groupe.PeintureOk = true;
            KLXStringList->MajGroupe(groupe);
            DessinerTitreBoutons(ARect, groupe.Titre, groupe.Titre, groupe.BtnParametres,
                                 groupe.BtnPopup, groupe.BtnAction);
            return;
        }
    }
    DessinerTitre(ARect, TitreLong, TitreCourt);
}

void TAbstractInfoColonne::DessinerFixedRightColTitre(std::int32_t /*ACol*/, std::int32_t /*ARow*/,
                                                      const TRect& ATitleRect,
                                                      TListKlxDrawState /*AState*/) {
    DessinerTitre(ATitleRect, TitreLong, TitreCourt);
}

void TAbstractInfoColonne::DessinerTitre(const TRect& ARect, const String& ATitreLong,
                                         const String& ATitreCourt) {
    DessinerTitreBoutons(ARect, ATitreLong, ATitreCourt, FBtnTitleParametre, FBtnTitlePopupMenu,
                         FBtnTitleAction);
}

void TAbstractInfoColonne::DessinerTitreBoutons(const TRect& ARect, const String& ATitreLong,
                                                const String& ATitreCourt,
                                                TDrawControl* ABtnParametre,
                                                TDrawControl* ABtnPopup, TDrawControl* ABtnAction) {
    if (!KLXStringList) return;
    IGrilleColonnes& grille = *KLXStringList;
    TCanvas& canvas = *grille.GetCanvasDessin();
    const std::int32_t marge = grille.MargeCellule();
    TRect zoneTexte{ARect.Left + marge, ARect.Top, ARect.Right - marge, ARect.Bottom};

    if (ABtnParametre || ABtnPopup || ABtnAction) {
        const std::int32_t cote = std::min(ARect.Hauteur(), grille.HauteurCaractere());
        const std::int32_t haut = ARect.Top + (ARect.Hauteur() - cote) / 2;
        // A button shows only where it leaves room for the text.
        auto placer = [&](TDrawControl* ABouton, bool ADepuisDroite) {
            if (!ABouton) return;
            if (cote >= zoneTexte.Largeur()) {
                ABouton->SetVisible(false);
                return;
            }
            const std::int32_t gauche = ADepuisDroite ? zoneTexte.Right - cote : zoneTexte.Left;
            // Measured by the grid's font, as the cells' controls are: the
            // canvas may have held another when the button was made, and a
            // button keeps to the height that font gives it.
            ABouton->SetCharSize({grille.LargeurCaractere(), grille.HauteurCaractere()});
            ABouton->SetBounds(gauche, haut, cote, cote);
            ABouton->SetVisible(true);
            if (ADepuisDroite)
                zoneTexte.Right -= cote;
            else
                zoneTexte.Left += cote;
        };
        if (ABtnParametre)
            zoneTexte.Right -=
                VXDPI::ValeurSelonDPIDonne(kEcartBoutonParametres, grille.ResolutionGrille());
        placer(ABtnParametre, true);
        placer(ABtnPopup, false);
        placer(ABtnAction, false);
    }

    // The captions, centred: the long one, or the short one when the long
    // one does not fit.
    TRect texte;
    const String& legende =
        canvas.TextWidth(ATitreLong) <= zoneTexte.Largeur() || ATitreCourt.empty() ? ATitreLong
                                                                                   : ATitreCourt;
    if (!legende.empty() && zoneTexte.Largeur() > 0) {
        const TPoint taille = canvas.TextExtent(legende);
        const std::int32_t largeur = std::min(taille.X, zoneTexte.Largeur());
        const std::int32_t x = zoneTexte.Left + (zoneTexte.Largeur() - largeur) / 2;
        const std::int32_t y = zoneTexte.Top + (zoneTexte.Hauteur() - taille.Y) / 2;
        texte = {x, y, x + largeur, y + taille.Y};
        // The caption lies on the title's background.
        const bool fondOpaque = canvas.FondOpaque;
        canvas.FondOpaque = false;
        canvas.TextRect(zoneTexte, x, y, legende);
        canvas.FondOpaque = fondOpaque;
    }
    // Titles draw no picture yet, so the buttons line up on the caption
    // alone.
    if (Visible(ABtnPopup)) {
        const std::int32_t x = std::max(ARect.Left, texte.Left - ABtnPopup->GetWidth() - marge);
        ABtnPopup->SetPosition({x, ABtnPopup->GetPosition().Y});
    }
    if (Visible(ABtnAction)) {
        std::int32_t x = std::max(ARect.Left, texte.Left - ABtnAction->GetWidth() - marge);
        if (Visible(ABtnPopup)) x = std::max(ARect.Left, x - ABtnPopup->GetWidth() - marge);
        ABtnAction->SetPosition({x, ABtnAction->GetPosition().Y});
    }
}

// --- Title buttons ----------------------------------------------------------

namespace {

template <typename TBouton = TBoutonTitre>
TBouton* CreerBouton(IGrilleColonnes* AGrille, const TypeInfoChar& AGlyphe) {
    auto possede = CreerPossede<TBouton>(AGrille->FenetreGrille(), AGrille->GetCanvasDessin(),
                                         AGrille->GetCanvasControle(), AGlyphe);
    TBouton* bouton = possede.get();
    AGrille->AjouterControleDessine(std::move(possede));
    return bouton;
}

}  // namespace

void TAbstractInfoColonne::DeclarerBtnTitreAction(const TypeInfoChar& AInfo, const String& AHint,
                                                  TClicBoutonTitre AOnClick, const String& ATexte) {
    if (!KLXStringList) return;
    if (!FBtnTitleAction) {
        FBtnTitleAction = CreerBouton(KLXStringList, AInfo);
        FBtnTitleAction->SetOnClick(std::move(AOnClick));
    }
    FBtnTitleAction->SetHint(AHint);
    FBtnTitleAction->SetCaption(ATexte);
}

void TAbstractInfoColonne::DeclarerBtnTitreParametre(const String& AHint,
                                                     TClicBoutonTitre AOnClick) {
    if (!KLXStringList) return;
    if (!FBtnTitleParametre) {
        FBtnTitleParametre = CreerBouton(KLXStringList, Glyphe(kGlypheParametres));
        FBtnTitleParametre->SetOnClick(std::move(AOnClick));
    }
    FBtnTitleParametre->SetHint(
        AHint.empty() ? ChargerChaineRessource(VXSkinListe_RS_ParametresHint) : AHint);
}

void TAbstractInfoColonne::DeclarerBtnTitrePopup(TVXPopupMenu* APopupMenu, const String& AHint,
                                                 TClicBoutonTitre AOnClick) {
    if (!KLXStringList) return;
    if (!FBtnTitlePopupMenu) {
        // Opens its menu below itself once clicked.
        FBtnTitlePopupMenu = CreerBouton<TCellButton>(KLXStringList, Glyphe(kGlyphePopup));
        FBtnTitlePopupMenu->SetPopupMenu(APopupMenu);
        FBtnTitlePopupMenu->SetOnClick(std::move(AOnClick));
    }
    FBtnTitlePopupMenu->SetHint(AHint.empty() ? ChargerChaineRessource(VXSkinListe_RS_PopupHint)
                                              : AHint);
}

TDrawControl* TAbstractInfoColonne::BtnTitlePopupMenu() const {
    return FBtnTitlePopupMenu;
}

TDrawControl* TAbstractInfoColonne::BtnTitleParametre() const {
    return FBtnTitleParametre;
}

TDrawControl* TAbstractInfoColonne::BtnTitleAction() const {
    return FBtnTitleAction;
}

// --- The plain descriptor ---------------------------------------------------

TInfoColonne::TInfoColonne(const String& ANom, std::int32_t ALargeur,
                           const String& ADefaultHintCelluleTitre)
    : TAbstractInfoColonne(ANom, ALargeur, ADefaultHintCelluleTitre) {}

}  // namespace vx
