/*
 * Checks the mails TCourrierHtml builds in two ways: some tests compare the produced text exactly,
 * others pass it through LireCourriels and examine the JSON report that comes back. Preparer gives
 * a mail a fixed mailer, identifier and date so that its text can be predicted, and Remplir adds
 * recipients, subject and body on top. Lire, Objet, Tableau, Texte, Entetes and Membre walk the
 * JSON report, whose nodes stay owned by the vector Lire returns. The static helpers for media
 * types, dates and address lists are tested on their own with tables of cases.
 */
#include <gtest/gtest.h>

#include "foundation/json/LecteurJSON.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FuseauHoraire.h"
#include "mail/html/CourrierHtml.h"
#include "testing/LecteurCourriel.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

// AReponse left empty means the mail carries no Reply-To header at all, which one test below
// relies on.
TypeInfoExpediteurSmtp Expediteur(const char16_t* ANom, const char16_t* AAdresse,
                                  const char16_t* AReponse = u"") {
    TypeInfoExpediteurSmtp info;
    info.NomEtAdresse = {ANom, AAdresse};
    info.AdresseReponse = AReponse;
    return info;
}

// A mail as a batch prepares it, dated.
void Preparer(TCourrierHtml& ACourrier) {
    // Fixed values only: a real clock or machine name here would break the tests that compare the
    // full text.
    ACourrier.SetNomMailer(u"Produit 2025.1.0.3");
    ACourrier.SetIdentifiant(u"202501051402110000.Produit_Essai@pc.ecole.fr");
    // Finaliser runs before recipients, subject and body are set, and those still appear in the
    // text, so it fixes the date without closing the mail.
    ACourrier.Finaliser(u"Sun, 05 Jan 2025 14:02:11 +0100");
}

// What the standard reader makes of each message.
std::vector<std::unique_ptr<TJSONValue>> Lire(const std::vector<String>& AMessages) {
    // The reader is given UTF-8 text, whereas the mails are built as UTF-16 strings.
    std::vector<std::string> textes;
    for (const String& m : AMessages) textes.push_back(Utf16VersUtf8(m));
    std::vector<std::unique_ptr<TJSONValue>> r;
    for (const std::string& json : tests::LireCourriels(VX_LECTEUR_COURRIEL, textes))
        r.push_back(LireJSON(std::string_view(json)));
    return r;
}

// The cast is to a reference, so a node of another JSON type throws std::bad_cast and fails the
// test. The pointer must not be null: a member expected to be absent is compared with nullptr
// instead of going through here. Tableau and Texte follow the same rule.
const TJSONObject& Objet(const TJSONValue* AValeur) {
    return dynamic_cast<const TJSONObject&>(*AValeur);
}
const TJSONArray& Tableau(const TJSONValue* AValeur) {
    return dynamic_cast<const TJSONArray&>(*AValeur);
}
String Texte(const TJSONValue* AValeur) {
    return dynamic_cast<const TJSONString&>(*AValeur).Valeur();
}
// The decoded headers as "Name: value" lines.
std::vector<String> Entetes(const TJSONValue& ALu) {
    // Each header is a two-item array, name then value. The report's order is kept, so a
    // comparison of the whole list also checks the order of the headers.
    std::vector<String> r;
    const TJSONArray& entetes = Tableau(Objet(&ALu).GetValue(u"entetes"));
    for (std::size_t i = 0; i < entetes.Count(); ++i) {
        const TJSONArray& e = Tableau(entetes.Item(i));
        r.push_back(Texte(e.Item(0)) + u": " + Texte(e.Item(1)));
    }
    return r;
}

// Three direct recipients, a copy and a blind copy; an accented sender
// name among them.
TCourrierHtml& Remplir(TCourrierHtml& ACourrier) {
    Preparer(ACourrier);
    ACourrier.AjouterDestinataireDeGenre({u"Élodie Durand", u"elodie@ecole.fr"}, gdeDirect);
    ACourrier.AjouterDestinatairesDeGenre({{u"", u"b@ecole.fr"}, {u"Paul", u"paul@ecole.fr"}},
                                          gdeDirect);
    ACourrier.AjouterDestinataireDeGenre({u"Zoé", u"zoe@ecole.fr"}, gdeEnCopie);
    // This recipient must never show up in the text; the expected outputs below have no Bcc
    // header.
    ACourrier.AjouterDestinataireDeGenre({u"Caché", u"cache@ecole.fr"}, gdeEnCopieCachee);
    ACourrier.SetObjet(u"Réunion du conseil");
    ACourrier.SetDeLaPartDe(u"secretariat@ecole.fr");
    ACourrier.AjouterEntetePersonnalise(u"X-NClient: 42");
    ACourrier.SetContenuHtml(u"<html><body><p>Été</p></body></html>");
    return ACourrier;
}

// The third argument is what produces the Reply-To line in the expected texts.
const TypeInfoExpediteurSmtp kAnne =
    Expediteur(u"Anne Martin", u"anne@ecole.fr", u"reponse@ecole.fr");

// One comparison covers the header order and three forms of recipient: an accented name becomes an
// encoded-word without quotes, a plain name is quoted, and an empty name leaves the bare address.
// The body can be declared us-ascii and 7bit because its accents were turned into entities. The
// section name given to the constructor appears nowhere, as there are no parts to separate.
TEST(CourrierHtml, UnCourrierSansPieceJointeEstUneSeuleEntiteHtml) {
    TCourrierHtml c(u"NouvelleSection202501051402110000");
    EXPECT_EQ(Remplir(c).EntetesEtContenu(kAnne),
              u"MIME-Version: 1.0\r\n"
              u"Content-Type: text/html;\r\n"
              u"\tcharset=\"us-ascii\"\r\n"
              u"Content-Transfer-Encoding: 7bit\r\n"
              u"From: \"Anne Martin\" <anne@ecole.fr>\r\n"
              u"Reply-To: reponse@ecole.fr\r\n"
              u"Sender: secretariat@ecole.fr\r\n"
              u"TO: =?utf-8?Q?=C3=89lodie=20Durand?= <elodie@ecole.fr>,\r\n"
              u"\tb@ecole.fr,\r\n"
              u"\t\"Paul\" <paul@ecole.fr>\r\n"
              u"CC: =?utf-8?Q?Zo=C3=A9?= <zoe@ecole.fr>\r\n"
              u"Subject: =?utf-8?Q?R=C3=A9union?= du conseil\r\n"
              u"Date: Sun, 05 Jan 2025 14:02:11 +0100\r\n"
              u"X-Mailer: Produit 2025.1.0.3\r\n"
              u"Message-ID: <202501051402110000.Produit_Essai@pc.ecole.fr>\r\n"
              u"X-NClient: 42\r\n"
              u"\r\n"
              u"<html><body><p>&Eacute;t&eacute;</p></body></html>\r\n");
    EXPECT_FALSE(c.AvecAttachement());
}

// An empty subject still gives a Subject line, while the optional headers disappear completely.
TEST(CourrierHtml, SansReponseNiExpediteurDelegueCesEntetesManquent) {
    TCourrierHtml c(u"S");
    Preparer(c);
    c.AjouterDestinataireDeGenre({u"", u"a@ecole.fr"}, gdeDirect);
    const String texte = c.EntetesEtContenu(Expediteur(u"", u"anne@ecole.fr"));
    // The searched text is one continuous run, so it also proves that nothing stands between From
    // and TO, where Reply-To and Sender would go.
    EXPECT_NE(texte.find(u"\r\nFrom: anne@ecole.fr\r\nTO: a@ecole.fr\r\nSubject: \r\n"),
              String::npos);
    EXPECT_EQ(texte.find(u"Reply-To"), String::npos);
    EXPECT_EQ(texte.find(u"Sender"), String::npos);
    EXPECT_EQ(texte.find(u"CC:"), String::npos);
}

TEST(CourrierHtml, UnePieceJointeFaitUnMultipartMixte) {
    TCourrierHtml c(u"NouvelleSection202501051402110000");
    Remplir(c);
    Octets contenu;
    // 100 bytes make 34 base64 groups of four, 136 characters in all: a line of 76 and one of 60.
    // The content therefore exercises the line break inside the encoded part.
    for (int i = 0; i < 100; ++i) contenu.push_back(static_cast<Octet>(i * 7));
    // The blank in the name comes out as an underscore in each place the name is written, and the
    // case of the extension is kept.
    c.AjouterPieceJointe(contenu, u"rapport final.PDF");
    EXPECT_TRUE(c.AvecAttachement());
    const String texte = c.EntetesEtContenu(kAnne);
    const String debut =
        u"MIME-Version: 1.0\r\n"
        u"Content-Type: multipart/mixed;\r\n"
        u"\tboundary=\"NouvelleSection202501051402110000\"\r\n"
        u"From: ";
    // Only the two ends of the text are compared; the headers between From and X-NClient are
    // covered by the test without attachment.
    EXPECT_EQ(texte.substr(0, debut.size()), debut);
    const String suite =
        u"X-NClient: 42\r\n"
        u"\r\n"
        u"This is a multi-part message in MIME format.\r\n"
        u"\r\n"
        u"--NouvelleSection202501051402110000\r\n"
        u"Content-Type: text/html;\r\n"
        u"\tcharset=\"us-ascii\"\r\n"
        u"Content-Transfer-Encoding: 7bit\r\n"
        u"\r\n"
        u"<html><body><p>&Eacute;t&eacute;</p></body></html>\r\n"
        u"\r\n"
        u"--NouvelleSection202501051402110000\r\n"
        u"Content-Type: application/pdf;\r\n"
        u"\tname=\"rapport_final.PDF\"\r\n"
        u"Content-Transfer-Encoding: base64\r\n"
        u"Content-Description: rapport_final.PDF\r\n"
        u"Content-Disposition: attachment;\r\n"
        u"\tfilename=\"rapport_final.PDF\"\r\n"
        u"\r\n" +
        TObjetMime::EncoderEnBase64(contenu) +
        u"\r\n"
        u"\r\n"
        u"--NouvelleSection202501051402110000--\r\n";
    // Without this guard a text shorter than the suffix would make the unsigned subtraction below
    // wrap, and substr would throw instead of giving a readable failure.
    ASSERT_GE(texte.size(), suite.size());
    EXPECT_EQ(texte.substr(texte.size() - suite.size()), suite);
    // 100 bytes: one full base64 line of 76 characters, then the rest.
    EXPECT_EQ(TObjetMime::EncoderEnBase64(contenu).find(u"\r\n"), 76u);
}

// The table fixes three rules: only what follows the last dot counts, so archive.tar.gz is judged
// on gz; case is ignored; and a missing, empty or unknown extension falls back to
// application/octet-stream.
TEST(CourrierHtml, LeTypeDUnePieceJointeVientDeSaDerniereExtension) {
    struct Cas {
        const char16_t* Nom;
        const char16_t* Type;
    } const cas[] = {
        {u"rapport final.PDF", u"application/pdf"},
        {u"archive.tar.gz", u"application/x-gzip"},
        {u"a.b.pdf", u"application/pdf"},
        {u"scan.tif", u"image/tiff"},
        {u"notes.XLS", u"application/vnd.ms-excel"},
        {u"radio.ram", u"audio/x-pn-realaudio"},
        {u"page.Html", u"text/html"},
        {u"photo.jpeg", u"image/jpeg"},
        {u"lisez-moi", u"application/octet-stream"},
        {u"fin.", u"application/octet-stream"},
        {u"inconnu.xyz", u"application/octet-stream"},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(TCourrierHtml::TypeMediaPieceJointe(k.Nom), k.Type) << Utf16VersUtf8(k.Nom);
    EXPECT_EQ(TCourrierHtml::ExtraireExtension(u"archive.tar.gz"), u"gz");
    EXPECT_EQ(TCourrierHtml::ExtraireExtension(u"sans"), u"");
}

// The section stores the encoded form and ContenuHtml gives the accents back. A character may take
// a named entity, like é, or a numeric one: U+202F is 8239 in decimal.
TEST(CourrierHtml, LeContenuHtmlEstStockeEnAsciiAvecDesEntites) {
    TCourrierHtml c(u"S");
    c.SetContenuHtml(u"<p>é\u202F!</p>");
    EXPECT_EQ(c.SectionHtml().Contenu(), u"<p>&eacute;&#8239;!</p>");
    EXPECT_EQ(c.ContenuHtml(), u"<p>é\u202F!</p>");
    // Mark-up entities the caller wrote stay as written.
    c.SetContenuHtml(u"a &lt; b &amp; é");
    // The &lt; must survive the round trip: decoding it on the way out would turn text into
    // mark-up, and encoding its ampersand on the way in would show it literally.
    EXPECT_EQ(c.ContenuHtml(), u"a &lt; b &amp; é");
}

TEST(CourrierHtml, LaDateSuitLeFuseauEnVigueur) {
    // 2025-01-05 13:02:11 UTC and 2025-07-06 13:02:11 UTC.
    constexpr std::int64_t kHiver = 1736082131000, kEte = 1751806931000;
    // Instants are in milliseconds since 1970 UTC. Paris is tried in winter and summer for the
    // change of offset, Kolkata for an offset with half an hour, and Kiritimati for a change of
    // day: 13:02 plus 14 hours is 03:02 on Monday.
    struct Cas {
        const char16_t* Zone;
        std::int64_t Instant;
        const char16_t* Attendu;
    } const cas[] = {
        {u"Europe/Paris", kHiver, u"Sun, 05 Jan 2025 14:02:11 +0100"},
        {u"Europe/Paris", kEte, u"Sun, 06 Jul 2025 15:02:11 +0200"},
        {u"UTC", kHiver, u"Sun, 05 Jan 2025 13:02:11 +0000"},
        {u"America/New_York", kHiver, u"Sun, 05 Jan 2025 08:02:11 -0500"},
        {u"Asia/Kolkata", kHiver, u"Sun, 05 Jan 2025 18:32:11 +0530"},
        {u"Pacific/Kiritimati", kHiver, u"Mon, 06 Jan 2025 03:02:11 +1400"},
    };
    for (const Cas& k : cas) {
        // Declared inside the loop so that each zone object ends before the next one is created.
        FuseauHoraire::TZoneTemporaire zone(k.Zone);
        // A zone the machine doesn't know stops the test here, rather than producing a misleading
        // date mismatch.
        ASSERT_TRUE(zone.Valide()) << Utf16VersUtf8(k.Zone);
        EXPECT_EQ(TCourrierHtml::DateRfc822(k.Instant), k.Attendu) << Utf16VersUtf8(k.Zone);
    }
    FuseauHoraire::TZoneTemporaire paris(u"Europe/Paris");
    const String maintenant = TCourrierHtml::GetDateRfc822();
    // The current time can't be predicted, so only the shape is checked. The length is constant
    // because the day always takes two digits: "Sun, 05 Jan 2025 14:02:11 +0100" has 31
    // characters.
    EXPECT_EQ(maintenant.size(), 31u);
    EXPECT_EQ(maintenant.substr(3, 2), u", ");
}

// Semicolon, comma and slash separate addresses, except inside quotes, as "Dupont, Jean" shows. A
// name before the angle brackets is accepted only when quoted, and a single malformed address
// refuses the whole text.
TEST(CourrierHtml, LesAdressesSontLuesDansUnTexte) {
    struct Cas {
        const char16_t* Texte;
        std::vector<String> Adresses;  // empty with Valide false: the text fails
        bool Valide;
    } const cas[] = {
        {u"a@b.fr; c@d.fr", {u"a@b.fr", u"c@d.fr"}, true},
        {u" a@b.fr , c@d.fr / e@f.fr ;", {u"a@b.fr", u"c@d.fr", u"e@f.fr"}, true},
        {u"<a@b.fr>", {u"a@b.fr"}, true},
        {u"\"Dupont, Jean\"<a@b.fr>; c@d.fr", {u"a@b.fr", u"c@d.fr"}, true},
        {u"\"Jean\" < a@b.fr >", {u"a@b.fr"}, true},
        {u"", {}, true},
        {u"Jean <a@b.fr>", {}, false},
        {u"Jean<a@b.fr>", {}, false},
        {u"a@b", {}, false},
        {u"an ne@b.fr", {}, false},
        {u"\"Jean <a@b.fr>", {}, false},
        {u"<a@b.fr", {}, false},
        {u"a@b.fr>", {}, false},
        {u"<a@b.fr; c@d.fr>", {}, false},
        {u"<\"x\"a@b.fr>", {}, false},
        {u"<<a@b.fr>>", {}, false},
        {u"<a@b.fr> c@d.fr", {}, false},
        {u"a@b.fr; x", {}, false},
    };
    for (const Cas& k : cas) {
        // The list starts with an entry so that both outcomes are visible: success replaces it,
        // even with nothing for an empty text, and failure leaves it in place.
        TypeNomsEtAdressesEMail lu = {{u"avant", u"avant@b.fr"}};
        const bool valide =
            TCourrierHtml::TryConstruireNomsEtAdressesEMail(u" Jean ", u"Dupont ", k.Texte, lu);
        EXPECT_EQ(valide, k.Valide) << Utf16VersUtf8(k.Texte);
        if (!valide) {
            // Left as it was.
            EXPECT_EQ(lu.size(), 1u) << Utf16VersUtf8(k.Texte);
            // The list still holds the earlier entry, so comparing it with the expected addresses
            // would make no sense.
            continue;
        }
        ASSERT_EQ(lu.size(), k.Adresses.size()) << Utf16VersUtf8(k.Texte);
        for (std::size_t i = 0; i < lu.size(); ++i) {
            EXPECT_EQ(lu[i].Adresse, k.Adresses[i]) << Utf16VersUtf8(k.Texte);
            // The name comes from the two name arguments, trimmed and joined by one blank; a
            // quoted name found in the text is dropped.
            EXPECT_EQ(lu[i].Nom, u"Jean Dupont") << Utf16VersUtf8(k.Texte);
        }
    }
}

TEST(CourrierHtml, LeNomAfficheVientDuPrenomEtDuNom) {
    // With one half of the name empty, no joining blank is left over.
    EXPECT_EQ(TCourrierHtml::ConstruireNomsEtAdressesEMail(u"", u" Dupont", u"a@b.fr")[0].Nom,
              u"Dupont");
    EXPECT_EQ(TCourrierHtml::ConstruireNomsEtAdressesEMail(u"Jean", u"", u"a@b.fr")[0].Nom,
              u"Jean");
    // Cleaned so that it can stand between quotes.
    EXPECT_EQ(TCourrierHtml::ConstruireNomsEtAdressesEMail(u"J\"<", u"", u"a@b.fr")[0].Nom, u"J__");
    // This variant throws where the Try one returns false, and its message quotes the whole text
    // received, not just the address at fault.
    tests::AttendreErreur(
        [] { TCourrierHtml::ConstruireNomsEtAdressesEMail(u"", u"", u"a@b.fr; x@y"); },
        u"L'adresse e-mail \"a@b.fr; x@y\" est mal formée.");
}

// Returns null when the member is absent, so a result may go to Objet, Tableau or Texte only if
// the member is expected to exist.
const TJSONValue* Membre(const TJSONValue& ALu, const char16_t* ANom) {
    return Objet(&ALu).GetValue(ANom);
}

TEST(CourrierHtml, UnLecteurStandardRetrouveEntetesAdressesEtPieceJointe) {
    TCourrierHtml c(u"NouvelleSection202501051402110000");
    Remplir(c);
    // A zero byte, 0xFF and a CR LF pair are included because they would be the first to suffer if
    // the content were handled as text.
    const Octets contenu = {0x25, 0x50, 0x44, 0x46, 0x00, 0xFF, 0x0D, 0x0A, 0x2E};
    c.AjouterPieceJointe(contenu, u"rapport final.PDF");
    const auto lus = Lire({c.EntetesEtContenu(kAnne)});
    const TJSONValue& lu = *lus[0];

    // Here folds are removed and encoded-words decoded, so the accents are back. Comparing the
    // full list also rules out an additional header.
    EXPECT_EQ(Entetes(lu),
              (std::vector<String>{
                  u"MIME-Version: 1.0",
                  u"Content-Type: multipart/mixed; boundary=\"NouvelleSection202501051402110000\"",
                  u"From: Anne Martin <anne@ecole.fr>",
                  u"Reply-To: reponse@ecole.fr",
                  u"Sender: secretariat@ecole.fr",
                  u"TO: \u00c9lodie Durand <elodie@ecole.fr>, b@ecole.fr, Paul <paul@ecole.fr>",
                  u"CC: Zo\u00e9 <zoe@ecole.fr>",
                  u"Subject: R\u00e9union du conseil",
                  u"Date: Sun, 05 Jan 2025 14:02:11 +0100",
                  u"X-Mailer: Produit 2025.1.0.3",
                  u"Message-ID: <202501051402110000.Produit_Essai@pc.ecole.fr>",
                  u"X-NClient: 42",
              }));
    // The report files addresses under To and Cc, although the mail itself writes TO and CC.
    const TJSONObject& adresses = Objet(Membre(lu, u"adresses"));
    const TJSONArray& a = Tableau(adresses.GetValue(u"To"));
    ASSERT_EQ(a.Count(), 3u);
    EXPECT_EQ(Texte(Objet(a.Item(0)).GetValue(u"nom")), u"Élodie Durand");
    EXPECT_EQ(Texte(Objet(a.Item(0)).GetValue(u"adresse")), u"elodie@ecole.fr");
    EXPECT_EQ(Texte(Objet(a.Item(1)).GetValue(u"adresse")), u"b@ecole.fr");
    EXPECT_EQ(Texte(Objet(a.Item(2)).GetValue(u"nom")), u"Paul");
    EXPECT_EQ(Texte(Objet(Tableau(adresses.GetValue(u"Cc")).Item(0)).GetValue(u"nom")), u"Zoé");
    EXPECT_EQ(adresses.GetValue(u"Bcc"), nullptr);

    EXPECT_EQ(Texte(Membre(lu, u"type")), u"multipart/mixed");
    // The reader undoes the transfer encoding only: the HTML entities stay as they were sent.
    EXPECT_EQ(Texte(Membre(lu, u"html")),
              u"<html><body><p>&Eacute;t&eacute;</p></body></html>\r\n");
    const TJSONArray& pieces = Tableau(Membre(lu, u"pieces"));
    ASSERT_EQ(pieces.Count(), 1u);
    EXPECT_EQ(Texte(Objet(pieces.Item(0)).GetValue(u"nom")), u"rapport_final.PDF");
    EXPECT_EQ(Texte(Objet(pieces.Item(0)).GetValue(u"type")), u"application/pdf");
    EXPECT_EQ(Texte(Objet(pieces.Item(0)).GetValue(u"hexa")), u"2550444600ff0d0a2e");
    EXPECT_EQ(Tableau(Membre(lu, u"defauts")).Count(), 0u);
}

// A line break in a value would start a new header if written as is. CR LF, a lone LF and a lone
// CR are each tried, in names, subject, custom header and sender, with an accented name to cover
// the encoded path too.
TEST(CourrierHtml, UnObjetNePeutPasAjouterDEntete) {
    TCourrierHtml c(u"S");
    Preparer(c);
    c.AjouterDestinataireDeGenre({u"Nom\r\nBcc: z@y.fr", u"a@ecole.fr"}, gdeDirect);
    c.AjouterDestinataireDeGenre({u"Zoé\nBcc: u@y.fr", u"zoe@ecole.fr"}, gdeEnCopie);
    c.SetObjet(u"a\r\nBcc: x@y");
    c.AjouterEntetePersonnalise(u"X-Info: b\nBcc: w@y.fr");
    const auto lus = Lire({c.EntetesEtContenu(Expediteur(u"A\rBcc: v@y.fr", u"anne@ecole.fr"))});
    int sujets = 0;
    for (const String& e : Entetes(*lus[0])) {
        // The text "Bcc:" may remain inside a value; what is refused is a header that begins with
        // it.
        EXPECT_NE(e.substr(0, 4), u"Bcc:") << Utf16VersUtf8(e);
        if (e.substr(0, 8) == u"Subject:") ++sujets;
    }
    EXPECT_EQ(sujets, 1);
    EXPECT_EQ(Objet(Membre(*lus[0], u"adresses")).GetValue(u"Bcc"), nullptr);
}

TEST(CourrierHtml, UnLongObjetAccentueRevientEntierEnLignesCourtes) {
    String objet;
    // Each round adds 10 characters, so the subject reaches 2003 with its ending, well past what
    // one line may hold.
    for (int i = 0; i < 200; ++i) objet += u"Été élève ";
    objet += u"fin";
    ASSERT_GE(objet.size(), 2000u);
    String nom;
    for (int i = 0; i < 60; ++i) nom += u"Chloé ";
    nom.pop_back();
    TCourrierHtml c(u"S");
    Preparer(c);
    c.SetObjet(objet);
    c.AjouterDestinataireDeGenre({nom, u"chloe@ecole.fr"}, gdeDirect);
    // A word that has to start with a blank, then a run longer than what
    // follows that blank can hold.
    const String longMot = String(10, u'é') + u"A " + String(12, u'é');
    // An é takes six encoded characters, and an encoded-word has 63 left of its 75 after its
    // opening and closing marks. Ten é and the A use 61, so the blank, three more, moves to the
    // next word. After it 60 remain, room for ten é and not the twelve that follow.
    c.AjouterDestinataireDeGenre({longMot, u"he@ecole.fr"}, gdeEnCopie);
    const String texte = c.EntetesEtContenu(kAnne);
    const auto lus = Lire({texte});
    const TJSONValue& lu = *lus[0];
    // No encoded-word longer than 75 characters.
    for (std::size_t debut = 0; (debut = texte.find(u"=?utf-8?Q?", debut)) != String::npos;) {
        // The search starts after the ten characters of the opening mark. When the first encoded
        // byte follows directly, as in "?Q?=C3", the mark's last character and that "=" would
        // otherwise pass for the end.
        const std::size_t fin = texte.find(u"?=", debut + 10);
        ASSERT_NE(fin, String::npos);
        EXPECT_LE(fin + 2 - debut, 75u) << Utf16VersUtf8(texte.substr(debut, fin + 2 - debut));
        debut = fin + 2;
    }
    std::int32_t ligneMax = 0;
    ASSERT_TRUE(dynamic_cast<const TJSONNumber&>(*Membre(lu, u"ligne_max")).TryGetInt32(ligneMax));
    EXPECT_LE(ligneMax, 998);
    // Without this flag the test would pass if the Subject header were missing altogether.
    bool trouve = false;
    for (const String& e : Entetes(lu))
        if (e.substr(0, 9) == u"Subject: ") {
            // Unlike the name below, the subject must come back exactly, with no blank added where
            // it was cut.
            EXPECT_EQ(e.substr(9), objet);
            trouve = true;
        }
    EXPECT_TRUE(trouve);
    const TJSONArray& a = Tableau(Objet(Membre(lu, u"adresses")).GetValue(u"To"));
    ASSERT_EQ(a.Count(), 1u);
    // The name is cut into encoded-words after its blanks only. Readers
    // that keep the blank between two encoded-words (this one does) show
    // one more blank there; what matters is that no word is cut.
    String nomLu = Texte(Objet(a.Item(0)).GetValue(u"nom"));
    // The original name has single blanks only, so reducing each double blank to one can't hide a
    // lost or altered word.
    for (std::size_t p; (p = nomLu.find(u"  ")) != String::npos;) nomLu.erase(p, 1);
    EXPECT_EQ(nomLu, nom);
    EXPECT_EQ(Texte(Objet(a.Item(0)).GetValue(u"adresse")), u"chloe@ecole.fr");
    const TJSONArray& cc = Tableau(Objet(Membre(lu, u"adresses")).GetValue(u"Cc"));
    ASSERT_EQ(cc.Count(), 1u);
    // Only the address is checked here: this name has a run too long for one encoded-word, so it
    // is necessarily cut inside a word and a reader may show a blank there.
    EXPECT_EQ(Texte(Objet(cc.Item(0)).GetValue(u"adresse")), u"he@ecole.fr");
}

}  // namespace
}  // namespace vx
