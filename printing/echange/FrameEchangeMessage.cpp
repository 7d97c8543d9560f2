/*
 * Shows the new PIN code in a box, with buttons to pass it on. CreerBoiteCodePIN gathers the mail
 * store, the letter and the text of each channel, builds the frame and wraps it in a form. The
 * frame stacks an HTML viewer above its channel buttons, hides those TUtilitaireEchangeMessage
 * does not offer, and sizes itself to what remains. A click passes the channel's text from FTextes
 * to that helper; the print and mail handlers display a result only when it is an error.
 */
#include "printing/echange/FrameEchangeMessage.h"

#include <algorithm>

#include "application/routines/RoutinesCommunes.h"
#include "foundation/values/Type_ProduitVelmont.h"
#include "printing/ChainesImpression.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/dialogues/VXMessages.h"
#include "ui/forms/fiches/VXForm.h"

namespace vx {

// The frame is both owner and parent of the button. With alTop the buttons pile up under what is
// already placed, so the order of the calls decides the order on screen.
TVXFlatBoutonImage* TFrameEchangeMessage::CreerBouton(const char16_t* ANom, TypeCodeChar AGlyphe,
                                                      const ChaineRessource& ALibelle) {
    auto* bouton = new TVXFlatBoutonImage(this);
    bouton->SetName(ANom);
    bouton->SetAutosize(false);
    bouton->SetHeight(kHauteurBouton);
    bouton->SetCaptionLayout(ftlRight);
    bouton->SetCaptionLineCount(1);
    bouton->SetInfoCaractere(TypeInfoChar::CreateBasic(AGlyphe, clNone, efsNormal, rNormal));
    bouton->SetCaption(u"  " + ChargerChaineRessource(ALibelle));
    bouton->Cursor = crDefault;
    bouton->SetParent(this);
    bouton->SetAlign(alTop);
    return bouton;
}

// AMessageHTML is only what the viewer displays; what leaves the frame comes from ATextes, kept as
// a copy. ATitre is kept too and becomes the subject of the mail.
TFrameEchangeMessage::TFrameEchangeMessage(TComponent* AOwner, const String& ATitre,
                                           const String& AMessageHTML,
                                           RefPtr<IGestionEchangeMessage> AGestionEchangeMessage,
                                           const TEchangeMessageStringArray& ATextes,
                                           TypeObtentionParametresEmail AObtentionParametres)
    : TVXSkinFrame(AOwner), FTitre(ATitre), FTextes(ATextes) {
    SetName(u"FrameEchangeMessage");
    FUtilitaire = std::make_unique<TUtilitaireEchangeMessage>(std::move(AGestionEchangeMessage),
                                                              std::move(AObtentionParametres));
    SetWidth(kLargeur);

    HTMLViewerMessage = new TVXHTMLViewer(this);
    HTMLViewerMessage->SetName(u"HTMLViewerMessage");
    HTMLViewerMessage->SetParent(this);
    HTMLViewerMessage->SetAlign(alTop);
    // The viewer reports a click on any button of its document through this one handler, which
    // then sorts them by name.
    HTMLViewerMessage->OnButtonClick = [this](TVXCustomHTMLViewer* S, THtmlInLine* I) {
        HTMLViewerMessageButtonClick(S, I);
    };
    // Stacked from the top in this order.
    BtnImprimer = CreerBouton(u"BtnImprimer", kGlypheImprimerMessage,
                              GlossaireDoubleAuthentification_RS_CommuniquerParPDF);
    BtnMail = CreerBouton(u"BtnMail", kGlypheMailMessage,
                          GlossaireDoubleAuthentification_RS_CommuniquerParMail);
    BtnSMS = CreerBouton(u"BtnSMS", kGlypheSMSMessage,
                         GlossaireDoubleAuthentification_RS_CommuniquerParSMS);
    BtnImprimer->OnClick = [this](TControl*) { BtnImprimerClick(); };
    BtnMail->OnClick = [this](TControl*) { BtnMailClick(); };

    // Visibility has to be settled before the height is added up below, since only visible buttons
    // count there.
    BtnSMS->SetVisible(FUtilitaire->SMSVisible(FTextes));
    BtnMail->SetVisible(FUtilitaire->MailVisible(FTextes));
    BtnImprimer->SetVisible(TUtilitaireEchangeMessage::ImpressionVisible(FTextes));

    // The viewer takes its document's height at the frame's width.
    const TRect document = HTMLViewerMessage->CalculerTailleDocument(kLargeur);
    HTMLViewerMessage->SetBounds(0, 0, kLargeur, document.Bottom - document.Top);
    HTMLViewerMessage->SetHTMLString(AMessageHTML);
    // Measured again now that the message is loaded, as the height depends on its content at this
    // width.
    const TRect taille = HTMLViewerMessage->CalculerTailleDocument(kLargeur);
    int hauteur = taille.Bottom - taille.Top;
    HTMLViewerMessage->SetHeight(hauteur);
    // For example, a document 200 high with print and mail offered and SMS hidden gives 200 plus
    // two button heights.
    for (TVXFlatBoutonImage* bouton : {BtnImprimer, BtnMail, BtnSMS})
        if (bouton->Visible()) hauteur += bouton->Height();
    SetHeight(hauteur);
}

TFrameEchangeMessage::~TFrameEchangeMessage() = default;

// A null result means success, hence the test before EstErreur. The button stays enabled, so the
// PDF can be made several times.
void TFrameEchangeMessage::BtnImprimerClick() {
    const RefPtr<IResultat> resultat = FUtilitaire->ImprimerMessage(FTextes[gem_Impression]);
    if (resultat && resultat->EstErreur())
        AfficherResultat(resultat.get(),
                         ChargerChaineRessource(ChainesImpression_RS_ImpressionImpossible), false);
}

void TFrameEchangeMessage::BtnMailClick() {
    // Once per frame, whatever comes of it.
    BtnMail->SetEnabled(false);
    // The sending hands back a result of its own, so one that is not null is not yet a failure:
    // EstErreur decides whether something is shown.
    const RefPtr<IResultat> resultat =
        FUtilitaire->EnvoyerMessageParMail(FTitre, FTextes[gem_Mail]);
    if (resultat && resultat->EstErreur())
        AfficherResultat(resultat.get(), ChargerChaineRessource(ChainesCP_EnvoiEmail_RS_EnvoiEmail),
                         false);
}

void TFrameEchangeMessage::HTMLViewerMessageButtonClick(TVXCustomHTMLViewer*,
                                                        THtmlInLine* AHtmlInline) {
    // Null is ruled out before the name is read. Any other button of the document is ignored.
    if (AHtmlInline == nullptr || AHtmlInline->FName != u"BtnCopie") return;
    // The clipboard slot holds the code alone, not the letter.
    FUtilitaire->ConvertirVersPressePapier(FTextes[gem_PressePapier]);
}

TVXInformation* TFrameEchangeMessage::CreerBoiteCodePIN(
    TComponent* AOwner, const String& ACodePIN, const typeInfoDestinataireEchange& ADestinataire,
    RefPtr<IInformationApplication> AInformationApplication,
    TypeObtentionParametresEmail AObtentionParametres, TFrameEchangeMessage** AFrame) {
    RefPtr<IStockageParametresInternet> stockage;
    // If no store is found the pointer stays null, which TGestionEchangeMessagePIN accepts:
    // EnvoiMailPossible then answers false and the mail button is hidden, while printing and
    // copying remain.
    TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(stockage);
    // A null application is tolerated here and gives an empty product label in the letter. It
    // would only be reported on sending, as an error result.
    const String produit =
        AInformationApplication
            ? Type_ProduitVelmont::LibelleProduit(AInformationApplication->GetProduit())
            : String();
    const String lettre = LettreCodePIN(ACodePIN, ADestinataire, produit);
    RefPtr<IGestionEchangeMessage> gestion(
        Creer<TGestionEchangeMessagePIN>(ADestinataire, AInformationApplication, stockage));
    // The confirmation sentence passed as the title is also the mail's subject. The screen text
    // and the letter are built separately from the same code, as only the screen version carries
    // the copy button.
    auto* frame = new TFrameEchangeMessage(
        AOwner,
        ChargerChaineRessource(
            GlossaireDoubleAuthentification_RS_ConfirmationReInitialisationCodePINReussi),
        TexteEcranCodePIN(ACodePIN), gestion, TextesCanauxCodePIN(ACodePIN, lettre),
        std::move(AObtentionParametres));
    // Optional output, for a caller that needs the frame inside the box; null when it does not.
    if (AFrame != nullptr) *AFrame = frame;
    auto* boite = CreerVXForm<TVXInformation>(AOwner, frame);
    boite->SetEmpilable(true);
    boite->AjusterTaille(true);
    return boite;
}

// The box is created without an owner, so the unique_ptr alone is responsible for it and deletes
// it when this method ends, also if Afficher raises. It therefore must not be given an owner here,
// nor be used once the method has returned.
void TFrameEchangeMessage::AfficherCodePINReinitialise(
    const String& ACodePIN, const typeInfoDestinataireEchange& ADestinataire,
    RefPtr<IInformationApplication> AInformationApplication,
    TypeObtentionParametresEmail AObtentionParametres) {
    std::unique_ptr<TVXInformation> boite(CreerBoiteCodePIN(nullptr, ACodePIN, ADestinataire,
                                                            std::move(AInformationApplication),
                                                            std::move(AObtentionParametres)));
    boite->Afficher(true);
}

}  // namespace vx
