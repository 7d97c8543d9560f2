// The discoveries' answers a sessions object keeps: by key, for a
// lifetime, at most a given number.

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "http/sessions/ReponsesAutoProxy.h"

namespace vx {
namespace {

using namespace std::chrono_literals;
using Horloge = TReponsesAutoProxy::Horloge;

const TypeCleReponseAutoProxy kCle{u"http://pac/p.pac", false, u"serveur", 80};

TEST(ReponsesAutoProxy, GardeeJusquASonExpirationPuisOubliee) {
    TReponsesAutoProxy r(60s, 8);
    const Horloge::time_point t0 = Horloge::now();
    r.Garder(kCle, u"a:1", t0);
    String proxy;
    EXPECT_TRUE(r.Trouver(kCle, t0 + 59s, proxy));
    EXPECT_EQ(Utf16VersUtf8(proxy), "a:1");
    EXPECT_FALSE(r.Trouver(kCle, t0 + 60s, proxy));
    // Expired, it is gone, even for an earlier time.
    EXPECT_FALSE(r.Trouver(kCle, t0 + 1s, proxy));
    EXPECT_EQ(r.Nombre(), 0u);
    // A clock that went back does not make an answer live longer.
    r.Garder(kCle, u"b:2", t0);
    EXPECT_FALSE(r.Trouver(kCle, t0 - 1s, proxy));
}

TEST(ReponsesAutoProxy, ChaquePartieDeLaCleCompte) {
    TReponsesAutoProxy r(60s, 8);
    const Horloge::time_point t0 = Horloge::now();
    r.Garder(kCle, u"a:1", t0);
    const TypeCleReponseAutoProxy autres[] = {
        {u"http://pac/autre.pac", false, u"serveur", 80},
        {u"", false, u"serveur", 80},
        {u"http://pac/p.pac", true, u"serveur", 80},
        {u"http://pac/p.pac", false, u"serveur2", 80},
        {u"http://pac/p.pac", false, u"serveur", 8080},
    };
    String proxy;
    for (const auto& c : autres)
        EXPECT_FALSE(r.Trouver(c, t0, proxy)) << Utf16VersUtf8(c.UrlConfig + u" " + c.NomServeur);
    EXPECT_TRUE(r.Trouver(kCle, t0, proxy));
}

TEST(ReponsesAutoProxy, LeDirectEstUneReponseEtLeRemplacementRajeunit) {
    TReponsesAutoProxy r(60s, 8);
    const Horloge::time_point t0 = Horloge::now();
    r.Garder(kCle, u"a:1", t0);
    r.Garder(kCle, u"", t0 + 50s);
    String proxy = u"avant";
    EXPECT_TRUE(r.Trouver(kCle, t0 + 100s, proxy));
    EXPECT_TRUE(proxy.empty());
    EXPECT_EQ(r.Nombre(), 1u);
}

TEST(ReponsesAutoProxy, AuDelaDuNombreLaPlusVieilleSEnVa) {
    TReponsesAutoProxy r(60s, 3);
    const Horloge::time_point t0 = Horloge::now();
    for (std::uint16_t port = 1; port <= 4; ++port)
        r.Garder({u"u", false, u"s", port}, u"p", t0 + std::chrono::seconds(port));
    EXPECT_EQ(r.Nombre(), 3u);
    String proxy;
    EXPECT_FALSE(r.Trouver({u"u", false, u"s", 1}, t0 + 5s, proxy));
    for (std::uint16_t port = 2; port <= 4; ++port)
        EXPECT_TRUE(r.Trouver({u"u", false, u"s", port}, t0 + 5s, proxy)) << port;
    // None kept at all.
    TReponsesAutoProxy aucune(60s, 0);
    aucune.Garder(kCle, u"a:1", t0);
    EXPECT_FALSE(aucune.Trouver(kCle, t0, proxy));
}

}  // namespace
}  // namespace vx
