/*
 * Builds one HTML mail as a tree of MIME sections and writes its headers as 7-bit lines for the
 * addresses. The constructor lays out the tree; the body is then set in its HTML section and
 * attachments are added beside the part that holds it. Recipients, custom headers and the date are
 * only stored until EntetesEtContenu assembles them. Separate static functions format dates, pick
 * an attachment's media type and split address text typed by a user into checked addresses.
 */
#include "mail/html/CourrierHtml.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "foundation/core/Exception.h"
#include "foundation/entities/FragmentSgml.h"
#include "foundation/text/Chaine.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/NomFichier.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FuseauHoraire.h"
#include "foundation/values/OutilsAdresseMail.h"
#include "mail/mime/EncodageEnteteMime.h"

namespace vx {

namespace {

// One row of the table searched by TypeMediaPieceJointe. The search lowers the case of the file's
// extension but not of the row's, so an entry with a capital would never match.
struct TypeMediaExtension {
    const char16_t* Extension;
    const char16_t* TypeMedia;
};

// Extensions in lower case; the name's last extension is compared without
// case.
constexpr TypeMediaExtension kTypesMedia[] = {
    {u"txt", u"text/plain"},
    {u"htm", u"text/html"},
    {u"html", u"text/html"},
    {u"css", u"text/css"},
    {u"png", u"image/png"},
    {u"gif", u"image/gif"},
    {u"jpg", u"image/jpeg"},
    {u"jpeg", u"image/jpeg"},
    {u"bmp", u"image/bmp"},
    {u"tif", u"image/tiff"},
    {u"bz2", u"application/x-bzip"},
    {u"gz", u"application/x-gzip"},
    {u"tar", u"application/x-tar"},
    {u"zip", u"application/zip"},
    {u"aif", u"audio/aiff"},
    {u"aiff", u"audio/aiff"},
    {u"mid", u"audio/mid"},
    {u"midi", u"audio/mid"},
    {u"mp3", u"audio/mpeg"},
    {u"ogg", u"audio/ogg"},
    {u"wav", u"audio/wav"},
    {u"wma", u"audio/x-ms-wma"},
    {u"asf", u"video/x-ms-asf"},
    {u"asx", u"video/x-ms-asf"},
    {u"avi", u"video/avi"},
    {u"mpg", u"video/mpeg"},
    {u"mpeg", u"video/mpeg"},
    {u"wmv", u"video/x-ms-wmv"},
    {u"wmx", u"video/x-ms-wmx"},
    {u"xml", u"application/xml"},
    {u"xsl", u"application/xslt+xml"},
    {u"doc", u"application/msword"},
    {u"rtf", u"application/msword"},
    {u"xls", u"application/vnd.ms-excel"},
    {u"pps", u"application/vnd.ms-powerpoint"},
    {u"ppt", u"application/vnd.ms-powerpoint"},
    {u"pdf", u"application/pdf"},
    {u"ai", u"application/postscript"},
    {u"eps", u"application/postscript"},
    {u"psd", u"image/psd"},
    {u"swf", u"application/x-shockwave-flash"},
    {u"ra", u"audio/vnd.rn-realaudio"},
    {u"ram", u"audio/x-pn-realaudio"},
    {u"rm", u"application/vnd.rn-realmedia"},
    {u"rv", u"video/vnd.rn-realvideo"},
    {u"exe", u"application/x-msdownload"},
};

constexpr char16_t kTypeMediaParDefaut[] = u"application/octet-stream";

// Header text of one recipient or sender. A display name beyond ASCII is
// written as a phrase of encoded-words, without quotes: readers take
// quotes inside encoded-words for part of the name, and encoded-words
// inside a quoted string are not decoded at all. Each word holds at most
// 75 characters (never cutting a character); words are separated by a
// fold. Control characters are blanks first, so nothing in a name or an
// address can start a header line of its own.
String TexteNomEtAdresse(const TypeNomEtAdresseEMail& ANomEtAdresse) {
    auto sansControles = [](String ATexte) {
        for (Char& c : ATexte)
            if (c < 0x20 || c == 0x7F) c = u' ';
        return ATexte;
    };
    const String nom = sansControles(ANomEtAdresse.Nom);
    const String adresse = sansControles(ANomEtAdresse.Adresse);
    if (nom.empty()) return adresse;
    const bool ascii = std::all_of(nom.begin(), nom.end(), [](Char c) { return c < 0x80; });
    if (ascii) return u"\"" + nom + u"\" <" + adresse + u">";

    // With words of at most 75 characters, 10 go to the opening and 2 to the closing, which leaves
    // 63 for the encoded text.
    constexpr StringView kDebut = u"=?utf-8?Q?", kFin = u"?=";
    constexpr std::size_t kPlace =
        TEncodageEnteteMime::kTailleMaxMotEncode - kDebut.size() - kFin.size();
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    const std::string utf8 = Utf16VersUtf8(nom);
    String mots, mot;
    // Where mot may be cut after a blank (0: nowhere); a word cut there
    // keeps whole words of the name together.
    std::size_t apresBlanc = 0;
    // Moves the first ATaille characters of mot into a finished word and keeps the rest for the
    // next one. apresBlanc is reset because it was a position in the text just removed.
    auto fermer = [&](std::size_t ATaille) {
        if (!mots.empty()) mots += u"\r\n ";
        mots += String(kDebut) + mot.substr(0, ATaille) + String(kFin);
        mot.erase(0, ATaille);
        apresBlanc = 0;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        // One character: its lead byte and continuation bytes.
        std::size_t fin = i + 1;
        while (fin < utf8.size() && (static_cast<unsigned char>(utf8[fin]) & 0xC0) == 0x80) ++fin;
        // Collects the whole character before its length is tested, so its bytes stay in one word:
        // "é" is C3 A9 in UTF-8 and gives "=C3=A9", 6 places that are not split.
        String code;
        for (; i < fin; ++i) {
            const auto o = static_cast<unsigned char>(utf8[i]);
            // The characters that an encoded-word in a phrase may hold as they are. The rest,
            // including "=", "?", "_" and the blank, are written as "=" and two hexadecimal
            // digits.
            const bool sur = (o >= '0' && o <= '9') || (o >= 'A' && o <= 'Z') ||
                             (o >= 'a' && o <= 'z') || o == '!' || o == '*' || o == '+' ||
                             o == '-' || o == '/';
            if (sur) {
                code += static_cast<Char>(o);
            } else {
                code += u'=';
                code += kHex[o >> 4];
                code += kHex[o & 0xF];
            }
        }
        // What follows the last blank may itself be too long to take the
        // character: then the word is cut at the character.
        while (mot.size() + code.size() > kPlace) fermer(apresBlanc > 0 ? apresBlanc : mot.size());
        // The character fits now. With 60 places used and a blank ending at 40, "é" would make 66:
        // the word closes at 40, 20 places remain and "é" brings them to 26. A character takes at
        // most 12 places, so the loop above ends.
        mot += code;
        if (code == u"=20") apresBlanc = mot.size();
    }
    // The name is not empty and each cut is followed by an added character, so mot holds text here
    // and no empty word is written.
    fermer(mot.size());
    return mots + u" <" + adresse + u">";
}

// An address header line, 7-bit already; a folded one gives one entry per
// line, continuations led by their blank.
void AjouterEnteteAdresse(std::vector<String>& AEntetes, StringView ADebut,
                          const TypeNomEtAdresseEMail& ANomEtAdresse, StringView AFin) {
    // Control characters in the name and address are already blanks, so the CR LF pairs cut here
    // are the folds between encoded-words.
    const String ligne = String(ADebut) + TexteNomEtAdresse(ANomEtAdresse) + String(AFin);
    for (String& l : Chaine::Decouper(ligne, u"\r\n")) AEntetes.push_back(std::move(l));
}

// The first recipient follows the header name, the others stand on continuation lines led by a
// tab, and all but the last end with a comma. An empty list adds no header at all.
void AjouterDestinataires(std::vector<String>& AEntetes, StringView ANomEntete,
                          const TypeNomsEtAdressesEMail& AListe) {
    for (std::size_t i = 0; i < AListe.size(); ++i)
        AjouterEnteteAdresse(AEntetes, i == 0 ? String(ANomEntete) + u": " : String(u"\t"),
                             AListe[i], i + 1 < AListe.size() ? u"," : u"");
}

// The space and the characters U+0009 to U+000D, which include tab, CR and LF.
bool EstBlanc(Char c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

}  // namespace

// The outer level holds the body and, later, the attachments; the inner one holds the HTML
// section. Each level needs a boundary of its own, hence the "_Corps" ending. Both are told to
// reduce themselves when they have a single section.
TCourrierHtml::TCourrierHtml(StringView ASeparateur)
    : TObjetMime(Format(u"multipart/mixed; boundary=\"%s\"", {String(ASeparateur)}), u"") {
    SetSeparateur(ASeparateur);
    SetReduireSiUneSeuleSection(true);
    const String separateurCorps = String(ASeparateur) + u"_Corps";
    TObjetMime& corps =
        AjouterSection(Format(u"multipart/related; type=\"%0:s\"; boundary=\"%1:s\"",
                              {String(u"text/html"), separateurCorps}),
                       u"");
    corps.SetSeparateur(separateurCorps);
    corps.SetReduireSiUneSeuleSection(true);
    corps.AjouterSection(u"text/html; charset=\"us-ascii\"", u"7bit");
}

// EntetesEtContenu writes this text unchanged after "Date: ", so it must be set before the mail is
// written.
void TCourrierHtml::Finaliser(StringView ADateRfc822) {
    FDateRfc822 = String(ADateRfc822);
}

// Recipients are kept in one list per kind, in the order added; duplicates are not removed.
void TCourrierHtml::AjouterDestinataireDeGenre(const TypeNomEtAdresseEMail& ANomEtAdresse,
                                               TypeGenreDestinataireEMail AGenre) {
    FDestinataires[AGenre].push_back(ANomEtAdresse);
}

void TCourrierHtml::AjouterDestinatairesDeGenre(const TypeNomsEtAdressesEMail& ANomsEtAdresses,
                                                TypeGenreDestinataireEMail AGenre) {
    FDestinataires[AGenre].insert(FDestinataires[AGenre].end(), ANomsEtAdresses.begin(),
                                  ANomsEtAdresses.end());
}

// The line is stored as given, so the caller supplies the header name and colon too. These lines
// come after the standard headers.
void TCourrierHtml::AjouterEntetePersonnalise(StringView AEntete) {
    FEntetesSup.emplace_back(AEntete);
}

String TCourrierHtml::ContenuHtml() const {
    return FragmentSgml::DecoderEntites(SectionHtml().Contenu(),
                                        TEntitesHtmlParDefaut::GetEntitesHtml(), true);
}

// Characters that ASCII cannot represent are stored as entities, which keeps the content true to
// the "us-ascii" and "7bit" declared by the constructor. ContenuHtml decodes entities again, so
// the stored text and the text returned can differ.
void TCourrierHtml::SetContenuHtml(StringView AContenuHtml) {
    SectionHtml().SetContenu(FragmentSgml::EncoderEntitesNonRepresentables(
        AContenuHtml, TEncodage::ASCII(), TEntitesHtmlParDefaut::GetEntitesHtml()));
}

TObjetMime& TCourrierHtml::AjouterPieceJointe(const Octets& APieceJointe,
                                              StringView ANomPieceJointe) {
    // The headers carry the ASCII name without blanks, while the media type is looked up from the
    // name as given.
    const String nomSur = NomFichierAsciiSansEspaces(ANomPieceJointe);
    TObjetMime& piece = AjouterSection(
        TypeMediaPieceJointe(ANomPieceJointe) + u"; " + Format(u"name=\"%s\"", {nomSur}),
        u"base64");
    piece.AjouterEntete(Format(u"Content-Description: %s", {nomSur}));
    piece.AjouterEntete(Format(u"Content-Disposition: attachment; filename=\"%s\"", {nomSur}));
    // The section is declared as base64, so the bytes are encoded before they are stored. An empty
    // attachment keeps its section and headers without any content being set.
    if (!APieceJointe.empty()) piece.SetContenu(EncoderEnBase64(APieceJointe));
    FAvecAttachement = true;
    return piece;
}

// The header list is rebuilt on each call and the mail is not changed. The direct and copy lists
// alone are written: a recipient of another kind appears in no header. Reply-To and Sender are
// left out when their text is empty.
String TCourrierHtml::EntetesEtContenu(const TypeInfoExpediteurSmtp& AInfoExpediteur) const {
    std::vector<String> entetes;
    AjouterEnteteAdresse(entetes, u"From: ", AInfoExpediteur.NomEtAdresse, u"");
    if (!AInfoExpediteur.AdresseReponse.empty())
        entetes.push_back(u"Reply-To: " + AInfoExpediteur.AdresseReponse);
    if (!FDeLaPartDe.empty()) entetes.push_back(u"Sender: " + FDeLaPartDe);
    AjouterDestinataires(entetes, u"TO", FDestinataires[gdeDirect]);
    AjouterDestinataires(entetes, u"CC", FDestinataires[gdeEnCopie]);
    entetes.push_back(u"Subject: " + FObjet);
    entetes.push_back(u"Date: " + FDateRfc822);
    entetes.push_back(u"X-Mailer: " + FNomMailer);
    entetes.push_back(u"Message-ID: <" + FIdentifiant + u">");
    entetes.insert(entetes.end(), FEntetesSup.begin(), FEntetesSup.end());
    return EnChaine(entetes, true);
}

String TCourrierHtml::GetDateRfc822() {
    using namespace std::chrono;
    return DateRfc822(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

String TCourrierHtml::DateRfc822(std::int64_t AUtcUnixMs) {
    using namespace std::chrono;
    static constexpr const char16_t* kJours[] = {u"Sun", u"Mon", u"Tue", u"Wed",
                                                 u"Thu", u"Fri", u"Sat"};
    static constexpr const char16_t* kMois[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    // The offset is asked for the instant being written, not for the present, so a date in summer
    // and one in winter can carry different offsets.
    const std::int64_t decalage = FuseauHoraire::DecalageDepuisUtc(AUtcUnixMs);
    const sys_time<milliseconds> local{milliseconds{AUtcUnixMs + decalage}};
    // Taken from the shifted time, so weekday, date and hour agree. floor rounds down before 1970
    // too, which keeps the time of day from being negative.
    const sys_days jour = floor<days>(local);
    const year_month_day date{jour};
    const hh_mm_ss<milliseconds> heure{local - jour};
    // The size is taken without the sign, which is written separately: -12600000 ms is 210 minutes
    // and gives " -0330".
    const std::int64_t minutes = (decalage < 0 ? -decalage : decalage) / 60000;
    // Day and month names are fixed English ones, as the mail date format requires. weekday counts
    // from Sunday as 0, like kJours; month counts from 1, hence the subtraction. Instant 0 at one
    // hour ahead of UTC gives "Thu, 01 Jan 1970 01:00:00 +0100".
    return Format(u"%0:s, %1:.2d %2:s %3:.4d %4:.2d:%5:.2d:%6:.2d",
                  {String(kJours[weekday{jour}.c_encoding()]), static_cast<unsigned>(date.day()),
                   String(kMois[static_cast<unsigned>(date.month()) - 1]),
                   static_cast<int>(date.year()), heure.hours().count(), heure.minutes().count(),
                   heure.seconds().count()}) +
           (decalage >= 0 ? u" +" : u" -") + Format(u"%0:.2d%1:.2d", {minutes / 60, minutes % 60});
}

// Takes what follows the last dot: "archive.tar.gz" gives "gz". A name without a dot, or ending
// with one, gives an empty string.
String TCourrierHtml::ExtraireExtension(StringView ANomCompletFichier) {
    const std::size_t point = ANomCompletFichier.rfind(u'.');
    if (point == StringView::npos) return String();
    return String(ANomCompletFichier.substr(point + 1));
}

String TCourrierHtml::TypeMediaPieceJointe(StringView ANomPieceJointe) {
    // "Rapport.PDF" is looked up as "pdf" and gives "application/pdf". An empty or unlisted
    // extension matches no row and falls through to the default type.
    const String extension = LowerCase(ExtraireExtension(ANomPieceJointe));
    for (const TypeMediaExtension& t : kTypesMedia)
        if (extension == t.Extension) return t.TypeMedia;
    return kTypeMediaParDefaut;
}

bool TCourrierHtml::TryConstruireNomsEtAdressesEMail(StringView APrenom, StringView ANom,
                                                     StringView AEmail,
                                                     TypeNomsEtAdressesEMail& AResultat) {
    const String prenom = Trim(APrenom), nom = Trim(ANom);
    const String affiche = prenom.empty() ? nom : nom.empty() ? prenom : prenom + u" " + nom;

    std::vector<String> adresses;
    String recueilli;  // outside quotes, since the last separator or "<"
    bool entreGuillemets = false, entreChevrons = false, apresChevrons = false;
    // An address ended by a separator, by ">" or by the end of the text.
    auto retenir = [&](bool AObligatoire) {
        // Emptied before the checks, so the next address starts afresh. An empty piece is skipped,
        // which lets doubled or trailing separators pass, unless AObligatoire is set.
        const String adresse = Trim(recueilli);
        recueilli.clear();
        if (adresse.empty() && !AObligatoire) return true;
        if (!TOutilsAdresseMail::EstCorrectementFormee(adresse)) return false;
        adresses.push_back(adresse);
        return true;
    };
    for (const Char c : AEmail) {
        if (c == u'"') {
            if (entreChevrons) return false;
            entreGuillemets = !entreGuillemets;
            continue;
        }
        if (entreGuillemets) continue;
        switch (c) {
            case u',':
            case u';':
            case u'/':
                if (entreChevrons) return false;
                // After ">" the address has already been kept, and recueilli holds nothing but
                // blanks.
                if (!apresChevrons && !retenir(false)) return false;
                apresChevrons = false;
                recueilli.clear();
                break;
            case u'<':
                // Only a quoted display name may stand before "<": an
                // unquoted one, even glued to it, fails rather than being
                // read as part of the address.
                if (entreChevrons || apresChevrons || !Trim(recueilli).empty()) return false;
                entreChevrons = true;
                recueilli.clear();
                break;
            case u'>':
                if (!entreChevrons) return false;
                entreChevrons = false;
                // Passes true so that an empty pair of brackets goes to the address check instead
                // of being skipped like an empty piece between separators.
                if (!retenir(true)) return false;
                apresChevrons = true;
                break;
            default:
                // After ">" only blanks may come before the next separator.
                if (apresChevrons && !EstBlanc(c)) return false;
                recueilli += c;
        }
    }
    if (entreGuillemets || entreChevrons) return false;
    // The last address has no separator after it, so it is kept here unless ">" has already done
    // so.
    if (!apresChevrons && !retenir(false)) return false;

    // Filled apart and moved in at the end: on any failure above, AResultat keeps what the caller
    // had in it.
    TypeNomsEtAdressesEMail resultat;
    for (const String& a : adresses) resultat.emplace_back(affiche, a);
    AResultat = std::move(resultat);
    return true;
}

// The throwing form of TryConstruireNomsEtAdressesEMail. One malformed address rejects the whole
// text, and the exception quotes all of AEmail rather than the faulty piece.
TypeNomsEtAdressesEMail TCourrierHtml::ConstruireNomsEtAdressesEMail(StringView APrenom,
                                                                     StringView ANom,
                                                                     StringView AEmail) {
    TypeNomsEtAdressesEMail resultat;
    if (!TryConstruireNomsEtAdressesEMail(APrenom, ANom, AEmail, resultat))
        throw Exception(CourrierHtml_RS_AdresseMailMalFormee_S, {String(AEmail)});
    return resultat;
}

}  // namespace vx
