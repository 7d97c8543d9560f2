// Numbering, reading and writing of the in-memory tables.

#include <gtest/gtest.h>

#include "database/tests/OutilsTables.h"
#include "foundation/text/ConversionsTexte.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// Adds n articles named "1", "2", ...
void Remplir(TTableTest& AXi, int ANombre) {
    // Expects numbers from 1 upwards, so the table must be new and have no number offset.
    for (int i = 1; i <= ANombre; ++i)
        ASSERT_EQ(AXi->Ajouter(Fiche(IntToStr(i))), static_cast<std::uint32_t>(i));
}

// The returned object carries the setting, so a test keeps it in a local variable for as long as
// the value is needed.
auto OptionDecalage(TypeOptionDecalage AValeur) {
    return ReglageTemporaire(
        [](TypeOptionDecalage v) { OptionsLibrairies().xi.decalagenumeros = v; },
        [] { return OptionsLibrairies().xi.decalagenumeros; }, AValeur);
}

struct TCasNumerotation {
    const char* Nom;
    int Articles;                                          // 1 ... n to start with
    std::vector<std::vector<std::uint32_t>> Suppressions;  // one call each
    std::vector<std::uint32_t> NumerosSuivants;            // given by the next additions
};

class NumerotationXi : public ::testing::TestWithParam<TCasNumerotation> {};

// Applies the deletions of the case, then checks the number each addition receives. Free slots are
// used from the lowest, before the range grows.
TEST_P(NumerotationXi, LesAjoutsSuivantsDonnentLesNumerosAttendus) {
    const TCasNumerotation& cas = GetParam();
    TTableTest xi;
    Remplir(xi, cas.Articles);
    for (const auto& numeros : cas.Suppressions) ASSERT_TRUE(xi->Supprimer(numeros));
    // Taken after the deletions, so the final count checks the additions alone.
    const int restants = xi->GetNombreArticles();
    for (std::uint32_t attendu : cas.NumerosSuivants) EXPECT_EQ(xi->Ajouter(Fiche(u"n")), attendu);
    EXPECT_EQ(xi->GetNombreArticles(), restants + static_cast<int>(cas.NumerosSuivants.size()));
    // Every number below the greatest is live again, and the free slots are gone.
    EXPECT_EQ(xi->NumerosLibres().Count(), 0);
}

// Example: with 1 to 5 present, deleting 1 then 2 leaves two holes, and the additions take 1, 2
// and then 6. With 4 then 5 deleted, the range shrinks to 3 and grows again through 4, 5 and 6.
// The case names become test names, which must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cas, NumerotationXi,
    ::testing::Values(
        TCasNumerotation{"trois_puis_2", 3, {{2}}, {2, 4}},
        TCasNumerotation{"le_haut", 3, {{3}}, {3, 4}},
        TCasNumerotation{"un_et_deux", 5, {{1}, {2}}, {1, 2, 6}},
        // The free slot below the top is given up with it.
        TCasNumerotation{"quatre_puis_cinq", 5, {{4}, {5}}, {4, 5, 6}},
        // In one call the count stays fixed: the top's slot stays among the free ones.
        TCasNumerotation{"cinq_et_dix_ensemble", 10, {{5, 10}}, {5, 10, 11}},
        TCasNumerotation{"haut_en_premier", 10, {{10, 9}}, {9, 10, 11}},
        TCasNumerotation{"tout", 4, {{1, 2, 3, 4}}, {1, 2, 3, 4, 5}},
        TCasNumerotation{"dernier_seul", 1, {{1}}, {1, 2}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(TableXi, DeuxSuppressionsDuHautRendentLaPlageAuDernierVivant) {
    TTableTest xi;
    Remplir(xi, 5);
    ASSERT_TRUE(xi->SupprimerArticle(4));
    ASSERT_TRUE(xi->SupprimerArticle(5));
    // Deleting 4 leaves a hole below 5; deleting 5 then lowers the top past both, down to the last
    // live article, 3.
    EXPECT_EQ(xi->GetNumeroSuivant(), 4u);
    EXPECT_FALSE(xi->ArticleExiste(4));
    EXPECT_FALSE(xi->ArticleExiste(5));
    EXPECT_EQ(xi->GetNumerosArticles(), (TNumerosXi{1, 2, 3}));
}

TEST(TableXi, GetArticleHorsPlageSelonLeMode) {
    TTableTest xi;
    Remplir(xi, 3);
    ASSERT_TRUE(xi->SupprimerArticle(2));
    // Covers the kinds of absence: 0, which is no article's number, 2, a hole, 4, just past the
    // top, and 1000, far beyond.
    for (std::uint32_t absent : {0u, 2u, 4u, 1000u}) {
        SCOPED_TRACE(absent);
        AttendreErreur<EExceptionArticleInexistant>([&] { xi->GetArticle(absent, 1); },
                                                    u"Article inexistant");
        // Mode 1 throws, mode 0 gives null, and modes 2 and 3 give an empty article numbered 0
        // whose content can be read without a test for null.
        EXPECT_EQ(xi->GetArticle(absent, 0), nullptr);
        for (std::uint8_t mode : {2, 3}) {
            const TArticleXi_* vide = xi->GetArticle(absent, mode);
            ASSERT_NE(vide, nullptr);
            EXPECT_EQ(vide->FNumero, 0u);
            EXPECT_TRUE(static_cast<const TypeFicheTest*>(xi->ContenuArticle(vide))->Nom.empty());
        }
    }
    EXPECT_EQ(xi->GetArticle(3, 1)->FNumero, 3u);
}

TEST(TableXi, ArticleInexistantNommeLaTableEnModeDebug) {
    TTableTest xi;
    auto debug = ReglageTemporaire([](bool v) { OptionsLibrairies().debug = v; },
                                   [] { return OptionsLibrairies().debug; }, true);
    const String message =
        MessageTexteDe<EExceptionArticleInexistant>([&] { xi->GetArticle(7, 1); });
    EXPECT_EQ(message, xi->ClassName() + u" Article inexistant");
}

TEST(TableXi, LireUnAbsentDonneLEnregistrementVide) {
    TTableTest xi;
    const std::uint32_t n = xi->Ajouter(Fiche(u"plein", 12, true));
    // Filled beforehand, so the checks show that a failed read overwrites the caller's record with
    // empty values instead of leaving the old ones.
    TypeFicheTest lu = Fiche(u"ancien", 99, true);
    EXPECT_FALSE(xi->Lire(n + 1, lu));
    EXPECT_TRUE(lu.Nom.empty());
    EXPECT_EQ(lu.Valeur, 0);
    EXPECT_FALSE(lu.Actif);
    EXPECT_TRUE(xi->Lire(n, lu));
    EXPECT_EQ(lu.Nom, u"plein");
    EXPECT_EQ(lu.Valeur, 12);
}

// Pins the codes callers see: -2 refused addition, -3 deletion with an absent number, -4
// modification of an absent article, -5 refused modification. Success leaves 1 after the addition
// here, but 0 after a modification or a deletion.
TEST(TableXi, DernieresErreurs) {
    TTableTest xi;
    auto* hook = Creer<THookTest>(xi.get());
    xi->AjouterHook(Possede<THookXi>(hook));
    hook->RefuserAjout = [](std::uint32_t, const TypeFicheTest& f) { return f.Nom == u"non"; };
    hook->RefuserModification = [](std::uint32_t, const TypeFicheTest& f) {
        return f.Nom == u"non";
    };

    const std::uint32_t n = xi->Ajouter(Fiche(u"a"));
    EXPECT_EQ(xi->GetDerniereErreur(), 1);
    EXPECT_EQ(xi->Ajouter(Fiche(u"non")), 0u);
    EXPECT_EQ(xi->GetDerniereErreur(), -2);
    EXPECT_EQ(xi->GetHookRefus(), hook);
    EXPECT_TRUE(xi->Modifier(n, Fiche(u"b")));
    EXPECT_EQ(xi->GetDerniereErreur(), 0);
    // A successful operation also clears the hook remembered from the last refusal, so
    // GetHookRefus speaks of the latest operation.
    EXPECT_EQ(xi->GetHookRefus(), nullptr);
    EXPECT_FALSE(xi->Modifier(n + 5, Fiche(u"c")));
    EXPECT_EQ(xi->GetDerniereErreur(), -4);
    EXPECT_FALSE(xi->Modifier(n, Fiche(u"non")));
    EXPECT_EQ(xi->GetDerniereErreur(), -5);
    EXPECT_EQ(xi->GetHookRefus(), hook);
    EXPECT_EQ(xi->Contenu(n)->Nom, u"b");
    // One absent number makes the whole call fail, and the existing article beside it is kept. An
    // empty list, tried below, is a success that changes nothing.
    const std::uint32_t existant_et_absent[] = {n, n + 1};
    EXPECT_FALSE(xi->Supprimer(existant_et_absent));
    EXPECT_EQ(xi->GetDerniereErreur(), -3);
    EXPECT_TRUE(xi->ArticleExiste(n));
    EXPECT_TRUE(xi->Supprimer({}));
    EXPECT_EQ(xi->GetDerniereErreur(), 0);
    EXPECT_EQ(xi->GetNombreArticles(), 1);
}

TEST(TableXi, UnAjoutRefuseNeChangeRien) {
    TTableTest xi;
    Remplir(xi, 4);
    // Leaves a free slot, so the test can see whether the refused addition used it: slot 2 must
    // still be free and still be the next number.
    ASSERT_TRUE(xi->SupprimerArticle(2));
    auto* hook = Creer<THookTest>(xi.get());
    xi->AjouterHook(Possede<THookXi>(hook));
    hook->RefuserAjout = [](std::uint32_t, const TypeFicheTest&) { return true; };
    EXPECT_EQ(xi->Ajouter(Fiche(u"x")), 0u);
    EXPECT_EQ(xi->GetNombreArticles(), 3);
    EXPECT_EQ(xi->NumerosLibres().Count(), 1);
    EXPECT_EQ(xi->GetNumeroSuivant(), 2u);
    EXPECT_FALSE(xi->ArticleExiste(2));
    EXPECT_TRUE(hook->Journal.empty());
    const TypeFicheTest x = Fiche(u"x");
    // Asks which hooks would refuse this record, without adding it.
    EXPECT_EQ(xi->HooksRefusantAjout(&x), std::vector<THookXi*>{hook});
}

// A deletion a hook refuses is reported as a refused addition is, and
// deletes nothing.
TEST(TableXi, UneSuppressionRefuseeRepondFauxEtNommeLeHook) {
    TTableTest xi;
    Remplir(xi, 3);
    auto* hook = Creer<THookTest>(xi.get());
    xi->AjouterHook(Possede<THookXi>(hook));
    hook->RefuserSuppression = true;
    const std::uint32_t numeros[] = {1, 3};
    EXPECT_FALSE(xi->Supprimer(numeros));
    EXPECT_EQ(xi->GetHookRefus(), hook);
    EXPECT_EQ(xi->GetNombreArticles(), 3);
    EXPECT_TRUE(xi->ArticleExiste(1));
    EXPECT_TRUE(xi->ArticleExiste(3));
    // The refusal is settled before the hook is told of the coming deletion, so a hook does not
    // prepare for one that will not happen.
    EXPECT_TRUE(hook->NomsAvantSuppression.empty());
}

TEST(TableXi, LesHooksVoientLesChangementsDansLOrdre) {
    TTableTest xi;
    auto* hook = Creer<THookTest>(xi.get());
    xi->AjouterHook(Possede<THookXi>(hook));
    Remplir(xi, 3);
    ASSERT_TRUE(xi->Modifier(2, Fiche(u"deux")));
    const std::uint32_t numeros[] = {2, 1};
    ASSERT_TRUE(xi->Supprimer(numeros));
    xi->Vider();
    // In the journal + is an addition, ~ a modification and - a deletion. The numbers {2, 1} are
    // deleted in the order given, and Vider gives one "vide" instead of a "-3" for the article
    // left.
    EXPECT_EQ(hook->Journal,
              (std::vector<std::string>{"+1", "+2", "+3", "~2", "-2", "-1", "vide"}));
    EXPECT_EQ(hook->NomsAvantSuppression, (std::vector<String>{u"deux", u"1"}));
    EXPECT_EQ(xi->GetNombreArticles(), 0);
    // Emptying the table restarts the numbering at 1.
    EXPECT_EQ(xi->Ajouter(Fiche(u"x")), 1u);
}

TEST(TableXi, UnNumeroDonneDeuxFoisNEstSupprimeQuUneFois) {
    TTableTest xi;
    Remplir(xi, 4);
    // The repeated 2 must free its slot once. Freed twice, it would be given to two additions;
    // here they get 2, 3 and then 5.
    const std::uint32_t numeros[] = {2, 2, 3};
    ASSERT_TRUE(xi->Supprimer(numeros));
    EXPECT_EQ(xi->GetNombreArticles(), 2);
    EXPECT_EQ(xi->GetNumerosArticles(), (TNumerosXi{1, 4}));
    EXPECT_EQ(xi->Ajouter(Fiche(u"x")), 2u);
    EXPECT_EQ(xi->Ajouter(Fiche(u"y")), 3u);
    EXPECT_EQ(xi->Ajouter(Fiche(u"z")), 5u);
}

TEST(TableXi, EnumerationSauteLesTrousEtNeDepassePasLaPlage) {
    TTableTest xi;
    Remplir(xi, 8);
    const std::uint32_t numeros[] = {2, 5, 8};
    ASSERT_TRUE(xi->Supprimer(numeros));
    ASSERT_TRUE(xi->SupprimerArticle(7));
    // Slots 7 and 8 stay in the slot list, past the range in use.
    TNumerosXi vus;
    for (std::uint32_t n : xi->GetNumeros()) vus.push_back(n);
    EXPECT_EQ(vus, (TNumerosXi{1, 3, 4, 6}));
    EXPECT_EQ(xi->GetNumerosArticles(), vus);
    const std::uint32_t demandes[] = {6, 7, 1, 1, 9};
    // The filter drops the absent 7 and 9 but keeps the order and the repetition of what was
    // asked.
    EXPECT_EQ(xi->FiltrerNumerosExistants(demandes), (TNumerosXi{6, 1, 1}));
    TTableTest vide;
    EXPECT_FALSE(vide->GetNumeros().begin() != vide->GetNumeros().end());
}

// A number is the table's offset plus its slot: offset 11000 and slot 1 give 11001, and the second
// table starts at 12001. A deleted slot is reused with the same offset.
TEST(TableXi, DecalageFixeNumeroteChaqueTableMilleAuDessus) {
    auto option = OptionDecalage(cDecalageFixe);
    // The offsets come from a sequence shared by the tables, so it is reset before for known
    // values, and at the end for the tests that follow.
    ReinitialiserDecalagesNumeros();
    TTableTest premiere, seconde;
    EXPECT_EQ(premiere->Ajouter(Fiche(u"a")), 11001u);
    EXPECT_EQ(seconde->Ajouter(Fiche(u"a")), 12001u);
    EXPECT_EQ(premiere->Ajouter(Fiche(u"b")), 11002u);
    // Neither another table's number nor the bare offset, which would be slot 0, is an article
    // here.
    EXPECT_FALSE(premiere->ArticleExiste(12001));
    EXPECT_FALSE(premiere->ArticleExiste(11000));
    ASSERT_TRUE(premiere->SupprimerArticle(11001));
    EXPECT_EQ(premiere->Ajouter(Fiche(u"c")), 11001u);
    ReinitialiserDecalagesNumeros();
}

TEST(TableXi, DecalageAleatoireEnMultipleDeMille) {
    auto option = OptionDecalage(cDecalageAleatoire);
    ReinitialiserDecalagesNumeros();
    TTableTest xi;
    const std::uint32_t d = xi->GetDecalage();
    EXPECT_EQ(d % 1000, 0u);
    // The bounds and the multiple of 1000 leave 99 possible offsets, from 11000 to 109000.
    EXPECT_GE(d, 11000u);
    EXPECT_LE(d, 109000u);
    ReinitialiserDecalagesNumeros();
}

TEST(TableXi, ContenusTemporairesEtNumeroDeContenu) {
    TTableTest xi;
    Remplir(xi, 2);
    EXPECT_EQ(xi->NumeroDeContenu(xi->Contenu(2)), 2u);
    // These two are static and take the table as argument, which lets a caller without a table get
    // null or 0.
    EXPECT_EQ(TCustomXi::GetContenu(nullptr, 1), nullptr);
    EXPECT_EQ(TCustomXi::GetNombreArticles(nullptr), 0);
    auto* tampon = static_cast<TypeFicheTest*>(xi->AllouerContenuTemporaire(true));
    EXPECT_TRUE(tampon->Nom.empty());
    tampon->Nom = String(200, u'x');  // beyond the short-string room
    // The buffer goes back through the table that allocated it, with the same flag, so that the
    // long string it holds is released too. A null buffer is accepted.
    xi->LibererContenuTemporaire(tampon, true);
    xi->LibererContenuTemporaire(nullptr, true);
}

// A hook that says when it goes.
class THookSonde : public THookTest {
public:
    THookSonde(TCustomXi* AXi, bool& ADetruit) : THookTest(AXi), FDetruit(ADetruit) {}

protected:
    // Writes to a variable of the test, which must therefore outlive the hook.
    ~THookSonde() override { FDetruit = true; }

private:
    bool& FDetruit;
};

TEST(TableXi, UnHookRetireResteASonAppelantLesAutresPartentAvecLaTable) {
    bool gardeDetruit = false;
    bool retireDetruit = false;
    // Declared outside the block, so the removed hook can outlive the table.
    Possede<THookSonde> retire;
    {
        TTableTest xi;
        auto* garde = Creer<THookSonde>(xi.get(), gardeDetruit);
        auto* autre = Creer<THookSonde>(xi.get(), retireDetruit);
        xi->AjouterHook(Possede<THookXi>(garde));
        xi->AjouterHook(Possede<THookXi>(autre));
        xi->RetirerHook(autre);
        // RetirerHook gives the hook up without freeing it, so the caller must take it over here
        // or it would leak.
        retire.reset(autre);
        ASSERT_EQ(xi->Hooks().size(), 1u);
        EXPECT_EQ(xi->Hooks()[0], garde);

        const std::uint32_t n = xi->Ajouter(Fiche(u"a"));
        EXPECT_EQ(garde->Journal, (std::vector<std::string>{"+" + std::to_string(n)}));
        EXPECT_TRUE(autre->Journal.empty()) << "a removed hook is no longer told";
    }
    EXPECT_TRUE(gardeDetruit);
    EXPECT_FALSE(retireDetruit) << "the table frees only the hooks it still holds";
    retire.reset();
    EXPECT_TRUE(retireDetruit);
}

}  // namespace
}  // namespace vx::tests
