// The delegations extension against the test server's web server, over
// the remote calls: the records travel by their class names, a creation is
// listed by the next reading, each change takes effect there, the contact
// state is the server's, and the metadata checks reach it.

#include <gtest/gtest.h>

#include "console/serveurhttp/delegation/GestionASDelegationsAuthentification.h"
#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "foundation/core/Guid.h"
#include "testing/serveur_essai/serveurhttp/ServiceScriptServeurHttpEssai.vxd.h"

namespace vx::tests {
namespace {

class DelegationsServeurHttpEssai : public TestExtensionsServeurHttp {
protected:
    void SetUp() override {
        TestExtensionsServeurHttp::SetUp();
        if (HasFatalFailure()) return;
        TGestionServeurAdministre& e = *Serveur;
        Extension = Creer<TGestionASDelegationsAuthentification>(
            e, Creer<TInstanciateurFournisseurInformationsCasHttpOV>(e, nullptr),
            Creer<TInstanciateurFournisseurInformationsWsFedHttpOV>(e, nullptr), nullptr,
            Creer<TInstanciateurFournisseurInformationsSamlHttpOV>(e, nullptr));
        Extension->Actualiser();
    }
    const TypeGestionParametreDelegationAuth* Ligne(const String& ANom) const {
        for (const auto& l : Extension->Parametres())
            if (l.Nom == ANom) return &l;
        return nullptr;
    }
    std::vector<std::string> Noms() const {
        std::vector<std::string> noms;
        for (const auto& l : Extension->Parametres()) noms.push_back(Utf16VersUtf8(l.Nom));
        return noms;
    }
    // The entity's.
    TGestionASDelegationsAuthentification* Extension = nullptr;
};

TEST_F(DelegationsServeurHttpEssai, LesEnregistrementsArriventEtEduConnectEstIgnore) {
    EXPECT_EQ(Noms(), (std::vector<std::string>{"ENT", "Académie"}));
    EXPECT_TRUE(Extension->GereEntityIdForce());
    EXPECT_TRUE(Extension->AjoutConfigurationPossible(daWsFed));
    EXPECT_EQ(Extension->GetEspacesProtocole(daSAML), (TypeOrdinauxEspaces{0, 1, 2, 3}));
    EXPECT_EQ(Extension->GetEspacesProtocole(daEduConnect), TypeOrdinauxEspaces());
    auto saml = Supports<IFournisseurInformationSaml>(Ligne(u"Académie")->FournisseurInformation);
    ASSERT_TRUE(saml);
    EXPECT_EQ(saml->GetServeurSamlContacte(), scs_Contacte);
    EXPECT_EQ(saml->GetUrlMetadataServeur(), u"https://idp.essai/metadata");
    EXPECT_NE(saml->GetFederationMetadata().find(u"EntityDescriptor"), String::npos);
}

TEST_F(DelegationsServeurHttpEssai, UneCreationEstListeeEtLesChangementsPrennentEffet) {
    auto nouvelle = Supports<IFournisseurInformationSaml>(
        Extension->CreerFournisseurNouvelleConfiguration(daSAML));
    ASSERT_TRUE(nouvelle);
    nouvelle->SetNom(u"Rectorat");
    nouvelle->SetIdentifiantUnique(u"urn:uid");
    Extension->CreerParametres(nouvelle.get());
    EXPECT_EQ(Noms(), (std::vector<std::string>{"ENT", "Académie", "Rectorat"}));
    const TypeGestionParametreDelegationAuth* ligne = Ligne(u"Rectorat");
    ASSERT_TRUE(ligne);
    const TGUID id = ligne->IdParametres;
    EXPECT_FALSE(id.EstNul());
    EXPECT_FALSE(ligne->Actif);
    auto saml = Supports<IFournisseurInformationSaml>(ligne->FournisseurInformation);
    EXPECT_EQ(saml->GetIdentifiantUnique(), u"urn:uid");

    Extension->AffecterActif(daSAML, id, true);
    EXPECT_TRUE(Ligne(u"Rectorat")->Actif);
    EXPECT_TRUE(Extension->ProtocoleActif(daSAML));

    // The contact state is the server's.
    ASSERT_TRUE(
        Commande({essai::kCommandeEtatContactDelegation, Utf16VersUtf8(GuidEnTexte(id)), "3"}));
    Extension->Actualiser();
    EXPECT_EQ(Supports<IFournisseurInformationSaml>(Ligne(u"Rectorat")->FournisseurInformation)
                  ->GetServeurSamlContacte(),
              scs_Erreur);

    // The CAS settings reach the server and come back.
    auto cas = Supports<IFournisseurInformationCas>(Ligne(u"ENT")->FournisseurInformation);
    TypeParamAuthCas reglages = cas->GetParamAuthCas();
    reglages.UrlServeurCas = u"https://cas.academie.fr/";
    cas->SetParamAuthCas(reglages);
    Extension->ModifierParametres(cas.get());
    EXPECT_EQ(Supports<IFournisseurInformationCas>(Ligne(u"ENT")->FournisseurInformation)
                  ->GetParamAuthCas()
                  .UrlServeurCas,
              u"https://cas.academie.fr/");

    // The assignments go into each protocol's first configuration.
    ParProtocoleDelegation<TypeModesDeLogin> modes{};
    ParProtocoleDelegation<TypeOrdinauxEspaces> espaces{};
    modes[daSAML] = TypeModesDeLogin{ML_ModeEnseignant};
    espaces[daSAML] = TypeOrdinauxEspaces{2};
    Extension->AffecterModesDeLoginOuEspaces(modes, espaces);
    EXPECT_EQ(Extension->GetEspacesConfiguration(daSAML), TypeOrdinauxEspaces{2});
    EXPECT_EQ(Extension->GetModesDeLoginConfiguration(daSAML), TypeModesDeLogin{ML_ModeEnseignant});
    EXPECT_EQ(Extension->GetEspacesConfiguration(daCAS), TypeOrdinauxEspaces());

    Extension->SupprimerConfiguration(daSAML, id);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"ENT", "Académie"}));

    // The server refuses a configuration it no longer has; the box says so.
    Extension->ModifierParametres(saml.get());
    ASSERT_EQ(Vus.Vus().size(), 1u);
    EXPECT_NE(Vus.Vus()[0].Texte.find("Aucune configuration"), std::string::npos)
        << Vus.Vus()[0].Texte;
}

TEST_F(DelegationsServeurHttpEssai, LesVerificationsDeMetadataSontNotees) {
    auto wsFed = Supports<IFournisseurInformationWsFed>(
        Extension->CreerFournisseurNouvelleConfiguration(daWsFed));
    ASSERT_TRUE(wsFed);
    wsFed->SetNom(u"ADFS");
    Extension->CreerParametres(wsFed.get());
    ASSERT_TRUE(Ligne(u"ADFS"));
    const TGUID idWsFed = Ligne(u"ADFS")->IdParametres;

    constexpr TGUID kAppel = Guid("{A0A0A0A0-0000-0000-0000-00000000000A}");
    auto saml = Supports<IFournisseurInformationSaml>(Ligne(u"Académie")->FournisseurInformation);
    saml->VerifierUrlMetadata(kAppel, u"https://idp.essai/md");
    Supports<IFournisseurInformationWsFed>(Ligne(u"ADFS")->FournisseurInformation)
        ->VerifierUrlMetadata(kAppel, u"https://sts.essai/md");
    RefPtr<IServiceScriptServeurHttpEssai> script =
        Serveur->GetService<IServiceScriptServeurHttpEssai>();
    const String appel = GuidEnTexte(kAppel);
    EXPECT_EQ(script->GetVerificationsMetadata(),
              (std::vector<String>{u"SAML " + appel + u" " + GuidEnTexte(saml->GetIdParametres()) +
                                       u" Académie https://idp.essai/md",
                                   u"WSFED " + appel + u" " + GuidEnTexte(idWsFed) +
                                       u" ADFS https://sts.essai/md"}));
}

}  // namespace
}  // namespace vx::tests
