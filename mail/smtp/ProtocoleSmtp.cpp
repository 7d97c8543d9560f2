/*
 * Turns the server's bytes into reply lines, reads what those lines mean and writes the texts a
 * command needs, with no connection involved. TLecteurLignesSmtp keeps a buffer and a read
 * position: lines are taken first, then compacted, since the pointers it gives point into that
 * buffer. The functions after it keep no state; LireCapacite adds to the capabilities its caller
 * passes. An address that cannot be written ends in AdresseMalFormee, which always throws, so code
 * after a call to it may rely on the check.
 */
#include "mail/smtp/ProtocoleSmtp.h"

#include <unicode/uidna.h>

#include <algorithm>
#include <memory>

#include "foundation/core/Exception.h"

namespace vx {

// Gives the index just past the CR LF, at least 2 when one is found, so 0 can mean "none". For
// "250 OK\r\n" read from 0, the CR is at 6 and the result is 8. A CR that is the last byte
// received waits for its LF.
std::size_t TLecteurLignesSmtp::FinLigne(std::size_t ADebut) const {
    for (std::size_t i = ADebut; i + 1 < FOctets.size(); ++i)
        if (FOctets[i] == '\r' && FOctets[i + 1] == '\n') return i + 2;
    return 0;
}

bool TLecteurLignesSmtp::LigneSuivante(const Octet*& ADebut, std::size_t& ATaille) {
    const std::size_t fin = FinLigne(FPosition);
    if (fin == 0) return false;
    // Points into FOctets: the line must be used before the next Ajouter or Compacter, which may
    // move the bytes.
    ADebut = FOctets.data() + FPosition;
    ATaille = fin - FPosition;
    FPosition = fin;
    return true;
}

void TLecteurLignesSmtp::Compacter() {
    FOctets.erase(FOctets.begin(), FOctets.begin() + static_cast<std::ptrdiff_t>(FPosition));
    FPosition = 0;
}

}  // namespace vx

namespace vx::ProtocoleSmtp {

namespace {

[[noreturn]] void AdresseMalFormee(StringView AAdresse) {
    throw Exception(ClientSmtp_RS_AdresseMalFormee_S, {String(AAdresse)});
}

bool EstChiffre(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The methods of an AUTH line, each surrounded by blanks in ATexte.
void LireMethodesAuth(String ATexte, TypeCapacitesSmtp& ACapacites) {
    const std::size_t finLigne = ATexte.find(u"\r\n");
    // The blank closes the last name: " PLAIN LOGIN\r\n" becomes " PLAIN LOGIN ", where the search
    // for " LOGIN " succeeds.
    if (finLigne != String::npos) ATexte.replace(finLigne, 2, u" ");
    if (!ATexte.empty() && ATexte[0] == u'=') ATexte[0] = u' ';  // "AUTH=PLAIN", the old form
    static constexpr struct {
        const char16_t* Nom;
        TypeMethodeAuthSmtp Methode;
    } kMethodes[] = {{u" PLAIN ", TypeMethodeAuthSmtp::masPlain},
                     {u" LOGIN ", TypeMethodeAuthSmtp::masLogin},
                     {u" OAUTHBEARER ", TypeMethodeAuthSmtp::masOauthBearer},
                     {u" XOAUTH2 ", TypeMethodeAuthSmtp::masXOAuth2}};
    // The blanks in the names make whole words match; names not in the table are ignored.
    for (const auto& m : kMethodes)
        if (ATexte.find(m.Nom) != String::npos) ACapacites.MethodesAuth.Inclure(m.Methode);
}

}  // namespace

bool EstLigneContinuation(StringView ALigne) {
    // Only the first hyphen counts: in "250 8BIT-X" the text before it holds a blank, so the line
    // is a final one.
    const std::size_t tiret = ALigne.find(u'-');
    if (tiret == StringView::npos || tiret == 0) return false;
    std::size_t debut = ALigne[0] == u'+' || ALigne[0] == u'-' ? 1 : 0;
    if (debut == tiret) return false;
    for (std::size_t i = debut; i < tiret; ++i)
        if (!EstChiffre(ALigne[i])) return false;
    return true;
}

void LireCapacite(StringView ATexte, bool ALireAuth, TypeCapacitesSmtp& ACapacites) {
    if (ATexte == u"PIPELINING\r\n")
        ACapacites.PipeLining = true;
    else if (ATexte == u"STARTTLS\r\n")
        ACapacites.StartTLS = true;
    else if (ATexte == u"SMTPUTF8\r\n")
        ACapacites.SmtpUtf8 = true;
    else if (ALireAuth && ATexte.starts_with(u"AUTH")) {
        ACapacites.Auth = true;
        // The separator stays at the head, a blank or "=", because LireMethodesAuth needs it.
        LireMethodesAuth(String(ATexte.substr(4)), ACapacites);
    }
}

String Base64(const Octets& AOctets) {
    static constexpr char16_t kAlphabet[] =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    String resultat;
    resultat.reserve((AOctets.size() + 2) / 3 * 4);
    // Each group of 3 bytes gives 4 characters of 6 bits; a last group of 1
    // or 2 bytes is completed with zero bits and "=".
    for (std::size_t i = 0; i < AOctets.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, AOctets.size() - i);
        // Example: the two bytes 4D 61 give the indexes 19, 22 and 4, then one "=": "TWE=".
        const Octet b0 = AOctets[i];
        const Octet b1 = n > 1 ? AOctets[i + 1] : 0;
        const Octet b2 = n > 2 ? AOctets[i + 2] : 0;
        resultat += kAlphabet[b0 >> 2];
        resultat += kAlphabet[((b0 & 3) << 4) | (b1 >> 4)];
        resultat += n > 1 ? kAlphabet[((b1 & 15) << 2) | (b2 >> 6)] : u'=';
        resultat += n > 2 ? kAlphabet[b2 & 63] : u'=';
    }
    return resultat;
}

String FormeVisible(StringView ATexte) {
    String resultat;
    resultat.reserve(ATexte.size() + ATexte.size() / 8 + 16);
    // The runs between line ends are copied whole.
    for (std::size_t debut = 0; debut < ATexte.size();) {
        const std::size_t fin = std::min(ATexte.find_first_of(u"\r\n", debut), ATexte.size());
        resultat.append(ATexte.substr(debut, fin - debut));
        if (fin == ATexte.size()) break;
        resultat += ATexte[fin] == u'\r' ? u"<cr>" : u"<lf>\r\n";
        debut = fin + 1;
    }
    // Raw line ends were replaced above, so a final CR LF here can only be the one added after
    // "<lf>": "QUIT\r\n" gives "QUIT<cr><lf>".
    if (resultat.ends_with(u"\r\n")) resultat.resize(resultat.size() - 2);
    return resultat;
}

bool ContientNonAscii(StringView ATexte) {
    for (char16_t c : ATexte)
        if (c >= 128) return true;
    return false;
}

String DomaineEnAscii(StringView ADomaine, StringView AAdresse) {
    UErrorCode statut = U_ZERO_ERROR;
    const std::unique_ptr<UIDNA, decltype(&uidna_close)> idna(
        uidna_openUTS46(UIDNA_NONTRANSITIONAL_TO_ASCII, &statut), &uidna_close);
    if (U_FAILURE(statut)) AdresseMalFormee(AAdresse);
    char16_t tampon[256];
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    const int32_t longueur =
        uidna_nameToASCII(idna.get(), ADomaine.data(), static_cast<int32_t>(ADomaine.size()),
                          tampon, 256, &info, &statut);
    // ICU reports faults of the name itself in info.errors while statut may still say success, so
    // both are tested.
    if (U_FAILURE(statut) || info.errors != 0 || longueur <= 0 || longueur > 255)
        AdresseMalFormee(AAdresse);
    return String(tampon, static_cast<std::size_t>(longueur));
}

String Chemin(StringView AAdresse, bool ASmtpUtf8) {
    // A line break or an angle bracket would end the path, or the command,
    // where the address says so.
    if (AAdresse.find_first_of(u"\r\n<>") != StringView::npos || AAdresse.empty())
        AdresseMalFormee(AAdresse);
    if (!ContientNonAscii(AAdresse) || ASmtpUtf8) return u"<" + String(AAdresse) + u">";
    // The last "@" separates the domain, as a quoted local part may hold one too.
    const std::size_t arobase = AAdresse.rfind(u'@');
    if (arobase == StringView::npos) AdresseMalFormee(AAdresse);
    const StringView locale = AAdresse.substr(0, arobase);
    // Converting the local part would name another mailbox.
    if (ContientNonAscii(locale)) AdresseMalFormee(AAdresse);
    return u"<" + String(locale) + u"@" + DomaineEnAscii(AAdresse.substr(arobase + 1), AAdresse) +
           u">";
}

}  // namespace vx::ProtocoleSmtp
