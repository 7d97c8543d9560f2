// Client/server tables: idents, references between tables, the checked
// operations and their delegate.

#include <gtest/gtest.h>

#include "database/tests/OutilsBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// Checks how linked tables guard their idents and references, through creations, changes and
// deletions that must either go through whole or be refused and leave the tables as they were.
// Except for the test of local idents, each test builds its own TTablesReferencees, so idents
// restart at 1 and no state passes from one test to the next. Parents come first, since a child's
// Parent holds a parent's article number; a note instead holds a kind and an ident. The CS
// operations report a refusal by throwing, while Modifier and ModifierEnLot report it by returning
// false.
const String kErreurReferencement = u"Erreur de référencement";
// The prefix shared by the deletion refusals; with the debug option on, the library appends the
// name of the reference and the number of the referencing article.
const String kSuppressionReferencee = u"Tentative de suppression d'un article référencé";

// The reference must be checked before an ident is drawn: a refused creation that had already
// moved the counter would leave a hole, and the child created next would get 2 instead of 1.
TEST(ReferencesXi, CreationVersUnArticleManquantRefuseeSansConsommerDIdent) {
    TTablesReferencees t;
    // No parent exists yet, so the number 999 points at nothing.
    auto e = Enfant(999);
    AttendreErreur<EExceptionReferencementInvalide>([&] { t.Enfants->CreerArticleCS(e); },
                                                    kErreurReferencement);
    EXPECT_EQ(t.Enfants->GetNombreArticles(), 0);
    EXPECT_EQ(t.Enfants->GetDernierIdent(), 0);

    auto p = Parent(u"p");
    const std::uint32_t parent = t.Parents->CreerArticleCS(p);
    auto e2 = Enfant(parent);
    // The return value is the article's number, a different thing from its ident; the lines below
    // go from one to the other through GetIdentDeNumero.
    const std::uint32_t enfant = t.Enfants->CreerArticleCS(e2);
    EXPECT_EQ(t.Enfants->GetIdentDeNumero(enfant), 1u);
    EXPECT_EQ(e2.Ident, 1u);  // the caller's record carries the ident given
}

// Zero means "no target", and whether it is accepted is decided reference by reference: the same
// value is refused for a child's Parent and accepted for a node's Pere.
TEST(ReferencesXi, ZeroAccepteSeulementQuandNullAutorise) {
    TTablesReferencees t;
    auto e = Enfant(0);  // Parent: null not allowed
    AttendreErreur<EExceptionReferencementInvalide>([&] { t.Enfants->CreerArticleCS(e); },
                                                    kErreurReferencement);
    auto n = Noeud(0);  // Pere: null allowed
    EXPECT_NE(t.Noeuds->CreerArticleCS(n), 0u);
}

// Modifier accepts a change only while the references and the ident keep their values. A changed
// reference must pass through ModifierArticleCS, which checks that the new target exists.
TEST(ReferencesXi, UneReferenceNeChangeQueParModifierArticleCS) {
    TTablesReferencees t;
    auto p1 = Parent(u"p1");
    auto p2 = Parent(u"p2");
    const std::uint32_t n1 = t.Parents->CreerArticleCS(p1);
    const std::uint32_t n2 = t.Parents->CreerArticleCS(p2);
    auto e = Enfant(n1, u"avant");
    const std::uint32_t enfant = t.Enfants->CreerArticleCS(e);

    // Same references and ident: both ways succeed.
    auto memes = *t.Enfants->Contenu(enfant);
    memes.Nom = u"renomme";
    EXPECT_TRUE(t.Enfants->Modifier(enfant, memes));
    memes.Nom = u"encore";
    EXPECT_TRUE(t.Enfants->ModifierArticleCS(enfant, memes));

    // Contenu is copied before being changed: writing straight into the table's own record would
    // go round the checks under test.
    auto autre = *t.Enfants->Contenu(enfant);
    autre.Parent = n2;
    // A changed reference makes Modifier return false without throwing, even though n2 is a valid
    // parent, and the stored record still names n1.
    EXPECT_FALSE(t.Enfants->Modifier(enfant, autre));
    EXPECT_EQ(t.Enfants->Contenu(enfant)->Parent, n1);
    EXPECT_TRUE(t.Enfants->ModifierArticleCS(enfant, autre));
    EXPECT_EQ(t.Enfants->Contenu(enfant)->Parent, n2);

    // Taken again from the table, so that the only difference from the stored record is the
    // missing parent.
    auto manquant = *t.Enfants->Contenu(enfant);
    manquant.Parent = 999;
    AttendreErreur<EExceptionReferencementInvalide>(
        [&] { t.Enfants->ModifierArticleCS(enfant, manquant); }, kErreurReferencement);
    // The refused change leaves the value of the last accepted one, n2, and not the first one, n1.
    EXPECT_EQ(t.Enfants->Contenu(enfant)->Parent, n2);
}

// A lot bypasses Modifier: one over a reference or the ident is declined,
// leaving the caller to go article by article.
TEST(ReferencesXi, UnLotNeChangeNiUneReferenceNiLIdent) {
    TTablesReferencees t;
    auto p1 = Parent(u"p1");
    auto p2 = Parent(u"p2");
    const std::uint32_t n1 = t.Parents->CreerArticleCS(p1);
    const std::uint32_t n2 = t.Parents->CreerArticleCS(p2);
    auto e = Enfant(n1);
    const std::uint32_t enfant = t.Enfants->CreerArticleCS(e);
    // Describes a field to a batch by its offset and size in the record, looked up by name. ANom
    // must be the name of a field of AXi, since the description found is read directly.
    const auto champLot = [](const TCustomXi& AXi, const String& ANom) {
        const TInfoChamp* champ = AXi.GetInfosChamps().GetInfoChamp(ANom);
        return TLotModificationsXi::TChampLot{champ->FOffset, champ->FSize};
    };

    // A batch is declared with the fields it will write and the numbers of the articles it covers.
    // That declaration is what lets the table see that a reference is concerned.
    TLotModificationsXi reference({champLot(*t.Enfants, u"Parent")}, {enfant});
    EXPECT_FALSE(t.Enfants->ModifierEnLot(reference, [&](std::uint32_t, void* AContenu) {
        static_cast<TypeEnfantTest*>(AContenu)->Parent = n2;
    }));
    EXPECT_EQ(t.Enfants->Contenu(enfant)->Parent, n1);

    // The same refusal for the ident field, which other tables and the ident index rely on.
    TLotModificationsXi ident({champLot(*t.Parents, u"Ident")}, {n1});
    EXPECT_FALSE(t.Parents->ModifierEnLot(ident, [](std::uint32_t, void* AContenu) {
        static_cast<TypeParentTest*>(AContenu)->Ident = 5;
    }));
    EXPECT_EQ(t.Parents->GetIdentDeNumero(n1), 1u);
    // The index is looked at as well as the record: ident 1 must still lead to n1, or the two
    // would disagree.
    EXPECT_EQ(t.Parents->GetNumeroDIdent(1), n1);
}

// An ident is fixed once given. ModifierArticleCS throws on a changed ident and Modifier returns
// false; in both cases the article keeps ident 1.
TEST(ReferencesXi, LIdentEstUnChampProtege) {
    TTablesReferencees t;
    auto p = Parent(u"p");
    const std::uint32_t n = t.Parents->CreerArticleCS(p);
    auto change = *t.Parents->Contenu(n);
    change.Ident = 5;
    AttendreErreur<EExceptionModificationIdent>(
        [&] { t.Parents->ModifierArticleCS(n, change); },
        u"Tentative de modification d'un champ protégé (ident)");
    EXPECT_FALSE(t.Parents->Modifier(n, change));
    EXPECT_EQ(t.Parents->GetIdentDeNumero(n), 1u);
    // The record passed still has its ident changed to 5, yet the error is about the missing
    // article: existence is settled before the ident is compared.
    EXPECT_THROW(t.Parents->ModifierArticleCS(999, change), EExceptionArticleInexistant);
}

// Deletion follows the references in reverse: the child has to go before its parent can. The same
// call on the parent fails while the child exists and succeeds afterwards.
TEST(ReferencesXi, UnArticleReferenceNeSeSupprimePas) {
    TTablesReferencees t;
    auto p = Parent(u"p");
    const std::uint32_t parent = t.Parents->CreerArticleCS(p);
    auto e = Enfant(parent);
    const std::uint32_t enfant = t.Enfants->CreerArticleCS(e);

    EXPECT_TRUE(t.Parents->EstReference(parent));
    // One child gives a count of 1; the count is of referencing articles, so it must fall back
    // when the child is deleted.
    EXPECT_EQ(t.Parents->NombreReferences(parent), 1);
    AttendreErreur<EExceptionReferencementArticleSurSuppression>(
        [&] {
            t.Parents->SupprimerArticlesCS({&parent, 1});
        },
        kSuppressionReferencee);
    // The refusal comes before anything is removed, so the parent is still there.
    EXPECT_TRUE(t.Parents->ArticleExiste(parent));

    // Deleting the child also releases its hold on the parent, with no separate call.
    t.Enfants->SupprimerArticlesCS({&enfant, 1});
    EXPECT_FALSE(t.Parents->EstReference(parent));
    t.Parents->SupprimerArticlesCS({&parent, 1});
    EXPECT_EQ(t.Parents->GetNombreArticles(), 0);
}

// A reference blocks a deletion only if it comes from an article outside the group being deleted.
// Here b references a, c references b, and d stands apart.
TEST(ReferencesXi, UnGroupeQuiSeReferenceSeSupprimeEnsemble) {
    TTablesReferencees t;
    auto racine = Noeud(0);
    const std::uint32_t a = t.Noeuds->CreerArticleCS(racine);
    auto fils = Noeud(a);
    const std::uint32_t b = t.Noeuds->CreerArticleCS(fils);
    auto petitFils = Noeud(b);
    const std::uint32_t c = t.Noeuds->CreerArticleCS(petitFils);
    auto seul = Noeud(0);
    const std::uint32_t d = t.Noeuds->CreerArticleCS(seul);
    // A node can reference itself only through a later change, since its number is not known until
    // it has been created.
    auto soiMeme = *t.Noeuds->Contenu(d);
    soiMeme.Pere = d;
    ASSERT_TRUE(t.Noeuds->ModifierArticleCS(d, soiMeme));

    // Deleting a alone is refused because of b, which is not in the group.
    AttendreErreur<EExceptionReferencementArticleSurSuppression>(
        [&] {
            t.Noeuds->SupprimerArticlesCS({&a, 1});
        },
        kSuppressionReferencee);
    const std::uint32_t ab[] = {a, b};  // c still references b
    AttendreErreur<EExceptionReferencementArticleSurSuppression>(
        [&] { t.Noeuds->SupprimerArticlesCS(ab); }, kSuppressionReferencee);
    // All four nodes remain, a included, although the only outside reference in the second attempt
    // was to b: a refused group is not deleted in part.
    EXPECT_EQ(t.Noeuds->GetNombreArticles(), 4);

    t.Noeuds->SupprimerArticlesCS({&d, 1});  // references only itself
    // The order within the group does not matter: c, a, b works although a is listed before b,
    // which references it.
    const std::uint32_t groupe[] = {c, a, b};
    t.Noeuds->SupprimerArticlesCS(groupe);
    EXPECT_EQ(t.Noeuds->GetNombreArticles(), 0);
}

// Asking to delete an article that does not exist throws, so that a caller cannot take the call's
// normal return for a deletion done.
TEST(ReferencesXi, UneSuppressionRefuseeNePassePasPourFaite) {
    TTablesReferencees t;
    const std::uint32_t manquant = 999;
    EXPECT_THROW(t.Parents->SupprimerArticlesCS({&manquant, 1}), EExceptionSuppressionImpossible);
}

// Local idents occupy the top of the 32-bit range, from 4294767296, which is 2^32 - 200000, up to
// 0xFFFFFFFF. The cases take both sides of the lower bound, the highest value and an ordinary
// ident.
TEST(ReferencesXi, IdentsLocaux) {
    struct Cas {
        std::uint32_t Ident;
        bool Local;
    };
    for (const Cas& c :
         {Cas{4294767296u, true}, Cas{4294767295u, false}, Cas{0xFFFFFFFFu, true}, Cas{1, false}})
        EXPECT_EQ(TXiClientServeur_::EstIdentLocal(c.Ident), c.Local) << c.Ident;
}

// Two families of lookup: the plain one answers 0 for an ident it does not know, the "Existant"
// one throws. Zero is let through by both, as it stands for no article and not for a missing one.
TEST(ReferencesXi, NumeroDIdent) {
    TTablesReferencees t;
    auto p = Parent(u"p");
    const std::uint32_t n = t.Parents->CreerArticleCS(p);
    EXPECT_EQ(t.Parents->GetNumeroDIdent(1), n);
    EXPECT_EQ(t.Parents->GetNumeroDIdent(42), 0u);
    EXPECT_EQ(t.Parents->GetNumeroDIdent(0), 0u);
    EXPECT_EQ(t.Parents->GetNumeroDIdentExistant(0), 0u);
    EXPECT_EQ(t.Parents->GetIdentDeNumeroExistant(0), 0u);
    AttendreErreur<EExceptionArticleInexistant>([&] { t.Parents->GetNumeroDIdentExistant(42); },
                                                u"Article inexistant");
    EXPECT_THROW(t.Parents->GetIdentDeNumeroExistant(999), EExceptionArticleInexistant);
}

// A table whose records have no ident field goes without the whole mechanism: the index is null,
// an article's ident reads as 0 and the counter does not move when an article is created.
TEST(ReferencesXi, SansChampIdentNiIndexNiCompteur) {
    TTablesReferencees t;
    EXPECT_EQ(t.Notes->GetIndexIdent(), nullptr);
    auto p = Parent(u"p");
    t.Parents->CreerArticleCS(p);
    // The target is ident 1 of the parent table, which the parent created just above received.
    auto note = Note(gcParent, 1);
    const std::uint32_t n = t.Notes->CreerArticleCS(note);
    EXPECT_EQ(t.Notes->GetIdent(t.Notes->Contenu(n)), 0u);
    EXPECT_EQ(t.Notes->GetDernierIdent(), 0);
}

// Genre chooses the table and Cible is an ident in it, so the same ident can be valid for one kind
// and missing for another. The data gives idents 1 and 2 to children but only 1 to a parent.
TEST(ReferencesXi, ReferenceParGenreEtParIdent) {
    TTablesReferencees t;
    auto p = Parent(u"p");
    const std::uint32_t parent = t.Parents->CreerArticleCS(p);
    auto e = Enfant(parent);
    const std::uint32_t enfant = t.Enfants->CreerArticleCS(e);
    auto e2 = Enfant(parent);
    t.Enfants->CreerArticleCS(e2);  // ident 2: no parent has it

    auto versParent = Note(gcParent, 1);
    EXPECT_NE(t.Notes->CreerArticleCS(versParent), 0u);
    auto versEnfant = Note(gcEnfant, 2);
    const std::uint32_t note = t.Notes->CreerArticleCS(versEnfant);
    // NumeroCible resolves the stored ident to the article number in the table the kind selects.
    EXPECT_EQ(t.Notes->References()[0]->NumeroCible(t.Notes->Contenu(note)),
              t.Enfants->GetNumeroDIdent(2));
    // Ident 2 exists among the children only; with the parent kind it must be refused, which shows
    // that the search does not spill over into the other table.
    auto manquant = Note(gcParent, 2);
    AttendreErreur<EExceptionReferencementInvalide>([&] { t.Notes->CreerArticleCS(manquant); },
                                                    kErreurReferencement);

    // The child of ident 2 is referenced; the one of ident 1 is not (the
    // note of kind parent with ident 1 points at the parent).
    const std::uint32_t enfant2 = t.Enfants->GetNumeroDIdent(2);
    AttendreErreur<EExceptionReferencementArticleSurSuppression>(
        [&] {
            t.Enfants->SupprimerArticlesCS({&enfant2, 1});
        },
        kSuppressionReferencee);
    // This child has ident 1, the very value held by the note on the parent. A check on the ident
    // alone, without the kind, would wrongly block the deletion.
    t.Enfants->SupprimerArticlesCS({&enfant, 1});
    // The first child is gone, so what remains is the second child, which refers to the parent by
    // number, and the first note, which does so by ident. Both ways are counted together.
    EXPECT_EQ(t.Parents->NombreReferences(parent), 2);  // a child and a note
}

TEST(ReferencesXi, AvecDebugLeMessageNommeLaReference) {
    // The setting is global to the process, so it goes through an object that lives as long as the
    // test, given a setter, a getter and the value wanted.
    TReglageTemporaire debug = ReglageTemporaire([](bool v) { OptionsLibrairies().debug = v; },
                                                 [] { return OptionsLibrairies().debug; }, true);
    TTablesReferencees t;
    auto p = Parent(u"p");
    const std::uint32_t parent = t.Parents->CreerArticleCS(p);
    auto e = Enfant(999);
    // The expected text reads: referencing class, field name, arrow, referenced class. It is built
    // from ClassName so that it follows the classes themselves.
    const String proprietaire = t.Enfants->ClassName() + u" : Parent -> " + t.Parents->ClassName();
    AttendreErreur<EExceptionReferencementInvalide>([&] { t.Enfants->CreerArticleCS(e); },
                                                    kErreurReferencement + u" : " + proprietaire);
    auto e2 = Enfant(parent);
    const std::uint32_t enfant = t.Enfants->CreerArticleCS(e2);
    // On deletion the message also gives the number of the child that holds the reference, in
    // square brackets, so the blocking article can be found.
    AttendreErreur<EExceptionReferencementArticleSurSuppression>(
        [&] {
            t.Parents->SupprimerArticlesCS({&parent, 1});
        },
        kSuppressionReferencee + u" : " + proprietaire + u"[" + IntToStr(enfant) + u"]");
}

// With a delegate set, the table still checks references against its own content, and then hands
// over the operation instead of carrying it out. The parent and child are created before the
// delegate is set, so they really are in the tables.
TEST(ReferencesXi, AvecUnDelegueLesControlesRestentLocaux) {
    TTablesReferencees t;
    auto p = Parent(u"p");
    const std::uint32_t parent = t.Parents->CreerArticleCS(p);
    auto e = Enfant(parent);
    const std::uint32_t enfant = t.Enfants->CreerArticleCS(e);
    RefPtr<TPersistanceNotee> delegue(Creer<TPersistanceNotee>());
    t.Enfants->SetDelegueOperations(delegue);
    t.Parents->SetDelegueOperations(delegue);

    auto invalide = Enfant(999);
    EXPECT_THROW(t.Enfants->CreerArticleCS(invalide), EExceptionReferencementInvalide);
    AttendreErreur<EExceptionReferencementArticleSurSuppression>(
        [&] {
            t.Parents->SupprimerArticlesCS({&parent, 1});
        },
        kSuppressionReferencee);
    // Neither refused operation reached the delegate: the checks come before the hand-over.
    EXPECT_TRUE(delegue->Journal.empty());

    auto nouveau = Enfant(parent);
    // The number returned is the delegate's answer and not one from the local table, which gets no
    // new article.
    EXPECT_EQ(t.Enfants->CreerArticleCS(nouveau), 77u);
    auto change = *t.Enfants->Contenu(enfant);
    change.Nom = u"change";
    EXPECT_TRUE(t.Enfants->ModifierArticleCS(enfant, change));
    t.Enfants->SupprimerArticlesCS({&enfant, 1});
    // Accepted operations arrive once each and in the order of the calls, with the article number
    // where one exists.
    EXPECT_EQ(delegue->Journal,
              (std::vector<std::string>{"creer", "modifier " + std::to_string(enfant),
                                        "supprimer " + std::to_string(enfant)}));
    // The delegate carries the operations out; the table is untouched.
    EXPECT_EQ(t.Enfants->GetNombreArticles(), 1);
    EXPECT_EQ(t.Enfants->Contenu(enfant)->Nom, u"e");
    // The counter is untouched too: the ident of the delegated creation was not drawn here.
    EXPECT_EQ(t.Enfants->GetDernierIdent(), 1);
}

// The ident counter is part of what a transaction restores. The second parent takes ident 2; after
// the cancellation the counter is back at 1 and ident 2 leads to no article.
TEST(ReferencesXi, LeCompteurDIdentsSuitLesTransactions) {
    TTablesReferencees t;
    auto p = Parent(u"p");
    t.Parents->CreerArticleCS(p);
    t.Parents->DebuterTransaction();
    auto q = Parent(u"q");
    t.Parents->CreerArticleCS(q);
    EXPECT_EQ(t.Parents->GetDernierIdent(), 2);
    t.Parents->AnnulerTransaction();
    EXPECT_EQ(t.Parents->GetDernierIdent(), 1);
    EXPECT_EQ(t.Parents->GetNumeroDIdent(2), 0u);
}

// ConvertirReference reads the stored value, passes it to the callback with the target table and
// the options of the reference, and writes the callback's answer into the record. The records
// converted here are loose copies, not articles of the tables.
TEST(ReferencesXi, ConversionDUneReferenceEtTransfertDeGenre) {
    TTablesReferencees t;
    auto p = Parent(u"p");
    const std::uint32_t parent = t.Parents->CreerArticleCS(p);
    auto e = Enfant(parent);
    t.Enfants->CreerArticleCS(e);

    // A simple reference hands the number and its options, and takes the result.
    TypeEnfantTest enfant = Enfant(parent);
    std::vector<std::string> appels;
    t.Enfants->References()[0]->ConvertirReference(
        &enfant, [&](TXiClientServeur_* ATable, std::uint32_t AValeur, bool AParIdent,
                     bool ANullAutorise, const TAccepterTransfert& AAccepter) {
            appels.push_back(
                std::to_string(AValeur) + (AParIdent ? " ident" : " numero") +
                (ANullAutorise ? " null" : "") +
                (AAccepter(ATable->ClasseTable(), t.Enfants->ClasseTable()) ? " transfert" : ""));
            return 42u;
        });
    // The entry holds only the number: this reference is not by ident, does not allow null and
    // refuses a transfer to another table, so none of the optional words was added.
    EXPECT_EQ(appels, (std::vector<std::string>{std::to_string(parent) + " numero"}));
    EXPECT_EQ(enfant.Parent, 42u);

    // A reference by kind that accepts a transfer to another of its tables
    // writes that table's kind.
    TypeNoteTest note = Note(gcParent, 1);
    // The callback receives the parent's number although the note stores ident 1: a reference by
    // ident is resolved before the call, and AParIdent tells that it was.
    t.Notes->References()[0]->ConvertirReference(
        &note, [&](TXiClientServeur_* ATable, std::uint32_t AValeur, bool AParIdent, bool,
                   const TAccepterTransfert& AAccepter) {
            EXPECT_EQ(ATable, t.Parents);
            EXPECT_EQ(AValeur, parent);  // the ident, turned into the number
            EXPECT_TRUE(AParIdent);
            EXPECT_TRUE(AAccepter(ATable->ClasseTable(), t.Enfants->ClasseTable()));
            return 1u;
        });
    // The kind changed because the callback called AAccepter with the child class and the answer
    // was true; the next case returns the same value without that call and keeps its kind.
    EXPECT_EQ(note.Genre, gcEnfant);
    EXPECT_EQ(note.Cible, 1u);
    // No transfer accepted: the kind stays.
    TypeNoteTest reste = Note(gcParent, 1);
    t.Notes->References()[0]->ConvertirReference(
        &reste, [&](TXiClientServeur_*, std::uint32_t, bool, bool, const TAccepterTransfert&) {
            return 1u;
        });
    EXPECT_EQ(reste.Genre, gcParent);
}

// A reference needs an index on its field to find the referencing articles. An existing index on
// that field is reused, otherwise an internal one is made when the tables are linked.
TEST(ReferencesXi, IndexDeRechercheReutiliseOuInterne) {
    TTablesReferencees t;
    // The child table had no index on Parent: an internal one was made.
    const TInfoChamp* champ = t.Enfants->GetInfosChamps().GetInfoChamp(u"Parent");
    // The cast is there because the search takes a list of non-const field pointers, while champ
    // is const.
    TIndexComparaison_* index = t.Enfants->TrouverIndexSurChamps({const_cast<TInfoChamp*>(champ)});
    ASSERT_NE(index, nullptr);
    EXPECT_NE(dynamic_cast<TIndexComparaisonInterne_*>(index), nullptr);
    // The ident index serves a search on Ident.
    const TInfoChamp* ident = t.Parents->GetChampIdent();
    // Comparing the pointers shows that no second index was made for the same field.
    EXPECT_EQ(t.Parents->TrouverIndexSurChamps({const_cast<TInfoChamp*>(ident)}),
              t.Parents->GetIndexIdent());
}

}  // namespace
}  // namespace vx::tests
