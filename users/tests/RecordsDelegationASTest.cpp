// The records a server's delegation service sends: their binary forms,
// written and read by class name as a service answer is, and the
// entity-id decoration attached to settings.

#include <gtest/gtest.h>

#include "foundation/text/Encodage.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "users/delegation/DecorationsParametresDelegation.h"
#include "users/delegation/ParametresDelegationAuthentification.h"
#include "users/delegation/RecordsDelegationAS.h"

namespace vx::tests {
namespace {

constexpr TGUID kId = Guid("{11111111-2222-3333-4444-555555555555}");

// Writes the object by class name and reads it back the way an answer is.
template <class I>
RefPtr<I> AllerRetour(IInterface* AObjet, std::int64_t* ATaille = nullptr) {
    TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
    f.WriteInterface(AObjet, {});
    if (ATaille) *ATaille = f.GetFlux()->GetSize();
    f.GetFlux()->SetPosition(0);
    RefPtr<IInterface> lu = f.ReadInterface({});
    EXPECT_EQ(f.GetFlux()->GetPosition(), f.GetFlux()->GetSize());
    return Supports<I>(lu);
}

TEST(RecordsDelegationAS, ProtocoleSansConfigurationEcritLeCompteZero) {
    RefPtr<TDelegationAuthentificationAS> d = Creer<TDelegationAuthentificationAS>();
    d->FProtocole = daCAS;
    TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
    d->Serialiser(&f, {});
    // The last four bytes are the count, and nothing follows it.
    const auto taille = f.GetFlux()->GetSize();
    f.GetFlux()->SetPosition(taille - 4);
    EXPECT_EQ(f.ReadInteger(), 0);

    auto lu = AllerRetour<IDelegationAuthentificationAS>(d->CommeInterface());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetProtocole(), daCAS);
    EXPECT_TRUE(lu->GetParametres().empty());
}

TEST(RecordsDelegationAS, ProtocoleSamlEtSesConfigurations) {
    RefPtr<TDelegationSamlAS> d = Creer<TDelegationSamlAS>();
    d->FProtocole = daSAML;
    d->FModesDeLogin = {ML_ModeEnseignant};
    d->FEspaces = {2, 255};
    d->FAjoutConfigurationPossible = true;
    d->FUrlDeService = u"https://web.fr/";
    RefPtr<TParametresASDelegationSaml> c = Creer<TParametresASDelegationSaml>();
    c->FId = kId;
    c->FNom = u"Académie";
    c->FActif = true;
    c->FAccesInvite = true;
    c->FDirectPasDeReponse = true;
    c->FUrlLogin = u"https://idp/login";
    c->FIdentifiantUnique = u"uid";
    c->FServeurSamlContacte = scs_Erreur;
    c->FClaims = {{u"urn:a", u"A"}, {u"urn:b", u""}};
    RefPtr<TParametresASDelegationAuthentification> simple =
        Creer<TParametresASDelegationAuthentification>();
    simple->FNom = u"commune";
    d->FParametres = {Supports<IParametresASDelegation>(c->CommeInterface()),
                      Supports<IParametresASDelegation>(simple->CommeInterface())};

    auto lu = AllerRetour<IDelegationSamlAS>(d->CommeInterface());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetUrlDeService(), u"https://web.fr/");
    EXPECT_TRUE(lu->AjoutConfigurationPossible());
    EXPECT_FALSE(lu->GetEntityIdForceGere());
    EXPECT_TRUE(lu->GetEspaces() == (TypeOrdinauxEspaces{2, 255}));
    EXPECT_TRUE(lu->GetModesDeLogin() == TypeModesDeLogin{ML_ModeEnseignant});
    const auto configurations = lu->GetParametres();
    ASSERT_EQ(configurations.size(), 2u);
    auto saml = Supports<IParametresASDelegationSaml>(configurations[0]);
    ASSERT_TRUE(saml);
    EXPECT_EQ(saml->GetId(), kId);
    EXPECT_EQ(saml->GetNom(), u"Académie");
    EXPECT_TRUE(saml->GetActif());
    EXPECT_TRUE(saml->GetAccesInvite());
    EXPECT_FALSE(saml->GetLoginDirect());
    EXPECT_TRUE(saml->GetDirectPasDeReponse());
    EXPECT_EQ(saml->GetUrlLogin(), u"https://idp/login");
    EXPECT_EQ(saml->GetIdentifiantUnique(), u"uid");
    EXPECT_EQ(saml->GetServeurSamlContacte(), scs_Erreur);
    EXPECT_EQ(saml->GetClaims(), c->FClaims);
    EXPECT_FALSE(Supports<IParametresASDelegationSaml>(configurations[1]));
    EXPECT_EQ(configurations[1]->GetNom(), u"commune");
}

TEST(RecordsDelegationAS, NouvelleConfigurationSamlNaQueSonUrl) {
    RefPtr<TParametresASDelegationSaml> c =
        TParametresASDelegationSaml::CreerPourUrl(u"https://w/");
    EXPECT_EQ(c->GetUrlDeService(), u"https://w/");
    EXPECT_EQ(c->GetServeurSamlContacte(), scs_Inconnu);
    EXPECT_TRUE(c->GetClaims().empty());
    EXPECT_TRUE(c->GetId().EstNul());
}

TEST(RecordsDelegationAS, CompteTropGrandRefuseAvantToutAllocation) {
    TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
    RefPtr<TDelegationAuthentificationAS> d = Creer<TDelegationAuthentificationAS>();
    d->Serialiser(&f, {});
    f.GetFlux()->SetPosition(f.GetFlux()->GetSize() - 4);
    f.WriteInteger(1'000'000'000);
    f.GetFlux()->SetPosition(0);
    RefPtr<TDelegationAuthentificationAS> lu = Creer<TDelegationAuthentificationAS>();
    EXPECT_THROW(lu->Deserialiser(&f, {}), Exception);
    EXPECT_TRUE(lu->GetParametres().empty());
}

TEST(DecorationEntityId, AttacheeAuxParametresSansRienEcrire) {
    RefPtr<TParametresDelegationAuthentification> p =
        Creer<TParametresDelegationAuthentification>();
    p->AjouterDecoration(IDecorationParametresAvecEntityId::IID,
                         Creer<TDecorationParametresAvecEntityId>(u"urn:x")->CommeInterface());
    auto deco = Supports<IDecorationParametresAvecEntityId>(p.get());
    ASSERT_TRUE(deco);
    EXPECT_EQ(deco->GetEntityId(), u"urn:x");
    deco->SetEntityId(u"urn:y");
    EXPECT_EQ(Supports<IDecorationParametresAvecEntityId>(p.get())->GetEntityId(), u"urn:y");
}

}  // namespace
}  // namespace vx::tests
