#include "ui/forms/certificats/VXChoixCertificat.h"

#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/certificats/PresentationCertificat.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

// Column widths at 96 DPI.
constexpr std::array<int, kNombreColonnesChoixCertificat> kLargeurs{170, 170, 90, 140};
constexpr int kLignesVisibles = 8;
constexpr int kMarge = 3;

int LargeurTotale() {
    int LTotal = 0;
    for (int L : kLargeurs) LTotal += L;
    return LTotal;
}

// Each text cut to its column, from ALeft; the columns are as wide as at
// 96 DPI scaled to APpi, the control's resolution once it is shown.
void DessinerColonnes(TCanvas& ACanvas, const TRect& ARect, int APpi,
                      const std::array<String, kNombreColonnesChoixCertificat>& ATextes) {
    int LLeft = ARect.Left;
    const int LY = ARect.Top + (ARect.Hauteur() - ACanvas.TextHeight(u"0")) / 2;
    const int LMarge = MulDiv(kMarge, APpi, 96);
    for (int i = 0; i < kNombreColonnesChoixCertificat; ++i) {
        const int LLargeur = MulDiv(kLargeurs[i], APpi, 96);
        const TRect LCellule{LLeft, ARect.Top, LLeft + LLargeur - LMarge, ARect.Bottom};
        ACanvas.TextRect(LCellule, LLeft + LMarge, LY, ATextes[i]);
        LLeft += LLargeur;
    }
}

}  // namespace

TVXChoixCertificat::TVXChoixCertificat(TComponent* AOwner,
                                       const RefPtr<IMagasinCertificats>& AMagasin)
    : TVXBoiteDeDialogueGenerale(AOwner, {VXBOK, VXBCancel},
                                 ChargerChaineRessource(VXChoixCertificat_RS_Titre),
                                 new TPanel(nullptr)) {
    auto* LPage = static_cast<TPanel*>(Controle());
    LPage->SetParentColor(true);
    if (AMagasin) FCertificats = AMagasin->Certificats();
    for (const auto& LCertificat : FCertificats)
        FTextes.push_back({NomCourtSujet(*LCertificat), NomCourtEmetteur(*LCertificat),
                           TexteDateCertificat(LCertificat->FinValidite(), false),
                           LCertificat->NomConvivial()});

    FEntete = new TPanel(LPage);
    FEntete->SetParent(LPage);
    FEntete->SetColor(VXJeuxCouleurs::CouleurGrisMoyen());
    FEntete->OnPaint = [this](TControl* ASender) { DessinerEntete(ASender); };

    FListe = new TVXListBox(LPage);
    FListe->SetParent(LPage);
    FListe->SetStyle(lbOwnerDrawFixed);
    FListe->OnDrawItem = [this](TControl*, int AIndex, const TRect& ARect, TOwnerDrawState AEtat) {
        DessinerLigne(AIndex, ARect, AEtat);
    };
    for (std::size_t i = 0; i < FTextes.size(); ++i) FListe->Add(FTextes[i][0]);
    if (!FTextes.empty()) FListe->SetItemIndex(0);
    // The list answers double clicks only as a control with click events.
    FListe->ControlStyle = FListe->ControlStyle | csClickEvents;
    FListe->OnDblClick = [this](TControl*) {
        if (FListe->ItemIndex() < 0) return;
        if (TVXButton* LValider = Bouton(VXBOK)) LValider->Click();
    };

    const int LHauteurEntete = FListe->ItemHeight() + 4;
    const int LLargeur = LargeurTotale() + 20;  // room for the scroll bar
    FEntete->SetBounds(0, 0, LLargeur, LHauteurEntete);
    FListe->SetBounds(0, LHauteurEntete, LLargeur, FListe->ItemHeight() * kLignesVisibles + 4);
    SetSurClicBouton(VXBOK, [this](TControl* ASender) { Valider(ASender); });
    SetActiveControl(FTextes.empty() ? static_cast<TWinControl*>(Bouton(VXBCancel)) : FListe);
    SetTailleContenu(LLargeur, LHauteurEntete + FListe->Height());
}

const std::array<String, kNombreColonnesChoixCertificat>& TVXChoixCertificat::Colonnes(
    int ALigne) const {
    return FTextes.at(static_cast<std::size_t>(ALigne));
}

void TVXChoixCertificat::Valider(TControl*) {
    const int LIndex = FListe->ItemIndex();
    FChoisi = LIndex >= 0 && LIndex < static_cast<int>(FCertificats.size())
                  ? FCertificats[static_cast<std::size_t>(LIndex)]
                  : nullptr;
}

void TVXChoixCertificat::DessinerLigne(int AIndex, const TRect& ARect, TOwnerDrawState AEtat) {
    TCanvas& LCanvas = FListe->Canvas();
    const bool LChoisie = (AEtat & odSelected) != 0;
    LCanvas.Brush.Style = bsSolid;
    LCanvas.Brush.Color = LChoisie ? VXJeuxCouleurs::CouleurSelection() : FListe->Color();
    LCanvas.FillRect(ARect);
    LCanvas.Font.SetColor(LChoisie ? VXJeuxCouleurs::CouleurTexteSelection()
                                   : VXJeuxCouleurs::CouleurTexte(true));
    LCanvas.Brush.Style = bsClear;
    if (AIndex >= 0 && AIndex < static_cast<int>(FTextes.size()))
        DessinerColonnes(LCanvas, ARect, FListe->CurrentPPI(),
                         FTextes[static_cast<std::size_t>(AIndex)]);
}

void TVXChoixCertificat::DessinerEntete(TControl*) {
    TCanvas& LCanvas = *FEntete->Canvas();
    LCanvas.Font = FListe->Font();
    LCanvas.Font.SetColor(VXJeuxCouleurs::CouleurTexte(true));
    LCanvas.Brush.Style = bsClear;
    DessinerColonnes(LCanvas, FEntete->ClientRect(), FListe->CurrentPPI(),
                     {ChargerChaineRessource(VXChoixCertificat_RS_DelivreA),
                      ChargerChaineRessource(VXChoixCertificat_RS_DelivrePar),
                      ChargerChaineRessource(VXChoixCertificat_RS_ValideJusquau),
                      ChargerChaineRessource(VXChoixCertificat_RS_NomConvivial)});
}

}  // namespace vx
