// The WS-Federation settings record and the WS-Federation records a server
// sends, with the settings inside as an XML text.

#include <gtest/gtest.h>

#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"
#include "http/delegation/RecordsDelegationWsFedAS.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

std::string U8(const String& ATexte) {
    return Utf16VersUtf8(ATexte);
}

TypeParamAuthWsFed Exemple() {
    TypeParamAuthWsFed p;
    p.URLMetadataServeur = u"https://idp/meta.xml";
    p.LoginDirect = true;
    p.AccesInviteSansWsFed = true;
    p.NamespacesAttributs[auwfNom] = u"urn:nom";
    p.NamespacesAttributs[auwfGroupe] = u"urn:groupe";
    p.FiltresGroupes[1].Valeurs = {u"profs"};
    p.FiltresGroupes[7].Valeurs = {u"a", u"b"};
    p.UrlLogin = u"https://idp/login";
    p.Claims = {{u"urn:nom", u"Nom"}, {u"urn:x", u""}};
    return p;
}

RefPtr<IDOMElement> Element(const String& ATexte) {
    auto document = TXMLUtils::NouveauDocument();
    document->LoadXML(ATexte);
    return document->GetDocumentElement();
}

TEST(ParamAuthWsFedXml, FormeEcriteEtRelue) {
    auto document = TXMLUtils::NouveauDocumentAvecRacine(u"W");
    auto racine = document->GetDocumentElement();
    TypeParamAuthWsFed p = Exemple();
    p.FEntityId = u"jamais";
    p.FEmpreinteSHA1Chiffrement = u"jamais";
    p.SerialiserDansXml(racine.get(), true);
    const std::string texte = U8(document->GetXml());
    EXPECT_NE(texte.find("<W><Version>1</Version><URLMetadataServeur>https://idp/meta.xml</"
                         "URLMetadataServeur><RechercheParIdentite>false</RechercheParIdentite>"
                         "<LoginDirect>true</LoginDirect><AccesInvite>true</AccesInvite>"),
              std::string::npos)
        << texte;
    EXPECT_NE(texte.find("<Correspondances><Attribut Type=\"1\">urn:nom</Attribut><Attribut "
                         "Type=\"5\">urn:groupe</Attribut></Correspondances><FiltresProfesseurs>"),
              std::string::npos)
        << texte;
    EXPECT_NE(texte.find("<FiltresPersonnelsTechinques><Valeur>a</Valeur>"), std::string::npos);
    EXPECT_EQ(texte.find("FiltresEleves"), std::string::npos);
    EXPECT_EQ(texte.find("jamais"), std::string::npos);

    TypeParamAuthWsFed lu;
    lu.DeserialiserDepuisXml(racine.get(), nullptr);
    EXPECT_TRUE(lu == Exemple());
}

TEST(ParamAuthWsFedXml, SansDonneesMetadataGardeLesValeursPrecedentes) {
    auto document = TXMLUtils::NouveauDocumentAvecRacine(u"W");
    TypeParamAuthWsFed vide;
    vide.SerialiserDansXml(document->GetDocumentElement().get(), false);
    EXPECT_NE(U8(document->GetXml()).find("<Correspondances/>"), std::string::npos);
    EXPECT_EQ(U8(document->GetXml()).find("UrlLogin"), std::string::npos);

    TypeParamAuthWsFed lu = Exemple();
    lu.DeserialiserDepuisXml(document->GetDocumentElement().get(), nullptr);
    EXPECT_EQ(lu.UrlLogin, u"https://idp/login");
    EXPECT_EQ(lu.Claims, Exemple().Claims);
    EXPECT_FALSE(lu.LoginDirect);
    // The mapping is only overwritten entry by entry.
    EXPECT_EQ(lu.NamespacesAttributs[auwfNom], u"urn:nom");
    EXPECT_TRUE(lu.FiltresGroupes[1].Valeurs.empty());
}

TEST(ParamAuthWsFedXml, TypeDeCorrespondance) {
    TypeParamAuthWsFed p;
    AttendreErreur<EConvertError>(
        [&] {
            p.DeserialiserDepuisXml(
                Element(
                    u"<W><Correspondances><Attribut Type=\"x\">u</Attribut></Correspondances></W>")
                    .get(),
                nullptr);
        },
        u"'x' n'est pas une valeur entière correcte");
    p.DeserialiserDepuisXml(Element(u"<W><Correspondances><Attribut Type=\"9\">hors</Attribut>"
                                    u"<Attribut Type=\"0\">uid</Attribut></Correspondances>"
                                    u"<EntityId>urn:ancien</EntityId></W>")
                                .get(),
                            nullptr);
    EXPECT_EQ(p.NamespacesAttributs[auwfIdentifiantUnique], u"uid");
    for (std::size_t a = 1; a < kNombreAttributsWsFed; ++a)
        EXPECT_EQ(p.NamespacesAttributs[a], u"");
    EXPECT_EQ(p.FEntityId, u"urn:ancien");
}

TEST(ParamAuthWsFedValeurs, ChainesEtUrls) {
    TypeFiltreValeursAttributWsFed f;
    f.Valeurs = {u"b", u"a"};
    EXPECT_EQ(f.EnChaine(), u"b;a");
    f.DepuisChaine(u" b ; a ;; b ");
    EXPECT_EQ(f.Valeurs, (std::vector<String>{u"a", u"b"}));
    EXPECT_EQ(U8(TypeParamAuthWsFed::GetUrlLoginDirect(u"https://h/x/")),
              "https://h/x/?login=true");
    EXPECT_EQ(U8(TypeParamAuthWsFed::GetUrlLoginDirect(u"https://h/x")), "https://h/x/?login=true");
    EXPECT_EQ(U8(TypeParamAuthWsFed::GetUrlFederationMetadata(u"https://h/x")),
              "https://h/x/FederationMetadata/2007-06/FederationMetadata.xml");
}

class TJournalLignes : public Implements<TObjetInterfacable, ICustomJournal> {
public:
    void AjouterLigne(StringView ALigne) override { Lignes.emplace_back(ALigne); }
    std::vector<String> Lignes;
};

TEST(ParamAuthWsFedTexte, IllisibleMauvaiseRacineOuTypeIncorrect) {
    const String texte = ParamAuthWsFedEnTexte(Exemple());
    struct Cas {
        String Texte;
        std::string Debut;
    };
    for (const Cas& c : {
             Cas{texte.substr(0, texte.size() - 9),
                 "Paramètres WS-Federation illisibles : Document XML mal formé"},
             Cas{u"<Cas><UrlLogin>x</UrlLogin></Cas>",
                 "Paramètres WS-Federation illisibles : la racine du document est \"Cas\" au lieu "
                 "de \"WsFed\""},
             Cas{u"<WsFed><LoginDirect>false</LoginDirect><Correspondances><Attribut "
                 u"Type=\"x\">u</Attribut>"
                 u"</Correspondances></WsFed>",
                 "Paramètres WS-Federation illisibles : 'x' n'est pas une valeur entière correcte"},
         }) {
        TypeParamAuthWsFed lu = Exemple();
        RefPtr<TJournalLignes> journal = Creer<TJournalLignes>();
        EXPECT_FALSE(ParamAuthWsFedDepuisTexte(c.Texte, lu, journal.get()));
        EXPECT_TRUE(lu == Exemple());
        ASSERT_EQ(journal->Lignes.size(), 1u);
        EXPECT_EQ(U8(journal->Lignes[0]).rfind(c.Debut, 0), 0u) << U8(journal->Lignes[0]);
    }
    TypeParamAuthWsFed lu;
    EXPECT_TRUE(ParamAuthWsFedDepuisTexte(texte, lu, nullptr));
    EXPECT_TRUE(lu == Exemple());
}

TEST(RecordsDelegationWsFedAS, ConfigurationAllerRetourSansEmpreinteNiEntityId) {
    RefPtr<TDelegationWsFedAS> d = Creer<TDelegationWsFedAS>();
    d->FProtocole = daWsFed;
    d->FUrlDeService = u"https://web.fr/";
    RefPtr<TParametresASDelegationWsFed> c =
        TParametresASDelegationWsFed::CreerPourUrl(u"https://web.fr/wsfed");
    c->FParamAuthWsFed = Exemple();
    c->FParamAuthWsFed.FEntityId = u"urn:e";
    c->FParamAuthWsFed.FEmpreinteSHA1Chiffrement = u"AB";
    c->FServeurWsFedContacte = scs_Contacte;
    c->FAccesInvite = true;
    d->FParametres = {Supports<IParametresASDelegation>(c->CommeInterface())};

    TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
    f.WriteInterface(d->CommeInterface(), {});
    f.GetFlux()->SetPosition(0);
    auto lu = Supports<IDelegationWsFedAS>(f.ReadInterface({}));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetUrlDeService(), u"https://web.fr/");
    ASSERT_EQ(lu->GetParametres().size(), 1u);
    auto config = Supports<IParametresASDelegationWsFed>(lu->GetParametres()[0]);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetServeurWsFedContacte(), scs_Contacte);
    EXPECT_TRUE(config->GetAccesInvite());
    EXPECT_EQ(config->GetUrlDeService(), u"https://web.fr/wsfed");
    const TypeParamAuthWsFed parametres = config->GetParamAuthWsFed();
    EXPECT_EQ(parametres.FEntityId, u"");
    EXPECT_EQ(parametres.FEmpreinteSHA1Chiffrement, u"");
    EXPECT_TRUE(parametres == Exemple());
}

TEST(RecordsDelegationWsFedAS, TexteIllisibleLeve) {
    RefPtr<TParametresASDelegationWsFed> c = Creer<TParametresASDelegationWsFed>();
    TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
    c->TParametresASDelegationAuthentification::Serialiser(&f, {});
    f.WriteBoolean(false);
    f.WriteString(u"");
    TypeStatutContactServeur etat = scs_Inconnu;
    f.GetMethodesParametrees()->WriteValeur(&etat, 0, TypeInfoDe<TypeStatutContactServeur>());
    f.WriteString(u"<WsFed><UrlLogin>");
    f.GetFlux()->SetPosition(0);
    EXPECT_THROW(c->Deserialiser(&f, {}), EConvertError);
}

}  // namespace
}  // namespace vx::tests
