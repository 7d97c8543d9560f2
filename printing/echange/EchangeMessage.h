#pragma once
// Handing a message over to a person: printed to a PDF, sent by e-mail or
// copied to the clipboard. IGestionEchangeMessage says what the exchange
// needs to know of one message (recipient, application, mail settings,
// which channels are possible, the printed document's name);
// TUtilitaireEchangeMessage runs the channels, each answering with an
// IResultat rather than raising; TImprimableEchangeMessage draws an HTML
// message on as many pages as it needs, a line never cut between two.
//
// Its one use is the letter of a reset PIN code (LettreCodePIN). The code
// is a secret: it goes into no journal or trace, and its PDF is readable by
// its owner only.

#include <array>
#include <functional>
#include <memory>

#include "application/identite/I_InformationApplication.h"
#include "invocation/erreurs/Erreur.h"
#include "mail/envoi/ParametresEmail.h"
#include "mail/stockage/I_StockageParametresInternet.h"
#include "printing/rapport/CiblesPdf.h"
#include "ui/html/DrawHTML.h"

namespace vx {

VX_RESOURCESTRING(GlossaireDoubleAuthentification_RS_EtabReinitPIN_S,
                  u"Votre établissement a réinitialisé le code PIN requis lors des connexions à "
                  u"%s depuis un appareil non enregistré.");
VX_RESOURCESTRING(GlossaireDoubleAuthentification_RS_NouveauCodePIN_S,
                  u"Votre nouveau code PIN est %s.");
VX_RESOURCESTRING(GlossaireDoubleAuthentification_RS_ModifierCodePIN,
                  u"Veuillez modifier ce code PIN au plus tôt afin de renseigner une valeur "
                  u"seulement connue par vous.");
VX_RESOURCESTRING(GlossaireDoubleAuthentification_RS_Cordialement, u"Cordialement,");
VX_RESOURCESTRING(GlossaireDoubleAuthentification_RS_Administrateur, u"Votre administrateur.");
VX_RESOURCESTRING(GlossaireDoubleAuthentification_RS_ConfirmationReInitialisationCodePINReussi,
                  u"Le code PIN a bien été réinitialisé");
VX_RESOURCESTRING(GlossaireDoubleAuthentification_RS_CodePINProvisoire_S, u"Code PIN : %s");
VX_RESOURCESTRING(GlossaireDoubleAuthentification_RS_CopierPIN, u"Copier");
VX_RESOURCESTRING(GlossaireDoubleAuthentification_RS_MoyenCommunicationCodePIN,
                  u"Copiez ce code pour le partager avec l'utilisateur concerné ou utilisez une "
                  u"des commandes ci-dessous afin de le communiquer.");
VX_RESOURCESTRING(GlossaireDoubleAuthentification_RS_CommuniquerParMail, u"Envoyer par e-mail");
VX_RESOURCESTRING(GlossaireDoubleAuthentification_RS_CommuniquerParPDF,
                  u"Générer un PDF pour l'imprimer");
VX_RESOURCESTRING(GlossaireDoubleAuthentification_RS_CommuniquerParSMS, u"Envoyer par SMS");
VX_RESOURCESTRING(ChainesCP_EnvoiEmail_RS_EnvoiEmail, u"Envoi d'e-mails");

// The person a message is for.
struct typeInfoDestinataireEchange {
    // The kind of person (a user of the product for a PIN code).
    std::int32_t Genre = 0;
    String Civilite;
    String Nom;
    String Prenom;
    bool AccepteMail = false;
    bool AccepteSMS = false;
    String AdresseMail;
    String Telephone;
};

enum typeGenreEchangeMessage : std::uint8_t { gem_SMS, gem_Mail, gem_Impression, gem_PressePapier };
// The text each channel gets; an empty text: the channel is not offered.
using TEchangeMessageStringArray = std::array<String, 4>;

class IGestionEchangeMessage : public IInterface {
public:
    static constexpr TGUID IID = Guid("{4954E8D7-5F15-4FA5-8BBE-2EF2C67768BC}");
    // The application mails are sent in the name of.
    virtual RefPtr<IInformationApplication> GetInformationApplication() = 0;
    virtual typeInfoDestinataireEchange GetDestinataire() = 0;
    virtual TypeParametresSmtp GetParametresSmtp() = 0;
    virtual bool EnvoiMailPossible() = 0;
    virtual bool EnvoiSMSPossible() = 0;
    // The base of the printed document's name.
    virtual String GetNomDocumentImprime() = 0;

protected:
    ~IGestionEchangeMessage() = default;
};

// The exchange of a reset PIN code.
class TGestionEchangeMessagePIN : public Implements<TObjetInterfacable, IGestionEchangeMessage> {
public:
    // AStockage may be null: mails are then not possible.
    TGestionEchangeMessagePIN(const typeInfoDestinataireEchange& ADestinataire,
                              RefPtr<IInformationApplication> AInformationApplication,
                              RefPtr<IStockageParametresInternet> AStockage);

    RefPtr<IInformationApplication> GetInformationApplication() override { return FApplication; }
    typeInfoDestinataireEchange GetDestinataire() override { return FDestinataire; }
    TypeParametresSmtp GetParametresSmtp() override;
    // True when the store's settings can be obtained and are complete.
    bool EnvoiMailPossible() override;
    bool EnvoiSMSPossible() override { return false; }
    String GetNomDocumentImprime() override { return u"PIN"; }

private:
    typeInfoDestinataireEchange FDestinataire;
    RefPtr<IInformationApplication> FApplication;
    RefPtr<IStockageParametresInternet> FStockage;
};

// An HTML message drawn on the report's pages: one element, which goes on
// over as many pages as the message needs, each cut where a line ends.
class TImprimableEchangeMessage : public TImprimable {
public:
    TImprimableEchangeMessage(TRapport& ARapport, String AMessageHTML);
    ~TImprimableEchangeMessage() override;

    bool ImprimerBloc(TBlocImpression& ABloc, bool APremierSurPage) override;
    TSize GetTailleBloc(bool APremierSurPage, bool ARenvois, std::uint8_t& AFlags) override;
    void Initialiser() override;
    void ElementSuivant() override;
    bool EstTermine() override { return FImprime; }

private:
    class THoteDesPages;

    String FMessageHTML;
    bool FImprime = false;
    // Set while the message goes on over the next page.
    bool FSuite = false;
    // Pages drawn so far: a page past the document's last one is never
    // asked for.
    int FPagesImprimees = 0;
    std::unique_ptr<THoteDesPages> FHote;
    std::unique_ptr<THtmlDocument> FDocument;
};

// The settings a send is made with, valid (the user may be asked to
// complete them; giving up raises an abort).
using TypeObtentionParametresEmail = std::function<TypeParametresEmail()>;

class TUtilitaireEchangeMessage {
public:
    TUtilitaireEchangeMessage(RefPtr<IGestionEchangeMessage> AGestionEchangeMessage,
                              TypeObtentionParametresEmail AObtentionParametres);

    // The message as a PDF (the target's save dialog, file opened after);
    // null on success, an error result otherwise. The file is readable by
    // its owner only.
    RefPtr<IResultat> ImprimerMessage(const String& AMessageHTML);
    // The message mailed to the recipient: the sending's result, or an
    // error result.
    RefPtr<IResultat> EnvoyerMessageParMail(const String& AObjet, const String& AMessageHTML);
    // The message's plain text on the clipboard; null on success.
    RefPtr<IResultat> ConvertirVersPressePapier(const String& AMessageHTML);

    // The PDF's job name: the document's name, then "_" and the first name,
    // "_" and the last name when given.
    String NomDuJob();
    // Which channels the frame offers.
    bool MailVisible(const TEchangeMessageStringArray& ATextes);
    bool SMSVisible(const TEchangeMessageStringArray& ATextes);
    static bool ImpressionVisible(const TEchangeMessageStringArray& ATextes) {
        return !ATextes[gem_Impression].empty();
    }

private:
    RefPtr<IGestionEchangeMessage> FGestionEchangeMessage;
    TypeObtentionParametresEmail FObtentionParametres;
};

// The reset PIN code's letter (HTML), the code in bold.
String LettreCodePIN(const String& ACodePIN, const typeInfoDestinataireEchange& ADestinataire,
                     const String& ALibelleProduit);
// What the screen shows: the confirmation, the code in a read-only field
// with the copy button "BtnCopie", and how to hand it over.
String TexteEcranCodePIN(const String& ACodePIN);
// The channels' texts of a reset PIN code: no SMS, the letter mailed and
// printed, the code alone copied.
TEchangeMessageStringArray TextesCanauxCodePIN(const String& ACodePIN, const String& ALettre);

}  // namespace vx
