#include "transport/url/UrlDecomposee.h"

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/Format.h"
#include "platform/erreurs/ErreurSysteme.h"

namespace vx {

namespace {

bool CommencePar(const String& ATexte, StringView APrefixe) {
    if (ATexte.size() < APrefixe.size()) return false;
    for (std::size_t i = 0; i < APrefixe.size(); ++i) {
        char16_t LCar = ATexte[i];
        if (LCar >= u'A' && LCar <= u'Z') LCar = static_cast<char16_t>(LCar + 32);
        if (LCar != APrefixe[i]) return false;
    }
    return true;
}

bool EstAlphanumerique(char16_t ACar) {
    return (ACar >= u'a' && ACar <= u'z') || (ACar >= u'A' && ACar <= u'Z') ||
           (ACar >= u'0' && ACar <= u'9');
}

bool Echec(std::uint32_t ACode) {
    plateforme::DefinirDerniereErreur(ACode);
    return false;
}

// The system's text of the code; the HTTP service's codes that have none
// there get a text of their own, any other code the unspecified one.
String TexteCode(std::uint32_t ACode) {
    String LTexte = plateforme::TexteErreur(ACode);
    if (!LTexte.empty()) return LTexte;
    switch (ACode) {
        case plateforme::ERROR_WINHTTP_INVALID_HEADER:
            return ChargerChaineRessource(ExceptionWinhttp_RS_WinHttpInvalidHeader);
        case plateforme::ERROR_WINHTTP_AUTOPROXY_SERVICE_ERROR:
            return ChargerChaineRessource(ExceptionWinhttp_RS_WinHttpAutoProxyServiceError);
        case plateforme::ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY:
            return ChargerChaineRessource(ExceptionWinhttp_RS_WinHttpClientCertNoPrivateKey);
        case plateforme::ERROR_WINHTTP_CLIENT_CERT_NO_ACCESS_PRIVATE_KEY:
            return ChargerChaineRessource(ExceptionWinhttp_RS_WinHttpClientCertNoAccessPrivateKey);
        default:
            return ChargerChaineRessource(ExceptionWinhttp_RS_AutreErreurWinHttp);
    }
}

}  // namespace

String MessageExceptionWinhttp(std::uint32_t ACode, StringView AComplInfo) {
    String LMessage = ChargerChaineRessource(ExceptionWinhttp_RS_EchecWinhttp);
    if (ACode != 0) {
        LMessage += u" (";
        if (!AComplInfo.empty()) LMessage += String(AComplInfo) + u" - ";
        LMessage += Format(u"0x%.8X)", {ACode}) + u"\r\n" + TexteCode(ACode);
    } else if (!AComplInfo.empty()) {
        LMessage += u" (" + String(AComplInfo) + u")";
    }
    return LMessage;
}

EExceptionWinhttp::EExceptionWinhttp(std::uint32_t ACode, StringView AComplInfo)
    : Exception(MessageExceptionWinhttp(ACode, AComplInfo)), FCode(ACode) {}

TypeUrlDecomposee TypeUrlDecomposee::Create(const String& AUrlComplete) {
    TypeUrlDecomposee LUrl;
    LUrl.SetUrlComplete(AUrlComplete);
    return LUrl;
}

void TypeUrlDecomposee::SetUrlComplete(const String& AUrl) {
    if (!TrySetUrlComplete(AUrl))
        throw EExceptionWinhttp(plateforme::DerniereErreur(), u"WinHttpCrackUrl");
}

String TypeUrlDecomposee::GetUrlComplete() const {
    String LUrl;
    if (!TryGetUrlComplete(LUrl))
        throw EExceptionWinhttp(plateforme::DerniereErreur(), u"WinHttpCreateUrl");
    return LUrl;
}

// scheme "://" [user [":" password] "@"] host [":" port] path extra, the
// port written only when it is not the scheme's own.
bool TypeUrlDecomposee::TryGetUrlComplete(String& AUrl) const {
    AUrl.clear();
    if (NomServeur.empty()) return Echec(plateforme::ERROR_INVALID_PARAMETER);
    String LUrl = Https ? u"https://" : u"http://";
    if (!Identifiant.empty() || !MotDePasse.empty()) {
        LUrl += Identifiant;
        if (!MotDePasse.empty()) LUrl += u":" + MotDePasse;
        LUrl += u"@";
    }
    LUrl += NomServeur;
    if (PortTcp != 0 && PortTcp != (Https ? 443 : 80))
        LUrl += Format(u":%0:d", {static_cast<int>(PortTcp)});
    LUrl += ParamUrl + ExtraInfo;
    if (!Protocole.empty()) LUrl = Protocole + LUrl.substr(LUrl.find(u':'));
    AUrl = std::move(LUrl);
    return true;
}

bool TypeUrlDecomposee::TrySetUrlComplete(const String& AUrl) {
    String LTexte = AUrl;
    if (CommencePar(AUrl, u"http:")) {
        Protocole = u"http";
    } else if (CommencePar(AUrl, u"https:")) {
        Protocole = u"https";
    } else {
        std::size_t LFin = 0;
        while (LFin < AUrl.size() && EstAlphanumerique(AUrl[LFin])) ++LFin;
        // A scheme is a word: "://h" has none, and read as an unnamed
        // scheme it would be rebuilt as another URL ("http://h").
        if (LFin > 0 && LFin < AUrl.size() && AUrl[LFin] == u':') {
            Protocole = AUrl.substr(0, LFin);
            LTexte = u"http" + AUrl.substr(LFin);
        } else {
            Protocole.clear();
        }
    }
    // scheme "://" [user [":" password] "@"] host [":" port] [path] [("?" | "#") extra]
    bool LHttps;
    std::size_t LPosition;
    if (CommencePar(LTexte, u"https://")) {
        LHttps = true;
        LPosition = 8;
    } else if (CommencePar(LTexte, u"http://")) {
        LHttps = false;
        LPosition = 7;
    } else {
        return Echec(LTexte.find(u':') == String::npos
                         ? plateforme::ERROR_WINHTTP_UNRECOGNIZED_SCHEME
                         : plateforme::ERROR_WINHTTP_INVALID_URL);
    }
    const std::size_t LFinAutorite = LTexte.find_first_of(u"/?#", LPosition);
    const String LAutorite = LTexte.substr(
        LPosition, LFinAutorite == String::npos ? String::npos : LFinAutorite - LPosition);
    const String LReste = LFinAutorite == String::npos ? String() : LTexte.substr(LFinAutorite);
    String LIdentifiant, LMotDePasse, LHote = LAutorite;
    const std::size_t LArobase = LAutorite.rfind(u'@');
    if (LArobase != String::npos) {
        const String LLogin = LAutorite.substr(0, LArobase);
        LHote = LAutorite.substr(LArobase + 1);
        const std::size_t LDeuxPoints = LLogin.find(u':');
        LIdentifiant = LLogin.substr(0, LDeuxPoints);
        if (LDeuxPoints != String::npos) LMotDePasse = LLogin.substr(LDeuxPoints + 1);
    }
    std::uint32_t LPort = LHttps ? 443 : 80;
    const std::size_t LFinHote = LHote.size() && LHote[0] == u'[' ? LHote.find(u']') : 0;
    if (LFinHote == String::npos) return Echec(plateforme::ERROR_WINHTTP_INVALID_URL);
    const std::size_t LDeuxPointsPort = LHote.find(u':', LFinHote);
    if (LDeuxPointsPort != String::npos) {
        const String LTextePort = LHote.substr(LDeuxPointsPort + 1);
        if (LTextePort.empty() || LTextePort.size() > 5)
            return Echec(plateforme::ERROR_WINHTTP_INVALID_URL);
        LPort = 0;
        for (char16_t LCar : LTextePort) {
            if (LCar < u'0' || LCar > u'9') return Echec(plateforme::ERROR_WINHTTP_INVALID_URL);
            LPort = LPort * 10 + static_cast<std::uint32_t>(LCar - u'0');
        }
        if (LPort == 0 || LPort > 65535) return Echec(plateforme::ERROR_WINHTTP_INVALID_URL);
        LHote.resize(LDeuxPointsPort);
    }
    if (LHote.empty()) return Echec(plateforme::ERROR_WINHTTP_INVALID_URL);
    const std::size_t LDebutExtra = LReste.find_first_of(u"?#");
    Https = LHttps;
    NomServeur = LHote;
    PortTcp = static_cast<std::uint16_t>(LPort);
    Identifiant = LIdentifiant;
    MotDePasse = LMotDePasse;
    ParamUrl = LReste.substr(0, LDebutExtra);
    ExtraInfo = LDebutExtra == String::npos ? String() : LReste.substr(LDebutExtra);
    return true;
}

}  // namespace vx
