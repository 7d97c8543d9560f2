#pragma once
// TCourrierHtml: one HTML mail, a MIME tree whose text leaves the console
// as 7-bit: an HTML section in US-ASCII (other characters as HTML
// entities), header words beyond ASCII as encoded-words, attachments in
// base64.
//
// The tree made by the constructor (ASeparateur is the boundary):
//   the mail   multipart/mixed; boundary=ASeparateur        reduced when alone
//   Corps      multipart/related; type="text/html";          reduced when alone
//              boundary=ASeparateur + "_Corps"
//   SectionHtml  text/html; charset="us-ascii", 7bit
// Nothing else goes into Corps, so a mail without attachment is written as
// its HTML section alone, and a mail with attachments as a multipart/mixed
// whose first part is the HTML section.
//
// Header block written by EntetesEtContenu, after "MIME-Version: 1.0" and
// the entity's own Content-Type lines:
//   From, [Reply-To], [Sender], TO..., CC..., Subject, Date, X-Mailer,
//   Message-ID, the extra lines in order
// Blind copies never appear. Several recipients of a kind: "TO: a," then
// one tab-led line per recipient, each but the last ended by ",".
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/values/Type_NomEtAdresseEMail.h"
#include "mail/mime/ObjetMime.h"
#include "mail/parametres/ParametresInternet.h"

namespace vx {

VX_RESOURCESTRING(CourrierHtml_RS_AdresseMailMalFormee_S,
                  u"L'adresse e-mail \"%s\" est mal formée.");

class TCourrierHtml : public TObjetMime {
public:
    // Classes derived for a batch's callers take the same argument.
    explicit TCourrierHtml(StringView ASeparateur);

    // Stores the text of the Date header.
    virtual void Finaliser(StringView ADateRfc822);

    void AjouterDestinataireDeGenre(const TypeNomEtAdresseEMail& ANomEtAdresse,
                                    TypeGenreDestinataireEMail AGenre);
    void AjouterDestinatairesDeGenre(const TypeNomsEtAdressesEMail& ANomsEtAdresses,
                                     TypeGenreDestinataireEMail AGenre);
    // A whole header line ("X-Nom: valeur"), written after the others.
    void AjouterEntetePersonnalise(StringView AEntete);

    // The HTML text, stored in US-ASCII: characters beyond it become their
    // named entity ("&eacute;"), or a numeric one ("&#8239;") when the
    // table has no name for them. Read back with those entities decoded.
    String ContenuHtml() const;
    void SetContenuHtml(StringView AContenuHtml);

    // A base64 part named after ANomPieceJointe brought to plain ASCII
    // without blanks ("rapport final.PDF" -> "rapport_final.PDF"); its
    // media type comes from the last extension of the name, any case.
    TObjetMime& AjouterPieceJointe(const Octets& APieceJointe, StringView ANomPieceJointe);

    // The complete message text, AInfoExpediteur giving From and Reply-To.
    String EntetesEtContenu(const TypeInfoExpediteurSmtp& AInfoExpediteur) const;

    TObjetMime& Corps() const { return Section(0); }
    TObjetMime& SectionHtml() const { return Corps().Section(0); }
    const TypeDestinatairesEMail& Destinataires() const { return FDestinataires; }
    const String& Objet() const { return FObjet; }
    void SetObjet(StringView AObjet) { FObjet = String(AObjet); }
    const String& NomMailer() const { return FNomMailer; }
    void SetNomMailer(StringView ANomMailer) { FNomMailer = String(ANomMailer); }
    // The Message-ID without its angle brackets, also the mail's identifier
    // in its SMTP record.
    const String& Identifiant() const { return FIdentifiant; }
    void SetIdentifiant(StringView AIdentifiant) { FIdentifiant = String(AIdentifiant); }
    const String& DateRfc822() const { return FDateRfc822; }
    // The Sender header's text; empty: no Sender header.
    const String& DeLaPartDe() const { return FDeLaPartDe; }
    void SetDeLaPartDe(StringView ADeLaPartDe) { FDeLaPartDe = String(ADeLaPartDe); }
    const std::vector<String>& EntetesSup() const { return FEntetesSup; }
    bool AvecAttachement() const { return FAvecAttachement; }

    // The local time now as a Date header text
    // ("Sun, 05 Jan 2025 14:02:11 +0100").
    static String GetDateRfc822();
    // The same for an instant (milliseconds since 1970-01-01 UTC), in the
    // zone in force.
    static String DateRfc822(std::int64_t AUtcUnixMs);
    // The text after the last "." of the name; empty when there is none.
    static String ExtraireExtension(StringView ANomCompletFichier);
    // The media type given to an attachment of that name
    // ("application/octet-stream" for an unknown extension or none).
    static String TypeMediaPieceJointe(StringView ANomPieceJointe);
    static String FinHTML() { return u"  </body>\r\n</html>"; }

    // The addresses of AEmail, each with the display name APrenom ANom.
    // Addresses are separated by ",", ";" or "/"; one may stand between
    // "<" and ">", after a display name in double quotes (whose text is
    // not kept). False, and AResultat left as it was, when any address is
    // malformed, a name before "<" is not quoted, or a quote or an angle
    // bracket is left open.
    static bool TryConstruireNomsEtAdressesEMail(StringView APrenom, StringView ANom,
                                                 StringView AEmail,
                                                 TypeNomsEtAdressesEMail& AResultat);
    // The same; raises "L'adresse e-mail "%s" est mal formée." with AEmail.
    static TypeNomsEtAdressesEMail ConstruireNomsEtAdressesEMail(StringView APrenom,
                                                                 StringView ANom,
                                                                 StringView AEmail);

private:
    TypeDestinatairesEMail FDestinataires;
    String FObjet;
    String FNomMailer;
    String FIdentifiant;
    String FDateRfc822;
    String FDeLaPartDe;
    std::vector<String> FEntetesSup;
    bool FAvecAttachement = false;
};

}  // namespace vx
