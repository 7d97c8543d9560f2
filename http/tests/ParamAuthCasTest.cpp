// The CAS settings record: the CAS URLs in both layouts, the checks and
// corrections, and its XML form with the defaults of missing elements.

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "http/delegation/Type_ParamAuthCas.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx::tests {
namespace {

std::string U8(const String& ATexte) {
    return Utf16VersUtf8(ATexte);
}

TypeParamAuthCas Standard(const String& AUrlServeur) {
    TypeParamAuthCas p;
    p.Initialiser();
    p.UrlServeurCas = AUrlServeur;
    return p;
}

TypeParamAuthCas Personnalise(const String& ALogin, const String& AValidation) {
    TypeParamAuthCas p;
    p.Initialiser();
    p.ConfigStandard = false;
    p.UrlLoginCas = ALogin;
    p.UrlValidationCas = AValidation;
    return p;
}

// The service "https://web.fr/élèves?b=2" + "/" escaped once (":" is kept).
const std::string kServiceEchappe = "https:%2F%2Fweb.fr%2F%C3%A9l%C3%A8ves%3Fb%3D2";
constexpr StringView kPublique = u"https://web.fr/élèves?b=2";

TEST(ParamAuthCasUrls, DispositionStandard) {
    const auto p = Standard(u"https://cas.fr/cas");
    EXPECT_EQ(U8(p.GetUrlAuthServeurCas(kPublique, u"/")),
              "https://cas.fr/cas/login?service=" + kServiceEchappe);
    EXPECT_EQ(U8(p.GetUrlValidServeurCas(kPublique, u"/", u"/samlValidate?TARGET=", u"")),
              "https://cas.fr/cas/samlValidate?TARGET=" + kServiceEchappe);
    // Blanks of the service address travel as "+".
    EXPECT_EQ(U8(p.GetUrlAuthServeurCas(u"https://web.fr/a b/", u"/")),
              "https://cas.fr/cas/login?service=https:%2F%2Fweb.fr%2Fa+b%2F");
}

TEST(ParamAuthCasUrls, UrlVideDonneUneAdresseVide) {
    EXPECT_EQ(Standard(u"").GetUrlAuthServeurCas(kPublique, u"/"), u"");
    EXPECT_EQ(Standard(u"").GetUrlValidServeurCas(kPublique, u"/", u"/samlValidate?TARGET=", u"t"),
              u"");
    EXPECT_EQ(Personnalise(u"", u"https://c/v").GetUrlAuthServeurCas(kPublique, u"/"), u"");
    EXPECT_EQ(
        Personnalise(u"https://c/l", u"").GetUrlValidServeurCas(kPublique, u"/", u"/x?s=", u""),
        u"");
}

TEST(ParamAuthCasUrls, DispositionPersonnaliseeSelonLaMethodeDeValidation) {
    struct Cas {
        const char16_t* Validation;
        std::string Attendu;
    };
    for (const Cas& c : {
             Cas{u"https://c/cas/SERVICEVALIDATE", "https://c/cas/serviceValidate?service="},
             Cas{u"https://c/cas/samlValidate", "https://c/cas/samlValidate?TARGET="},
             Cas{u"https://c/cas/proxyValidate", "https://c/cas/proxyValidate?service="},
             Cas{u"https://c/cas/valider", "https://c/cas/valider/samlValidate?TARGET="},
         }) {
        const auto p = Personnalise(u"https://c/cas/login", c.Validation);
        EXPECT_EQ(U8(p.GetUrlValidServeurCas(kPublique, u"/", u"/samlValidate?TARGET=", u"")),
                  c.Attendu + kServiceEchappe)
            << U8(c.Validation);
    }
    EXPECT_EQ(U8(Personnalise(u"https://c/cas/login", u"").GetUrlAuthServeurCas(kPublique, u"/")),
              "https://c/cas/login?service=" + kServiceEchappe);
}

TEST(ParamAuthCasUrls, LeTicketEstEchappe) {
    const auto p = Standard(u"https://cas.fr");
    const std::string url =
        U8(p.GetUrlValidServeurCas(u"https://w/", u"/", u"/serviceValidate?service=", u"a&b"));
    EXPECT_EQ(url, "https://cas.fr/serviceValidate?service=https:%2F%2Fw%2F&ticket=a%26b");
}

TEST(ParamAuthCasUrls, ModeleDeServiceEtLoginDirect) {
    EXPECT_EQ(U8(TypeParamAuthCas::GetConfigServeurCas(u"https://h/p?x=1")), "https://h/p/**");
    EXPECT_EQ(U8(TypeParamAuthCas::GetConfigServeurCas(u"https://h/p/")), "https://h/p/**");
    EXPECT_EQ(U8(TypeParamAuthCas::GetUrlLoginDirect(u"https://h/p")), "https://h/p/?login=true");
    EXPECT_EQ(U8(TypeParamAuthCas::GetUrlLoginDirect(u"https://h/x/")), "https://h/x/?login=true");
}

TEST(ParamAuthCasControles, UrlCasEstRenseignee) {
    EXPECT_TRUE(Standard(u"https://c").UrlCasEstRenseignee());
    EXPECT_FALSE(Standard(u"").UrlCasEstRenseignee());
    EXPECT_TRUE(Personnalise(u"https://c/login", u"https://c/v").UrlCasEstRenseignee());
    EXPECT_FALSE(Personnalise(u"/login", u"https://c/v").UrlCasEstRenseignee());
    EXPECT_FALSE(Personnalise(u"https://c/login", u"/samlValidate").UrlCasEstRenseignee());
}

TEST(ParamAuthCasControles, CorrigerRetireUnSlashEtComplete) {
    TypeParamAuthCas p = Personnalise(u"https://c/login//", u"https://c/v/");
    p.UrlServeurCas = u"https://c//";
    p.NomsAttributs = {};
    p.DirectToutLeTemps = false;
    p.DirectPasDeReponse = false;
    EXPECT_TRUE(p.Corriger());
    EXPECT_EQ(p.UrlServeurCas, u"https://c/");
    EXPECT_EQ(p.UrlLoginCas, u"https://c/login/");
    EXPECT_EQ(p.UrlValidationCas, u"https://c/v");
    const std::array<String, kNombreAttributsCas> defauts = {
        u"login", u"categories", u"nom", u"prenom", u"dateNaissance", u"codePostal", u"idCarnelis"};
    EXPECT_EQ(p.NomsAttributs, defauts);
    EXPECT_TRUE(p.DirectToutLeTemps);

    // Nothing left to fill: False.
    p.DirectToutLeTemps = false;
    p.DirectPasDeReponse = true;
    EXPECT_FALSE(p.Corriger());
    EXPECT_FALSE(p.DirectToutLeTemps);
}

TEST(ParamAuthCasValeurs, TexteEnValeursAttribut) {
    const std::vector<String> attendu = {u"a", u"b"};
    EXPECT_EQ(TexteEnValeursAttribut(u" b ; a ;; b "), attendu);
    EXPECT_EQ(U8(ValeursAttributEnTexte({u"b", u"a"})), "b;a");
    EXPECT_TRUE(TexteEnValeursAttribut(u"").empty());
}

TEST(ParamAuthCasValeurs, InitialiserDonneLesDefauts) {
    TypeParamAuthCas p;
    p.DirectPasDeReponse = true;
    p.Initialiser();
    EXPECT_TRUE(p.ConfigStandard);
    EXPECT_TRUE(p.DirectToutLeTemps);
    EXPECT_TRUE(p.DirectPasDeReponse);  // left as it was
    const std::vector<String> administratifs = {u"National_4", u"National_5", u"National_6"};
    EXPECT_EQ(p.FiltresCategories[pucPersonnelsAdministratifs].Valeurs, administratifs);
    EXPECT_TRUE(p.FiltresCategories[pucInconnu].Valeurs.empty());
    TypeListeErreursCAS attendu;
    for (int e : {11, 12, 13, 14, 15, 16, 17, 24, 25, 26, 27, 28, 29})
        attendu.Inclure(static_cast<TypeErreurCAS>(e));
    EXPECT_TRUE(p.ErreursAEnvoyer == attendu);
    EXPECT_TRUE(p.ErreursAEnvoyer == ErreursAEnvoyerParDefaut());
}

class TJournalLignes : public Implements<TObjetInterfacable, ICustomJournal> {
public:
    void AjouterLigne(StringView ALigne) override { Lignes.emplace_back(ALigne); }
    std::vector<String> Lignes;
};

RefPtr<IDOMElement> Racine(const String& ATexte) {
    auto document = TXMLUtils::NouveauDocument();
    document->LoadXML(ATexte);
    return document->GetDocumentElement();
}

TEST(ParamAuthCasXml, AllerRetour) {
    TypeParamAuthCas p = Personnalise(u"https://c/login", u"https://c/serviceValidate");
    p.IDModeleConfig = 42;
    p.LoginDirect = true;
    p.ModePremiereConnexion = mpcDoubleAuth;
    p.IdentifiantIntegrateur = DEIP_Kosmos;
    p.NomsAttributs[aucNom] = u"sn";
    p.FiltresCategories[pucEleves].Valeurs = {u"z", u"é"};
    p.ActiverEMail = true;
    p.AdresseEMail = u"admin@web.fr";
    p.ErreursAEnvoyer = {eCAS_TicketManquant, eEduConnect_ErreurVelmont};

    auto document = TXMLUtils::NouveauDocumentAvecRacine(u"Cas");
    p.SerialiserDansXml(document->GetDocumentElement().get());
    const std::string texte = U8(document->GetXml());
    EXPECT_NE(texte.find("<Cas><Version>1</Version><IDModeleConfig>42</IDModeleConfig>"),
              std::string::npos)
        << texte;
    EXPECT_NE(
        texte.find("<ErreursAEnvoyer><TypeErreurCAS>eCAS_TicketManquant</TypeErreurCAS>"
                   "<TypeErreurCAS>eEduConnect_ErreurVelmont</TypeErreurCAS></ErreursAEnvoyer>"),
        std::string::npos)
        << texte;
    EXPECT_NE(texte.find("<FiltresPersonnelsTechinques/>"), std::string::npos) << texte;

    TypeParamAuthCas lu;
    lu.DeserialiserDepuisXml(document->GetDocumentElement().get(), nullptr);
    EXPECT_TRUE(lu == p);
}

TEST(ParamAuthCasXml, ElementsAbsentsPrennentLeurDefaut) {
    TypeParamAuthCas p;
    p.ErreursAEnvoyer = {eCAS_Conf_RNE};
    p.DeserialiserDepuisXml(
        Racine(
            u"<Cas><ModePremiereConnexion>Inconnu</ModePremiereConnexion>"
            u"<FiltresPersonnels><Valeur>v1</Valeur><Valeur>v2</Valeur></FiltresPersonnels></Cas>")
            .get(),
        nullptr);
    EXPECT_TRUE(p.ConfigStandard);
    EXPECT_EQ(p.ModePremiereConnexion, mpcChercherParIdentite);
    EXPECT_EQ(p.NomsAttributs[aucCodePostal], u"codePostal");
    const std::vector<String> anciens = {u"v1", u"v2"};
    EXPECT_EQ(p.FiltresCategories[pucPersonnelsAdministratifs].Valeurs, anciens);
    EXPECT_TRUE(p.ErreursAEnvoyer == ErreursAEnvoyerParDefaut());
}

TEST(ParamAuthCasXml, ErreursAEnvoyerVidesOuInconnues) {
    TypeParamAuthCas p;
    p.ErreursAEnvoyer = {eCAS_Conf_RNE};
    p.DeserialiserDepuisXml(Racine(u"<Cas><ErreursAEnvoyer/></Cas>").get(), nullptr);
    EXPECT_TRUE(p.ErreursAEnvoyer == TypeListeErreursCAS{eCAS_Conf_RNE});

    RefPtr<TJournalLignes> journal = Creer<TJournalLignes>();
    p.DeserialiserDepuisXml(Racine(u"<Cas><ErreursAEnvoyer><TypeErreurCAS>eCAS_Plusieurs_IdCAS</"
                                   u"TypeErreurCAS><TypeErreurCAS>eCAS_Rien</TypeErreurCAS>"
                                   u"</ErreursAEnvoyer></Cas>")
                                .get(),
                            journal.get());
    EXPECT_TRUE(p.ErreursAEnvoyer == TypeListeErreursCAS{eCAS_Plusieurs_IdCAS});
    ASSERT_EQ(journal->Lignes.size(), 1u);
    EXPECT_EQ(U8(journal->Lignes[0]),
              "TypeParamAuthCas : Erreur déserialisation valeur TypeErreurCAS : eCAS_Rien");
}

}  // namespace
}  // namespace vx::tests
