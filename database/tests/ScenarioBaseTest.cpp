// A small base (parents, children that reference them, one group of
// parameters) driven through creations, modifications, deletions and
// nested commits and rollbacks: after each rollback, the tables, their
// indexes, the identifier counters and the parameters are as they were
// when that transaction began; a refused operation changes nothing.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "database/tests/OutilsBaseTrans.h"
#include "database/tests/OutilsBaseXi.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"

namespace vx::tests {
namespace {

// Everything the rollback must restore, as text, so that a difference shows.
std::string Etat(TBaseEssai& ABase) {
    // Identifier counters and free numbers are printed beside the articles, so a rollback that
    // puts the rows back but leaves a counter advanced still gives a different text.
    std::ostringstream s;
    auto numeros = [&](const TNumerosXi& ANumeros) {
        for (std::uint32_t n : ANumeros) s << ' ' << n;
        s << '\n';
    };
    auto table = [&](TXiClientServeur_& AXi) {
        s << "ident " << AXi.GetDernierIdent() << " suivant " << AXi.GetNumeroSuivant()
          << " nombre " << AXi.GetNombreArticles() << "\nlibres";
        for (std::int32_t i = 0; i < AXi.NumerosLibres().Count(); ++i)
            s << ' ' << AXi.NumerosLibres().GetVal(i);
        s << '\n';
        // The cast lets through the hooks that are indexes and skips the others. Each index is
        // printed as its list of article numbers, so an entry left out, left over or out of place
        // changes the text.
        for (THookXi* hook : AXi.Hooks())
            if (auto* index = dynamic_cast<TIndexXi*>(hook)) {
                s << "index";
                numeros(index->GetNumeros());
            }
    };
    table(*ABase.Parents());
    for (std::uint32_t n : ABase.Parents()->GetNumeros()) {
        const TypeParentTest* p = ABase.Parents()->Contenu(n);
        s << "P" << n << ' ' << p->Ident << ' ' << Utf16VersUtf8(p->Nom) << '\n';
    }
    table(*ABase.Enfants());
    for (std::uint32_t n : ABase.Enfants()->GetNumeros()) {
        const TypeEnfantTest* e = ABase.Enfants()->Contenu(n);
        s << "E" << n << ' ' << e->Ident << ' ' << e->Parent << ' ' << Utf16VersUtf8(e->Nom)
          << '\n';
    }
    s << "param " << ABase.Parametres()->Taille << ' ' << ABase.Parametres()->Actif << '\n';
    return s.str();
}

// Sauvegardes runs parallel to the open transactions: Debuter pushes a snapshot, Valider and
// Annuler pop one, and the back belongs to the innermost transaction.
class ScenarioBase : public ::testing::Test {
protected:
    ScenarioBase() : Base(CreerBaseXi<TBaseEssai>()), Trans(Creer<TBaseTransMemoire>(*Base)) {
        TSetupBaseXi::SetBaseTrans(*Base, Trans.get());
        Base->Parametres()->SetBaseTrans(Trans.get());
    }
    // Rolls back, innermost first, whatever a failed assertion left open. It asks Trans and not
    // Sauvegardes, because a failed comparison in Annuler returns before the pop and leaves the
    // stack one entry too long. The loop relies on each rollback making the parent current, or
    // null at the outermost.
    ~ScenarioBase() override {
        while (RefPtr<ITransactionBase> t = Trans->GetTransactionCourante()) t->Annuler();
    }

    void Debuter() {
        // The snapshot must precede Demarrer, since it is the state that the matching rollback has
        // to give back.
        Sauvegardes.push_back(Etat(*Base));
        Trans->Demarrer();
    }
    void Valider() {
        Trans->GetTransactionCourante()->Valider();
        // The snapshot is dropped without a comparison: the changes now belong to the enclosing
        // transaction, whose older snapshot is again at the back.
        Sauvegardes.pop_back();
    }
    void Annuler() {
        Trans->GetTransactionCourante()->Annuler();
        // A failed ASSERT returns from this helper alone, so a caller that must stop has to check
        // HasFatalFailure itself.
        ASSERT_EQ(Etat(*Base), Sauvegardes.back()) << "rollback at depth " << Sauvegardes.size();
        Sauvegardes.pop_back();
        ++Annulations;
    }
    // A refused operation leaves everything as it was.
    template <class F>
    void Essayer(F&& AOperation) {
        const std::string avant = Etat(*Base);
        // A refusal is an Exception thrown by the operation. One that returns normally is not
        // compared or counted, and an exception of another type escapes to the test.
        try {
            AOperation();
        } catch (const Exception&) {
            ASSERT_EQ(Etat(*Base), avant) << "a refused operation changed the base";
            ++Refus;
        }
    }
    std::uint32_t CreerParent(String ANom) {
        auto p = Parent(std::move(ANom));
        return Base->Parents()->CreerArticleCS(p);
    }
    std::uint32_t CreerEnfant(std::uint32_t AParent) {
        auto e = Enfant(AParent, u"e" + IntToStr(AParent));
        return Base->Enfants()->CreerArticleCS(e);
    }

    // Declared before Trans, which is built from *Base in the constructor's initialiser list.
    std::unique_ptr<TBaseEssai> Base;
    RefPtr<TBaseTransMemoire> Trans;
    std::vector<std::string> Sauvegardes;
    int Annulations = 0;
    int Refus = 0;
};

TEST_F(ScenarioBase, SequenceEcrite) {
    // These three articles are created with no transaction open, so no later rollback takes them
    // away: they explain the 2 parents and the last identifier 2 at the end.
    const std::uint32_t a = CreerParent(u"a");
    const std::uint32_t b = CreerParent(u"b");
    const std::uint32_t ea = CreerEnfant(a);
    Debuter();
    const std::uint32_t c = CreerParent(u"c");
    CreerEnfant(c);
    Base->Parametres()->SetTaille(12);
    Debuter();
    // A copy is changed, not the stored record, so that the move from parent a to parent b goes
    // through ModifierArticleCS.
    auto deplace = *Base->Enfants()->Contenu(ea);
    deplace.Parent = b;
    ASSERT_TRUE(Base->Enfants()->ModifierArticleCS(ea, deplace));
    Base->Enfants()->SupprimerArticlesCS({&ea, 1});
    // Accepted here because the only child of a was moved to b and then deleted. After the
    // rollback that child is back under a, and the same deletion is refused below.
    Base->Parents()->SupprimerArticlesCS({&a, 1});
    Base->Parametres()->SetActif(true);
    // Taille goes 8, 12 in the outer transaction, then 14 here. The inner rollback must give back
    // 12 and the outer one 8.
    Base->Parametres()->SetTaille(14);
    Annuler();
    Debuter();
    Essayer([&] { Base->Parents()->SupprimerArticlesCS({&a, 1}); });  // still referenced
    Essayer([&] { CreerEnfant(999); });
    CreerParent(u"d");
    // Article d passes to the outer transaction, so the rollback that follows removes it together
    // with c.
    Valider();
    Annuler();
    EXPECT_EQ(Annulations, 2);
    EXPECT_EQ(Refus, 2);
    EXPECT_EQ(Base->Parents()->GetNombreArticles(), 2);
    EXPECT_EQ(Base->Parents()->GetDernierIdent(), 2);
    EXPECT_EQ(Base->Parametres()->Taille, 8);
}

TEST_F(ScenarioBase, SequenceTireeAuSort) {
    // The seed is fixed, so a failure at a given step comes back at the same step on the next run.
    std::mt19937 tirage(20261218);
    auto hasard = [&](int ANombre) {
        return static_cast<int>(tirage() % static_cast<unsigned>(ANombre));
    };
    auto unDe = [&](TXiClientServeur_& AXi) -> std::uint32_t {
        const TNumerosXi numeros = AXi.GetNumerosArticles();
        // An empty table yields 999 instead of calling hasard with 0, which would be a modulo by
        // zero.
        return numeros.empty()
                   ? 999
                   : numeros[static_cast<std::size_t>(hasard(static_cast<int>(numeros.size())))];
    };
    for (int pas = 0; pas < 2000; ++pas) {
        SCOPED_TRACE(pas);
        // Ten equally likely draws: default takes 8 and 9, so the parameters change about twice in
        // ten steps.
        switch (hasard(10)) {
            case 0:
                // Depth stays at four at most; at that depth the draw does nothing.
                if (Sauvegardes.size() < 4) Debuter();
                break;
            case 1:
                if (!Sauvegardes.empty()) Valider();
                break;
            case 2:
                if (!Sauvegardes.empty()) Annuler();
                break;
            case 3:
                Essayer([&] { CreerParent(u"p" + IntToStr(pas)); });
                break;
            case 4:
                // One draw in five asks for parent 999 on purpose, to provoke refusals.
                Essayer([&] { CreerEnfant(hasard(5) == 0 ? 999 : unDe(*Base->Parents())); });
                break;
            case 5:
                Essayer([&] {
                    const std::uint32_t n = unDe(*Base->Enfants());
                    // Contenu is dereferenced just below, so the 999 of an empty table must leave
                    // first. This return is not a refusal.
                    if (!Base->Enfants()->ArticleExiste(n)) return;
                    TypeEnfantTest e = *Base->Enfants()->Contenu(n);
                    e.Parent = unDe(*Base->Parents());
                    Base->Enfants()->ModifierArticleCS(n, e);
                });
                break;
            case 6:
                Essayer([&] {
                    const std::uint32_t n = unDe(*Base->Parents());
                    if (!Base->Parents()->ArticleExiste(n)) return;
                    TypeParentTest p = *Base->Parents()->Contenu(n);
                    p.Nom += u"'";
                    Base->Parents()->ModifierArticleCS(n, p);
                });
                break;
            case 7:
                Essayer([&] {
                    const std::uint32_t n = unDe(*Base->Parents());
                    // A parent that still has children is refused, as in the written sequence.
                    Base->Parents()->SupprimerArticlesCS({&n, 1});
                });
                break;
            case 8:
                Essayer([&] {
                    const std::uint32_t n = unDe(*Base->Enfants());
                    Base->Enfants()->SupprimerArticlesCS({&n, 1});
                });
                break;
            default:
                // Called outside Essayer: an exception here fails the test instead of counting as
                // a refusal.
                Base->Parametres()->SetTaille(hasard(4));
                Base->Parametres()->SetActif(hasard(2) == 1);
                break;
        }
        // The assertions in Annuler and Essayer leave only those helpers; without this check the
        // loop would go on from a state already known to be wrong.
        if (HasFatalFailure()) return;
    }
    while (!Sauvegardes.empty()) Annuler();
    // The run went through what it is meant to test.
    EXPECT_GT(Annulations, 50);
    // Guards against a run that passes because its draws hardly ever met a refusal.
    EXPECT_GT(Refus, 50);
}

}  // namespace
}  // namespace vx::tests
