#include "http/configuration/SitesTestConfigClientsHttp.h"

#include <mutex>

namespace vx::SitesTestConfigClientsHttp {

namespace {

struct Reglages {
    std::mutex Verrou;
    String Hote = kHotePageTestIntegreeParDefaut;
    String Site1 = kSiteTest1ParDefaut;
    String Site2 = kSiteTest2ParDefaut;
};

Reglages& LesReglages() {
    static Reglages reglages;
    return reglages;
}

String Lire(const String& AValeur) {
    std::lock_guard verrou(LesReglages().Verrou);
    return AValeur;
}

}  // namespace

String GetHotePageTestIntegree() {
    return Lire(LesReglages().Hote);
}

String GetUrlPageTestIntegree() {
    return u"https://" + GetHotePageTestIntegree() + kCheminPageTestIntegree;
}

void SetHotePageTestIntegree(StringView AHote) {
    std::lock_guard verrou(LesReglages().Verrou);
    LesReglages().Hote = AHote.empty() ? String(kHotePageTestIntegreeParDefaut) : String(AHote);
}

String GetSiteTest1() {
    return Lire(LesReglages().Site1);
}
String GetSiteTest2() {
    return Lire(LesReglages().Site2);
}

void SetSitesTest(StringView ASite1, StringView ASite2) {
    std::lock_guard verrou(LesReglages().Verrou);
    LesReglages().Site1 = ASite1.empty() ? String(kSiteTest1ParDefaut) : String(ASite1);
    LesReglages().Site2 = ASite2.empty() ? String(kSiteTest2ParDefaut) : String(ASite2);
}

}  // namespace vx::SitesTestConfigClientsHttp
