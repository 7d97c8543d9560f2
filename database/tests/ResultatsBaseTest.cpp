// The database's results: fixed messages and answers, the detail of a
// refusing index, batch results (counting, raising, travel as identifiers)
// and the reference conversions that accumulate their failures.

#include <gtest/gtest.h>

#include "database/resultats/ResultatInformation.h"
#include "database/resultats/ResultatOperationTableau.h"
#include "database/tests/OutilsNetXi.h"
#include "foundation/text/ConversionsTexte.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "serialisation/tableaux/CustomArray.h"

namespace vx::tests {
namespace {

// Makes results of the requested class for tests that check what results say, how a batch counts
// them and how they travel through a stream. Single results are tested on their answers and
// messages, then written and read back with their class. Batches gather one outcome per article,
// either stopping on an error or going on, and replace article numbers with identifiers when they
// travel, because numbers differ from one side to the other. The conversion test collects failures
// in a group that is created only when the first one occurs.
template <class R>
RefPtr<IResultat> Nouveau() {
    // The cast to TResultat requires R to derive from it, so asking for an unrelated class does
    // not compile.
    return RefPtr<IResultat>(static_cast<TResultat*>(Creer<R>()));
}

// One expected answer per class. The row holds a function that makes the result, not the result
// itself, so each object is created only when its row is checked.
struct CasResultat {
    const char* Nom;
    RefPtr<IResultat> (*Fabrique)();
    // Independent of Annulation: the rows include a cancellation that is no error and a result
    // that is neither.
    bool Erreur;
    bool Annulation;
    const char16_t* Message;
};

// Callers decide from these flags and show these messages, so both are fixed for each class. The
// comparison of messages is exact, down to accents and punctuation.
TEST(ResultatsBase, ChaqueClasseADesReponsesEtUnMessageFixes) {
    const CasResultat cas[] = {
        {"base", &Nouveau<TResultatBase>, true, false, u""},
        {"inexistant", &Nouveau<TResultatBaseArticleInexistant>, true, false,
         u"Article Inexistant"},
        {"création", &Nouveau<TResultatBaseCreationImpossible>, true, false,
         u"Cet article existe déjà"},
        {"suppression", &Nouveau<TResultatBaseSuppressionImpossible>, true, false,
         u"Suppression impossible"},
        {"avec erreur", &Nouveau<TResultatBaseAnnulationTraitementAvecErreur>, true, true,
         u"Erreur sur traitement comptabilisée dans les Echecs"},
        {"droits", &Nouveau<TResultatBaseDroitsInsuffisants>, true, true, u"Droits insuffisants"},
        {"sans erreur", &Nouveau<TResultatBaseAnnulationTraitementSansErreur>, false, true,
         u"Erreur sur traitement comptabilisée dans les Succes"},
        {"modèle", &Nouveau<TResultatErreurModeleDocument>, true, true,
         u"Erreur lors de la lecture du modèle de document"},
        {"photo", &Nouveau<TResultatErreurFichierPhoto>, false, false,
         u"Erreur lors de la manipulation d'un fichier photo"},
        {"élément défaut", &Nouveau<TResultatBaseModificationElementParDefautImpossible>, true,
         false, u"C'est un article par défaut !!"},
    };
    for (const CasResultat& c : cas) {
        SCOPED_TRACE(c.Nom);
        RefPtr<IResultat> r = c.Fabrique();
        EXPECT_EQ(r->EstErreur(), c.Erreur);
        EXPECT_EQ(r->EstAnnulation(), c.Annulation);
        EXPECT_EQ(r->GetMessage(), String(c.Message));
    }
    // Callers tell these two by their marker interfaces.
    EXPECT_TRUE(Supports<IBaseArticleInexistant>(Nouveau<TResultatBaseArticleInexistant>()));
    EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(Nouveau<TResultatBaseDroitsInsuffisants>()));
    // The negative side: another error of the same family must not answer to the marker, or
    // callers would take a refused deletion for a missing article.
    EXPECT_FALSE(Supports<IBaseArticleInexistant>(Nouveau<TResultatBaseSuppressionImpossible>()));
}

// The refusing index is a detail for developers. It is added only when the debug option is on and
// an index text has been set; the table name follows in brackets.
TEST(ResultatsBase, LIndexRefusantNApparaitQuEnModeDebug) {
    TBaseParents b;
    RefPtr<TResultatBaseCreationImpossible> r(Creer<TResultatBaseCreationImpossible>());
    r->SetTable(b.Item());
    // The option is global, so its value is kept here and put back at the end. The checks in
    // between are EXPECTs, which let the test run on to that last line even when one fails.
    const bool debug = OptionsLibrairies().debug;
    OptionsLibrairies().debug = true;
    EXPECT_EQ(r->GetMessage(), u"Cet article existe déjà");  // no index text: nothing added
    r->SetTexteIndex(u"Index Nom");
    EXPECT_EQ(r->GetMessage(), u"Cet article existe déjà: Index Nom (PARENTS)");
    r->SetTable(nullptr);
    // Without a table the name is replaced by three question marks. They are escaped because two
    // question marks followed by a bracket form a trigraph.
    EXPECT_EQ(r->GetMessage(), u"Cet article existe déjà: Index Nom (\?\?\?)");
    OptionsLibrairies().debug = false;
    // The index text is still set; the option alone hides it.
    EXPECT_EQ(r->GetMessage(), u"Cet article existe déjà");
    OptionsLibrairies().debug = debug;
}

TEST(ResultatsBase, LeTexteDIndexVoyageAvecLeResultat) {
    // Declares the result classes before a result is written with its class and read back as the
    // right type.
    DeclarerResultatsBase();
    RefPtr<TResultatBaseModificationImpossible> r(Creer<TResultatBaseModificationImpossible>());
    r->SetTexteIndex(u"Index Nom");
    auto f = FormateurVide();
    f->WriteInterface(static_cast<IResultat*>(r.get()), TFSTout::Classe());
    // Writing left the position at the end of the stream; reading has to start again from the
    // beginning.
    f->GetFlux()->SetPosition(0);
    RefPtr<IResultat> lu = LireResultat(f.get(), TFSTout::Classe());
    // The static type read is only IResultat; the cast shows that the exact class was rebuilt, not
    // just some result with the same message.
    auto* relu = dynamic_cast<TResultatBaseModificationImpossible*>(lu.get());
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->GetTexteIndex(), u"Index Nom");
    EXPECT_TRUE(relu->EstAnnulation());
}

// What an operation did, told without an error: the message and the
// details travel with it, and nothing makes it an error on the way.
TEST(ResultatsBase, UneInformationVoyageAvecSonMessageEtSesDetails) {
    DeclarerResultatsBase();
    RefPtr<IResultat> r(Creer<TResultatInformation>(String(u"Reprise")));
    // The detail is itself a result, nested in the first, so the test also covers the travel of
    // sub-results.
    r->AjouterResultat(RefPtr<IResultat>(Creer<TResultatInformation>(String(u"détail"))).get());
    EXPECT_FALSE(r->EstErreur());
    EXPECT_FALSE(r->EstAnnulation());
    // Checked in addition to EstErreur, because code may also recognise an error by its interface.
    EXPECT_FALSE(Supports<IErreur>(r));
    auto f = FormateurVide();
    f->WriteInterface(r.get(), TFSTout::Classe());
    f->GetFlux()->SetPosition(0);
    RefPtr<IResultat> lu = LireResultat(f.get(), TFSTout::Classe());
    ASSERT_NE(dynamic_cast<TResultatInformation*>(lu.get()), nullptr);
    EXPECT_EQ(lu->GetMessage(), u"Reprise");
    EXPECT_FALSE(lu->EstErreur());
    ASSERT_EQ(lu->NombreResultats(), 1);
    EXPECT_EQ(lu->GetResultats()[0]->GetMessage(), u"détail");
}

RefPtr<TResultatOperationTableau> Tableau() {
    return RefPtr<TResultatOperationTableau>(Creer<TResultatOperationTableau>());
}

// A cancellation that is also an error goes into both the failures and the cancellations but not
// into the successes. A null result, or one that is not an error, is a success.
TEST(ResultatOperationTableau, UneAnnulationComptePartoutSaufEnSucces) {
    auto t = Tableau();
    RefPtr<IResultat> annulation(Creer<TErreurAnnulation>(u"non"));
    EXPECT_TRUE(t->AjouterResultatArticle(nullptr, 4, true));
    EXPECT_FALSE(t->AjouterResultatArticle(annulation.get(), 5, true));
    EXPECT_TRUE(t->AjouterResultatArticle(Nouveau<TResultat>().get(), 6, true));
    // Articles 4 and 6. The first had no result object and the second a plain one that reports no
    // error.
    EXPECT_EQ(t->NombreSucces(), 2);
    EXPECT_EQ(t->GetEchecs(), (std::vector<std::uint32_t>{5}));
    EXPECT_EQ(t->GetAnnulations(), (std::vector<std::uint32_t>{5}));
    EXPECT_TRUE(t->EstErreur());
    EXPECT_FALSE(t->EstAnnulation());  // there were successes
    // The cancellation and the plain result are kept as sub-results; the null one of article 4 has
    // nothing to keep.
    EXPECT_EQ(t->NombreResultats(), 2);

    // Only cancellations that are also failures: the batch is a cancellation.
    auto seul = Tableau();
    // The same result object may serve several articles; what is counted is the article.
    seul->AjouterResultatArticle(annulation.get(), 1, true);
    seul->AjouterResultatArticle(annulation.get(), 2, true);
    EXPECT_TRUE(seul->EstAnnulation());
    // A plain failure among them: no longer a cancellation.
    seul->AjouterResultatArticle(RefPtr<IResultat>(Creer<TErreur>(u"x")).get(), 3, true);
    EXPECT_FALSE(seul->EstAnnulation());
}

// The last argument tells whether the batch goes on after an error. With false, an error is thrown
// to the caller, whereas a cancellation is only recorded.
TEST(ResultatOperationTableau, UneErreurArreteLeLotSansContinuer) {
    auto t = Tableau();
    RefPtr<IResultat> annulationSansErreur = Nouveau<TResultatBaseAnnulationTraitementSansErreur>();
    // A cancellation never stops a batch.
    EXPECT_FALSE(t->AjouterResultatArticle(annulationSansErreur.get(), 1, false));
    RefPtr<IResultat> erreur = Nouveau<TResultatBaseSuppressionImpossible>();
    try {
        t->AjouterResultatArticle(erreur.get(), 2, false);
        // Reached only if nothing was thrown, which would otherwise let the test pass without
        // checking the exception.
        ADD_FAILURE() << "pas d'exception";
    } catch (const EResultat& E) {
        // The exception carries the very object that was added, not a copy or a new result made
        // from its message.
        EXPECT_EQ(E.Resultat().get(), erreur.get());
    }
    // The failure is recorded before the exception leaves, so the batch still tells which article
    // stopped it.
    EXPECT_EQ(t->GetEchecs(), (std::vector<std::uint32_t>{2}));
}

// AjouterExceptionAvecResultat takes only exceptions that carry a result. For others it returns
// false and records nothing, and AjouterException can then turn the message into an error.
TEST(ResultatOperationTableau, LesExceptionsDonnentLeurResultatOuUneErreur) {
    auto t = Tableau();
    RefPtr<IResultat> refus = Nouveau<TResultatBaseSuppressionImpossible>();
    EXPECT_FALSE(t->AjouterExceptionAvecResultat(Exception(u"simple"), 1, true));
    // Shows that the refused exception left no trace: article 1 would otherwise be counted twice
    // once it is added by the next call.
    EXPECT_EQ(t->NombreEchecs(), 0);
    EXPECT_TRUE(t->AjouterException(Exception(u"simple"), 1, true));
    EXPECT_TRUE(t->AjouterExceptionAvecResultat(EResultat(refus), 2, true));
    ASSERT_EQ(t->NombreResultats(), 2);
    EXPECT_EQ(t->GetResultats()[0]->GetMessage(), u"simple");
    EXPECT_EQ(t->GetResultats()[1].get(), refus.get());
    EXPECT_EQ(t->GetEchecs(), (std::vector<std::uint32_t>{1, 2}));
}

// A batch made only of successes has nothing to report: mode 0 then gives null, while mode 2 gives
// the batch in any case. As soon as there is a sub-result, mode 0 gives it too.
TEST(ResultatOperationTableau, SansSousResultatSeulLeMode2LeRend) {
    auto t = Tableau();
    t->AjouterSucces(1, 0);
    EXPECT_EQ(t->GetResultat(0), nullptr);
    EXPECT_NE(t->GetResultat(2), nullptr);
    t->AjouterResultatArticle(RefPtr<IResultat>(Creer<TErreur>(u"x")).get(), 2, true);
    EXPECT_NE(t->GetResultat(0), nullptr);
    // The batch never becomes its own sub-result.
    t->AjouterResultatArticle(t->GetResultat(2).get(), 3, true);
    // Only the error of article 2 is there. Had the batch been added to itself, walking its
    // sub-results would never end.
    EXPECT_EQ(t->NombreResultats(), 1);
}

// Writes the batch on one side and reads it on another whose articles bear
// the same identifiers under other numbers.
TEST(ResultatOperationTableau, VoyageEnIdentifiants) {
    DeclarerResultatsBase();
    TBaseParents a;
    // Created in this order, the three articles get the identifiers 1, 2 and 3 that the checks
    // below look for.
    const std::uint32_t un = a.Creer(u"un"), deux = a.Creer(u"deux"), trois = a.Creer(u"trois");
    TBaseParents b;
    // Replays the creations in the order third, first, second, so that side b holds the same
    // identifiers under other numbers. Equal numbers would hide a missing conversion.
    for (int i : {2, 0, 1}) ASSERT_EQ(b.Appliquer(a.Item()->Journal[i]), nullptr);
    RefPtr<TResultatBaseSuppressionTableauPartielle> t(
        Creer<TResultatBaseSuppressionTableauPartielle>());
    t->SetTable(a.Table());
    t->AjouterSucces(un, 0);
    t->AjouterEchec(deux);
    t->AjouterEchec(trois);
    // The third article is put in both lists, as a cancellation that is also an error would be.
    t->AjouterAnnulation(trois);

    auto f = FormateurVide();
    t->Serialiser(f.get(), TFSTout::Classe());
    // Table name, successes, then identifiers (not numbers).
    Octets octets = OctetsDe(*f);
    auto lecture = FormateurSur(octets);
    lecture->ReadInteger();  // no sub-result
    EXPECT_EQ(lecture->ReadString(), u"PARENTS");
    // From here the fields follow one another: 1 success, then 2 failures with identifiers 2 and
    // 3, then 1 cancellation with identifier 3. Each list is preceded by its length.
    EXPECT_EQ(lecture->ReadInteger(), 1);
    EXPECT_EQ(lecture->ReadInteger(), 2);
    EXPECT_EQ(lecture->ReadCardinal(), 2u);
    EXPECT_EQ(lecture->ReadCardinal(), 3u);
    EXPECT_EQ(lecture->ReadInteger(), 1);
    EXPECT_EQ(lecture->ReadCardinal(), 3u);

    auto cote = FormateurSur(octets);
    RefPtr<TContexteSerialisation> contexte(Creer<TContexteSerialisation>());
    // Only the table's name travels; the reader finds its own table under that name in the
    // context, which must therefore be set before reading.
    contexte->SetObjet(u"PARENTS", b.Item());
    cote->SetContexteSerialisation(
        RefPtr<IInterface>(static_cast<IContexteSerialisation*>(contexte.get())));
    RefPtr<TResultatBaseSuppressionTableauPartielle> lu(
        Creer<TResultatBaseSuppressionTableauPartielle>());
    lu->Deserialiser(cote.get(), TFSTout::Classe());
    EXPECT_EQ(lu->GetTable(), b.Table());
    EXPECT_EQ(lu->NombreSucces(), 1);
    // The identifiers read are turned back into side b's own numbers, in the order in which they
    // were written.
    EXPECT_EQ(lu->GetEchecs(), (std::vector<std::uint32_t>{b.Table()->GetNumeroDIdent(2),
                                                           b.Table()->GetNumeroDIdent(3)}));
    EXPECT_EQ(lu->GetAnnulations(), (std::vector<std::uint32_t>{b.Table()->GetNumeroDIdent(3)}));
    // The number really differs from the one on side a, so the check above could not pass by mere
    // copying.
    EXPECT_NE(lu->GetEchecs()[0], deux);
    EXPECT_EQ(lu->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
}

// A failed article may have disappeared before the batch is written, and then has no identifier
// left. By default writing throws; in tolerant mode it writes 0 in its place.
TEST(ResultatOperationTableau, UnArticleDisparuLeveSaufEnModeTolerant) {
    TBaseParents a;
    const std::uint32_t un = a.Creer(u"un");
    auto t = Tableau();
    t->SetTable(a.Table());
    t->AjouterEchec(un);
    // No article has the number 77, so it plays the part of the one that has disappeared.
    t->AjouterEchec(77);
    auto f = FormateurVide();
    EXPECT_THROW(t->Serialiser(f.get(), TFSTout::Classe()), EExceptionArticleInexistant);
    t->SetModeTolerant(true);
    // A new formatter, since the attempt that threw may have left part of the batch in the first
    // one.
    auto g = FormateurVide();
    t->Serialiser(g.get(), TFSTout::Classe());
    auto lecture = FormateurSur(OctetsDe(*g));
    lecture->ReadInteger();
    lecture->ReadString();
    lecture->ReadInteger();
    // The missing article keeps its place in the list: the length is still 2 and the 0 follows the
    // valid identifier.
    ASSERT_EQ(lecture->ReadInteger(), 2);
    EXPECT_EQ(lecture->ReadCardinal(), 1u);
    EXPECT_EQ(lecture->ReadCardinal(), 0u);  // the missing article
}

// The name found in the stream is resolved through the context, and what is found there must be a
// persistent table. Another object under that name is refused with an exception rather than used.
TEST(ResultatOperationTableau, UnNomQuiNEstPasUneTablePersistanteEstRefuse) {
    TBaseParents a;
    a.Creer(u"un");
    auto t = Tableau();
    t->SetTable(a.Table());
    auto f = FormateurVide();
    t->Serialiser(f.get(), TFSTout::Classe());
    auto cote = FormateurSur(OctetsDe(*f));
    RefPtr<TContexteSerialisation> contexte(Creer<TContexteSerialisation>());
    contexte->SetObjet(u"PARENTS", contexte.get());  // some other object
    cote->SetContexteSerialisation(
        RefPtr<IInterface>(static_cast<IContexteSerialisation*>(contexte.get())));
    EXPECT_THROW(Tableau()->Deserialiser(cote.get(), TFSTout::Classe()), EInvalidCast);
}

// A conversion that fails returns 0 and adds a line to a group passed by reference, so a whole
// record can be converted and its failures reported together.
TEST(ConversionReferences, LesEchecsSAccumulentSousLeGroupeDeLaTable) {
    TBaseParents a;
    const std::uint32_t un = a.Creer(u"un");
    const String classe = a.Table()->ClassName();
    RefPtr<IResultat> groupe;
    EXPECT_EQ(ConvertirIdentEnNumero(a.Table(), 1, true, a.Table(), groupe, false, 9),
              static_cast<std::int32_t>(un));
    // Identifier 0 without the obligation to have a target is simply an empty reference: it gives
    // 0 and the group stays null.
    EXPECT_EQ(ConvertirIdentEnNumero(a.Table(), 0, false, a.Table(), groupe, false, 9), 0);
    EXPECT_EQ(groupe, nullptr);
    // Here a target is required but a default is allowed, so identifier 0 gives the default, 9.
    EXPECT_EQ(ConvertirIdentEnNumero(a.Table(), 0, true, a.Table(), groupe, true, 9), 9);
    EXPECT_EQ(groupe, nullptr);  // a default is no error
    // The same call without the default: 0 is now a failure, and this first failure creates the
    // group.
    EXPECT_EQ(ConvertirIdentEnNumero(a.Table(), 0, true, a.Table(), groupe, false, 9), 0);
    // Not requiring a target excuses identifier 0 only; 42 names an article that does not exist
    // and is a failure all the same.
    EXPECT_EQ(ConvertirIdentEnNumero(a.Table(), 42, false, a.Table(), groupe, false, 9), 0);
    ASSERT_NE(groupe, nullptr);
    EXPECT_EQ(groupe->GetMessage(), u"Erreur conversion désérialisation " + classe);
    // Two failures under a single group: the second call added to the one already there instead of
    // replacing it.
    ASSERT_EQ(groupe->NombreResultats(), 2);
    EXPECT_EQ(groupe->GetResultats()[0]->GetMessage(),
              u"Article inexistant " + classe + u" - IDENT = 0");
    EXPECT_EQ(groupe->GetResultats()[1]->GetMessage(),
              u"Article inexistant " + classe + u" - IDENT = 42");

    RefPtr<IResultat> autre;
    EXPECT_EQ(ConvertirNumeroEnIdent(a.Table(), un, true, nullptr, autre, false, 0), 1);
    // Without a table the number cannot be looked up. The call still returns 0 and reports the
    // failure in the group instead of throwing.
    EXPECT_EQ(ConvertirNumeroEnIdent(nullptr, un, true, nullptr, autre, false, 0), 0);
    ASSERT_NE(autre, nullptr);
    EXPECT_EQ(autre->GetMessage(), u"Table obsolète et supprimée");
    EXPECT_EQ(autre->GetResultats()[0]->GetMessage(),
              u"Table inexistante - Numero = " + UIntToStr(un));
}

// An exception with a title can be written as an object and comes back with its own class, its
// title and its message, so the receiving side can still tell a duplicate from another error.
TEST(ResultatsBase, LesExceptionsTitreesVoyagentParNom) {
    DeclarerResultatsBase();
    auto f = FormateurVide();
    EExceptionDoublon e(u"déjà là", u"Doublon");
    f->WriteObjet(&e, TFSTout::Classe());
    f->GetFlux()->SetPosition(0);
    // ReadObjet hands over a newly made object as a plain pointer; the unique_ptr takes charge of
    // destroying it, including when the ASSERT below ends the test.
    std::unique_ptr<TObject> lu(f->ReadObjet(TFSTout::Classe()));
    auto* relu = dynamic_cast<EExceptionDoublon*>(lu.get());
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->Titre(), u"Doublon");
    EXPECT_EQ(relu->Message(), u"déjà là");
}

}  // namespace
}  // namespace vx::tests
