// The table of the TCP server's connections and its lookups.

#include <gtest/gtest.h>

#include "database/reseau/TablesCommIP.h"

namespace vx {
namespace {

// Checks how a connection table finds its entries by identifier, by socket and by server
// identifier, and how it lists the children of a connection. Each test fills a fresh table with
// records from Client; this holder releases it through Detruire, even when a failed ASSERT leaves
// the test early.
class TableClients {
public:
    TableClients() : FXi(Creer<TXiClientConnecte>()) {}
    ~TableClients() { FXi->Detruire(); }
    TXiClientConnecte* operator->() const { return FXi; }

private:
    TXiClientConnecte* FXi;
};

TypeClientIP Client(std::int32_t AIdent, std::int32_t AParent, std::int64_t ASocket = 0,
                    std::int32_t AIdentServeur = 0) {
    // The braces zero the fields that are not set below.
    TypeClientIP c{};
    c.IdentConnexion = AIdent;
    c.IdentConnexionParent = AParent;
    c.SocketClient = ASocket;
    c.IdentConnexionServeur = AIdentServeur;
    // A connection that is its own parent is direct: Client(10, 10) is, Client(11, 10) depends on
    // 10.
    c.ConnexionDirecte = AIdent == AParent;
    // The name uses the last digit, so 23 gives "#3". The remainder keeps its sign: -3 gives the
    // character three before '0', hence "#-".
    c.NomCanal = u"#" + String(1, static_cast<char16_t>(u'0' + AIdent % 10));
    return c;
}

TEST(TablesCommIP, RecherchesParIdentSocketEtRelais) {
    TableClients xi;
    const std::uint32_t relais = xi->Ajouter(Client(10, 10, 0x7000, 0));
    const std::uint32_t enfant = xi->Ajouter(Client(11, 10, 0, 5));
    const std::uint32_t autre = xi->Ajouter(Client(12, 12, 0x7100, 0));
    std::uint32_t numero = 99;
    TypeClientIP lu;
    ASSERT_TRUE(xi->TrouverParIdent(11, numero, lu));
    EXPECT_EQ(numero, enfant);
    EXPECT_EQ(lu.IdentConnexionServeur, 5);
    ASSERT_TRUE(xi->TrouverParSocket(0x7100, numero, lu));
    EXPECT_EQ(numero, autre);
    ASSERT_TRUE(xi->TrouverParIdentServeur(5, numero, lu));
    EXPECT_EQ(numero, enfant);
    EXPECT_FALSE(xi->TrouverParSocket(0x7200, numero, lu));
    // A failed lookup sets the number to 0 and does not leave the previous result in it.
    EXPECT_EQ(numero, 0u);
    EXPECT_FALSE(xi->TrouverParIdent(13, numero, lu));
    EXPECT_EQ(numero, 0u);
    // Identifiers compare unsigned: a negative one sorts above the others
    // and is still found.
    const std::uint32_t negatif = xi->Ajouter(Client(-3, 10));
    ASSERT_TRUE(xi->TrouverParIdent(-3, numero, lu));
    EXPECT_EQ(numero, negatif);
    // As unsigned, -3 is 4294967293, so it comes after 11.
    EXPECT_EQ(xi->ListerEnfants(10), (std::vector<std::uint32_t>{enfant, negatif}));
    (void)relais;
}

TEST(TablesCommIP, ListerEnfantsDonneLesEnfantsSansLeParent) {
    TableClients xi;
    const std::uint32_t parent = xi->Ajouter(Client(20, 20, 0x10));
    const std::uint32_t c = xi->Ajouter(Client(23, 20));
    const std::uint32_t a = xi->Ajouter(Client(21, 20));
    const std::uint32_t b = xi->Ajouter(Client(22, 20));
    xi->Ajouter(Client(30, 30, 0x20));
    // Created as 23, 21, 22 but listed as 21, 22, 23: the order is that of the identifiers, not of
    // insertion.
    EXPECT_EQ(xi->ListerEnfants(20), (std::vector<std::uint32_t>{a, b, c}));
    // Connection 30 exists without children and 40 does not exist; both give an empty list.
    EXPECT_TRUE(xi->ListerEnfants(30).empty());
    EXPECT_TRUE(xi->ListerEnfants(40).empty());
    (void)parent;
}

TEST(TablesCommIP, UnIdentDejaPresentEstRefuse) {
    TableClients xi;
    ASSERT_NE(xi->Ajouter(Client(5, 5)), 0u);
    std::uint32_t numero = 0;
    // The refusal may be a returned 0 or an exception. Both end as 0 here, and the count below
    // shows that nothing was added.
    try {
        numero = xi->Ajouter(Client(5, 5));
    } catch (const Exception&) {
        numero = 0;
    }
    EXPECT_EQ(numero, 0u);
    EXPECT_EQ(xi->GetNombreArticles(), 1);
}

}  // namespace
}  // namespace vx
