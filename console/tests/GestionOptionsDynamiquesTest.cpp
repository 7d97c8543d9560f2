// The dynamic options of an administered server against the test server's
// double of its options service: which group each element of the server's
// text fills, what Cancel and OK send, and a server without the service.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/serveurs/GestionOptionsDynamiques.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/proprietes/Proprietes.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/serveur/AppelsServeurEssai.vxd.h"

namespace vx::tests {
namespace {

using Appels = std::vector<std::string>;

// A group of one integer option "Valeur" (default 1), of its own.
class TGroupeEssai : public TOptionsWrapper {
public:
    explicit TGroupeEssai(StringView ANom, std::int32_t AValeur = 1) : Valeur(AValeur) {
        SetNomOptions(ANom);
        Initialiser();
    }
    void BindOptions(TypeModeLiaison AMode) override {
        Bind(u"Valeur", Valeur, FDefaut, u"une valeur", AMode);
    }
    // The option's value in the group's tree, as the editor changes it.
    void Editer(std::int32_t AValeur) {
        ValeurOptions().Affecter(u"Valeur", TypeValeurProp::DepuisInteger(AValeur));
    }

    std::int32_t Valeur;

private:
    std::int32_t FDefaut = 1;
};

// The server's text of groups of those names and values.
String Flux(std::vector<std::pair<const char16_t*, std::int32_t>> AGroupes) {
    std::vector<std::unique_ptr<TGroupeEssai>> groupes;
    std::vector<TOptionsWrapper*> pointeurs;
    for (const auto& [nom, valeur] : AGroupes) {
        groupes.push_back(std::make_unique<TGroupeEssai>(nom, valeur));
        pointeurs.push_back(groupes.back().get());
    }
    return ServiceASOptionsDynamiquesServeur::FluxXMLOptions(pointeurs, true);
}

class GestionOptionsDynamiques : public TestServeurSignale {
protected:
    void SetUp() override {
        Connecter(TransportSignale::Tube);
        if (HasFatalFailure()) return;
        Script = Serveur->GetService<IServiceScriptAppelsEssai>();
    }
    Appels Vus() {
        Appels vus;
        for (const String& a : Script->Appels()) vus.push_back(Utf16VersUtf8(a));
        Script->OublierAppels();
        return vus;
    }
    // A manager over groups of those names, whose editor notes what it is
    // shown and answers AReponse.
    std::unique_ptr<TGestionOptionsDynamiques> Gestion(std::vector<const char16_t*> ANoms,
                                                       TEditeurOptionsDynamiques AEditeur) {
        std::vector<std::unique_ptr<TOptionsWrapper>> groupes;
        for (const char16_t* nom : ANoms) groupes.push_back(std::make_unique<TGroupeEssai>(nom));
        return std::make_unique<TGestionOptionsDynamiques>(*Serveur, std::move(groupes),
                                                           std::move(AEditeur));
    }
    static TGroupeEssai& Groupe(TGestionOptionsDynamiques& AGestion, std::size_t AIndice) {
        return static_cast<TGroupeEssai&>(*AGestion.Groupes().at(AIndice));
    }

    RefPtr<IServiceScriptAppelsEssai> Script;
};

TEST_F(GestionOptionsDynamiques, ChaqueElementRemplitLePremierGroupeDeSonNomEtAnnulerNEnvoieRien) {
    struct Cas {
        const char* Nom;
        std::vector<std::pair<const char16_t*, std::int32_t>> Serveur;
        std::vector<const char16_t*> Groupes;
        std::vector<std::int32_t> Attendus;
    };
    const std::vector<Cas> cas = {
        {"a group without element keeps its value, an unknown element is skipped",
         {{u"A", 7}, {u"Z", 9}},
         {u"A", u"B"},
         {7, 1}},
        {"two groups named alike: the first alone", {{u"A", 7}}, {u"A", u"A"}, {7, 1}},
        {"the names are case-sensitive", {{u"a", 7}}, {u"A"}, {1}},
    };
    for (const Cas& c : cas) {
        Script->DefinirFluxOptionsDynamiques(Flux(c.Serveur));
        Vus();
        std::vector<std::int32_t> montres;
        String titre;
        auto gestion = Gestion(
            c.Groupes, [&](const std::vector<TOptionsWrapper*>& AGroupes, const String& ATitre,
                           std::vector<String>&, std::vector<String>&) {
                titre = ATitre;
                for (TOptionsWrapper* g : AGroupes)
                    montres.push_back(static_cast<TGroupeEssai*>(g)->Valeur);
                return false;
            });
        EXPECT_FALSE(gestion->ChargerOptionsServeur()) << c.Nom;
        EXPECT_EQ(montres, c.Attendus) << c.Nom;
        EXPECT_EQ(titre, u"Options dynamique du serveur") << c.Nom;
        EXPECT_EQ(Vus(), Appels{"GetFluxXML"}) << c.Nom << ": Cancel sends nothing";
    }
}

TEST_F(GestionOptionsDynamiques, OKEnvoieUneFoisTousLesGroupesValides) {
    Script->DefinirFluxOptionsDynamiques(Flux({{u"A", 7}, {u"Z", 9}}));
    auto gestion =
        Gestion({u"A", u"B"}, [](const std::vector<TOptionsWrapper*>& AGroupes, const String&,
                                 std::vector<String>& ASauver, std::vector<String>& ASupprimer) {
            static_cast<TGroupeEssai*>(AGroupes[1])->Editer(42);
            ASauver = {u"B"};
            ASupprimer = {u"A"};
            return true;
        });
    Vus();
    EXPECT_TRUE(gestion->ChargerOptionsServeur());
    const Appels vus = Vus();
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_EQ(vus[0], "GetFluxXML");
    const std::string envoi = vus[1];
    ASSERT_EQ(envoi.rfind("SetFluxXML ", 0), 0u) << envoi;
    const std::size_t barre = envoi.find('|');
    EXPECT_EQ(envoi.substr(barre), "|B,|A,");

    // The text sent: both groups in their order, "Z" not sent back.
    RefPtr<IDOMDocument> d = CreerDocumentDOM();
    d->LoadXML(Utf8VersUtf16(envoi.substr(11, barre - 11)));
    const auto elements = XMLUtils::SelectionnerNoeuds(d->GetDocumentElement().get(), u"*");
    ASSERT_EQ(elements.size(), 2u);
    TGroupeEssai lu(u"A");
    std::vector<std::pair<std::string, std::int32_t>> envoyes;
    for (const auto& e : elements) {
        lu.FromXMLNode(e.get());
        envoyes.emplace_back(Utf16VersUtf8(TXMLUtils::ValeurAttribut(e.get(), u"nom")), lu.Valeur);
    }
    EXPECT_EQ(envoyes, (std::vector<std::pair<std::string, std::int32_t>>{{"A", 7}, {"B", 42}}));
    // Validated before being written: the edited value reached the group.
    EXPECT_EQ(Groupe(*gestion, 1).Valeur, 42);
}

TEST_F(GestionOptionsDynamiques, UnTexteIllisibleLeveSansOuvrirLEditeur) {
    Script->DefinirFluxOptionsDynamiques(u"<root><optionsdyn");
    bool ouvert = false;
    auto gestion = Gestion({u"A"}, [&](const auto&, const String&, auto&, auto&) {
        ouvert = true;
        return true;
    });
    EXPECT_ANY_THROW(gestion->ChargerOptionsServeur());
    EXPECT_FALSE(ouvert);
    EXPECT_EQ(Vus(), Appels{"GetFluxXML"});
}

TEST(GestionOptionsDynamiquesSansService, LeServeurSansServiceLeveSansOuvrirLEditeur) {
    TServeurAdministreEssaiSeul seul;
    bool ouvert = false;
    std::vector<std::unique_ptr<TOptionsWrapper>> groupes;
    groupes.push_back(std::make_unique<TGroupeEssai>(u"A"));
    TGestionOptionsDynamiques gestion(*seul.Serveur, std::move(groupes),
                                      [&](const auto&, const String&, auto&, auto&) {
                                          ouvert = true;
                                          return true;
                                      });
    EXPECT_EQ(MessageDe([&] { gestion.ChargerOptionsServeur(); }),
              "Service non recensé {D2717159-AA7F-4608-873E-FE5CB836054A}");
    EXPECT_FALSE(ouvert);
}

}  // namespace
}  // namespace vx::tests
