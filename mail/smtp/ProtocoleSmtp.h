#pragma once
// The pieces of the SMTP exchange that need no connection: reading reply
// lines and the capabilities EHLO announces, writing envelope paths (IDNA,
// SMTPUTF8), base64 and the visible form of traced texts.
#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(ClientSmtp_RS_AdresseMalFormee_S, u"Adresse e-mail incorrecte \"%s\"");

// In the order of preference.
enum class TypeMethodeAuthSmtp { masPlain, masLogin, masOauthBearer, masXOAuth2 };
using TypeMethodesAuthSmtp = EnsembleEnum<TypeMethodeAuthSmtp>;

// What EHLO announced.
struct TypeCapacitesSmtp {
    bool PipeLining = false;
    bool StartTLS = false;
    bool SmtpUtf8 = false;
    bool Auth = false;  // some AUTH line came
    TypeMethodesAuthSmtp MethodesAuth;
};

// The server's bytes cut into reply lines: each line is taken with its
// CR LF; bytes after the last CR LF wait for the next ones. The buffer is
// compacted once per batch of lines, never per line.
class TLecteurLignesSmtp {
public:
    void Ajouter(const Octets& AOctets) {
        FOctets.insert(FOctets.end(), AOctets.begin(), AOctets.end());
    }
    // The next whole line (CR LF included) as bytes; false when none is whole.
    bool LigneSuivante(const Octet*& ADebut, std::size_t& ATaille);
    // A whole line waits after the one taken last.
    bool LigneEnAttente() const { return FinLigne(FPosition) != 0; }
    // Drops the lines taken (the bytes of an unfinished line stay).
    void Compacter();
    std::size_t OctetsEnAttente() const { return FOctets.size() - FPosition; }

private:
    std::size_t FinLigne(std::size_t ADebut) const;
    Octets FOctets;
    std::size_t FPosition = 0;
};

namespace ProtocoleSmtp {

// A reply line that another follows: a hyphen whose preceding text is a
// number ("250-PIPELINING").
bool EstLigneContinuation(StringView ALigne);
// One capability of an EHLO reply: the line's text after its code and
// separator, CR LF included. AUTH lines (the "AUTH=" form too) are read
// only when ALireAuth.
void LireCapacite(StringView ATexte, bool ALireAuth, TypeCapacitesSmtp& ACapacites);

// Base64, standard alphabet with padding, no line breaks.
String Base64(const Octets& AOctets);
// The text as one trace line: CR becomes "<cr>", LF "<lf>" and a line
// break, the final line break removed.
String FormeVisible(StringView ATexte);

// True when one character of the text is beyond ASCII.
bool ContientNonAscii(StringView ATexte);
// The path of an address for MAIL FROM or RCPT TO: "<address>". An address
// beyond ASCII keeps its form when the server takes SMTPUTF8; otherwise its
// domain goes into its IDNA ASCII form, and a local part beyond ASCII
// cannot be written. CR, LF, "<" and ">" are never written. Raises
// "Adresse e-mail incorrecte "%s"" for an address that cannot be written.
String Chemin(StringView AAdresse, bool ASmtpUtf8);
// The IDNA ASCII form of a domain (lower case, "xn--" labels); raises the
// address error with AAdresse when the domain has none.
String DomaineEnAscii(StringView ADomaine, StringView AAdresse);

}  // namespace ProtocoleSmtp
}  // namespace vx
