/*
 * Edits one SAML provider through values held in the window. Charger copies the provider's values
 * into the name edit, the shared value record and two fields, FClaims and FIdentifiantUnique. A
 * metadata check answers through a TAbonneSaml made for that call, and its success replaces
 * FClaims. CreerCadre gives the claim frame copies of both fields, Parcourir changes the frame's
 * copy of the identifier, and PrendreCadre brings that URI back. The provider is written in
 * Valider alone, so a window closed without it leaves the provider as it was.
 */
#include "console/serveurhttp/delegation/FrameParametresClientSaml.h"

#include <algorithm>

#include "console/dialogues/BoutonsFiche.h"
#include "foundation/text/Format.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

namespace {

// The width the frame is built with. It puts the browse button at 640 - 30 = 610; after that
// DisposerLargeurs works from the real Width().
constexpr int kLargeurCadre = 640;

// The strings are matched to the record's fields by position, so swapping two of them still
// compiles but puts a text in the wrong place.
TypeTextesFenetreFederee TextesSaml() {
    return {u"Saml",
            ChargerChaineRessource(FrameParametresClientSaml_RS_TitreUrlServeur),
            ChargerChaineRessource(FrameParametresClientSaml_RS_ErreurContact),
            ChargerChaineRessource(FrameParametresClientSaml_RS_TitreUrlPublique_S),
            ChargerChaineRessource(FrameParametresClientSaml_RS_LoginDirect_S),
            ChargerChaineRessource(FrameParametresClientSaml_RS_HintParametres)};
}

// One check's subscriber: it answers for its own call only, and forgets
// the window once the window drops it.
class TAbonneSaml : public Implements<TObjetInterfacable, INotifASIntegrationSaml>,
                    public IAbonneVerificationFederee {
public:
    // AFenetre is a plain pointer that keeps nothing alive: Oublier has to be called before the
    // window is destroyed.
    TAbonneSaml(const TGUID& AIdAppel, TFrameParametresClientSaml* AFenetre)
        : FIdAppel(AIdAppel), FFenetre(AFenetre) {}
    void SurErreurVerificationMetadata(const TGUID& AIdAppel, const String& AMessage,
                                       TypeStatutContactServeur AEtat) override {
        if (FFenetre && AIdAppel == FIdAppel)
            FFenetre->SurErreurVerification(AIdAppel, AMessage, AEtat);
    }
    void SurReussiteVerificationMetadata(const TGUID& AIdAppel, const String& AUrlLogin,
                                         const TArrayClaims& AClaims,
                                         TypeStatutContactServeur AEtat) override {
        // The window tests the id again against AppelEnCours(). If check A is followed by check B,
        // A's subscriber accepts A's late answer because the id is its own, and the window then
        // refuses it because the current call is B.
        if (FFenetre && AIdAppel == FIdAppel)
            FFenetre->SurReussiteVerification(AIdAppel, AUrlLogin, AClaims, AEtat);
    }
    void Oublier() override { FFenetre = nullptr; }

private:
    TGUID FIdAppel;
    TFrameParametresClientSaml* FFenetre;
};

}  // namespace

// The children get AOwner as owner and this frame as parent. They must exist before the first
// layout, which measures the label and the button.
TFrameASConfigClientSaml::TFrameASConfigClientSaml(TComponent* AOwner) : TVXSkinPanel(AOwner) {
    SetName(u"FrameASConfigClientSaml");
    lblIdentifiantUnique = new TVXLabel(AOwner);
    lblIdentifiantUnique->SetName(u"lblIdentifiantUnique");
    lblIdentifiantUnique->SetParent(this);
    lblIdentifiantUnique->SetCaption(
        ChargerChaineRessource(FrameParametresClientFedere_RS_IdentifiantUnique));
    lblIdentifiantUnique->SetLeft(0);
    lblIdentifiantUnique->SetTop(4);
    BtnParcourirIdentifiant = new TVXButton(AOwner);
    BtnParcourirIdentifiant->SetName(u"BtnParcourirIdentifiant");
    BtnParcourirIdentifiant->SetParent(this);
    BtnParcourirIdentifiant->SetCaption(u"...");
    BtnParcourirIdentifiant->SetBounds(kLargeurCadre - 30, 0, 30,
                                       BtnParcourirIdentifiant->Height());
    BtnParcourirIdentifiant->OnClick = [this](TControl*) { Parcourir(); };
    zurClaimIdentifiantUnique = new TVXEdit(AOwner);
    zurClaimIdentifiantUnique->SetName(u"zurClaimIdentifiantUnique");
    zurClaimIdentifiantUnique->SetParent(this);
    // The edit shows a text derived from the URI; the value itself is FIdentifiantUnique, so
    // typing here would have no effect on the choice.
    zurClaimIdentifiantUnique->SetReadOnly(true);
    SetBounds(0, 0, kLargeurCadre, zurClaimIdentifiantUnique->Height() + 2);
    // Widths follow the frame's (a scaled screen measures the label anew).
    OnResize = [this](TControl*) { DisposerLargeurs(); };
    // The handler is attached after SetBounds, so the first layout has to be asked for explicitly.
    DisposerLargeurs();
}

// Lays the row out from both ends: the button against the right edge, the edit in what remains
// after the label. With a width of 640, a button of 30, a label of 120 and a gap of 6, the edit
// starts at 126 and is 610 - 6 - 126 = 478 wide.
void TFrameASConfigClientSaml::DisposerLargeurs() {
    const int ecart = VXDPI::ValeurSelonDPIDonne(6, CurrentPPI());
    BtnParcourirIdentifiant->SetLeft(Width() - BtnParcourirIdentifiant->Width());
    const int gauche = lblIdentifiantUnique->Width() + ecart;
    zurClaimIdentifiantUnique->SetLeft(gauche);
    // A long label in a narrow frame would give a negative width; it is held at 0.
    zurClaimIdentifiantUnique->SetWidth(
        std::max(0, BtnParcourirIdentifiant->Left() - ecart - gauche));
}

// Both values are copied, so choices made in the frame stay there until the window reads
// IdentifiantUnique(). They are set before Afficher, which looks the URI up among the claims.
void TFrameASConfigClientSaml::Charger(const std::vector<TypeClaim>& AClaims,
                                       const String& AIdentifiantUnique) {
    FClaims = AClaims;
    FIdentifiantUnique = AIdentifiantUnique;
    Afficher();
}

void TFrameASConfigClientSaml::Afficher() {
    zurClaimIdentifiantUnique->SetText(TexteClaim(FClaims, FIdentifiantUnique));
    zurClaimIdentifiantUnique->Hint = FIdentifiantUnique;
    zurClaimIdentifiantUnique->ShowHint = !FIdentifiantUnique.empty();
}

// The flag is not stored: it lives in the enabled states, which Charger leaves alone, so the two
// calls can come in either order.
void TFrameASConfigClientSaml::SetLectureSeule(bool ALectureSeule) {
    lblIdentifiantUnique->SetEnabled(!ALectureSeule);
    zurClaimIdentifiantUnique->SetEnabled(!ALectureSeule);
    BtnParcourirIdentifiant->SetEnabled(!ALectureSeule);
}

// The labels are built in the order of FClaims, so the index the prompt returns is also the index
// of the claim.
void TFrameASConfigClientSaml::Parcourir() {
    std::vector<String> libelles;
    std::int32_t courant = -1;
    for (std::size_t i = 0; i < FClaims.size(); ++i) {
        libelles.push_back(FClaims[i].Description.empty() ? FClaims[i].Uri
                                                          : FClaims[i].Description);
        // The loop runs to the end, so with duplicate URIs the last one is preselected: for A, B,
        // A and a current A, courant is 2. It stays -1 when the URI is not among the claims.
        if (FClaims[i].Uri == FIdentifiantUnique) courant = static_cast<std::int32_t>(i);
    }
    const std::int32_t choix = ChoisirClaim(
        Format(ChargerChaineRessource(FrameParametresClientFedere_RS_ChoixClaim_S),
               {ChargerChaineRessource(FrameParametresClientFedere_RS_IdentifiantUnique)}),
        libelles, courant);
    // A negative or out-of-range answer keeps the previous identifier and its display.
    if (choix < 0 || choix >= static_cast<std::int32_t>(FClaims.size())) return;
    FIdentifiantUnique = FClaims[static_cast<std::size_t>(choix)].Uri;
    Afficher();
}

TFrameParametresClientSaml::TFrameParametresClientSaml(TComponent* AOwner,
                                                       TGestionServeurAdministre& AEntite,
                                                       RefPtr<IMonsieurFiche> AMonsieurFiche,
                                                       IFournisseurInformationSaml* AFournisseur,
                                                       bool AServeurWeb,
                                                       const TypeTableauContexteAideFederee& AAides)
    : TFrameParametresClientFedereDe(AOwner, AEntite, std::move(AMonsieurFiche), AFournisseur,
                                     TextesSaml(), AAides) {
    SetName(u"FrameParametresClientSaml");
    // Only web servers use these windows: their modes are not offered.
    (void)AServeurWeb;
}

// The name goes straight to its edit, the service address and contact state go out by reference,
// and the identifier and claims stay in fields until CreerCadre needs them.
void TFrameParametresClientSaml::Charger(TypeValeursFenetreFederee& AValeurs, String& AUrlDeService,
                                         TypeStatutContactServeur& AEtat) {
    EditNomDelegation->SetText(FFournisseur->GetNom());
    AUrlDeService = FFournisseur->GetUrlDeService();
    AValeurs.UrlMetadataServeur = FFournisseur->GetUrlMetadataServeur();
    AValeurs.UrlLogin = FFournisseur->GetUrlLogin();
    AValeurs.LoginDirect = FFournisseur->GetLoginDirect();
    AValeurs.DirectToutLeTemps = FFournisseur->GetDirectToutLeTemps();
    AValeurs.DirectPasDeReponse = FFournisseur->GetDirectPasDeReponse();
    FIdentifiantUnique = FFournisseur->GetIdentifiantUnique();
    FClaims = FFournisseur->GetClaims();
    AEtat = FFournisseur->GetServeurSamlContacte();
}

// TAbonneSaml has more than one base, so the cast settles which interface the returned reference
// points to.
RefPtr<IInterface> TFrameParametresClientSaml::CreerAbonne(const TGUID& AIdAppel) {
    return RefPtr<IInterface>(
        static_cast<INotifASIntegrationSaml*>(Creer<TAbonneSaml>(AIdAppel, this)));
}

void TFrameParametresClientSaml::SurReussiteVerification(const TGUID& AIdAppel,
                                                         const String& AUrlLogin,
                                                         const std::vector<TypeClaim>& AClaims,
                                                         TypeStatutContactServeur AEtat) {
    // Tested before anything is written, so that a late answer cannot replace the claims of the
    // current check.
    if (AIdAppel != AppelEnCours()) return;
    // Stored before PrendreReussite so that whatever it triggers finds the new claims.
    // FIdentifiantUnique is kept even if the new list lacks it; Parcourir then opens with nothing
    // preselected.
    FClaims = AClaims;
    PrendreReussite(AIdAppel, AUrlLogin, AEtat);
}

TFrameASConfigClientSaml* TFrameParametresClientSaml::CreerCadre(TComponent* AFiche) {
    auto* cadre = new TFrameASConfigClientSaml(AFiche);
    cadre->SetLectureSeule(LectureSeule());
    cadre->Charger(FClaims, FIdentifiantUnique);
    return cadre;
}

// The URI is all that comes back, since the frame has no way to change the claims it was given.
void TFrameParametresClientSaml::PrendreCadre(const TFrameASConfigClientSaml& ACadre) {
    FIdentifiantUnique = ACadre.IdentifiantUnique();
}

// The identifier comes from the field, thus from the last PrendreCadre or, failing that, from
// Charger; the other values are read from the controls at this moment.
void TFrameParametresClientSaml::Valider() {
    const TypeValeursFenetreFederee v = ValeursSaisies();
    FFournisseur->SetNom(EditNomDelegation->Text());
    FFournisseur->SetUrlMetadataServeur(v.UrlMetadataServeur);
    FFournisseur->SetLoginDirect(v.LoginDirect);
    FFournisseur->SetDirectToutLeTemps(v.DirectToutLeTemps);
    FFournisseur->SetDirectPasDeReponse(v.DirectPasDeReponse);
    FFournisseur->SetIdentifiantUnique(FIdentifiantUnique);
}

// The caller owns the window. FMonsieurFiche and FAides are passed without being moved, so one
// factory can open several windows in turn.
std::unique_ptr<IFrameASParametresDelegation>
TFournisseurFrameParametresDelegationSamlHttp::CreerFenetreProtocole(
    IFournisseurInformationSaml* AFournisseur) {
    return std::unique_ptr<IFrameASParametresDelegation>(
        CreerVXForm<TFrameParametresClientSaml>(VXControlsUtils::GetFormePremierPlan(), FEntite,
                                                FMonsieurFiche, AFournisseur, true, FAides));
}

}  // namespace vx
