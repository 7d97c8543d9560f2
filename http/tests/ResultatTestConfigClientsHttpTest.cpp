#include <gtest/gtest.h>

#include "http/configuration/ResultatTestConfigClientsHttp.h"

namespace vx {
namespace {

TypeResultatTestConfigClientsHttp Resultat(const char16_t* AUrl, TypeEtatTestConfigClientsHttp A) {
    return {AUrl, A, u"", u"", u""};
}

TEST(ResultatTestConfigClientsHttp, AccesInternetSelonLesProtocolesAtteints) {
    const TypeTabResultatsTestsConfigClientsHttp https = {
        Resultat(u"HTTPS://a.test/", etcSucces), Resultat(u"http://b.test/", etcErreurComm)};
    struct Cas {
        bool Http, Https, Attendu;
    } cas[] = {
        {false, true, true}, {true, true, false}, {true, false, false}, {false, false, true}};
    for (const Cas& c : cas)
        EXPECT_EQ(AccesInternetTestConfigClientsHttp(https, c.Http, c.Https), c.Attendu)
            << c.Http << c.Https;
    // A server's error answer still reaches it.
    const TypeTabResultatsTestsConfigClientsHttp deux = {
        Resultat(u"https://a.test/", etcSucces), Resultat(u"http://b.test/", etcErreurServeur)};
    EXPECT_TRUE(AccesInternetTestConfigClientsHttp(deux, true, true));
    const TypeTabResultatsTestsConfigClientsHttp auth = {
        Resultat(u"http://b.test/", etcAuthProxyNecessaire)};
    EXPECT_FALSE(AccesInternetTestConfigClientsHttp(auth, true, false));
}

TEST(ResultatTestConfigClientsHttp, EchecsEtRecherche) {
    const TypeTabResultatsTestsConfigClientsHttp atteints = {
        Resultat(u"https://a.test/", etcSucces), Resultat(u"http://b.test/", etcErreurServeur)};
    EXPECT_FALSE(AvecEchecTestConfigClientsHttp(atteints));
    for (const auto etat : {etcErreurComm, etcAuthProxyNecessaire}) {
        auto avec = atteints;
        avec.push_back(Resultat(u"http://c.test/", etat));
        EXPECT_TRUE(AvecEchecTestConfigClientsHttp(avec));
    }
    TypeResultatTestConfigClientsHttp trouve;
    EXPECT_TRUE(TryGetResultatTestConfigClientsHttp(atteints, u"HTTP://B.TEST/", trouve));
    EXPECT_EQ(trouve.Etat, etcErreurServeur);
    EXPECT_FALSE(TryGetResultatTestConfigClientsHttp(atteints, u"http://z.test/", trouve));
    EXPECT_EQ(trouve.UrlTest, u"");
    const auto textes = GetTabStrEtatsTestsConfigClientsHttp();
    EXPECT_EQ(textes[etcErreurComm], u"Échec");
    EXPECT_EQ(textes[etcSucces], u"Succès");
}

}  // namespace
}  // namespace vx
