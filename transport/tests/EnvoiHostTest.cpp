#include <gtest/gtest.h>

#include "foundation/core/Guid.h"
#include "foundation/text/Utf.h"
#include "transport/tcp/EnvoiHost.h"

namespace vx {
namespace {

Octets Xml(std::string_view AElements) {
    const std::string texte = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root>") +
                              std::string(AElements) + "</Root>";
    return Octets(texte.begin(), texte.end());
}

std::string Texte(const Octets& A) {
    return std::string(A.begin(), A.end());
}

constexpr std::string_view kCommunClient =
    "<GenreProduit>PZX_OV</GenreProduit><GenreApplication>GAI_Client</GenreApplication>"
    "<Host>poste.example</Host>";

constexpr std::string_view kServeurMinimal =
    "<GenreProduit>PZX_OV</GenreProduit><GenreApplication>GAI_Controleur</GenreApplication>"
    "<NomFichier>base.vx</NomFichier><Host>h</Host><PortTcp>900</PortTcp>"
    "<IdentServeurDonnees>4</IdentServeurDonnees><IdentifiantBase>B</IdentifiantBase>";

TEST(EnvoiHost, UnEnregistrementServeurSEcritEnXmlEtSeRelitALIdentique) {
    TEnvoiHostServeur h;
    h.FGenreProduit = PZX_OV;
    h.FGenreApplication = GAI_Controleur;
    h.FVersion = TypeVersion{2024, 0, 3, 1};
    h.FStrVersion = u"2024.0";
    h.FPaysDeDistribution = BELGIQUE;
    h.FVersionWindows = u"Linux 6";
    h.FNomFichier = u"Base principale.vx";
    h.FHost = u"serveur.example";
    h.FPortTCP = 31400;
    h.FIdentServeurDonnees = 4000000000u;
    h.FNomPlanning = u"Planning été";
    h.FIdentifiantBase = u"B-1";
    h.FEstUneBaseClient = true;
    h.FUrlsEspaces = {u"https://a/", u"https://b/"};
    const Octets octets = h.Serialiser(VHS_HostServeur);
    const std::string texte = Texte(octets);
    EXPECT_EQ(texte.rfind("<?xml", 0), 0u) << texte;
    EXPECT_NE(texte.find("<GenreProcess>GP_Controleur</GenreProcess><NumeroVersion>2024"
                         "</NumeroVersion><NumeroVersion>0</NumeroVersion><NumeroVersion>3"
                         "</NumeroVersion><NumeroVersion>1</NumeroVersion>"),
              std::string::npos)
        << texte;
    EXPECT_NE(texte.find("<PaysDistribution>BELGIQUE</PaysDistribution><VersionFormatPaquet>5<"),
              std::string::npos);
    EXPECT_NE(texte.find("<EstUneBaseClient>true</EstUneBaseClient><UrlEspace>https://a/"),
              std::string::npos);

    TEnvoiHostServeur lu;
    ASSERT_TRUE(lu.Deserialiser(octets));
    EXPECT_EQ(lu.FVersionDeserialisation, VHS_HostServeur);
    EXPECT_EQ(lu.FGenreProduit, PZX_OV);
    EXPECT_EQ(lu.FGenreApplication, GAI_Controleur);
    EXPECT_EQ(lu.FVersion, h.FVersion);
    EXPECT_EQ(lu.FPaysDeDistribution, BELGIQUE);
    EXPECT_EQ(lu.FVersionFormatPaquet, 5);
    EXPECT_EQ(lu.FVersionWindows, h.FVersionWindows);
    EXPECT_EQ(lu.FNomFichier, h.FNomFichier);
    EXPECT_EQ(lu.FPortTCP, 31400);
    EXPECT_EQ(lu.FIdentServeurDonnees, 4000000000u);
    EXPECT_EQ(lu.FNomPlanning, h.FNomPlanning);
    EXPECT_TRUE(lu.FEstUneBaseClient);
    EXPECT_EQ(lu.FUrlsEspaces, h.FUrlsEspaces);
}

TEST(EnvoiHost, UnEnregistrementClientSeRelitALIdentiqueSaufLeRelais) {
    TEnvoiHostClient h;
    h.FGenreProduit = PZX_OV;
    h.FGenreApplication = GAI_AdminControleur;
    h.FVersion = TypeVersion{2024, 1};
    h.FIdSession = u"{00000000-0000-0000-0000-000000000001}";
    h.FTailleBufferReception = 131072;
    h.FTailleBufferEmission = -1;
    h.FHost = u"poste";
    h.FIdPoste = u"P7";
    h.FOptions = {OL_MiseAJour, OL_RetablissementConnexion};
    h.FAdresseServeurDistant = u"10.0.0.2";
    h.FPortServeurDistant = 65535;
    h.FViaRelais = true;
    h.FConnexionInterne = false;
    h.FProcessId = 4242;
    const Octets octets = h.Serialiser(VHC_HostClient);
    EXPECT_NE(Texte(octets).find("<Options>;MAJ;RCNX;</Options>"), std::string::npos);
    EXPECT_EQ(Texte(octets).find("Relais"), std::string::npos);
    TEnvoiHostClient lu;
    ASSERT_TRUE(lu.Deserialiser(octets));
    EXPECT_EQ(lu.FGenreApplication, GAI_AdminControleur);
    EXPECT_EQ(lu.FIdSession, h.FIdSession);
    EXPECT_EQ(lu.FTailleBufferReception, 131072);
    EXPECT_EQ(lu.FTailleBufferEmission, -1);
    EXPECT_EQ(lu.FIdPoste, u"P7");
    EXPECT_EQ(lu.FOptions, h.FOptions);
    EXPECT_EQ(lu.FAdresseServeurDistant, u"10.0.0.2");
    EXPECT_EQ(lu.FPortServeurDistant, 65535);
    EXPECT_FALSE(lu.FViaRelais);
    EXPECT_FALSE(lu.FConnexionInterne);
    EXPECT_EQ(lu.FProcessId, 4242u);
}

TEST(EnvoiHost, SeulLaFormeCouranteSerialise) {
    TEnvoiHostServeur s;
    for (auto v : {VHS_HostServeurOldQZ1, VHS_HostServeur1, VHS_HostServeurOldQZ, VHS_HostServeur2,
                   VHS_HostServeur3})
        EXPECT_TRUE(s.Serialiser(v).empty()) << int(v);
    TEnvoiHostClient c;
    for (auto v : {VHC_HostClientOldQZ, VHC_HostClientAvant2012, VHC_HostClientAvant2013})
        EXPECT_TRUE(c.Serialiser(v).empty()) << int(v);
    EXPECT_EQ(TEnvoiHostServeur::GetVersionDepuisClient(VHC_HostClientOldQZ), VHS_HostServeurOldQZ);
    EXPECT_EQ(TEnvoiHostServeur::GetVersionDepuisClient(VHC_HostClientAvant2012), VHS_HostServeur2);
    EXPECT_EQ(TEnvoiHostServeur::GetVersionDepuisClient(VHC_HostClientAvant2013), VHS_HostServeur2);
    EXPECT_EQ(TEnvoiHostServeur::GetVersionDepuisClient(VHC_HostClient), VHS_HostServeur);
}

TEST(EnvoiHost, CeQuiNEstPasDuXmlEstRefuseSansToucherAuxChamps) {
    const Octets bom = [] {
        Octets o = {0xEF, 0xBB, 0xBF};
        const Octets x = Xml(kServeurMinimal);
        o.insert(o.end(), x.begin(), x.end());
        return o;
    }();
    for (const Octets& o : {Octets{}, Octets{'<', '?'}, bom, Octets{'<', '?', 'x', 'm'}}) {
        TEnvoiHostServeur h;
        h.FHost = u"inchangé";
        h.FVersionDeserialisation = VHS_HostServeur2;
        EXPECT_FALSE(h.Deserialiser(o)) << o.size();
        EXPECT_EQ(h.FHost, u"inchangé");
    }
    TEnvoiHostServeur h;
    h.FVersionDeserialisation = VHS_HostServeur2;
    EXPECT_FALSE(h.Deserialiser(Octets{'<', '?', 'x'}));
}

TEST(EnvoiHost, ElementsRequisEtValeursParDefautDuServeur) {
    TEnvoiHostServeur h;
    ASSERT_TRUE(h.Deserialiser(Xml(kServeurMinimal)));
    EXPECT_EQ(h.FNomPlanning, u"???");
    EXPECT_FALSE(h.FEstUneBaseClient);
    EXPECT_TRUE(h.FUrlsEspaces.empty());
    EXPECT_EQ(h.FVersionFormatPaquet, 1);
    EXPECT_TRUE(h.FVersion.EstVide());
    // Each required element missing makes the reading fail.
    for (const char* requis : {"NomFichier", "Host", "PortTcp", "IdentServeurDonnees",
                               "IdentifiantBase", "GenreProduit"}) {
        std::string sans(kServeurMinimal);
        const std::string ouvrant = std::string("<") + requis + ">";
        const std::string fermant = std::string("</") + requis + ">";
        sans.erase(sans.find(ouvrant), sans.find(fermant) + fermant.size() - sans.find(ouvrant));
        TEnvoiHostServeur s;
        EXPECT_FALSE(s.Deserialiser(Xml(sans))) << requis;
    }
    TEnvoiHostServeur produitInconnu;
    std::string texte(kServeurMinimal);
    texte.replace(texte.find("PZX_OV"), 6, "PZX_AUTRE");
    EXPECT_TRUE(produitInconnu.Deserialiser(Xml(texte)));
    EXPECT_EQ(static_cast<int>(produitInconnu.FGenreProduit), 255);
    TEnvoiHostServeur versionTexte;
    EXPECT_FALSE(versionTexte.Deserialiser(Xml(std::string(kServeurMinimal) +
                                               "<NumeroVersion>2</NumeroVersion>"
                                               "<NumeroVersion>x</NumeroVersion>")));
    EXPECT_EQ(versionTexte.FVersion, (TypeVersion{2, 0}));
}

TEST(EnvoiHost, LeGenreDeProcessRemplaceLeGenreDApplicationAbsent) {
    TEnvoiHostClient h;
    EXPECT_TRUE(
        h.Deserialiser(Xml("<GenreProduit>PZX_OV</GenreProduit><GenreProcess>"
                           "GP_AdminClientControleur</GenreProcess><Host>p</Host>")));
    EXPECT_EQ(h.FGenreApplication, GAI_AdminControleur);
    TEnvoiHostClient sans;
    EXPECT_FALSE(sans.Deserialiser(Xml("<GenreProduit>PZX_OV</GenreProduit><Host>p</Host>")));
    EXPECT_EQ(TEnvoiHost::GenreApplicationEnGenreProcess(GAI_Lumeris), GP_Inconnu);
    EXPECT_EQ(TEnvoiHost::GenreApplicationEnGenreProcess(GAI_AdminServiceWeb),
              GP_AdminClientControleur);
}

TEST(EnvoiHost, ValeursParDefautDuClient) {
    TEnvoiHostClient a;
    ASSERT_TRUE(a.Deserialiser(Xml(kCommunClient)));
    EXPECT_EQ(a.FTailleBufferReception, 65536);
    EXPECT_EQ(a.FTailleBufferEmission, 65536);
    EXPECT_EQ(a.FPortServeurDistant, 0);
    EXPECT_TRUE(a.FOptions.EstVide());
    TGUID g;
    EXPECT_TRUE(TryTexteEnGuid(a.FIdSession, g)) << Utf16VersUtf8(a.FIdSession);
    TEnvoiHostClient b;
    ASSERT_TRUE(b.Deserialiser(Xml(kCommunClient)));
    EXPECT_NE(a.FIdSession, b.FIdSession);

    const struct {
        const char* Element;
        bool Attendu;
    } interne[] = {{"", true},
                   {"<ConnexionInterne>TRUE</ConnexionInterne>", true},
                   {"<ConnexionInterne>1</ConnexionInterne>", true},
                   {"<ConnexionInterne></ConnexionInterne>", true},
                   {"<ConnexionInterne>yes</ConnexionInterne>", false},
                   {"<ConnexionInterne>false</ConnexionInterne>", false}};
    for (const auto& c : interne) {
        TEnvoiHostClient h;
        ASSERT_TRUE(h.Deserialiser(Xml(std::string(kCommunClient) + c.Element))) << c.Element;
        EXPECT_EQ(h.FConnexionInterne, c.Attendu) << c.Element;
    }
}

TEST(EnvoiHost, TexteDesOptionsDeLancement) {
    EXPECT_EQ(TEnvoiHost::OptionsEnTexte({}), u";");
    EXPECT_EQ(
        TEnvoiHost::OptionsEnTexte({OL_MiseAJour, OL_AccesParTokenSAV, OL_RetablissementConnexion}),
        u";MAJ;SAV;RCNX;");
    EXPECT_EQ(TEnvoiHost::TexteEnOptions(u"x;SAV;y"), TypeOptionsLancement{OL_AccesParTokenSAV});
    EXPECT_TRUE(TEnvoiHost::TexteEnOptions(u"MAJ").EstVide());
    EXPECT_EQ(TEnvoiHost::TexteEnOptions(u";RCNX;MAJ;"),
              (TypeOptionsLancement{OL_MiseAJour, OL_RetablissementConnexion}));
}

// --- Grading

constexpr std::uint32_t kProduitsOV = (1u << PZX_NONASSIGNE) | (1u << PZX_OV);

TypeCompatibiliteApplications Noter(const TypeVersion& ALocale, const TypeVersion& AServeur,
                                    int ANombre, int APlus, int AMoins,
                                    TypeCauseIncompatibiliteApplication& ACause,
                                    TypeProduitVelmont AProduit = PZX_OV,
                                    TypeGenreApplicationVelmont AGenre = GAI_Controleur,
                                    std::uint32_t AGenres = 1u << GAI_Controleur,
                                    TypePaysDistribution APays = FRANCE,
                                    bool AControlerPays = false) {
    TEnvoiHostServeur h;
    h.FVersion = AServeur;
    h.FGenreProduit = AProduit;
    h.FGenreApplication = AGenre;
    h.FPaysDeDistribution = APays;
    const TypeIdentiteApplicationLocale locale{ALocale, FRANCE, AControlerPays};
    return h.EvaluerCompatibilite(locale, ANombre, APlus, AMoins, kProduitsOV, AGenres, ACause);
}

TEST(NotationServeur, VersionsEtTolerances) {
    // The causes, short, so that a case holds on one line.
    const auto aucune = CIA_AucuneIncompatibilite;
    const auto versions = CIA_VersionsIncompatibles;
    const struct {
        TypeVersion Locale, Serveur;
        int Nombre, Plus, Moins;
        TypeCompatibiliteApplications Resultat;
        TypeCauseIncompatibiliteApplication Cause;
    } cas[] = {
        {{2024, 0, 3, 1}, {2025, 0, 1, 0}, 3, 0, 0, CA_InstallationMillesimeObligatoire, versions},
        {{2024, 1, 3, 1}, {2024, 1, 3, 5}, 3, 0, 0, CA_MiseAJourPossible, aucune},
        {{2024, 1, 3, 1}, {2024, 1, 4, 0}, 3, 0, 0, CA_MiseAJourObligatoire, versions},
        {{2024, 1, 4, 0}, {2024, 1, 3, 1}, 3, 0, 0, CA_VersionsIncompatibles, versions},
        {{2024, 1, 3, 1}, {2024, 1, 3, 5}, 4, 4, 0, CA_MiseAJourPossible, aucune},
        {{2024, 1, 3, 1}, {2024, 1, 3, 5}, 4, 3, 0, CA_MiseAJourObligatoire, versions},
        {{2024, 1, 3, 5}, {2024, 1, 3, 1}, 4, 0, 4, CA_VersionsCompatibles, aucune},
        {{2024, 1, 3, 5}, {2024, 1, 3, 1}, 4, 0, 0, CA_VersionsIncompatibles, versions},
        {{2024, 1, 3, 5}, {2024, 1, 3, 5}, 4, 0, 0, CA_MiseAJourInutile, aucune},
        // A server version of three numbers: its fourth counts as 0.
        {{2024, 1, 3, 2}, {2024, 1, 3}, 4, 0, 2, CA_VersionsCompatibles, aucune},
    };
    for (const auto& c : cas) {
        TypeCauseIncompatibiliteApplication cause = CIA_AucuneIncompatibilite;
        EXPECT_EQ(Noter(c.Locale, c.Serveur, c.Nombre, c.Plus, c.Moins, cause), c.Resultat)
            << Utf16VersUtf8(c.Serveur.EnChaine(u"."));
        EXPECT_EQ(cause, c.Cause) << Utf16VersUtf8(c.Serveur.EnChaine(u"."));
    }
}

TEST(NotationServeur, ProduitGenreEtPaysRefuses) {
    const TypeVersion v{2024, 1, 3, 1};
    auto cause = CIA_AucuneIncompatibilite;
    EXPECT_EQ(Noter(v, v, 3, 0, 0, cause, PZX_AGENDA), CA_ApplicationsIncompatibles);
    EXPECT_EQ(cause, CIA_ProduitsIncompatibles);
    cause = CIA_AucuneIncompatibilite;
    EXPECT_EQ(Noter(v, v, 3, 0, 0, cause, PZX_OV, GAI_ServeurHttp, 0xFFFFFFFFu),
              CA_ApplicationsIncompatibles);
    EXPECT_EQ(cause, CIA_ApplicationsIncompatibles);
    cause = CIA_AucuneIncompatibilite;
    EXPECT_EQ(Noter(v, v, 3, 0, 0, cause, PZX_OV, GAI_Relais), CA_ApplicationsIncompatibles);
    EXPECT_EQ(cause, CIA_ApplicationsIncompatibles);
    cause = CIA_AucuneIncompatibilite;
    EXPECT_EQ(Noter(v, v, 3, 0, 0, cause, PZX_OV, GAI_Controleur, 1u << GAI_Controleur, ITALIE),
              CA_MiseAJourInutile);
    EXPECT_EQ(
        Noter(v, v, 3, 0, 0, cause, PZX_OV, GAI_Controleur, 1u << GAI_Controleur, ITALIE, true),
        CA_ApplicationsIncompatibles);
    EXPECT_EQ(cause, CIA_DistributionsIncompatibles);
    // A product read from an unknown name is out of every set.
    cause = CIA_AucuneIncompatibilite;
    EXPECT_EQ(Noter(v, v, 3, 0, 0, cause, static_cast<TypeProduitVelmont>(255)),
              CA_ApplicationsIncompatibles);
    EXPECT_EQ(cause, CIA_ProduitsIncompatibles);
}

}  // namespace
}  // namespace vx
