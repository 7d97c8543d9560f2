/*
 * Builds a small modal dialog in code, two radio buttons over two push buttons, and carries one
 * setting between it and the request. EditerParametresAvances creates it, SetCourrier checks the
 * radio that matches the request, ShowModal runs it, and DoClose writes the choice back only when
 * the result is mrOk. The request is held by pointer, so it has to outlive the dialog.
 */
#include "support/dialogue/FicheCourrierParamAvances.h"

#include <memory>

#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"

namespace vx {

namespace {

// 96-DPI pixels.
constexpr int kMarge = 10, kLargeur = 400, kHauteurLigne = 24;
constexpr int kLargeurBouton = 80, kHauteurBouton = 25, kEcartBoutons = 6;

}  // namespace

TFicheCourrierParamAvances::TFicheCourrierParamAvances(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheCourrierParamAvances_RS_Titre), 1) {
    BorderStyle = bsDialog;
    Position = poOwnerFormCenter;
    auto radio = [&](const char16_t* ANom, const ChaineRessource& ATexte, int Y) {
        auto* r = new TVXRadioButton(this);
        r->SetName(ANom);
        r->SetParent(this);
        r->SetCaption(ChargerChaineRessource(ATexte));
        r->SetBounds(kMarge, Y, kLargeur - 2 * kMarge, kHauteurLigne);
        return r;
    };
    RadioHttp = radio(u"RadioHttp", FicheCourrierParamAvances_RS_ParHttp, kMarge);
    RadioSmtp = radio(u"RadioSmtp", FicheCourrierParamAvances_RS_ParSmtp, kMarge + kHauteurLigne);
    // Top of the button row: 10 + 2 * 24 + 10 = 68, which makes the client area 68 + 25 + 10 = 103
    // high.
    const int haut = kMarge + 2 * kHauteurLigne + kMarge;
    auto bouton = [&](const char16_t* ANom, const ChaineRessource& ATexte, int AResultat,
                      int ADroite) {
        auto* b = new TVXButton(this);
        b->SetName(ANom);
        b->SetParent(this);
        b->SetCaption(ChargerChaineRessource(ATexte));
        b->ModalResult = AResultat;
        b->SetBounds(ADroite - kLargeurBouton, haut, kLargeurBouton, kHauteurBouton);
        return b;
    };
    // Created first because the other button is placed from its left edge: this one spans 310 to
    // 390, so the next spans 224 to 304.
    BoutonAnnuler =
        bouton(u"BoutonAnnuler", FicheCourrierParamAvances_RS_Annuler, mrCancel, kLargeur - kMarge);
    BoutonAnnuler->Cancel = true;
    BoutonValider = bouton(u"BoutonValider", FicheCourrierParamAvances_RS_Valider, mrOk,
                           BoutonAnnuler->Left() - kEcartBoutons);
    BoutonValider->Default = true;
    SetClientSize(kLargeur, haut + kHauteurBouton + kMarge);
}

void TFicheCourrierParamAvances::SetCourrier(TCourrierAssistance* ACourrier) {
    FCourrier = ACourrier;
    // No request, or a method other than me_Smtp, shows the HTTP choice.
    const bool smtp = ACourrier && ACourrier->GetMethodeEnvoi() == TCourrierAssistance::me_Smtp;
    (smtp ? RadioSmtp : RadioHttp)->SetChecked(true);
}

void TFicheCourrierParamAvances::DoClose(TCloseAction& AAction) {
    // Closing with another result leaves the request's method as it was, even if the radios were
    // changed.
    if (ModalResult() == mrOk && FCourrier)
        FCourrier->SetMethodeEnvoi(RadioSmtp->Checked() ? TCourrierAssistance::me_Smtp
                                                        : TCourrierAssistance::me_Http);
    TVXSkinForm::DoClose(AAction);
}

bool EditerParametresAvances(TCourrierAssistance& ACourrier, TComponent* AOwner) {
    std::unique_ptr<TFicheCourrierParamAvances> fiche(
        CreerVXForm<TFicheCourrierParamAvances>(AOwner));
    fiche->SetCourrier(&ACourrier);
    return fiche->ShowModal() == mrOk;
}

}  // namespace vx
