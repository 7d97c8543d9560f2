#pragma once
// A URL taken apart into the parts a request needs, and the exception of
// failed HTTP-client calls (its message names the failed call and the
// code). The HTTP client builds on both; the certificate test already needs
// them, which is why they live at this level.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"
#include "platform/erreurs/CodesErreurHttp.h"

namespace vx {

VX_RESOURCESTRING(ExceptionWinhttp_RS_EchecWinhttp, u"Échec de la requête http");
VX_RESOURCESTRING(ExceptionWinhttp_RS_WinHttpInvalidHeader, u"Entête HTTP invalide.");
VX_RESOURCESTRING(ExceptionWinhttp_RS_WinHttpAutoProxyServiceError,
                  u"Auncun proxy n'a pu être localisé pour l'URL spécifiée.");
VX_RESOURCESTRING(
    ExceptionWinhttp_RS_WinHttpClientCertNoPrivateKey,
    u"Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.");
VX_RESOURCESTRING(
    ExceptionWinhttp_RS_WinHttpClientCertNoAccessPrivateKey,
    u"L'application n'a pas les privilèges requis pour accéder à la clé privée associée au "
    u"certificat client.");
VX_RESOURCESTRING(ExceptionWinhttp_RS_AutreErreurWinHttp, u"Erreur non précisée.");

// The message of a failed call: "Échec de la requête http (<call> -
// 0x<code>)", CR LF and the code's text; for code 0 the call alone in
// parentheses (nothing when there is none). Also written into the traces
// of the proxy discovery.
String MessageExceptionWinhttp(std::uint32_t ACode, StringView AComplInfo);

class EExceptionWinhttp : public Exception {
public:
    EExceptionWinhttp(std::uint32_t ACode, StringView AComplInfo);
    std::uint32_t Code() const { return FCode; }

private:
    std::uint32_t FCode;
};

struct TypeUrlDecomposee {
    bool Https = false;
    String Protocole;
    String NomServeur;
    std::uint16_t PortTcp = 0;
    String Identifiant;
    String MotDePasse;
    String ParamUrl;
    String ExtraInfo;

    TypeUrlDecomposee() = default;
    // Raises EExceptionWinhttp naming "WinHttpCrackUrl" for a URL that cannot
    // be split.
    static TypeUrlDecomposee Create(const String& AUrlComplete);

    // An unknown scheme word is kept in Protocole and the rest split as an
    // HTTP URL. False (fields already set stay set, the thread's last error
    // says why) when the URL cannot be split.
    bool TrySetUrlComplete(const String& AUrl);
    void SetUrlComplete(const String& AUrl);

    // The URL again from the fields (a URL split from an unknown scheme word
    // gets that word back). False, with an empty AUrl, when there is no
    // server to name.
    bool TryGetUrlComplete(String& AUrl) const;
    // Raises EExceptionWinhttp naming "WinHttpCreateUrl" when it cannot be
    // built.
    String GetUrlComplete() const;
};

}  // namespace vx
