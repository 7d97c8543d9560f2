// The delegation factory: slots per protocol, empty slots answering null,
// and the reading of a list of configurations with clashing identifiers.

#include <gtest/gtest.h>

#include "foundation/core/Guid.h"
#include "foundation/text/Utf.h"
#include "serialisation/xml/XMLUtils.h"
#include "users/delegation/FabriqueDelegationAuthentification.h"
#include "users/delegation/ParametresDelegationAuthentification.h"
#include "users/tests/AdaptateurEspacesEssai.h"

namespace vx::tests {
namespace {

// Makes common settings of its protocol, counting its calls.
class TInstanciateurEssai
    : public Implements<TObjetInterfacable, IInstanciateurParametresDelegationAuthentification> {
public:
    explicit TInstanciateurEssai(TypeDelegationAuthentification AProtocole)
        : Implements(true), FProtocole(AProtocole) {}
    PParametresDelegationAuthentification Instancier(const TGUID& AId, const String& ANom,
                                                     const TGUID& ASource) override {
        // The count goes up before anything is made, so a test can tell which registered object
        // the factory called, and how often.
        ++Appels;
        auto p = Creer<TParametresDelegationAuthentification>();
        // Initialiser carries the identifier, the name and the source but no protocol, so the
        // protocol is set apart.
        p->SetProtocole(FProtocole);
        p->Initialiser(AId, ANom, ASource);
        return p;
    }
    int Appels = 0;

private:
    TypeDelegationAuthentification FProtocole;
};

// Gives fixed, non-empty answers, so that a filled slot can be told from an empty one, which
// answers empty sets.
class TAccesseurEssai : public Implements<TObjetInterfacable, IAccesseurEspacesModesDeLogin> {
public:
    TypeModesDeLogin GetModesDeLogin() override { return {ML_ModeEnseignant}; }
    TypeOrdinauxEspaces GetEspaces() override { return {7}; }
};

class FabriqueDelegation : public ::testing::Test {
protected:
    // The slots are static and outlive a test. Left filled, a daCAS slot would make
    // CaseVideDonneNul fail whenever it ran later in the same process.
    void TearDown() override { TFabriqueDelegationAuthentification::Nettoyer(); }
};

constexpr TGUID kId = Guid("{11111111-2222-3333-4444-555555555555}");

TEST_F(FabriqueDelegation, CaseVideDonneNul) {
    for (const auto protocole : {daAucune, daCAS, daWsFed, daEduConnect, daSAML})
        EXPECT_FALSE(
            TFabriqueDelegationAuthentification::InstancierParametres(protocole, kId, u"n", kId));
    EXPECT_TRUE(TFabriqueDelegationAuthentification::GetModesDeLoginSupportes(daCAS).EstVide());
    EXPECT_TRUE(TFabriqueDelegationAuthentification::GetEspacesSupportes(daCAS).EstVide());
    EXPECT_FALSE(
        TFabriqueDelegationAuthentification::InstancierDelegation(dcLourd, nullptr, nullptr));
}

TEST_F(FabriqueDelegation, UneInscriptionNeTouchePasLesAutresProtocoles) {
    // The reference is kept here so that Appels can still be read once the factory has been given
    // the object.
    RefPtr<TInstanciateurEssai> cas = Creer<TInstanciateurEssai>(daCAS);
    TFabriqueDelegationAuthentification::AjouterInstanciateurParametres(daCAS, cas);
    TFabriqueDelegationAuthentification::AjouterEspacesModesDeLoginSupportes(
        daSAML, Creer<TAccesseurEssai>());

    auto p = TFabriqueDelegationAuthentification::InstancierParametres(daCAS, kId, u"nom", kId);
    ASSERT_TRUE(p);
    EXPECT_EQ(cas->Appels, 1);
    EXPECT_EQ(p->GetNom(), u"nom");
    EXPECT_EQ(p->GetId(), kId);
    // The daCAS maker must not stand in for the empty daWsFed slot: the answer is null and its
    // count stays at 1.
    EXPECT_FALSE(TFabriqueDelegationAuthentification::InstancierParametres(daWsFed, kId, u"", kId));
    EXPECT_EQ(cas->Appels, 1);
    EXPECT_TRUE(TFabriqueDelegationAuthentification::GetEspacesSupportes(daSAML) ==
                TypeOrdinauxEspaces{7});
    // daCAS has a maker of settings but no accessor: the two kinds of registration fill separate
    // slots, even for one protocol.
    EXPECT_TRUE(TFabriqueDelegationAuthentification::GetEspacesSupportes(daCAS).EstVide());

    // A second registration replaces the first; Nettoyer empties the slots.
    RefPtr<TInstanciateurEssai> remplacant = Creer<TInstanciateurEssai>(daCAS);
    TFabriqueDelegationAuthentification::AjouterInstanciateurParametres(daCAS, remplacant);
    // The result is dropped, as the counters tell which maker answered: the former stays at 1 and
    // the new one goes from 0 to 1.
    TFabriqueDelegationAuthentification::InstancierParametres(daCAS, kId, u"", kId);
    EXPECT_EQ(cas->Appels, 1);
    EXPECT_EQ(remplacant->Appels, 1);
    TFabriqueDelegationAuthentification::Nettoyer();
    EXPECT_FALSE(TFabriqueDelegationAuthentification::InstancierParametres(daCAS, kId, u"", kId));
    EXPECT_TRUE(TFabriqueDelegationAuthentification::GetEspacesSupportes(daSAML).EstVide());
}

// In version 2 the identifier follows the name, not the Id attribute. Both "X" entries end with
// one identifier although their attributes differ, while "Y" gets another although it shares its
// attribute with the second "X". The attribute is found again as the source identifier. Of the
// four entries three are kept, the daSAML one having no registered maker.
TEST_F(FabriqueDelegation, LectureVersion2GardeLesHomonymesEtLesSignale) {
    TFabriqueDelegationAuthentification::AjouterInstanciateurParametres(
        daCAS, Creer<TInstanciateurEssai>(daCAS));
    auto document = TXMLUtils::NouveauDocument();
    document->LoadXML(
        u"<Delegations>"
        u"<C Protocole=\"daCAS\" Id=\"{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}\" Nom=\"X\"/>"
        u"<C Protocole=\"daSAML\" Id=\"{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}\" Nom=\"S\"/>"
        u"<C Protocole=\"daCAS\" Id=\"{11111111-2222-3333-4444-555555555555}\" Nom=\"X\"/>"
        u"<C Protocole=\"daCAS\" Id=\"{11111111-2222-3333-4444-555555555555}\" Nom=\"Y\"/>"
        u"</Delegations>");
    RefPtr<TJournalEssai> journal = Creer<TJournalEssai>();
    auto lus = TFabriqueDelegationAuthentification::LireTousParametres(
        document->GetDocumentElement().get(), 2, nullptr, nullptr, false, journal.get());

    // Stops the test here on a wrong count, since the lines below index up to lus[2].
    ASSERT_EQ(lus.size(), 3u);
    EXPECT_EQ(lus[0]->GetId(), lus[1]->GetId());
    EXPECT_NE(lus[0]->GetId(), lus[2]->GetId());
    EXPECT_EQ(lus[1]->GetIdSourceIdentifiant(), kId);
    // One line for the skipped entry, then one for the clash; the clash removes nothing from the
    // list.
    ASSERT_EQ(journal->Lignes.size(), 2u);
    EXPECT_EQ(Utf16VersUtf8(journal->Lignes[0]),
              "Délégation d'authentification : configuration \"S\" ignorée, protocole non géré");
    EXPECT_EQ(Utf16VersUtf8(journal->Lignes[1]),
              "Délégation d'authentification : les configurations \"X\" et \"X\" ont le même "
              "identifiant " +
                  Utf16VersUtf8(GuidEnTexte(lus[0]->GetId())));

    // The single reading gives the first entry of the same element, here asked with version 3 and
    // no journal.
    auto premier = TFabriqueDelegationAuthentification::LireParametres(
        document->GetDocumentElement().get(), 3, nullptr, nullptr, false);
    ASSERT_TRUE(premier);
    EXPECT_EQ(premier->GetNom(), u"X");
}

}  // namespace
}  // namespace vx::tests
