/*
 * Checks the values that depend on product, country and version: the redirection links with their
 * query keys, the contact details for a country, and what the session objects report. Most link
 * and session checks start from an application identity built by Console, with Italy as its
 * country, which is why the links carry distrib=IT. The contact tables are read by country, then
 * by product index.
 */
#include <gtest/gtest.h>

#include "application/identite/InformationApplication.h"
#include "application/liens/InfosContact.h"
#include "application/liens/LiensVelmont.h"
#include "application/sessions/InformationsSession.h"

namespace vx {
namespace {

// The question mark opens the first key and each ampersand after it adds one, so "p?a=1&b=2" gives
// 1 + 1 = 2. A link without a question mark has no key.
int NombreClefs(const String& ALien) {
    const std::size_t q = ALien.find(u'?');
    if (q == String::npos) return 0;
    int n = 1;
    for (std::size_t i = q; i < ALien.size(); ++i) n += ALien[i] == u'&';
    return n;
}

RefPtr<IInformationApplication> Console(const TypeVersion& AVersion) {
    return RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, AVersion, TypePlateforme::win64, ITALIE, 0));
}

// A product without a code of its own gives "inconnu", so the link still carries a value for it.
TEST(LiensVelmont, CodesProduit) {
    EXPECT_EQ(GetCodeProduitLien(PZX_OV), u"ov");
    EXPECT_EQ(GetCodeProduitLien(PZX_CARNELISPRIMAIRE), u"qntprim");
    EXPECT_EQ(GetCodeProduitLien(PZX_PASSERELLE), u"inconnu");
}

// The version is written with four numbers whatever was given: {2024, 1} is filled up to
// 2024.1.0.0 and six numbers are cut to 1.2.3.4. An empty last argument leaves the flag key out,
// hence five keys against six.
TEST(LiensVelmont, LienDeRedirection) {
    const String sans =
        GetLienRedirectionApplication(Console({2024, 1}).get(), u"Aide", u"fr", u"");
    EXPECT_EQ(sans, SiteVelmont() +
                        u"redirect.php?produit=ov&page=Aide&version=2024.1.0.0&distrib=IT&lg=fr");
    EXPECT_EQ(NombreClefs(sans), 5);
    const String avec =
        GetLienRedirectionApplication(Console({1, 2, 3, 4, 5, 6}).get(), u"Aide", u"fr", u"x");
    EXPECT_TRUE(avec.ends_with(u"version=1.2.3.4&distrib=IT&lg=fr&flag=x"));
    EXPECT_EQ(NombreClefs(avec), 6);
    // A value cannot add keys of its own.
    EXPECT_EQ(NombreClefs(GetLienRedirection(PZX_OV, {1}, FRANCE, u"a&b=c", u"fr", u"")), 5);
    EXPECT_TRUE(GetLienTelechargementMaj(Console({2024}).get(), u"").find(u"page=TelechMAJ&") !=
                String::npos);
}

TEST(InfosContact, ParPays) {
    const TypeInfosVelmont canada = GetInfosContact(CANADA);
    // For Canada, index 2 alone has addresses: empty() must be true at the other indexes and false
    // there.
    for (std::size_t p = 0; p < kNombreProduitsVelmont; ++p) {
        EXPECT_EQ(canada.AdresseMailSAV[p].empty(), p != 2) << p;
        EXPECT_EQ(canada.AdresseMailCode[p].empty(), p != 2) << p;
    }
    EXPECT_TRUE(canada.UrlServiceWebRGPD.empty());
    EXPECT_TRUE(canada.UrlAssistance.empty());
    const TypeInfosVelmont france = GetInfosContact(FRANCE);
    EXPECT_TRUE(france.Adresse1.empty());
    // Addresses are kept by product index, so two products of one country may differ, and one may
    // have a support address (index 12) without an address for codes.
    EXPECT_NE(france.AdresseMailSAV[11], france.AdresseMailSAV[4]);
    EXPECT_FALSE(france.AdresseMailSAV[12].empty());
    EXPECT_TRUE(france.AdresseMailCode[12].empty());
    EXPECT_EQ(france.Fax, france.FaxCode);
    EXPECT_TRUE(france.UrlServiceWebRGPD.ends_with(u"/FR/InterventionSAVClient.asmx"));
    EXPECT_TRUE(
        GetInfosContact(ITALIE).UrlServiceWebRGPD.ends_with(u"/IT/InterventionSAVClient.asmx"));
    EXPECT_EQ(GetInfosContact(SUISSE).Adresse2, u"FRANCE");
    EXPECT_TRUE(GetInfosContact(SUISSE).AdresseMailSAV[11].empty());
}

TEST(InformationsSession, ValeursEtIdentifiant) {
    const auto info = Console({2024, 1, 0, 5});
    const auto session =
        RefPtr<IInformationsSessionApplicative>(Creer<TInformationsSessionApplicative>(info.get()));
    EXPECT_EQ(session->GetGenreProduit(), PZX_OV);
    EXPECT_EQ(session->GetGenreApplication(), GAI_AdminServeurHttp);
    EXPECT_EQ(session->GetVersion(), (TypeVersion{2024, 1, 0, 5}));
    const auto client =
        RefPtr<IInformationsSessionClientExecutable>(Creer<TInformationsSessionClientExecutable>(
            PZX_OV, GAI_Client, TypeVersion{2024}, 7, u"localhost", false, TGUID{}));
    // A client is not identified until SetIdentifiant is called, and that call alone turns
    // GetIdentifie to true.
    EXPECT_FALSE(client->GetIdentifie());
    const TGUID g = Guid("{0E4B7D19-5C2A-4F83-B6E1-7D9C2A4B8F31}");
    client->SetIdentifiant(g);
    EXPECT_TRUE(client->GetIdentifie());
    EXPECT_EQ(client->GetIdentifiant(), g);
    EXPECT_EQ(client->GetAttributClient(), 7);
    EXPECT_EQ(client->GetAdresseClient(), u"localhost");
}

}  // namespace
}  // namespace vx
