#pragma once
// A URL taken apart into the parts a request needs, and the exception of
// failed HTTP-client calls (its message names the failed call and the
// code). The HTTP client builds on both; the certificate test already needs
// them, which is why they live at this level.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"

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

inline constexpr std::uint32_t ERROR_WINHTTP_INVALID_URL = 12005;
inline constexpr std::uint32_t ERROR_WINHTTP_UNRECOGNIZED_SCHEME = 12006;

// The message of a failed call: "Échec de la requête http (<call> -
// 0x<code>)", a line break and the code's text.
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
};

}  // namespace vx
