// Results and errors: their trees, their texts, their exceptions, the
// accumulation of errors and their bytes.

#include "foundation/text/Utf.h"
#include "invocation/erreurs/AccumulationErreurs.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/erreurs/FormatageResultat.h"
#include "invocation/tests/OutilsErreurs.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/metainfo/EIntfCastError.h"

namespace vx::essai {
namespace {

// Nested calls build a tree from the leaves up: Erreur(u"R", {Erreur(u"A", {Erreur(u"B")})}) makes
// B, then A holding B, then R holding A. The order inside the braces becomes the order of the
// children, and the tests on traversal and on bytes depend on it.
RefPtr<IResultat> Erreur(const char16_t* AMessage,
                         std::initializer_list<RefPtr<IResultat>> AEnfants = {}) {
    RefPtr<IResultat> r(Creer<TErreur>(AMessage));
    // The references in the list end with the caller's full expression, so a child outlives the
    // call only through the reference its parent keeps.
    for (const RefPtr<IResultat>& e : AEnfants) r->AjouterResultat(e.get());
    return r;
}

// Writes in the form that names the class before the fields, the same form Lire asks for, so the
// output of one can be fed to the other.
Octets Ecrire(IResultat* AResultat) {
    auto f = Ecrivain();
    f->WriteInterface(AResultat, TFSTout::Classe());
    return Contenu(*f);
}

RefPtr<IResultat> Lire(const Octets& AOctets) {
    DeclarerResultats();
    auto f = Lecteur(AOctets);
    RefPtr<IResultat> r = LireResultat(f.get(), TFSTout::Classe());
    // A reader that stops too early would still return a plausible result; comparing the position
    // with the size exposes it. When LireResultat throws, this check is not reached, so the tests
    // of refused bytes judge the exception alone.
    EXPECT_EQ(Position(*f), static_cast<std::int64_t>(AOctets.size())) << "bytes left unread";
    return r;
}

// The root is not part of its own list. The second case is the one that fixes the order: with R
// holding A and D, and A holding B, depth first gives A, B, D where a walk by levels would give A,
// D, B. The first case gives A, B, C either way.
TEST(Resultats, LArborescenceEstParcourueEnProfondeurParentDAbord) {
    const struct {
        RefPtr<IResultat> Racine;
        std::vector<String> Tous;
    } cas[] = {
        {Erreur(u"R", {Erreur(u"A", {Erreur(u"B"), Erreur(u"C")})}), {u"A", u"B", u"C"}},
        {Erreur(u"R", {Erreur(u"A", {Erreur(u"B")}), Erreur(u"D")}), {u"A", u"B", u"D"}},
        {Erreur(u"R"), {}},
    };
    for (const auto& c : cas) EXPECT_EQ(Messages(c.Racine->GetTousResultats()), c.Tous);
}

// Nil is ignored from both sides, as a child given to a parent and as a parent given to a child,
// so callers can pass on an optional result without testing it.
TEST(Resultats, AjouterIgnoreLeNil) {
    RefPtr<IResultat> r(Creer<TResultat>());
    r->AjouterResultat(nullptr);
    EXPECT_EQ(r->NombreResultats(), 0);
    RefPtr<IResultat> enfant = Erreur(u"E");
    enfant->AjouterAResultatParent(nullptr);
    enfant->AjouterAResultatParent(r.get());
    EXPECT_EQ(Messages(r->GetResultats()), (std::vector<String>{u"E"}));
}

// A cancellation is also an error: it answers true to both questions and supports IErreur, so code
// that must tell them apart has to ask EstAnnulation. A plain TResultat still produces an
// EResultat although it is no error.
TEST(Resultats, GenreEtExceptionDeChaqueClasse) {
    const struct {
        RefPtr<IResultat> Resultat;
        bool Erreur, Annulation, IErreur;
        const char16_t* ClasseException;
    } cas[] = {
        {RefPtr<IResultat>(Creer<TResultat>()), false, false, false, u"EResultat"},
        {RefPtr<IResultat>(Creer<TErreur>(u"M")), true, false, true, u"EResultat"},
        {RefPtr<IResultat>(Creer<TErreurAnnulation>(u"M")), true, true, true,
         u"EResultatAnnulation"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.ClasseException));
        EXPECT_EQ(c.Resultat->EstErreur(), c.Erreur);
        EXPECT_EQ(c.Resultat->EstAnnulation(), c.Annulation);
        EXPECT_EQ(static_cast<bool>(Supports<IErreur>(c.Resultat)), c.IErreur);
        Possede<EExceptionSerialisable> e = c.Resultat->CreerException();
        EXPECT_EQ(e->ClassType().Nom, c.ClasseException);
        EXPECT_EQ(e->Message(), c.Resultat->GetMessage());
        RefPtr<IExceptionAvecResultat> avec = Supports<IExceptionAvecResultat>(e.get());
        // Stops here when the interface is not supported, because the next line dereferences it.
        ASSERT_TRUE(avec);
        // Compares references, not texts: the exception must carry the very result that created
        // it.
        EXPECT_EQ(avec->GetResultat(), c.Resultat);
    }
    // An exception made without a result has an empty message instead of failing on the nil.
    EXPECT_EQ(EResultat(nullptr).Message(), u"");
}

// The root's message comes first, then the heading once, then the descendants one per line with no
// sign of their depth: B and its child C end up side by side. A result without children gives its
// bare message, with no heading. ResultatEnTexte puts its separator between messages only, so an
// empty one yields "ABC".
TEST(Resultats, TexteDUnResultat) {
    RefPtr<IResultat> r = Erreur(u"A", {Erreur(u"B", {Erreur(u"C")})});
    EXPECT_EQ(FormaterResultat(r.get()), U8("A\r\n\r\nDétail :\r\n\r\nB\r\nC"));
    EXPECT_EQ(FormaterResultat(Erreur(u"seul").get()), u"seul");
    EXPECT_EQ(ResultatEnTexte(r.get(), u""), u"ABC");
    EXPECT_EQ(ResultatEnTexte(r.get(), u" | "), u"A | B | C");
}

TEST(Resultats, AccumulerUneErreur) {
    RefPtr<IResultat> groupe;
    // Without an error no group is made, so a nil group after a series of calls means that nothing
    // failed.
    AccumulerErreur(nullptr, groupe, u"Groupe");
    EXPECT_FALSE(groupe);

    RefPtr<IResultat> premiere = Erreur(u"1");
    AccumulerErreur(premiere.get(), groupe, u"Groupe");
    ASSERT_TRUE(groupe);
    EXPECT_EQ(groupe->GetMessage(), u"Groupe");
    EXPECT_TRUE(groupe->EstErreur());
    // The group exists by now, so its text stays "Groupe" and the title given here is dropped; the
    // same holds for the call through IErreur below. The three entry points append to one list in
    // call order.
    AccumulerErreurResultat(Erreur(u"2").get(), groupe, u"Autre");
    RefPtr<IErreur> troisieme = Supports<IErreur>(Erreur(u"3"));
    troisieme->AccumulerDans(groupe, u"Encore");
    EXPECT_EQ(groupe->GetMessage(), u"Groupe");
    EXPECT_EQ(Messages(groupe->GetResultats()), (std::vector<String>{u"1", u"2", u"3"}));

    // A source that is no result: the group is made, then the cast fails.
    RefPtr<IResultat> autre;
    RefPtr<IInterface> pasUnResultat(Creer<TObjetInterfacable>());
    // The order of the two steps is visible to the caller: the exception leaves an empty group
    // behind in the variable, so a group that is not nil does not prove that it holds an error.
    AttendreErreur<EIntfCastError>([&] { AccumulerErreur(pasUnResultat.get(), autre, u"G"); },
                                   u"Interface non supportée");
    ASSERT_TRUE(autre);
    EXPECT_EQ(autre->NombreResultats(), 0);
}

// The arguments count only for the call that makes the group: the nil source formats nothing, "x"
// is used by the first real error, and "y" is ignored because the group is already there.
TEST(Resultats, LeMessageDuGroupeNEstFormateQuALaCreation) {
    RefPtr<IResultat> groupe;
    AccumulerErreurFmt(nullptr, groupe, u"Erreur %s", {u"x"});
    EXPECT_FALSE(groupe);
    AccumulerErreurFmt(Erreur(u"1").get(), groupe, u"Erreur %s", {u"x"});
    AccumulerErreurResultatFmt(Erreur(u"2").get(), groupe, u"Erreur %s", {u"y"});
    EXPECT_EQ(groupe->GetMessage(), u"Erreur x");
    EXPECT_EQ(groupe->NombreResultats(), 2);
}

TEST(Resultats, OctetsDUneErreurQuiEnContientUne) {
    // Children are written before the parent's own message: class, count 1, then the whole child
    // (class, count 0, "S"), and "M" last. The two adjacent strings therefore belong to different
    // objects.
    const Octets attendu = Joindre(
        {Chaines({"TERREUR"}), Entier(1), Chaines({"TERREUR"}), Entier(0), Chaines({"S", "M"})});
    EXPECT_EQ(EnHexa(Ecrire(Erreur(u"M", {Erreur(u"S")}).get())), EnHexa(attendu));
    // Reads the expected bytes, not those just written, so an error made alike by writer and
    // reader cannot go unnoticed.
    RefPtr<IResultat> lu = Lire(attendu);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetMessage(), u"M");
    EXPECT_EQ(Messages(lu->GetTousResultats()), (std::vector<String>{u"S"}));

    // The kind of error has to survive through the class name in the stream, since the message
    // says nothing of it.
    RefPtr<IResultat> annulation =
        Lire(Ecrire(RefPtr<IResultat>(Creer<TErreurAnnulation>(u"A")).get()));
    EXPECT_TRUE(annulation->EstAnnulation());
}

TEST(Resultats, UneExceptionResultatGardeSonMessageSansResultat) {
    EResultat sansResultat(nullptr);
    // With no result to supply a text, the message set here is what must travel.
    sansResultat.SetMessage(u"propre");
    auto lu = AllerRetour(sansResultat);
    auto* e = dynamic_cast<EResultat*>(lu.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetResultat(), nullptr);
    EXPECT_EQ(e->Message(), u"propre");

    // Read back, a result's message replaces the one written.
    const Octets octets =
        Joindre({Chaines({"ERESULTAT", "ancien", "TERREUR"}), Entier(0), Chaines({"nouveau"})});
    // The bytes carry "ancien" for the exception and "nouveau" for the error inside it; the inner
    // one wins because the result is read after the exception's own message.
    EXPECT_EQ(DeserialiserExceptionReponse(octets)->Message(), u"nouveau");
}

// Only results may fill a result's slots: anything else is refused before
// it is made, whether in a tree or in an exception.
TEST(Resultats, SeulsLesResultatsOccupentLesPlacesDeResultat) {
    // One child is announced, and the class named in its place belongs to an exception, not to a
    // result.
    const Octets dansUnArbre =
        Joindre({Chaines({"TERREUR"}), Entier(1), Chaines({"EEXCEPTIONSERIALISABLE", "x", "M"})});
    AttendreErreur<EIntfCastError>([&] { Lire(dansUnArbre); }, u"Interface non supportée");
    // Here the exception's message "M" is read first, so the refused class stands where the result
    // should begin.
    const Octets dansUneException =
        Joindre({Chaines({"ERESULTAT", "M", "EEXCEPTIONSERIALISABLE", "x"})});
    AttendreErreur<EIntfCastError>([&] { DeserialiserExceptionReponse(dansUneException); },
                                   u"Interface non supportée");
    // A count larger than what follows ends with the stream's error.
    AttendreErreur([&] { Lire(Joindre({Chaines({"TERREUR"}), Entier(1000000)})); }, kErreurLecture);
}

}  // namespace
}  // namespace vx::essai
