/*
 * Builds the letter of a reset PIN code and carries a message to PDF, mail or clipboard.
 * TextesCanauxCodePIN sorts the texts by channel, and TUtilitaireEchangeMessage asks the
 * IGestionEchangeMessage object who the recipient is and whether mail or SMS can go out before a
 * channel is offered. Printing hands a TImprimableEchangeMessage to a report, whose blocks draw
 * one THtmlDocument page after page; FSuite and FPagesImprimees carry the progress from one block
 * to the next. The channel methods turn an Exception into an error result, so callers test the
 * result instead of catching.
 */
#include "printing/echange/EchangeMessage.h"

#include <QFile>
#include <QImage>

#include "foundation/entities/FragmentSgml.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/values/OutilsAdresseMail.h"
#include "mail/envoi/EnvoiCourriersHtml.h"
#include "printing/ChainesImpression.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/CanvasQt.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {

// ----- TGestionEchangeMessagePIN

TGestionEchangeMessagePIN::TGestionEchangeMessagePIN(
    const typeInfoDestinataireEchange& ADestinataire,
    RefPtr<IInformationApplication> AInformationApplication,
    RefPtr<IStockageParametresInternet> AStockage)
    : FDestinataire(ADestinataire),
      FApplication(std::move(AInformationApplication)),
      FStockage(std::move(AStockage)) {}

// Without a store the answer is a default-constructed value, not an error.
TypeParametresSmtp TGestionEchangeMessagePIN::GetParametresSmtp() {
    return FStockage ? FStockage->GetParametresSmtp() : TypeParametresSmtp{};
}

// The verdict comes only from exceptions: Verifier's return is not read, so an Exception raised
// while fetching the settings or while checking them both end in false. A null store answers false
// before anything is fetched.
bool TGestionEchangeMessagePIN::EnvoiMailPossible() {
    if (!FStockage) return false;
    try {
        FStockage->GetParametresEmail().Verifier();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// ----- TImprimableEchangeMessage

// The engine keeps one host for the document's life, while each page has a
// canvas of its own: this host hands every call to the current page's.
class TImprimableEchangeMessage::THoteDesPages : public IHoteHtml {
public:
    // Must run before any other call of this class, as they all dereference FHote, which is null
    // until then. Replacing the inner host leaves the address of this object unchanged, so the
    // pointer the document was built with stays good from page to page.
    void Utiliser(TCanvas& ACanvas) { FHote = std::make_unique<THoteCanvas>(ACanvas); }

    int PixelsParPouce() const override { return FHote->PixelsParPouce(); }
    TSizeHtml MesurerTexte(StringView ATexte, const TPoliceHtml& APolice) override {
        return FHote->MesurerTexte(ATexte, APolice);
    }
    std::unique_ptr<TImageHtml> DecoderImage(const Octets& AOctets,
                                             TypeFormatImageHtml AFormat) override {
        return FHote->DecoderImage(AOctets, AFormat);
    }
    std::unique_ptr<TImageHtml> ImageRessource(StringView ANom) override {
        return FHote->ImageRessource(ANom);
    }
    int InterligneInterne(const TPoliceHtml& APolice) override {
        return FHote->InterligneInterne(APolice);
    }
    TSizeHtml MesurerGlyphe(const TypeInfoChar& AInfo, const TRect& AZone) override {
        return FHote->MesurerGlyphe(AInfo, AZone);
    }
    bool ZonePeinte(TRect& AZone) override { return FHote->ZonePeinte(AZone); }
    void DessinerTexte(const TRect& ARect, StringView ATexte, const TPoliceHtml& APolice,
                       TColor ACouleur, bool AEllipse) override {
        FHote->DessinerTexte(ARect, ATexte, APolice, ACouleur, AEllipse);
    }
    void RemplirRect(const TRect& ARect, TColor ACouleur) override {
        FHote->RemplirRect(ARect, ACouleur);
    }
    void Cadre(const TRect& ARect, TColor ACouleur) override { FHote->Cadre(ARect, ACouleur); }
    void Rectangle(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau) override {
        FHote->Rectangle(ARect, APlume, APinceau);
    }
    void RectangleArrondi(const TRect& ARect, int ARayon, const TPlumeHtml& APlume,
                          bool ALisse) override {
        FHote->RectangleArrondi(ARect, ARayon, APlume, ALisse);
    }
    void Ligne(TPosHtml ADebut, TPosHtml AFin, const TPlumeHtml& APlume, bool ALisse) override {
        FHote->Ligne(ADebut, AFin, APlume, ALisse);
    }
    void Ellipse(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau, std::uint8_t AAlpha,
                 bool ALisse) override {
        FHote->Ellipse(ARect, APlume, APinceau, AAlpha, ALisse);
    }
    void Marque(int X, int Y, int ATaille, TypeMarqueHtml AGenre, TColor APlume,
                TColor APinceau) override {
        FHote->Marque(X, Y, ATaille, AGenre, APlume, APinceau);
    }
    void DessinerImage(const TRect& ARect, const TImageHtml& AImage, bool AAjuste) override {
        FHote->DessinerImage(ARect, AImage, AAjuste);
    }
    void DessinerGlyphe(const TRect& ARect, const TypeInfoChar& AInfo, TColor AFond) override {
        FHote->DessinerGlyphe(ARect, AInfo, AFond);
    }
    void DessinerCase(const TRect& ARect, TypeInputAttribute AGenre, bool AActif, bool ACoche,
                      bool ASurvol, bool ALisse) override {
        FHote->DessinerCase(ARect, AGenre, AActif, ACoche, ASurvol, ALisse);
    }
    TColor FaceBouton(const TRect& ARect, int AEtat, bool AEncadre) override {
        return FHote->FaceBouton(ARect, AEtat, AEncadre);
    }
    void DessinerChip(const TRect& ARect, StringView ATexte, TColor AFond, TColor ACadre,
                      const TPoliceHtml& APolice, TColor ACouleur) override {
        FHote->DessinerChip(ARect, ATexte, AFond, ACadre, APolice, ACouleur);
    }
    void TriangleBas(int X, int Y, int ATaille, TColor ACouleur) override {
        FHote->TriangleBas(X, Y, ATaille, ACouleur);
    }
    void DessinerTexteTourne(TPosHtml AOrigine, StringView ATexte, const TPoliceHtml& APolice,
                             TColor ACouleur, int AAngle) override {
        FHote->DessinerTexteTourne(AOrigine, ATexte, APolice, ACouleur, AAngle);
    }

private:
    std::unique_ptr<THoteCanvas> FHote;
};

TImprimableEchangeMessage::TImprimableEchangeMessage(TRapport& ARapport, String AMessageHTML)
    : TImprimable(ARapport), FMessageHTML(std::move(AMessageHTML)) {
    SetOptions(std::make_unique<TOptionsImprimable>());
}

// Defined here and not in the header, where THoteDesPages is only declared: unique_ptr needs the
// complete type to delete it. FDocument is declared after FHote, so it is destroyed first, while
// the host it points to still exists.
TImprimableEchangeMessage::~TImprimableEchangeMessage() = default;

// Brings the element back to its first page, so a new run does not pick up the progress or the
// measured document of an earlier one. FHote is kept, since ImprimerBloc points it at a canvas
// before each use.
void TImprimableEchangeMessage::Initialiser() {
    FImprime = false;
    FSuite = false;
    FPagesImprimees = 0;
    FDocument.reset();
    TImprimable::Initialiser();
}

TSize TImprimableEchangeMessage::GetTailleBloc(bool APremierSurPage, bool ARenvois,
                                               std::uint8_t& AFlags) {
    // The whole zone of a page; what follows starts a page of its own.
    const TSize taille = TImprimable::GetTailleBloc(APremierSurPage, ARenvois, AFlags);
    // FSuite still holds what the previous ImprimerBloc decided. It is false for the first block,
    // which therefore may share the page already begun, and true for each continuation.
    if (FSuite) AFlags |= kBlocNouvellePage;
    return taille;
}

// Draws one page of the message per call. For a message of three pages, the first call builds and
// measures the document and leaves FSuite true, the second draws on with the same document, and
// the third finds nothing left, drops the document and sets FSuite to false. The value returned is
// true in each of these cases.
bool TImprimableEchangeMessage::ImprimerBloc(TBlocImpression& ABloc, bool) {
    if (!FHote) FHote = std::make_unique<THoteDesPages>();
    // Done for every block, before the document is touched, because measuring and drawing both go
    // through this host and must reach the canvas of the current page.
    FHote->Utiliser(*ABloc.Canvas());
    const TRect zone = ABloc.Rect();
    // A false FSuite means that a new pass over the message starts here. On later pages the
    // document must be the same object: Draw receives no page number, and PagesHeights is read
    // again below.
    if (!FSuite) {
        // Every page is drawn in the same rect: the cuts are measured once.
        FDocument = std::make_unique<THtmlDocument>(FHote.get());
        FDocument->SetHTMLString(FMessageHTML);
        FDocument->GetPagesHeights(zone, {doPrintMode});
    }
    TypeDrawErrors erreurs;
    // A page draw lays the lines of the pages before out above the zone:
    // the clip keeps them off this page's margins.
    TCanvas& canvas = *ABloc.Canvas();
    canvas.SaveDC();
    canvas.SetClipRect(zone);
    try {
        // The options must include doPrintMode as in the measuring call above, so that the drawing
        // follows the cuts that were measured for printing.
        FDocument->Draw(zone, {doPrintMode, doMultiPages}, erreurs);
        canvas.RestoreDC();
    } catch (...) {
        // The saved canvas state is given back on this path too, so that SaveDC and RestoreDC stay
        // paired. The progress is then cleared, so that a later call starts on a fresh document
        // instead of one stopped halfway through a page.
        canvas.RestoreDC();
        FSuite = false;
        FPagesImprimees = 0;
        FDocument.reset();
        throw;
    }
    // Both conditions must hold for another page. The +1 counts the page just drawn, as the
    // counter only moves on the next statement. With three measured pages the size test reads 3 >
    // 1, 3 > 2, then 3 > 3, which ends the message even if Draw still reports deNotFinished.
    FSuite = erreurs.Contient(deNotFinished) &&
             FDocument->PagesHeights().size() > static_cast<std::size_t>(FPagesImprimees + 1);
    ++FPagesImprimees;
    // The last page is done: the document is released and the counter returns to zero, ready for
    // another pass.
    if (!FSuite) {
        FDocument.reset();
        FPagesImprimees = 0;
    }
    return true;
}

// The element counts as printed only once no page is left. While FSuite is set, FImprime stays
// false, EstTermine answers false, and the same element gets another block.
void TImprimableEchangeMessage::ElementSuivant() {
    if (!FSuite) FImprime = true;
}

// ----- TUtilitaireEchangeMessage

namespace {

// The PDF target of a secret letter: the file exists, readable by its owner
// only, before anything is written into it.
class TCibleRapportPDFPrive : public TCibleRapportPDF {
public:
    using TCibleRapportPDF::TCibleRapportPDF;

    void AvantGeneration() override {
        // The base call comes first, and FExport and its file name are read only after it.
        TCibleRapportPDF::AvantGeneration();
        if (!FExport || !FExport->SortieFichier) return;
        QFile fichier(QString::fromStdU16String(FExport->Filename));
        // Opening with Truncate creates the file, or empties one that is already there, so the
        // permissions are set while it has no content.
        if (fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            fichier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            fichier.close();
        }
    }
};

RefPtr<IResultat> Erreur(const String& AMessage) {
    return RefPtr<IResultat>(Creer<TErreur>(AMessage));
}

}  // namespace

TUtilitaireEchangeMessage::TUtilitaireEchangeMessage(
    RefPtr<IGestionEchangeMessage> AGestionEchangeMessage,
    TypeObtentionParametresEmail AObtentionParametres)
    : FGestionEchangeMessage(std::move(AGestionEchangeMessage)),
      FObtentionParametres(std::move(AObtentionParametres)) {}

// With the base name "PIN", a first name X and a last name Y give "PIN_X_Y"; an empty first name
// gives "PIN_Y", without a doubled underscore.
String TUtilitaireEchangeMessage::NomDuJob() {
    const typeInfoDestinataireEchange d = FGestionEchangeMessage->GetDestinataire();
    String nom = FGestionEchangeMessage->GetNomDocumentImprime();
    if (!d.Prenom.empty()) nom += u"_" + d.Prenom;
    if (!d.Nom.empty()) nom += u"_" + d.Nom;
    return nom;
}

// Four conditions must all hold: a text for the channel, usable mail settings, the recipient's
// consent and a usable address. The text is tested first, so the settings are not fetched and
// checked for a channel that has nothing to send.
bool TUtilitaireEchangeMessage::MailVisible(const TEchangeMessageStringArray& ATextes) {
    if (ATextes[gem_Mail].empty() || !FGestionEchangeMessage->EnvoiMailPossible()) return false;
    const typeInfoDestinataireEchange d = FGestionEchangeMessage->GetDestinataire();
    return d.AccepteMail && TOutilsAdresseMail::EstUtilisable(d.AdresseMail);
}

// With TGestionEchangeMessagePIN this is false whatever the recipient accepts, since
// EnvoiSMSPossible answers false there.
bool TUtilitaireEchangeMessage::SMSVisible(const TEchangeMessageStringArray& ATextes) {
    return !ATextes[gem_SMS].empty() && FGestionEchangeMessage->EnvoiSMSPossible() &&
           FGestionEchangeMessage->GetDestinataire().AccepteSMS;
}

RefPtr<IResultat> TUtilitaireEchangeMessage::ImprimerMessage(const String& AMessageHTML) {
    try {
        TRapport rapport;
        TOptionsRapport& o = rapport.Options();
        o.Orientation = poPortrait;
        o.AvecNomEtab = true;
        o.AvecPage = false;
        // The unit is set before the values, which are meant as centimetres: 2 cm on the left and
        // on the right.
        o.MargesPage.SetUnite(impCentimetre);
        o.MargesPage.SetGauche(2.0);
        o.MargesPage.SetDroite(2.0);
        o.NomDuJob = NomDuJob();
        // The pointer is not kept here: the object is tied to the report through the constructor
        // of TImprimable, and this method does not delete it.
        new TImprimableEchangeMessage(rapport, AMessageHTML);
        TCibleRapportPDFPrive cible(rapport);
        cible.GetOptionsPDF().OuvertureFichier = true;
        rapport.SetCibleRapport(&cible, impCiblePDF);
        rapport.Lancer();
        // The target is a local declared after the report, so it is destroyed first. Detaching it
        // here keeps the report from holding a pointer to a dead object during its own
        // destruction.
        rapport.SetCibleRapport(nullptr, impCibleAucune);
        return {};
    } catch (const Exception& e) {
        return Erreur(e.Message());
    }
}

RefPtr<IResultat> TUtilitaireEchangeMessage::EnvoyerMessageParMail(const String& AObjet,
                                                                   const String& AMessageHTML) {
    try {
        const typeInfoDestinataireEchange d = FGestionEchangeMessage->GetDestinataire();
        RefPtr<IInformationApplication> application =
            FGestionEchangeMessage->GetInformationApplication();
        // Checked before anything is composed: calling an empty std::function would raise
        // std::bad_function_call. The exception thrown here does not leave the method, since the
        // handler below turns it into an error result.
        if (!application || !FObtentionParametres)
            throw Exception(ChargerChaineRessource(ChainesCP_EnvoiEmail_RS_EnvoiEmail));
        std::unique_ptr<TEnvoiCourriersHtml> lot =
            TEnvoiCourriersHtml::CreateStd(*application, false);
        TCourrierHtml& courrier = lot->NouveauCourrierHtml();
        courrier.AjouterDestinatairesDeGenre(
            TCourrierHtml::ConstruireNomsEtAdressesEMail(d.Prenom, d.Nom, d.AdresseMail),
            gdeDirect);
        courrier.SetObjet(AObjet);
        courrier.SetContenuHtml(AMessageHTML);
        // Asked for last, once the mail is complete, because this call may put questions to the
        // user. When the application is missing, the user is never asked.
        const TypeParametresEmail parametres = FObtentionParametres();
        return lot->EnvoyerTout(parametres, false, nullptr, false, {});
    } catch (const Exception& e) {
        return Erreur(e.Message());
    }
}

RefPtr<IResultat> TUtilitaireEchangeMessage::ConvertirVersPressePapier(const String& AMessageHTML) {
    try {
        // Only the text is read: a one-pixel canvas is enough to lay it out.
        QImage image(1, 1, QImage::Format_RGB32);
        // Each of these locals refers to the one before it, from image to canvas to host to
        // document. Destruction runs in reverse, so the declaration order must be kept.
        TCanvasQt canvas(&image);
        THoteCanvas hote(canvas);
        THtmlDocument document(&hote);
        document.SetHTMLString(AMessageHTML);
        Clipboard().SetAsText(document.ToPlainText(u" "));
        return {};
    } catch (const Exception& e) {
        return Erreur(e.Message());
    }
}

// ----- The reset PIN code

String LettreCodePIN(const String& ACodePIN, const typeInfoDestinataireEchange& ADestinataire,
                     const String& ALibelleProduit) {
    // Trim only removes the spaces that empty parts leave at the two ends: without a title and
    // first name, "  Y" becomes "Y". Escaping comes after the assembly, so all three parts are
    // covered at once.
    const String salutation = FragmentSgml::EchapperCaracteresXml(
        Trim(
            Format(u"%s %s %s", {ADestinataire.Civilite, ADestinataire.Prenom, ADestinataire.Nom})),
        true);
    // Here the product label goes in before the escaping, the reverse of the code's sentence
    // below: the label is plain text and must be escaped, while the code brings its own strong
    // tags, which escaping afterwards would turn into visible characters.
    const String etablissement = FragmentSgml::EchapperCaracteresXml(
        Format(ChargerChaineRessource(GlossaireDoubleAuthentification_RS_EtabReinitPIN_S),
               {ALibelleProduit}),
        true);
    // The sentence is escaped first, then the code goes in, in bold.
    const String nouveauCode = Format(
        FragmentSgml::EchapperCaracteresXml(
            ChargerChaineRessource(GlossaireDoubleAuthentification_RS_NouveauCodePIN_S), true),
        {u"<strong>" + FragmentSgml::EchapperCaracteresXml(ACodePIN, true) + u"</strong>"});
    auto echappe = [](const ChaineRessource& ATexte) {
        return FragmentSgml::EchapperCaracteresXml(ChargerChaineRessource(ATexte), true);
    };
    // The placeholders are numbered, so the order of the list matters: 0 is the salutation and 5
    // the signature. The arguments go in as they are, so each must already be escaped HTML.
    return Format(
        u"<p>%0:s,</p><p><br/>%1:s</p><p>%2:s</p><p>%3:s</p><p><br/>%4:s<br/>&nbsp;&nbsp;%5:s</p>",
        {salutation, etablissement, nouveauCode,
         echappe(GlossaireDoubleAuthentification_RS_ModifierCodePIN),
         echappe(GlossaireDoubleAuthentification_RS_Cordialement),
         echappe(GlossaireDoubleAuthentification_RS_Administrateur)});
}

String TexteEcranCodePIN(const String& ACodePIN) {
    // The code is escaped because it lands inside a quoted attribute, where a quotation mark would
    // end the value early.
    const String champ = Format(
        u"<input type=\"text\" value=\"%s\" readonly style=\"color: blue; font-size: 9pt; "
        u"font-weight: bold;\"/>",
        {FragmentSgml::EchapperCaracteresXml(ACodePIN, true)});
    // The label's own placeholder receives String(), as the code is shown in the field right after
    // it. That field goes in unescaped, being markup already. The button name must stay equal to
    // the one TFrameEchangeMessage::HTMLViewerMessageButtonClick compares with, or the copy button
    // does nothing.
    return Format(
        u"<div style=\"font-weight: bold;\">%s</div><br /><div><span style=\"margin-right: "
        u"6px;\">%s</span>%s<input type=\"button\" name=\"%s\" value=\"%s\" style=\"margin-left: "
        u"3px;\"/></div><br />%s",
        {FragmentSgml::TexteEnHtml(ChargerChaineRessource(
             GlossaireDoubleAuthentification_RS_ConfirmationReInitialisationCodePINReussi)),
         FragmentSgml::TexteEnHtml(
             Format(ChargerChaineRessource(GlossaireDoubleAuthentification_RS_CodePINProvisoire_S),
                    {String()})),
         champ, String(u"BtnCopie"),
         FragmentSgml::EchapperCaracteresXml(
             ChargerChaineRessource(GlossaireDoubleAuthentification_RS_CopierPIN), true),
         FragmentSgml::TexteEnHtml(ChargerChaineRessource(
             GlossaireDoubleAuthentification_RS_MoyenCommunicationCodePIN))});
}

// The slots are indexed by typeGenreEchangeMessage, whose values 0 to 3 exactly fill the array of
// four. A new channel needs a larger array as well as its own text here.
TEchangeMessageStringArray TextesCanauxCodePIN(const String& ACodePIN, const String& ALettre) {
    TEchangeMessageStringArray textes;
    textes[gem_SMS] = String();
    textes[gem_Mail] = ALettre;
    textes[gem_Impression] = ALettre;
    textes[gem_PressePapier] = ACodePIN;
    return textes;
}

}  // namespace vx
