/*
 * Checks the names built for services and for the signalling pipe from the application's identity,
 * the server's name and its label. Serveur builds a multiple-server service with a fixed version
 * and a chosen name, and ServeurEssai lets a test change the label afterwards.
 */
#include <gtest/gtest.h>

#include "application/identite/InformationApplication.h"
#include "application/services/ParametresServicesNT.h"

namespace vx {
namespace {

class ServeurEssai : public TParametresServicesNTMultiServeur {
public:
    using TParametresServicesNTMultiServeur::TParametresServicesNTMultiServeur;
    // Public so that a test can change it after construction; GetTitre must then give the new
    // label.
    String Libelle = u"abc";

protected:
    String GetLibelleServeur() override { return Libelle; }
};

RefPtr<IInformationApplication> Version(const TypeVersion& AVersion) {
    return RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, AVersion, TypePlateforme::win64, FRANCE, 0));
}

RefPtr<ServeurEssai> Serveur(const String& ANom) {
    return RefPtr<ServeurEssai>(Creer<ServeurEssai>(
        Version({2024, 1, 0, 5}).get(), nullptr, ANom, u"X", u"Serveur Http OV", u"desc", u"/opt/s",
        std::vector<String>{u"HTTP"}, TypeLoginChiffre{}, TypeMotDePasseChiffre{}));
}

// In the identifier, 20241 joins the first two version numbers, 2024 and 1. The eight hexadecimal
// digits at the end follow the server's name: the same name gives them again, another name gives
// others, and the title repeats them in brackets.
TEST(ParametresServicesNT, NomsDunServeurMultiple) {
    const auto s = Serveur(u"abc");
    EXPECT_EQ(s->GetIdentifiant(), u"X20241Service1C57DB13");
    EXPECT_EQ(s->GetParametresLigneDeCommande(), u" -Serveur \"abc\"");
    EXPECT_EQ(s->GetTitre(), u"Serveur Http OV 20241 abc (1C57DB13)");
    EXPECT_EQ(s->GetDependances(), std::vector<String>{u"HTTP"});
    // The display name follows the label; the service name does not.
    s->Libelle = u"Nouveau";
    EXPECT_EQ(s->GetTitre(), u"Serveur Http OV 20241 Nouveau (1C57DB13)");
    EXPECT_EQ(s->GetIdentifiant(), u"X20241Service1C57DB13");
    EXPECT_NE(Serveur(u"A")->GetIdentifiant(), Serveur(u"B")->GetIdentifiant());
    EXPECT_EQ(Serveur(u"A")->GetIdentifiant(), Serveur(u"A")->GetIdentifiant());
}

// The name is put between quotes after -Serveur. The first one would give -Serveur "a" -Autre "b",
// a second switch, and a backslash at the end would escape the closing quote. Construction itself
// throws, so such a service object never exists.
TEST(ParametresServicesNT, NomDeServeurQuiChangeraitLaLigneDeCommandeRefuse) {
    EXPECT_THROW(Serveur(u"a\" -Autre \"b"), Exception);
    EXPECT_THROW(Serveur(u"a\\"), Exception);
}

TEST(ParametresServicesNT, ServiceStandard) {
    const RefPtr<IParametresServicesNT> s(Creer<TParametresServiceNTStd>(u"Nom"));
    EXPECT_EQ(s->GetIdentifiant(), u"Nom");
    EXPECT_EQ(s->GetTitre(), u"");
    EXPECT_TRUE(s->GetDependances().empty());
    Octets o{1, 2};
    // The standard service leaves the bytes as they were.
    s->Offusquer(o);
    EXPECT_EQ(o, (Octets{1, 2}));
}

// The version part has exactly four numbers: 2024, 1 is filled up to 2024.1.0.0 and 1, 2, 3, 4, 5
// is cut to 1.2.3.4.
TEST(NomTubeSignalement, QuatreNumeros) {
    EXPECT_EQ(NomTubeSignalementApplication(Version({2024, 1, 0, 5}).get()),
              u"\\\\.\\pipe\\Velmont\\ORVANNE\\ADMINSERVEURHTTP\\FR\\2024.1.0.5");
    EXPECT_EQ(ConstruireNomTubeSignalement(u"A", u"B", u"IT", {2024, 1}),
              u"\\\\.\\pipe\\Velmont\\A\\B\\IT\\2024.1.0.0");
    EXPECT_EQ(ConstruireNomTubeSignalement(u"A", u"B", u"IT", {1, 2, 3, 4, 5}),
              u"\\\\.\\pipe\\Velmont\\A\\B\\IT\\1.2.3.4");
}

}  // namespace
}  // namespace vx
