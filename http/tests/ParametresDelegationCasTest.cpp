// The CAS form of the delegation settings and the CAS records a server
// sends: instanciation, XML and binary forms, equality and same server.

#include <gtest/gtest.h>

#include "foundation/core/Guid.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"
#include "http/delegation/ParametresDelegationCas.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

constexpr TGUID kId = Guid("{11111111-2222-3333-4444-555555555555}");

using PCas = RefPtr<TParametresDelegationCas>;

PCas Cas(const String& ANom = u"n") {
    return Creer<TParametresDelegationCas>(kId, ANom, kId, nullptr);
}

// The settings through the CAS interface (the class answers two tables).
IParametresDelegationAuthentificationCAS* Intf(const PCas& AParametres) {
    return static_cast<IParametresDelegationAuthentificationCAS*>(AParametres.get());
}

class TJournalLignes : public Implements<TObjetInterfacable, ICustomJournal> {
public:
    void AjouterLigne(StringView ALigne) override { Lignes.emplace_back(ALigne); }
    std::vector<String> Lignes;
};

TEST(ParametresDelegationCas, InstanciateurDonneCASPourUnNomVide) {
    RefPtr<TInstanciateurParametresDelegationCas> i =
        Creer<TInstanciateurParametresDelegationCas>();
    auto p = i->Instancier(kId, u"", kId);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetNom(), u"CAS");
    EXPECT_EQ(p->GetProtocole(), daCAS);
    EXPECT_EQ(i->Instancier(kId, u"Lycées", kId)->GetNom(), u"Lycées");

    // The class's meta-information answers this instanciator, which makes
    // settings with fresh identifiers.
    auto metaInfo = Supports<IAvecMetaInfoClasse>(Cas()->CommeInterface())->GetMetaInfoClasse();
    auto parClasse = Supports<IInstanciateur>(metaInfo);
    ASSERT_TRUE(parClasse);
    auto nouveau =
        Supports<IParametresDelegationAuthentificationCAS>(parClasse->InstancierInterface());
    ASSERT_TRUE(nouveau);
    EXPECT_FALSE(nouveau->GetId().EstNul());
    EXPECT_NE(nouveau->GetId(), nouveau->GetIdSourceIdentifiant());
}

TEST(ParametresDelegationCas, XmlCompletEtActifDeVersion2) {
    auto p = Cas();
    TypeParamAuthCas cas = p->GetParamAuthCas();
    cas.UrlServeurCas = u"https://cas.fr";
    p->SetParamAuthCas(cas);
    p->SetActif(true);
    auto document = TXMLUtils::NouveauDocumentAvecRacine(u"C");
    auto element = document->GetDocumentElement();
    p->SerialiserDansXml(element.get(), true);
    EXPECT_EQ(TXMLUtils::ValeurTexte(element.get(), u"UrlServeurCas", u""), u"https://cas.fr");

    auto v3 = Cas(u"");
    EXPECT_FALSE(v3->DeserialiserDepuisXml(element.get(), 3));
    EXPECT_TRUE(v3->GetActif());
    EXPECT_EQ(v3->GetParamAuthCas().UrlServeurCas, u"https://cas.fr");

    // Version 2 ignores the common "Actif" and reads "ActiverAuth".
    auto v2 = Cas(u"");
    v2->DeserialiserDepuisXml(element.get(), 2);
    EXPECT_FALSE(v2->GetActif());
    TXMLUtils::AjouterNoeudBool(element.get(), u"ActiverAuth", true);
    v2->DeserialiserDepuisXml(element.get(), 2);
    EXPECT_TRUE(v2->GetActif());
}

TEST(ParametresDelegationCas, ErreursDifferentesNonIdentiquesDansLesDeuxSens) {
    auto a = Cas();
    auto b = Cas();
    EXPECT_TRUE(a->EstIdentique(Intf(b)));
    TypeParamAuthCas cas = b->GetParamAuthCas();
    cas.ErreursAEnvoyer.Inclure(eCAS_Conf_RNE);
    b->SetParamAuthCas(cas);
    EXPECT_FALSE(a->EstIdentique(Intf(b)));
    EXPECT_FALSE(b->EstIdentique(Intf(a)));

    // Profile values compare as sets.
    auto c = Cas();
    auto d = Cas();
    cas = c->GetParamAuthCas();
    cas.FiltresCategories[pucEleves].Valeurs = {u"x", u"y"};
    c->SetParamAuthCas(cas);
    cas.FiltresCategories[pucEleves].Valeurs = {u"y", u"x"};
    d->SetParamAuthCas(cas);
    EXPECT_TRUE(c->EstIdentique(Intf(d)));

    RefPtr<TParametresDelegationAuthentification> autre =
        Creer<TParametresDelegationAuthentification>();
    autre->SetProtocole(daSAML);
    AttendreErreur([&] { a->EstIdentique(autre.get()); }, u"Protocole incorrect :daCAS <> daSAML");
}

TEST(ParametresDelegationCas, MemeServeurCas) {
    struct Cas_ {
        const char* Nom;
        bool StandardA, StandardB;
        const char16_t *ServeurB, *LoginB, *ValidationB;
        bool Attendu;
    };
    for (const Cas_& c : {
             Cas_{"standard, same server, other login", true, true, u"https://s", u"https://autre",
                  u"", true},
             Cas_{"standard, other server", true, true, u"https://t", u"https://l", u"https://v",
                  false},
             Cas_{"standard against custom", true, false, u"https://s", u"https://l", u"https://v",
                  false},
             Cas_{"custom, same URLs", false, false, u"https://t", u"https://l", u"https://v",
                  true},
             Cas_{"custom, other validation", false, false, u"https://s", u"https://l",
                  u"https://w", false},
             Cas_{"custom, other login", false, false, u"https://s", u"https://m", u"https://v",
                  false},
         }) {
        auto a = Cas();
        auto b = Cas();
        TypeParamAuthCas pa = a->GetParamAuthCas();
        pa.ConfigStandard = c.StandardA;
        pa.UrlServeurCas = u"https://s";
        pa.UrlLoginCas = u"https://l";
        pa.UrlValidationCas = u"https://v";
        a->SetParamAuthCas(pa);
        TypeParamAuthCas pb = b->GetParamAuthCas();
        pb.ConfigStandard = c.StandardB;
        pb.UrlServeurCas = c.ServeurB;
        pb.UrlLoginCas = c.LoginB;
        pb.UrlValidationCas = c.ValidationB;
        b->SetParamAuthCas(pb);
        EXPECT_EQ(a->EstMemeSource(Intf(b)), c.Attendu) << c.Nom;
    }
}

TEST(ParametresDelegationCas, BinaireAllerRetour) {
    auto p = Cas(u"Académie");
    TypeParamAuthCas cas = p->GetParamAuthCas();
    cas.UrlServeurCas = u"https://cas.fr";
    cas.AccesInviteSansCAS = true;
    p->SetParamAuthCas(cas);
    TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
    p->Serialiser(&f, {});
    f.GetFlux()->SetPosition(0);
    PCas lu = Creer<TParametresDelegationCas>();
    lu->Deserialiser(&f, {});
    EXPECT_EQ(lu->GetNom(), u"Académie");
    EXPECT_TRUE(lu->GetAccesInvite());
    EXPECT_TRUE(lu->GetParamAuthCas() == cas);
}

TEST(ParametresDelegationCas, TexteIllisibleOuMauvaiseRacine) {
    TypeParamAuthCas cas;
    cas.Initialiser();
    cas.UrlServeurCas = u"https://avant";
    const String texte = ParamAuthCasEnTexte(cas);
    struct Cas_ {
        String Texte;
        std::string Debut;
    };
    for (const Cas_& c : {Cas_{texte.substr(0, texte.size() / 2),
                               "Paramètres CAS illisibles : Document XML mal formé"},
                          Cas_{u"<Saml><UrlServeurCas>x</UrlServeurCas></Saml>",
                               "Paramètres CAS illisibles : la racine du document est \"Saml\" au "
                               "lieu de \"Cas\""}}) {
        TypeParamAuthCas lu = cas;
        RefPtr<TJournalLignes> journal = Creer<TJournalLignes>();
        EXPECT_FALSE(ParamAuthCasDepuisTexte(c.Texte, lu, journal.get()));
        EXPECT_TRUE(lu == cas);
        ASSERT_EQ(journal->Lignes.size(), 1u);
        EXPECT_EQ(Utf16VersUtf8(journal->Lignes[0]).rfind(c.Debut, 0), 0u)
            << Utf16VersUtf8(journal->Lignes[0]);
    }

    // In a binary form, the reading fails instead of keeping defaults.
    TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
    Cas()->TParametresDelegationAuthentification::Serialiser(&f, {});
    f.WriteString(u"<Cas>");
    f.GetFlux()->SetPosition(0);
    EXPECT_THROW(Cas()->Deserialiser(&f, {}), EConvertError);
}

TEST(RecordsDelegationCasAS, AllerRetourParNomDeClasse) {
    RefPtr<TDelegationCASAS> d = Creer<TDelegationCASAS>();
    d->FProtocole = daCAS;
    d->FUrlDeService = u"https://web.fr/";
    RefPtr<TParametresASDelegationCAS> c =
        TParametresASDelegationCAS::CreerPourUrl(u"https://web.fr/cas");
    c->FNom = u"c";
    c->FParamAuthCas.UrlServeurCas = u"https://cas.fr";
    d->FParametres = {Supports<IParametresASDelegation>(c->CommeInterface())};

    TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
    f.WriteInterface(d->CommeInterface(), {});
    f.GetFlux()->SetPosition(0);
    auto lu = Supports<IDelegationCASAS>(f.ReadInterface({}));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetUrlDeService(), u"https://web.fr/");
    ASSERT_EQ(lu->GetParametres().size(), 1u);
    auto config = Supports<IParametresASDelegationCAS>(lu->GetParametres()[0]);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetUrlDeService(), u"https://web.fr/cas");
    EXPECT_EQ(config->GetParamAuthCas().UrlServeurCas, u"https://cas.fr");
    // An empty attribute name is written as an empty element, which reads
    // back as the default name.
    EXPECT_EQ(config->GetParamAuthCas().NomsAttributs[aucLogin], u"login");
    EXPECT_FALSE(config->GetParamAuthCas().ConfigStandard);
}

TEST(RecordsDelegationCasAS, NouvelleConfigurationAZero) {
    RefPtr<TParametresASDelegationCAS> c = TParametresASDelegationCAS::CreerPourUrl(u"https://w/");
    const TypeParamAuthCas cas = c->GetParamAuthCas();
    EXPECT_FALSE(cas.ConfigStandard);
    EXPECT_FALSE(cas.DirectToutLeTemps);
    EXPECT_EQ(cas.NomsAttributs[aucLogin], u"");
    EXPECT_EQ(c->GetUrlDeService(), u"https://w/");
}

}  // namespace
}  // namespace vx::tests
