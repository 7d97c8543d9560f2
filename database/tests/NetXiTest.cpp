// The persistent table: its section (header, markers, records in identifier
// order, enciphered records), reading back with its failures, and the
// operations it carries out for its table.

#include <gtest/gtest.h>

#include "database/base/GestionArticlesInitiauxEtCommandes.h"
#include "database/donnees/DictionnaireConvertisseurs.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/resultats/ResultatsBase.h"
#include "database/tables/IndexComparaison.h"
#include "database/tests/OutilsNetXi.h"
#include "foundation/text/Utf.h"
#include "testing/OctetsHexa.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// Writes the table item's section.
Octets Section(TNetXi* AItem) {
    auto f = FormateurVide();
    AItem->Serialiser(f.get(), nullptr);
    return OctetsDe(*f);
}

// Three parents whose identifiers are 7, 3 and 12, made in that order.
void TroisParents(TBaseParents& ABase) {
    // The counter is put one below the wanted identifier, since the next creation takes the
    // counter plus one: 6 gives 7, 2 gives 3, 11 gives 12. The order 7, 3, 12 is unsorted on
    // purpose of the tests that follow, and 12 comes last so that the counter ends at the highest
    // identifier.
    for (auto [ident, nom] : {std::pair{7u, u"sept"}, {3u, u"trois"}, {12u, u"douze"}}) {
        ABase.Table()->SetDernierIdent(static_cast<std::int32_t>(ident) - 1);
        ABase.Creer(nom);
    }
}

// Walks the section field by field with the primitive reads instead of Deserialiser, so a change
// to the written layout shows here even if the writer and the reader change together.
TEST(NetXi, LesArticlesSontEcritsParIdentifiantCroissant) {
    TBaseParents b;
    TroisParents(b);
    const Octets section = Section(b.Item());
    auto f = FormateurSur(section);
    EXPECT_EQ(f->ReadCardinal(), 12u);  // the last identifier given
    EXPECT_EQ(f->ReadInteger(), 3);
    for (auto [ident, nom] : {std::pair{3u, u"trois"}, {7u, u"sept"}, {12u, u"douze"}}) {
        // The marker is read as raw bytes, not as a cardinal, which pins the byte order in the
        // stream as well as the value.
        Octets marqueur(4);
        f->ReadRaw(marqueur.data(), 4);
        EXPECT_EQ(marqueur, Hexa("41 72 54 69"));  // "ArTi"
        EXPECT_EQ(f->ReadCardinal(), ident);
        EXPECT_EQ(f->ReadString(), nom);
    }
    // Ending exactly at the size proves that nothing follows the third record; a reader placed
    // after this section would otherwise start in the wrong place.
    EXPECT_EQ(f->GetFlux()->GetPosition(), f->GetFlux()->GetSize());
}

TEST(NetXi, EnvoiPartielDesIdentifiantsDemandes) {
    TBaseParents b;
    TroisParents(b);
    // The list of identifiers belongs to the active period of the item: it is filled after
    // SetActif(true), and SetActif(false) at the end of the test empties it.
    b.Item()->SetActif(true);
    b.Item()->IdentsEnvoiPartiel() = {12, 3, 99};  // 99: no such article
    const Octets section = Section(b.Item());
    TBaseParents cible;
    auto f = FormateurSur(section);
    cible.Item()->Deserialiser(f.get(), nullptr);
    // The unknown 99 must not be counted in the header. With a count of 3 for two written entries,
    // the reader would look for a third entry beyond the end of the section.
    EXPECT_EQ(f->GetFlux()->GetPosition(), f->GetFlux()->GetSize());
    ASSERT_EQ(cible.Table()->GetNombreArticles(), 2);
    // GetNumeroDIdent turns an identifier, which is kept in the section, into the number that
    // addresses the article in the table; 0 means that no article has this identifier.
    EXPECT_NE(cible.Table()->GetNumeroDIdent(3), 0u);
    EXPECT_NE(cible.Table()->GetNumeroDIdent(12), 0u);
    b.Item()->SetActif(false);
    EXPECT_TRUE(b.Item()->IdentsEnvoiPartiel().empty());
}

TEST(NetXi, UneSectionRelueRendLaTable) {
    TBaseParents source;
    TroisParents(source);
    const Octets section = Section(source.Item());

    TBaseParents cible;
    // The header's 12 replaces this 20, so the counter can go down as well as up when a section is
    // read into an empty table.
    cible.Table()->SetDernierIdent(20);  // restored from the header, whatever it was
    auto f = FormateurSur(section);
    cible.Item()->Deserialiser(f.get(), nullptr);
    EXPECT_EQ(cible.Table()->GetNombreArticles(), 3);
    EXPECT_EQ(cible.Table()->GetDernierIdent(), 12);
    const std::uint32_t n = cible.Table()->GetNumeroDIdent(7);
    // Stops the test here if identifier 7 is absent, because n is used as an article number just
    // below.
    ASSERT_NE(n, 0u);
    EXPECT_EQ(cible.Table()->Contenu(n)->Nom, u"sept");
    // New articles go on after the restored counter.
    const std::uint32_t nouveau = cible.Creer(u"treize");
    EXPECT_EQ(cible.Table()->GetIdentDeNumero(nouveau), 13u);
}

// After a read the counter is the greatest of the header's value and the identifiers met, so that
// a later creation cannot take an identifier already in use. Header 5 with articles 9 and 2 gives
// 9; header 12 with the same articles stays at 12.
TEST(NetXi, UnArticlePlusRecentReleveLeCompteur) {
    struct Cas {
        const char* Nom;
        std::uint32_t Entete;
        std::vector<std::uint32_t> Idents;
        std::uint32_t Dernier;
    };
    // The third case needs an unsigned comparison. As a signed number 0xAE000000 is negative, so a
    // signed maximum would pass over it and end at 0x01000002 instead.
    const Cas cas[] = {
        {"plus haut que l'entête", 5, {9, 2}, 9},
        {"plus bas que l'entête", 12, {9, 2}, 12},
        {"au-delà de 2^31, puis plus bas", 2, {0xAE000000u, 0x01000002u}, 0xAE000000u},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseParents b;
        auto f = FormateurVide();
        f->WriteCardinal(c.Entete);
        f->WriteInteger(static_cast<std::int32_t>(c.Idents.size()));
        // Builds the entries by hand in the layout of a table without cipher: marker, identifier,
        // then the name. Writing them here allows a header that disagrees with the articles, and
        // identifiers out of order.
        for (std::uint32_t ident : c.Idents) {
            f->WriteCardinal(kMarqueurArticleEcrit);
            f->WriteCardinal(ident);
            f->WriteString(u"p");
        }
        auto l = FormateurSur(OctetsDe(*f));
        b.Item()->Deserialiser(l.get(), nullptr);
        // GetDernierIdent returns a signed integer; the cast brings the bits back to unsigned,
        // without which 0xAE000000 could not be compared with the expected value.
        EXPECT_EQ(static_cast<std::uint32_t>(b.Table()->GetDernierIdent()), c.Dernier);
        EXPECT_EQ(b.Table()->GetNombreArticles(), static_cast<std::int32_t>(c.Idents.size()));
    }
}

// Two kinds of failure are told apart. An unknown marker means that the position in the stream can
// no longer be relied on, so reading stops at once with EExceptionLectureFichier. A "not written"
// marker is a known entry, so reading goes on and the failure is reported at the end.
TEST(NetXi, LecturesEnEchec) {
    struct Cas {
        const char* Nom;
        std::uint32_t Marqueur;
        bool Leve;
        String Message;
    };
    const Cas cas[] = {
        {"marqueur inconnu", 0x12345678, true,
         u"PARENTS - Canary article non vérifié (décalage ?)"},
        {"article non écrit", kMarqueurArticleNonEcrit, false, u"PARENTS - Article non écrit"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseParents b;
        auto f = FormateurVide();
        // The header announces two entries with 1 as last identifier. The first entry is the
        // marker of the case and nothing else; the second is a complete article.
        f->WriteCardinal(1);
        f->WriteInteger(2);
        // No identifier or name follows this marker. The "not written" case succeeds in reading
        // the next article just because the reader also takes nothing after it.
        f->WriteCardinal(c.Marqueur);
        f->WriteCardinal(kMarqueurArticleEcrit);
        f->WriteCardinal(1);
        f->WriteString(u"p");
        auto l = FormateurSur(OctetsDe(*f));
        // Stays null if nothing is thrown, which the assertion after the try block turns into a
        // failure. Each catch also checks that its exception type is the one the case expects.
        RefPtr<IResultat> resultat;
        try {
            b.Item()->Deserialiser(l.get(), nullptr);
        } catch (const EExceptionLectureFichier& E) {
            EXPECT_TRUE(c.Leve);
            resultat = E.Resultat();
        } catch (const EExceptionDeserializationNetDonnee& E) {
            EXPECT_FALSE(c.Leve);
            resultat = E.Resultat();
            // Reading went on after the entry.
            EXPECT_EQ(b.Table()->GetNombreArticles(), 1);
            // The base is marked as differing from the file, since an article announced by the
            // section is missing from the table.
            EXPECT_TRUE(b.Base->EtatPresent(EtatNetBase::ContenuDifferentDuFichier));
        }
        ASSERT_NE(resultat, nullptr);
        // The expected text may be the root's message or that of a nested result, so both are
        // gathered before the search.
        std::vector<String> messages{resultat->GetMessage()};
        for (const auto& r : resultat->GetTousResultats()) messages.push_back(r->GetMessage());
        EXPECT_NE(std::find(messages.begin(), messages.end(), c.Message), messages.end());
    }
}

TEST(NetXi, UnEnteteSurUneTablePleine) {
    // Reading into a table that has articles is refused when the header announces at least one
    // more, while a header announcing none is accepted. LireEntete is called directly, so the
    // check is shown to happen before any entry is read.
    for (std::int32_t nombre : {0, 1}) {
        SCOPED_TRACE(nombre);
        TBaseParents b;
        b.Creer(u"déjà là");
        auto f = FormateurVide();
        f->WriteCardinal(1);
        f->WriteInteger(nombre);
        auto l = FormateurSur(OctetsDe(*f));
        if (nombre == 0) {
            EXPECT_NO_THROW(b.Item()->LireEntete(l.get(), nullptr));
        } else {
            AttendreErreur<EExceptionLectureFichier>(
                [&] { b.Item()->LireEntete(l.get(), nullptr); },
                u"Lecture table contenant des articles");
        }
    }
}

// Every message of a result tree.
std::vector<String> Messages(IResultat* AResultat) {
    // The root's own message comes first, followed by those of GetTousResultats in their order.
    // The duplicates test compares the whole list, so this order matters to it.
    std::vector<String> messages{AResultat->GetMessage()};
    for (const auto& r : AResultat->GetTousResultats()) messages.push_back(r->GetMessage());
    return messages;
}

// Three faults that concern one article: a null identifier, an addition refused by a hook, and a
// conversion that returns an error. Unlike an unknown marker, none of them stops the reading; they
// are gathered and thrown together at the end.
TEST(NetXi, LesArticlesEnErreurSontSignalesEtLaLecturePoursuit) {
    struct Cas {
        const char* Nom;
        std::uint32_t Ident;
        String NomArticle;
        String Message;
    };
    const Cas cas[] = {
        {"identifiant nul", 0, u"p", u"LireArticle PARENTS : Ident = 0"},
        {"ajout refusé", 4, u"refusé", u"LireArticle PARENTS : Erreur de création - THookRefus"},
        {"conversion en erreur", 4, u"mal converti", u"conversion"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseParents b;
        // The table takes ownership through Possede; the raw pointer is kept to configure the hook
        // and stays usable as long as the table holds it.
        auto* hook = Creer<THookRefus>(b.Table());
        hook->NomRefuse = u"refusé";
        b.Table()->AjouterHook(Possede<THookXi>(hook));
        // Called with each record read: a null result accepts the article, and an error keeps it
        // out and joins the report.
        b.Item()->ResultatConversion = [](const TypeParentTest& AParent) {
            return AParent.Nom == u"mal converti" ? RefPtr<IResultat>(Creer<TErreur>(u"conversion"))
                                                  : nullptr;
        };
        auto f = FormateurVide();
        f->WriteCardinal(9);
        f->WriteInteger(2);
        // The faulty article comes first and a good one, identifier 9, second. Finding 9 in the
        // table afterwards shows that the fault left the stream at the start of the next entry.
        for (auto [ident, nom] : {std::pair{c.Ident, c.NomArticle}, {9u, String(u"bon")}}) {
            f->WriteCardinal(kMarqueurArticleEcrit);
            f->WriteCardinal(ident);
            f->WriteString(nom);
        }
        auto l = FormateurSur(OctetsDe(*f));
        RefPtr<IResultat> resultat;
        try {
            b.Item()->Deserialiser(l.get(), nullptr);
        } catch (const EExceptionDeserializationNetDonnee& E) {
            resultat = E.Resultat();
        }
        ASSERT_NE(resultat, nullptr);
        const auto messages = Messages(resultat.get());
        EXPECT_NE(std::find(messages.begin(), messages.end(), c.Message), messages.end());
        // The article's message is accompanied by that of the table read, which says where in the
        // load the fault took place.
        EXPECT_NE(std::find(messages.begin(), messages.end(),
                            String(u"LireDonnee PARENTS : Erreur chargement")),
                  messages.end());
        EXPECT_NE(b.Table()->GetNumeroDIdent(9), 0u);
    }
}

// A section whose names a unique index on them finds equal (case,
// accents, ignorable characters): each article after the first of a name
// gets "_dupl" in its name until none has it, or is refused when five are
// not enough; the refusal names the index. The index read is in its
// comparer's order.
TEST(NetXi, LesDoublonsDUnIndexUniqueSontRenommesOuRefusesALaLecture) {
    // Identifiers follow the positions in this list, from 1 to 21. DUBOIS meets Dubois and becomes
    // DUBOIS_dupl; the form with a soft hyphen finds that name taken too and gets the suffix
    // twice. X finds x and its five suffixed forms taken, so it is refused. Rapport.PDF receives
    // the suffix before its extension. Accents do separate names here: zoé and Zoe both stay,
    // while ZOÉ meets zoé.
    const char16_t* const kNoms[] = {
        u"Dubois",
        u"rapport.pdf",
        u"DUBOIS",
        u"Du\u00ADbois",
        u"Rapport.PDF",
        u"élodie",
        u"Élodie",
        u"x",
        u"x_dupl",
        u"x_dupl_dupl",
        u"x_dupl_dupl_dupl",
        u"x_dupl_dupl_dupl_dupl",
        u"x_dupl_dupl_dupl_dupl_dupl",
        u"X",
        u"ß",
        u"ss",
        u"",
        u"\u00AD",
        u"zoé",
        u"Zoe",
        u"ZOÉ",
    };
    TBaseParents b;
    // The index exists before the read, so each addition is checked against the names already
    // accepted. The order of kNoms therefore decides which article of a group keeps its name.
    TIndexComparaison_* index = CreerIndexComparaison(*b.Table(), true, {u"Nom"});
    auto f = FormateurVide();
    f->WriteCardinal(static_cast<std::uint32_t>(std::size(kNoms)));
    f->WriteInteger(static_cast<std::int32_t>(std::size(kNoms)));
    std::uint32_t ident = 0;
    for (const char16_t* nom : kNoms) {
        f->WriteCardinal(kMarqueurArticleEcrit);
        f->WriteCardinal(++ident);
        f->WriteString(nom);
    }
    auto l = FormateurSur(OctetsDe(*f));
    RefPtr<IResultat> resultat;
    try {
        b.Item()->Deserialiser(l.get(), nullptr);
    } catch (const EExceptionDeserializationNetDonnee& E) {
        resultat = E.Resultat();
    }
    ASSERT_NE(resultat, nullptr);
    std::vector<std::string> messages;
    for (const String& m : Messages(resultat.get())) messages.push_back(Utf16VersUtf8(m));
    const std::string refus = "LireArticle PARENTS : Erreur de création - TIndexComparaison_ [Nom]";
    // One article is refused, X, yet its message appears twice in the flattened results; the
    // comparison of the full list fixes that count. The renamed articles leave no message.
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Erreur de désérialisation NetDonnee PARENTS",
                                        "LireDonnee PARENTS : Erreur chargement", refus, refus}));
    // Each read article's name, by identifier.
    std::vector<std::string> noms;
    // Goes through the identifiers rather than the article numbers, so a refused article shows as
    // a gap at its own position: the 14th entry is the refused X.
    for (std::uint32_t i = 1; i <= std::size(kNoms); ++i) {
        const std::uint32_t n = b.Table()->GetNumeroDIdent(i);
        noms.push_back(n ? Utf16VersUtf8(b.Table()->Contenu(n)->Nom) : "(refusé)");
    }
    EXPECT_EQ(noms, (std::vector<std::string>{"Dubois",
                                              "rapport.pdf",
                                              "DUBOIS_dupl",
                                              "Du\u00ADbois_dupl_dupl",
                                              "Rapport_dupl.PDF",
                                              "élodie",
                                              "Élodie_dupl",
                                              "x",
                                              "x_dupl",
                                              "x_dupl_dupl",
                                              "x_dupl_dupl_dupl",
                                              "x_dupl_dupl_dupl_dupl",
                                              "x_dupl_dupl_dupl_dupl_dupl",
                                              "(refusé)",
                                              "ß",
                                              "ss",
                                              "",
                                              "\u00AD_dupl",
                                              "zoé",
                                              "Zoe",
                                              "ZOÉ_dupl"}));
    // Recomputes the expected order from the table itself with the index's comparer, so the test
    // holds no second copy of the collation rules.
    TNumerosXi attendus = b.Table()->GetNumerosArticles();
    std::stable_sort(attendus.begin(), attendus.end(), [&](std::uint32_t x, std::uint32_t y) {
        return index->Comparer(b.Table()->Contenu(x), b.Table()->Contenu(y), 0) < 0;
    });
    EXPECT_EQ(index->GetNumeros(), attendus);
    index->Verifier();
}

// Upper-cases the name of the article it is activated for, or fails.
class TActionMajuscules : public TActionPostLectureArticle {
public:
    // FTable is a plain pointer that owns nothing; the table must outlive the action.
    TActionMajuscules(TBaseXi* ABaseXi, TXiParentsBase* ATable)
        : TActionPostLectureArticle(ABaseXi), FTable(ATable) {}
    void Executer(RefPtr<IErreur>&, std::uint32_t ANumero) override {
        // Works on a copy of the stored record and hands it back through Modifier, so the table
        // and its hooks learn of the change.
        TypeParentTest p = *FTable->Contenu(ANumero);
        // The text begins with " : " because the base class puts its own "Exception
        // TActionPostLectureArticle.DoExecuter" in front of it, as the end of the next test shows.
        if (p.Nom == u"échec") throw Exception(u" : refus");
        // The new name is a fixed text, whatever the old one was, which makes it easy to
        // recognise.
        p.Nom = u"MAJ";
        // Naming TCustomXi calls that class's Modifier directly, not one that a derived table may
        // declare.
        FTable->TCustomXi::Modifier(ANumero, &p);
    }

private:
    TXiParentsBase* FTable;
};

// The conversion step asks for the action, and the action works later on the article once it has a
// number. Of the articles 1, 2 and 3, the first is changed, the second is left alone, and the
// third makes the action throw, which is reported with the other read failures.
TEST(NetXi, ActionsApresLecture) {
    TBaseParents source;
    source.Creer(u"actif");
    source.Creer(u"inactif");
    source.Creer(u"échec");
    const Octets section = Section(source.Item());
    TBaseParents b;
    auto action = std::make_unique<TActionMajuscules>(b.BaseXi.get(), b.Table());
    // Taken before the move, since the unique_ptr is empty afterwards. The item owns the action
    // and the callback below uses it through this pointer.
    TActionMajuscules* a = action.get();
    b.Item()->AjouterActionPostLecture(std::move(action));
    b.Item()->ResultatConversion = [a](const TypeParentTest& AParent) {
        // Activation applies to the article being converted, not to the rest of the read:
        // "inactif", which comes after "actif", keeps its name.
        if (AParent.Nom != u"inactif") a->Activer();
        return RefPtr<IResultat>();
    };
    RefPtr<IResultat> resultat;
    auto f = FormateurSur(section);
    try {
        b.Item()->Deserialiser(f.get(), nullptr);
    } catch (const EExceptionDeserializationNetDonnee& E) {
        resultat = E.Resultat();
    }
    EXPECT_EQ(b.Table()->Contenu(b.Table()->GetNumeroDIdent(1))->Nom, u"MAJ");
    EXPECT_EQ(b.Table()->Contenu(b.Table()->GetNumeroDIdent(2))->Nom, u"inactif");
    ASSERT_NE(resultat, nullptr);
    const auto messages = Messages(resultat.get());
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        String(u"Exception TActionPostLectureArticle.DoExecuter : refus")),
              messages.end());
}

// Applies commands to the item one after the other on the same table, so the checks depend on
// their order. In these calls the third argument is 0 for a creation and 1 for a modification, and
// the last is the identifier.
TEST(NetXi, CommandesDArticleAppliquees) {
    TBaseParents b;
    const std::uint32_t n = b.Creer(u"un");
    auto contexte = [&](const String& ANom, std::uint32_t AIdent) {
        // Writes into the item's own context record and returns that context. There is one record,
        // so each call overwrites the values of the one before and its result must be used at
        // once.
        TypeParentTest* r =
            static_cast<TypeParentTest*>(b.Item()->GetContexteArticle()->GetAdresseValeur());
        r->Ident = AIdent;
        r->Nom = ANom;
        return b.Item()->GetContexteArticle();
    };
    RefPtr<IResultat> r;
    // A modification of an unknown identifier does nothing.
    b.Item()->TraiterCommandeArticle(r, contexte(u"x", 50), 1, 50);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(b.Table()->GetNombreArticles(), 1);
    // A creation raises the counter to the identifier it carries.
    b.Item()->TraiterCommandeArticle(r, contexte(u"vingt", 20), 0, 20);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(b.Table()->GetDernierIdent(), 20);
    // A refused modification is reported.
    auto* hook = Creer<THookRefus>(b.Table());
    // Added after the first commands, which must not be refused. The code 2 in the expected
    // message agrees with the -2 that GetDerniereErreur gives for a refused addition in the
    // numbering tests.
    b.Table()->AjouterHook(Possede<THookXi>(hook));
    hook->NomRefuse = u"refusé";
    b.Item()->TraiterCommandeArticle(r, contexte(u"refusé", 30), 0, 30);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetMessage(), u"Impossible de créer un article (PARENTS) - Erreur = 2");
    // r still holds the refusal of the previous command. It is null again after this modification,
    // so a successful command clears the result it is given.
    b.Item()->TraiterCommandeArticle(r, contexte(u"deux", 1), 1, b.Table()->GetIdentDeNumero(n));
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(b.Table()->Contenu(n)->Nom, u"deux");
    // A creation whose record does not convert stops the client.
    b.Item()->ResultatConversion = [](const TypeParentTest&) {
        return RefPtr<IResultat>(Creer<TErreur>(u"illisible"));
    };
    EXPECT_THROW(b.Item()->TraiterCommandeArticle(r, contexte(u"x", 40), 0, 40),
                 EExceptionArretClientNecessaire);
}

// A creation read from the journal for a class that is listed as having initial articles is a
// conflict. It is raised as an exception, and the table must still be empty afterwards.
TEST(NetXi, UneCreationDuJournalEnConflitAvecLesArticlesInitiaux) {
    TBaseParents b;
    auto* suivi = new TGestionArticlesInitiauxEtCommandes(b.BaseXi.get());
    suivi->ClassesAvecArticlesInitiaux.insert(&typeid(TXiParentsBase));
    // The tracker is registered under its static class, which is the key other objects of the base
    // look it up by; ObjetTenu holds the object given by new.
    b.BaseXi->EnregistrerObjet(&TGestionArticlesInitiauxEtCommandes::ClasseStatique(),
                               ObjetTenu(suivi));
    b.Base->AjouterEtat(EtatNetBase::SansEmissionCommandes);
    TypeParentTest* r =
        static_cast<TypeParentTest*>(b.Item()->GetContexteArticle()->GetAdresseValeur());
    // Just the identifier is filled in, the same 5 as the command carries; the conflict does not
    // depend on the other fields.
    r->Ident = 5;
    RefPtr<IResultat> resultat;
    EXPECT_THROW(b.Item()->TraiterCommandeArticle(resultat, b.Item()->GetContexteArticle(), 0, 5),
                 EExceptionLectureConflitCommandeCreationArticleInitial);
    EXPECT_EQ(b.Table()->GetNombreArticles(), 0);
}

class TConvertisseurTable : public Implements<TObjetInterfacable, IConvertisseurPostTable> {
public:
    // Counts in a variable of the test, by reference, since the converter itself is handed over to
    // the registry. That variable must outlive the converter's last call.
    explicit TConvertisseurTable(int& AAppels) : FAppels(AAppels) {}
    RefPtr<IResultat> ExecuterPostTable(TClassXiCS) override {
        ++FAppels;
        // Returns an error on purpose, to show what becomes of the read when a converter fails
        // after it.
        return RefPtr<IResultat>(Creer<TErreur>(u"table à reprendre"));
    }

private:
    int& FAppels;
};

TEST(NetXi, LesConvertisseursDeLaTableSuiventSaLecture) {
    TBaseParents source;
    source.Creer(u"p");
    const Octets section = Section(source.Item());
    TBaseParents b;  // its file version was new: converters are there
    ASSERT_NE(b.Item()->GetConvertisseurs(), nullptr);
    int appels = 0;
    // The converter is attached to the type of the table; it runs when a table of that type has
    // been read.
    b.Item()->GetConvertisseurs()->AjouterConvertisseurPostTable(
        u"C", ObjetTenu(Creer<TConvertisseurTable>(appels)), {&typeid(TXiParentsBase)});
    auto f = FormateurSur(section);
    RefPtr<IResultat> resultat;
    try {
        b.Item()->Deserialiser(f.get(), nullptr);
    } catch (const EExceptionDeserializationNetDonnee& E) {
        resultat = E.Resultat();
    }
    // One call for the read of the table. The converter's error then reaches the caller through
    // the same exception as article failures.
    EXPECT_EQ(appels, 1);
    ASSERT_NE(resultat, nullptr);
    const auto messages = Messages(resultat.get());
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        String(u"Erreur convertisseurs PostTable PARENTS")),
              messages.end());
    // The converters come after the articles, so their error does not undo the read: the article
    // is still in the table.
    EXPECT_EQ(b.Table()->GetNombreArticles(), 1);
}

// TErreurAbandonLectureArticle is the one conversion error that is not reported: the article is
// dropped and Deserialiser returns normally. A plain TErreur at the same point ends in an
// exception, as an earlier test shows.
TEST(NetXi, UnArticleAbandonneNiAjouteNiSignale) {
    TBaseParents source;
    source.Creer(u"garder");
    source.Creer(u"abandonner");
    const Octets section = Section(source.Item());
    TBaseParents cible;
    cible.Item()->ResultatConversion = [](const TypeParentTest& AParent) {
        return AParent.Nom == u"abandonner"
                   ? RefPtr<IResultat>(Creer<TErreurAbandonLectureArticle>(u"ignoré"))
                   : nullptr;
    };
    auto f = FormateurSur(section);
    EXPECT_NO_THROW(cible.Item()->Deserialiser(f.get(), nullptr));
    EXPECT_EQ(cible.Table()->GetNombreArticles(), 1);
}

TEST(NetXi, UnArticleLocalNEstPasEcrit) {
    TBaseParents b;
    b.Creer(u"partagé");
    // Puts the counter on the last shared identifier, so the next creation goes past it and gives
    // a local article, which has no place in a shared section.
    b.Table()->SetDernierIdent(static_cast<std::int32_t>(kDernierIdentPartage));
    b.Creer(u"local");
    const String message =
        MessageTexteDe<EExceptionSerializationNetDonnee>([&] { Section(b.Item()); });
    EXPECT_EQ(message, u"Erreur de sérialisation NetDonnee PARENTS");
    // Writes a second time into a formatter that the test keeps. In the first pass the exception
    // leaves Section before it can return the bytes, which are needed below.
    auto f = FormateurVide();
    try {
        b.Item()->Serialiser(f.get(), nullptr);
    } catch (const EExceptionSerializationNetDonnee& E) {
        const auto tous = E.Resultat()->GetTousResultats();
        // The detail comes last in the results and names the table's C++ class, where the root
        // message uses the name PARENTS.
        EXPECT_EQ(tous.back()->GetMessage(), u"Article local pour TXiParentsBase");
    }
    // The entry is one marker "AnEc" alone: the reader keeps in step.
    const Octets octets = OctetsDe(*f);
    // The last four bytes can be looked at because the exception is thrown after the entries are
    // written, not at the local article.
    const Octets fin(octets.end() - 4, octets.end());
    EXPECT_EQ(fin, Hexa("41 6E 45 63"));
}

// The header stays readable without the cipher, while identifier and name are both inside the
// enciphered array. Tables whose cipher was made with the same argument can read each other's
// sections.
TEST(NetXi, ArticlesChiffres) {
    TBaseParents source(RefPtr<IChiffreurBase>(Creer<TChiffreurBaseAES>(1)));
    source.Creer(u"secret");
    source.Creer(u"confidentiel");
    const Octets section = Section(source.Item());
    // Each entry is a marker then one byte array, no clear text anywhere.
    auto f = FormateurSur(section);
    f->ReadCardinal();
    ASSERT_EQ(f->ReadInteger(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(f->ReadCardinal(), kMarqueurArticleEcrit);
        EXPECT_FALSE(f->ReadBytes().empty());
    }
    // Shows that the byte array is the whole entry: no identifier or name is left in the stream
    // beside it.
    EXPECT_EQ(f->GetFlux()->GetPosition(), f->GetFlux()->GetSize());
    const std::string brut(section.begin(), section.end());
    EXPECT_EQ(brut.find("secret"), std::string::npos);

    TBaseParents memeCle(RefPtr<IChiffreurBase>(Creer<TChiffreurBaseAES>(1)));
    auto l = FormateurSur(section);
    memeCle.Item()->Deserialiser(l.get(), nullptr);
    ASSERT_EQ(memeCle.Table()->GetNombreArticles(), 2);
    EXPECT_EQ(memeCle.Table()->Contenu(memeCle.Table()->GetNumeroDIdent(1))->Nom, u"secret");

    TBaseParents autreCle(RefPtr<IChiffreurBase>(Creer<TChiffreurBaseAES>(2)));
    auto m = FormateurSur(section);
    // With another key the read stops with the file exception instead of reporting articles one by
    // one, as for a stream that is out of step.
    EXPECT_THROW(autreCle.Item()->Deserialiser(m.get(), nullptr), EExceptionLectureFichier);
}

// A refused creation must leave no trace: the counter stays at 1, the journal keeps its single
// entry, and the next accepted article takes identifier 2 instead of 3.
TEST(NetXi, UneCreationRefuseeNeConsommePasDIdentifiant) {
    TBaseParents b;
    auto* hook = Creer<THookRefus>(b.Table());
    hook->NomRefuse = u"refusé";
    b.Table()->AjouterHook(Possede<THookXi>(hook));
    b.Creer(u"un");
    try {
        b.Creer(u"refusé");
        ADD_FAILURE() << "création acceptée";
    } catch (const EResultat& E) {
        // The refusal names the table and the hook that refused.
        auto* refus = dynamic_cast<TResultatBaseCreationImpossible*>(E.Resultat().get());
        ASSERT_NE(refus, nullptr);
        EXPECT_EQ(refus->GetTable(), b.Item());
        EXPECT_EQ(refus->GetTexteIndex(), u"THookRefus");
        EXPECT_TRUE(refus->EstAnnulation());
    }
    EXPECT_EQ(b.Table()->GetDernierIdent(), 1);
    EXPECT_EQ(b.Item()->Journal.size(), 1u);
    const std::uint32_t n = b.Creer(u"deux");
    EXPECT_EQ(b.Table()->GetIdentDeNumero(n), 2u);
}

TEST(NetXi, LaCreationRendLArticleStockeEtLeJournalise) {
    TBaseParents b;
    auto p = Parent(u"nouveau");
    // The record is passed by reference and receives the identifier given by the table, whereas
    // the return value is the article's number. The note written after creation carries that
    // number.
    const std::uint32_t n = b.Table()->CreerArticleCS(p);
    EXPECT_EQ(p.Ident, 1u);  // copied back
    EXPECT_EQ(b.Item()->Journal.size(), 1u);
    EXPECT_EQ(b.Item()->Notes, (std::vector<std::string>{"après création " + std::to_string(n)}));
}

// The journal gets its entry after the deletion has succeeded. Were it written earlier, a failed
// or refused deletion would be replayed elsewhere while the article still exists here.
TEST(NetXi, UneSuppressionNEstJournaliseeQueFaite) {
    struct Cas {
        const char* Nom;
        bool EchecAvant;
        bool RefusHook;
    };
    const Cas cas[] = {
        {"avant-suppression en échec", true, false},
        {"suppression refusée", false, true},
        {"suppression faite", false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseParents b;
        const std::uint32_t n = b.Creer(u"p");
        // The creation just above put one entry in the journal; without this the counts at the end
        // would be one too high.
        b.Item()->Journal.clear();
        b.Item()->EchouerAvantSuppression = c.EchecAvant;
        auto* hook = Creer<THookRefus>(b.Table());
        hook->RefuserSuppression = c.RefusHook;
        b.Table()->AjouterHook(Possede<THookXi>(hook));
        const bool reussie = !c.EchecAvant && !c.RefusHook;
        if (reussie)
            EXPECT_NO_THROW(b.Table()->SupprimerArticlesCS({&n, 1}));
        else
            EXPECT_THROW(b.Table()->SupprimerArticlesCS({&n, 1}), Exception);
        // Existence and journal must agree in all three cases: article gone with one entry, or
        // article present with none.
        EXPECT_EQ(b.Table()->ArticleExiste(n), !reussie);
        EXPECT_EQ(b.Item()->Journal.size(), reussie ? 1u : 0u);
    }
}

TEST(NetXi, MessagesDeSuppressionParCommande) {
    TBaseParents b;
    b.Creer(u"un");
    const std::uint32_t absents[] = {40, 41};
    // The same array is passed with a length of 1, then 2, because the message has a singular and
    // a plural form. Deleting absent articles by command is reported through r and does not throw.
    for (std::size_t nombre : {1u, 2u}) {
        RefPtr<IResultat> r;
        b.Item()->TraiterCommandeSuppression(r, {absents, nombre});
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetMessage(),
                  nombre == 1 ? u"Impossible de supprimer un article (PARENTS) - Erreur = 3"
                              : u"Impossible de supprimer des articles (PARENTS) - Erreur = 3");
    }
}

}  // namespace
}  // namespace vx::tests
