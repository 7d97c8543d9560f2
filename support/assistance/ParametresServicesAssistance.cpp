#include "support/assistance/ParametresServicesAssistance.h"

#include <mutex>

#include "foundation/core/Exception.h"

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

String AvecBarreFinale(const String& AAdresse) {
    if (AAdresse.empty() || AAdresse.back() == u'/') return AAdresse;
    return AAdresse + u'/';
}

}  // namespace vx
