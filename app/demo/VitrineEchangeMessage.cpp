#include "app/demo/VitrineEchangeMessage.h"

#include "app/demo/FicheHabillee.h"
#include "application/identite/InformationApplication.h"
#include "printing/echange/FrameEchangeMessage.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

namespace {

constexpr int kMarge = 12;
constexpr int kHauteurTitre = 30;

// A recipient who accepts e-mails, settings that allow them.
class TGestionVitrine : public Implements<TObjetInterfacable, IGestionEchangeMessage> {
public:
    RefPtr<IInformationApplication> GetInformationApplication() override {
        return RefPtr<IInformationApplication>(
            Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{},
                                           TypePlateforme::win64, FRANCE, 0));
    }
    typeInfoDestinataireEchange GetDestinataire() override {
        typeInfoDestinataireEchange d;
        d.Civilite = u"Mme";
        d.Prenom = u"Hélène";
        d.Nom = u"Bérard";
        d.AccepteMail = true;
        d.AdresseMail = u"helene.berard@ecole.example";
        return d;
    }
    TypeParametresSmtp GetParametresSmtp() override { return {}; }
    bool EnvoiMailPossible() override { return true; }
    bool EnvoiSMSPossible() override { return false; }
    String GetNomDocumentImprime() override { return u"PIN"; }
};

}  // namespace

TVitrineEchangeMessage::TVitrineEchangeMessage(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(u"Vitrine de l'échange d'un message");
    Position = poScreenCenter;
    SetColor(VXJeuxCouleurs::CouleurFond());
    auto* fiche = CreerVXForm<TFicheHabilleeVitrine>(
        this, u"Code PIN réinitialisé : copie, PDF ou e-mail", String());
    fiche->SetParent(this);
    fiche->SetAlign(alClient);
    fiche->Show();

    RefPtr<IGestionEchangeMessage> gestion(Creer<TGestionVitrine>());
    const String code = u"482193";
    const String lettre = LettreCodePIN(code, gestion->GetDestinataire(), u"Orvanne");
    FFrame = new TFrameEchangeMessage(
        this,
        ChargerChaineRessource(
            GlossaireDoubleAuthentification_RS_ConfirmationReInitialisationCodePINReussi),
        TexteEcranCodePIN(code), gestion, TextesCanauxCodePIN(code, lettre), {});
    FFrame->SetParent(fiche);
    FFrame->SetLeft(kMarge);
    FFrame->SetTop(kHauteurTitre + kMarge);
    SetBounds(0, 0, TFrameEchangeMessage::kLargeur + 2 * kMarge,
              kHauteurTitre + FFrame->Height() + 3 * kMarge);
}

TVitrineEchangeMessage::~TVitrineEchangeMessage() = default;

void TVitrineEchangeMessage::MontrerFocus() {
    VXControlsUtils::EssayerDonnerFocus(FFrame->BtnImprimer);
}

}  // namespace vx
