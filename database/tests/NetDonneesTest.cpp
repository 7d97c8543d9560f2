// Data items: the four steps of a write or a read fail once, together;
// partial sending switches once; converters by name, after the read and
// after a table.

#include <gtest/gtest.h>

#include "database/donnees/DictionnaireConvertisseurs.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/tests/OutilsNetBase.h"
#include "foundation/containers/ExceptionsConteneurs.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

TEST(NetDonnee, LesEtapesEnEchecEchouentEnsembleUneFois) {
    struct Cas {
        const char* Nom;
        bool Ecriture;
        String Titre;
    };
    const Cas cas[] = {
        {"écriture", true, u"Erreur de sérialisation NetDonnee TABLE"},
        {"lecture", false, u"Erreur de désérialisation NetDonnee TABLE"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        RefPtr<TDonneeEtapes> donnee(Creer<TDonneeEtapes>(nullptr, u"TABLE"));
        donnee->Erreurs[0] = u"avant";
        donnee->Erreurs[1] = u"entête";
        donnee->Erreurs[2] = u"données";
        donnee->Erreurs[3] = u"après";
        RefPtr<IResultat> resultat;
        try {
            if (c.Ecriture)
                donnee->Serialiser(nullptr, nullptr);
            else
                donnee->Deserialiser(nullptr, nullptr);
            ADD_FAILURE() << "no exception";
        } catch (const EExceptionSerializationNetDonnee& E) {
            EXPECT_TRUE(c.Ecriture);
            resultat = E.Resultat();
        } catch (const EExceptionDeserializationNetDonnee& E) {
            EXPECT_FALSE(c.Ecriture);
            resultat = E.Resultat();
        }
        ASSERT_NE(resultat, nullptr);
        EXPECT_EQ(resultat->GetMessage(), c.Titre);
        IResultats details = resultat->GetResultats();
        ASSERT_EQ(details.size(), 4u);
        EXPECT_EQ(details[0]->GetMessage(), u"avant");
        EXPECT_EQ(details[3]->GetMessage(), u"après");
    }
}

TEST(NetDonnee, UneSeuleEtapeEnEchecNEmpechePasLesAutres) {
    RefPtr<TDonneeEtapes> donnee(Creer<TDonneeEtapes>(nullptr, u"T"));
    donnee->Erreurs[1] = u"entête";
    const String message = MessageTexteDe<EExceptionSerializationNetDonnee>(
        [&] { donnee->Serialiser(nullptr, nullptr); });
    EXPECT_EQ(message, u"Erreur de sérialisation NetDonnee T");
    donnee->Erreurs[1].clear();
    EXPECT_NO_THROW(donnee->Serialiser(nullptr, nullptr));
}

TEST(NetDonnee, EnvoiPartielBasculeUneFoisParChangement) {
    RefPtr<TDonneeEtapes> donnee(Creer<TDonneeEtapes>(nullptr, u"T"));
    donnee->SetActif(true);
    donnee->SetActif(true);
    EXPECT_EQ(donnee->Debuts, 1);
    EXPECT_EQ(donnee->Fins, 0);
    donnee->SetActif(false);
    donnee->SetActif(false);
    EXPECT_EQ(donnee->Fins, 1);
    EXPECT_FALSE(donnee->GetActif());
}

struct TNoteSuppression {
    std::vector<TCustomNetDonnee*> Supprimees;
    void Noter(TCustomNetDonnee* ADonnee) { Supprimees.push_back(ADonnee); }
};

TEST(NetDonnee, LesAbonnesApprennentSaDisparition) {
    TNoteSuppression note;
    TCustomNetDonnee* donnee = Creer<TDonneeEtapes>(nullptr, u"T");
    donnee->SurSuppression().Abonner(
        TypePtrMethode<TOnDeleteCustomNetDonnee>::De<&TNoteSuppression::Noter>(&note));
    donnee->Detruire();
    ASSERT_EQ(note.Supprimees.size(), 1u);
    EXPECT_EQ(note.Supprimees[0], donnee);
}

// A converter that counts its runs and answers what it is told.
class TConvertisseurNote
    : public Implements<TObjetInterfacable, IConvertisseurPostLecture, IConvertisseurPostTable> {
public:
    TConvertisseurNote(std::vector<std::string>& AJournal, std::string ANom)
        : FJournal(AJournal), FNom(std::move(ANom)) {}
    String Erreur;
    bool Lever = false;
    RefPtr<IErreur> ExecuterPostLecture() override {
        FJournal.push_back(FNom);
        if (Lever) throw Exception(u"converti de travers");
        return Erreur.empty() ? nullptr : RefPtr<IErreur>(Creer<TErreur>(Erreur));
    }
    RefPtr<IResultat> ExecuterPostTable(TClassXiCS) override {
        FJournal.push_back(FNom + " table");
        return Erreur.empty() ? nullptr : RefPtr<IResultat>(Creer<TErreur>(Erreur));
    }

private:
    std::vector<std::string>& FJournal;
    std::string FNom;
};

TEST(DictionnaireConvertisseurs, UnNomPrisGardeSonPremierConvertisseur) {
    std::vector<std::string> journal;
    TDictionnaireConvertisseurs d;
    auto* premier = Creer<TConvertisseurNote>(journal, "premier");
    d.AjouterConvertisseur(u"C", ObjetTenu(premier));
    d.AjouterConvertisseur(u"C", ObjetTenu(Creer<TConvertisseurNote>(journal, "second")));
    EXPECT_EQ(d.GetConvertisseur(u"C"), premier);
    // Listed twice: the kept converter runs twice.
    EXPECT_EQ(d.TraiterPostLecture(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"premier", "premier"}));
}

TEST(DictionnaireConvertisseurs, PostLectureRassembleLesEchecsSansLever) {
    std::vector<std::string> journal;
    TDictionnaireConvertisseurs d;
    auto* a = Creer<TConvertisseurNote>(journal, "a");
    a->Lever = true;
    auto* b = Creer<TConvertisseurNote>(journal, "b");
    b->Erreur = u"b en échec";
    d.AjouterConvertisseur(u"A", ObjetTenu(a));
    d.AjouterConvertisseur(u"B", ObjetTenu(b));
    d.AjouterTranslateurCardinal(u"T");  // not a post-read converter
    RefPtr<IErreur> erreur = d.TraiterPostLecture();
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->GetMessage(),
              u"---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture");
    IResultats details = erreur->GetResultats();
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[0]->GetMessage(), u"converti de travers");
    EXPECT_EQ(details[1]->GetMessage(), u"b en échec");
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST(DictionnaireConvertisseurs, PostTableDansLOrdreDInscriptionParClasse) {
    std::vector<std::string> journal;
    TDictionnaireConvertisseurs d;
    auto* un = Creer<TConvertisseurNote>(journal, "un");
    auto* deux = Creer<TConvertisseurNote>(journal, "deux");
    deux->Erreur = u"deux en échec";
    d.AjouterConvertisseurPostTable(u"UN", ObjetTenu(un),
                                    {&typeid(TXiParents), &typeid(TXiEnfants)});
    d.AjouterConvertisseurPostTable(u"DEUX", ObjetTenu(deux), {&typeid(TXiParents)});
    RefPtr<IResultat> r = d.TraiterPostTable(&typeid(TXiParents));
    EXPECT_EQ(journal, (std::vector<std::string>{"un table", "deux table"}));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetMessage(), u"Erreurs");
    EXPECT_EQ(d.TraiterPostTable(&typeid(TXiEnfants)), nullptr);
    EXPECT_EQ(d.TraiterPostTable(&typeid(TXiNoeuds)), nullptr);
}

TEST(DictionnaireConvertisseurs, Translations) {
    TDictionnaireConvertisseurs d;
    d.AjouterTranslateurCardinal(u"T");
    d.AjouterTranslation(u"T", 0, 77);
    d.AjouterTranslation(u"T", 4, 40);
    EXPECT_EQ(d.Translater(u"T", 0), 0u);  // 0 is never looked up
    EXPECT_EQ(d.Translater(u"T", 4), 40u);
    EXPECT_EQ(d.Translater(u"T", 5), 0u);
    EXPECT_THROW(d.AjouterTranslation(u"T", 4, 41), EListError);
    EXPECT_THROW(d.Translater(u"ABSENT", 4), EListError);
    // A converter that is no translator translates nothing.
    std::vector<std::string> journal;
    d.AjouterConvertisseur(u"C", ObjetTenu(Creer<TConvertisseurNote>(journal, "c")));
    d.AjouterTranslation(u"C", 1, 2);
    EXPECT_EQ(d.Translater(u"C", 1), 0u);
    d.Supprimer(u"T");
    EXPECT_FALSE(d.ContainsKey(u"T"));
}

}  // namespace
}  // namespace vx::tests
