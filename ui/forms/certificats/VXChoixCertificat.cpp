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
    int total = 0;
    for (int L : kLargeurs) total += L;
    return total;
}

// Each text cut to its column, from ALeft; the columns are as wide as at
// 96 DPI scaled to APpi, the control's resolution once it is shown.
void DessinerColonnes(TCanvas& ACanvas, const TRect& ARect, int APpi,
                      const std::array<String, kNombreColonnesChoixCertificat>& ATextes) {
    int left = ARect.Left;
    const int LY = ARect.Top + (ARect.Hauteur() - ACanvas.TextHeight(u"0")) / 2;
    const int marge = MulDiv(kMarge, APpi, 96);
    for (int i = 0; i < kNombreColonnesChoixCertificat; ++i) {
        const int largeur = MulDiv(kLargeurs[i], APpi, 96);
        const TRect cellule{left, ARect.Top, left + largeur - marge, ARect.Bottom};
        ACanvas.TextRect(cellule, left + marge, LY, ATextes[i]);
        left += largeur;
    }
}

}  // namespace

TVXChoixCertificat::TVXChoixCertificat(TComponent* AOwner,
                                       const RefPtr<IMagasinCertificats>& AMagasin)
    : TVXBoiteDeDialogueGenerale(AOwner, {VXBOK, VXBCancel},
                                 ChargerChaineRessource(VXChoixCertificat_RS_Titre),
                                 new TPanel(nullptr)) {
    auto* page = static_cast<TPanel*>(Controle());
    page->SetParentColor(true);
    if (AMagasin) FCertificats = AMagasin->Certificats();
    for (const auto& certificat : FCertificats)
        FTextes.push_back({THlpCertificat::ObjetDeCertificat(certificat),
                           certificat->NomEmetteur(CERT_SIMPLE_NAME_STR),
                           TexteDateCertificat(certificat->FinValidite(), false),
                           certificat->NomConvivial()});

    FEntete = new TPanel(page);
    FEntete->SetParent(page);
    FEntete->SetColor(VXJeuxCouleurs::CouleurGrisMoyen());
    FEntete->OnPaint = [this](TControl* ASender) { DessinerEntete(ASender); };

    FListe = new TVXListBox(page);
    FListe->SetParent(page);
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
        if (TVXButton* valider = Bouton(VXBOK)) valider->Click();
    };

    const int hauteurEntete = FListe->ItemHeight() + 4;
    const int largeur = LargeurTotale() + 20;  // room for the scroll bar
    FEntete->SetBounds(0, 0, largeur, hauteurEntete);
    FListe->SetBounds(0, hauteurEntete, largeur, FListe->ItemHeight() * kLignesVisibles + 4);
    SetSurClicBouton(VXBOK, [this](TControl* ASender) { Valider(ASender); });
    SetActiveControl(FTextes.empty() ? static_cast<TWinControl*>(Bouton(VXBCancel)) : FListe);
    SetTailleContenu(largeur, hauteurEntete + FListe->Height());
}

const std::array<String, kNombreColonnesChoixCertificat>& TVXChoixCertificat::Colonnes(
    int ALigne) const {
    return FTextes.at(static_cast<std::size_t>(ALigne));
}

void TVXChoixCertificat::Valider(TControl*) {
    const int index = FListe->ItemIndex();
    FChoisi = index >= 0 && index < static_cast<int>(FCertificats.size())
                  ? FCertificats[static_cast<std::size_t>(index)]
                  : nullptr;
}

void TVXChoixCertificat::DessinerLigne(int AIndex, const TRect& ARect, TOwnerDrawState AEtat) {
    TCanvas& canvas = FListe->Canvas();
    const bool choisie = (AEtat & odSelected) != 0;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = choisie ? VXJeuxCouleurs::CouleurSelection() : FListe->Color();
    canvas.FillRect(ARect);
    canvas.Font.SetColor(choisie ? VXJeuxCouleurs::CouleurTexteSelection()
                                 : VXJeuxCouleurs::CouleurTexte(true));
    canvas.Brush.Style = bsClear;
    if (AIndex >= 0 && AIndex < static_cast<int>(FTextes.size()))
        DessinerColonnes(canvas, ARect, FListe->CurrentPPI(),
                         FTextes[static_cast<std::size_t>(AIndex)]);
}

void TVXChoixCertificat::DessinerEntete(TControl*) {
    TCanvas& canvas = *FEntete->Canvas();
    canvas.Font = FListe->Font();
    canvas.Font.SetColor(VXJeuxCouleurs::CouleurTexte(true));
    canvas.Brush.Style = bsClear;
    DessinerColonnes(canvas, FEntete->ClientRect(), FListe->CurrentPPI(),
                     {ChargerChaineRessource(VXChoixCertificat_RS_DelivreA),
                      ChargerChaineRessource(VXChoixCertificat_RS_DelivrePar),
                      ChargerChaineRessource(VXChoixCertificat_RS_ValideJusquau),
                      ChargerChaineRessource(VXChoixCertificat_RS_NomConvivial)});
}

}  // namespace vx
