/*
 * Keeps one process-wide copy of the settings behind a mutex, with the checks made on secrets and
 * addresses. Readers receive their own copy, so a later change does not alter settings already in
 * use.
 */
#include "support/assistance/ParametresServicesAssistance.h"

#include <mutex>

#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {

namespace {

std::mutex& Verrou() {
    static std::mutex verrou;
    return verrou;
}

TypeParametresServicesAssistance& Parametres() {
    static TypeParametresServicesAssistance parametres;
    return parametres;
}

}  // namespace

TypeParametresServicesAssistance ParametresServicesAssistance() {
    std::lock_guard verrou(Verrou());
    return Parametres();
}

void DefinirParametresServicesAssistance(const TypeParametresServicesAssistance& AParametres) {
    std::lock_guard verrou(Verrou());
    Parametres() = AParametres;
}

String SecretEnClair(const TypeMotDePasseChiffre& ASecret) {
    String clair = ASecret.FValeurChiffree.empty() ? String() : ASecret.EnClair();
    if (clair.empty()) throw Exception(ParametresServicesAssistance_RS_SecretAbsent);
    return clair;
}

bool EstAdresseHttpsOuBoucleLocale(const String& AAdresse) {
    // Spaces and control characters, CR and LF included, are refused before the address is parsed.
    for (const char16_t c : AAdresse)
        if (c <= u' ' || c == 0x7F) return false;
    TypeUrlDecomposee url;
    if (!url.TrySetUrlComplete(AAdresse) || url.NomServeur.empty()) return false;
    const String schema = LowerCase(url.Protocole);
    if (url.Https && schema == u"https") return true;
    const String hote = LowerCase(url.NomServeur);
    return schema == u"http" &&
           (hote == u"127.0.0.1" || hote == u"localhost" || hote == u"::1" || hote == u"[::1]");
}

String AvecBarreFinale(const String& AAdresse) {
    // An empty address stays empty, so that a caller can still tell it is not configured; "/"
    // alone would hide that.
    if (AAdresse.empty() || AAdresse.back() == u'/') return AAdresse;
    return AAdresse + u'/';
}

}  // namespace vx
