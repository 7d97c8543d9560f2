#include "console/motsdepasse/FicheParametresSecuriteMotDePasse.h"

#include <memory>

#include "console/motsdepasse/FrameParametreMotDePasse.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/QuiUTI.h"
#include "users/securite/UtilitaireMotDePasse.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kHauteurPanelBtn = 36;
constexpr int kLargeurBouton = 88;
constexpr int kHauteurBouton = 24;
constexpr int kMarge = 6;

}  // namespace

bool EstQuiUTI(TQui* AQui, TQuiUTI*& AQuiUTI) {
    AQuiUTI = dynamic_cast<TQuiUTI*>(AQui);
    return AQuiUTI != nullptr;
}

TFicheParametresSecuriteMotDePasse::TFicheParametresSecuriteMotDePasse(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheParametresSecuriteMotDePasse_RS_Titre), 1) {
    Position = poMainFormCenter;
    SetClientSize(480, 320);

    PanelBtn = new TVXSkinPanel(this);
    PanelBtn->SetName(u"PanelBtn");
    PanelBtn->SetParent(this);
    PanelBtn->SetAlign(alBottom);
    PanelBtn->SetHeight(kHauteurPanelBtn);
    BtnFermer = new TVXButton(this);
    BtnFermer->SetName(u"BtnFermer");
    BtnFermer->SetParent(PanelBtn);
    BtnFermer->SetBounds(0, 0, kLargeurBouton, kHauteurBouton);
    BtnFermer->SetAlign(alRight);
    BtnFermer->SetAlignWithMargins(true);
    BtnFermer->SetMargins({kMarge, kMarge, kMarge, kMarge});
    BtnFermer->ModalResult = mrCancel;

    LBTitreTop = new TVXLabel(this);
    LBTitreTop->SetName(u"LBTitreTop");
    LBTitreTop->SetParent(this);
    LBTitreTop->SetAlign(alTop);
    LBTitreTop->SetAlignWithMargins(true);
    LBTitreTop->SetWordWrap(true);

    PanelParametres = new TVXSkinPanel(this);
    PanelParametres->SetName(u"PanelParametres");
    PanelParametres->SetParent(this);
    PanelParametres->SetAlign(alClient);
}

void TFicheParametresSecuriteMotDePasse::SetContexte(RefPtr<IContexteSessionBaseUTI> ASession,
                                                     IInformationApplication* ALiens) {
    FSession = std::move(ASession);
    FLiens = ALiens;
}

bool TFicheParametresSecuriteMotDePasse::Modifiable() const {
    RefPtr<ISessionUtilisateur> session = FSession ? FSession->GetSession() : nullptr;
    TQuiUTI* qui = nullptr;
    return session && EstQuiUTI(session->GetQui(), qui) && qui->EstAdminBasePotentiel();
}

void TFicheParametresSecuriteMotDePasse::Preparer() {
    if (FFrame) return;
    SetCaption(ChargerChaineRessource(FicheParametresSecuriteMotDePasse_RS_Titre));
    LBTitreTop->SetCaption(ChargerChaineRessource(FicheParametresSecuriteMotDePasse_RS_TitreTop));
    BtnFermer->SetCaption(ChargerChaineRessource(FicheParametresSecuriteMotDePasse_RS_Fermer));
    // Kept only once filled: a frame that could not be filled would
    // otherwise stand for the dialog's content at every later call.
    TFrameParametreMotDePasse* cadre = CreerCadre<TFrameParametreMotDePasse>(this);
    try {
        cadre->Initialiser(PanelParametres, FSession,
                           TUtilitaireMotDePasse::TaillesPossiblesMinMotDePasse(), Modifiable(),
                           FLiens);
    } catch (...) {
        delete cadre;
        throw;
    }
    FFrame = cadre;
    // Its content's size, before the panel's alignment stretches it.
    const int largeur = FFrame->Width();
    const int hauteurCadre = FFrame->Height();
    FFrame->SetAlign(alClient);
    // The title wraps within the frame's width.
    TRect titre;
    LBTitreTop->CalculerTaille(titre, largeur - 2 * LBTitreTop->Margins().Left, true);
    LBTitreTop->SetHeight(titre.Hauteur());
    const int hauteurTitre =
        LBTitreTop->Height() + LBTitreTop->Margins().Top + LBTitreTop->Margins().Bottom;
    SetClientSize(largeur, hauteurTitre + hauteurCadre + PanelBtn->Height());
}

void TFicheParametresSecuriteMotDePasse::DoShow() {
    Preparer();
    TVXSkinForm::DoShow();
}

void AfficherParametresSecuriteMotDePasse(RefPtr<IContexteSessionBaseUTI> ASession,
                                          IInformationApplication* ALiens) {
    std::unique_ptr<TFicheParametresSecuriteMotDePasse> fiche(
        CreerVXForm<TFicheParametresSecuriteMotDePasse>(nullptr));
    fiche->SetContexte(std::move(ASession), ALiens);
    fiche->ShowModal();
}

}  // namespace vx
