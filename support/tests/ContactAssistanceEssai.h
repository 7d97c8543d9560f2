#pragma once
// What the tests of the web-service clients share: sessions on a
// configuration folder of their own, a test authority and the loopback peer
// of the maker's services (testing/ServeurAssistanceEssai.h), the settings
// pointed at that peer and put back at the end.

#include <gtest/gtest.h>

#include "http/sessions/SessionsClientsHttp.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "support/assistance/ParametresServicesAssistance.h"
#include "testing/EnvironnementSessionsHttp.h"
#include "testing/ServeurAssistanceEssai.h"
#include "testing/ServeurHttpsEssai.h"

namespace vx::tests {

// 116 upper-case hexadecimal characters, the form of the service's keys.
inline String CleApiEssai() {
    String cle;
    while (cle.size() < 116) cle += u"0123456789ABCDEF";
    return cle.substr(0, 116);
}

class TestServicesAssistance : public ::testing::Test {
protected:
    TestServicesAssistance() {
        FSessions = RefPtr<ISessionsClientsHttp>(
            Creer<TSessionsClientsHttp>(FEnvHttp.DossierCommun(), String(u"Essai/1.0")));
        TypeParametresServicesAssistance p;
        p.AdresseApi = FServeur.UrlApi();
        p.CleApi = TypeMotDePasseChiffre::Create(CleApiEssai());
        p.SiteClient = FServeur.UrlU("/site/");
        p.Forum = FServeur.UrlU("/forum/");
        p.ForumItalie = FServeur.UrlU("/forum-it/");
        p.SecretJeton = TypeMotDePasseChiffre::Create(Utf8VersUtf16(FServeur.SecretJeton));
        DefinirParametresServicesAssistance(p);
    }
    ~TestServicesAssistance() override {
        DefinirParametresServicesAssistance({});
        OptionsCommunProduits() = FOptions;
    }

    TEnvironnementSessionsHttp FEnvHttp;
    TPkiHttpsEssai FPki;
    TServeurAssistanceEssai FServeur{FPki.Serveur};
    RefPtr<ISessionsClientsHttp> FSessions;
    TypeOptionsCommunProduits FOptions = OptionsCommunProduits();
};

}  // namespace vx::tests
