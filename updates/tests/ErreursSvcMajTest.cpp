// The update service's errors: their bytes after the TErreur part, their
// texts, and the journey inside an EResultat.

#include <gtest/gtest.h>

#include "foundation/objects/Instanciateur.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/tests/OutilsErreurs.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"
#include "serialisation/tests/OutilsEssai.h"
#include "updates/erreurs/ErreursSvcMaj.h"
#include "updates/evenements/EvenementsSvcMaj.h"

namespace vx::essai {
namespace {

// Errors are built directly or by class name, filled with Definir, then checked through their
// bytes, their message or a full trip inside an exception. The tests share nothing but the
// declarations made once for the suite.
class ErreursSvcMajTest : public ::testing::Test {
protected:
    // Classes are found by name when an error is created from its metainfo, so they must be
    // declared before the first test. The events are needed too, as one test compares an error's
    // text with an event's.
    static void SetUpTestSuite() {
        DeclarerResultats();
        DeclarerErreursSvcMaj();
        DeclarerEvenementsSvcMaj();
    }
};

// The bytes that Serialiser writes.
Octets Octets_(TErreur& AErreur) {
    // The same format class, TFSTout, serves for writing here and for reading in the signature
    // test, so bytes from one can be fed to the other.
    auto f = Ecrivain();
    AErreur.Serialiser(f.get(), TFSTout::Classe());
    return Contenu(*f);
}

TEST_F(ErreursSvcMajTest, LaPlaceDisqueSEcritEntierPuisLecteurEtSeDitLecteurPuisEntier) {
    RefPtr<TSvcMajErreurPlaceDisqueInsuffisante> e(Creer<TSvcMajErreurPlaceDisqueInsuffisante>());
    e->Definir(u"FPlaceLibre", std::int32_t{12});
    e->Definir(u"FLecteur", String(u"C"));
    RefPtr<TErreur> nue(Creer<TErreur>());
    // The bytes of a bare TErreur form the prefix, followed by the integer 12 and then the string
    // "C". The sentence names them the other way round, so swapping the fields to suit the text
    // would break the stored form.
    EXPECT_EQ(EnHexa(Octets_(*e)), EnHexa(Joindre({Octets_(*nue), Entier(12), Chaines({"C"})})));
    EXPECT_EQ(Utf16VersUtf8(e->GetMessage()),
              "Le téléchargement a été annulé. La place disponible sur le lecteur C est "
              "insuffisante (12 Mo restants).");
}

TEST_F(ErreursSvcMajTest, LaConnexionDitLeTexteDeLEvenement) {
    RefPtr<TSvcMajErreurConnecWinHttp> e(Creer<TSvcMajErreurConnecWinHttp>());
    e->Definir(u"FCodeErreur", std::int32_t{12029});
    RefPtr<TEvenementErrConnecWinHttp> ev(Creer<TEvenementErrConnecWinHttp>(12029));
    EXPECT_EQ(e->GetMessage(), u"Connexion internet impossible. Erreur http 12029.");
    // The first check fixes the wording, the second ties the error to the event made with the same
    // code: changing one text without the other fails here.
    EXPECT_EQ(e->GetMessage(), ev->GetMessageEvenement());
}

TEST_F(ErreursSvcMajTest, LaSignatureSEcritCommeUneErreurNueEtGardeSonTexte) {
    // A plain TErreur whose stored text is something else.
    RefPtr<TErreur> nue(Creer<TErreur>(u"texte du service"));
    const Octets octets = Octets_(*nue);
    RefPtr<TSvcMajErreurSignature> e(Creer<TSvcMajErreurSignature>());
    auto lecteur = Lecteur(octets);
    e->Deserialiser(lecteur.get(), TFSTout::Classe());
    // The reader has to stop exactly at the end of the bare error's bytes. A field of its own in
    // this class would make it read further.
    EXPECT_EQ(Position(*lecteur), static_cast<std::int64_t>(octets.size()));
    // Writing the error again gives back the same bytes, so the text received is kept even though
    // GetMessage shows the fixed sentence instead.
    EXPECT_EQ(EnHexa(Octets_(*e)), EnHexa(octets));
    EXPECT_EQ(Utf16VersUtf8(e->GetMessage()),
              "Le service de mise à jour ne peut pas vérifier les signatures numériques des "
              "exécutables qu'il télécharge sur ce poste. Veuillez effectuer les mises à jour "
              "Windows.");
}

TEST_F(ErreursSvcMajTest, LeTypeMimeNeMontreQueLeTypeEtDonneLeContenuParSonInterface) {
    RefPtr<TSvcMajErreurTypeMimeNonValide> e(Creer<TSvcMajErreurTypeMimeNonValide>());
    e->Definir(u"FTypeMime", String(u"text/html"));
    e->Definir(u"FContenuReponse", String(u"<html>proxy</html>"));
    EXPECT_EQ(e->GetMessage(), u"Le Type Mime n'est pas valide : text/html");
    // Starts from the general IResultat, as a holder of any result would. The response body is
    // absent from the message and is reached through the specific interface.
    RefPtr<IResultat> r(e);
    RefPtr<IErreurTypeMimeNonValide> i = Supports<IErreurTypeMimeNonValide>(r);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->GetContenuReponse(), u"<html>proxy</html>");
    // An error of another class must not answer to that interface, or a caller would ask it for a
    // body it does not have.
    RefPtr<IResultat> autre(Creer<TSvcMajErreurInstallation>());
    EXPECT_FALSE(Supports<IErreurTypeMimeNonValide>(autre));
}

// Values for every own field of an error.
void Remplir(TSvcMajErreur& AErreur) {
    // One counter runs over texts and integers alike, in descriptor order, so no two fields of an
    // error share a number. For the disk space error the integer comes first and gets -1999999999,
    // then the drive gets "é2". The accent makes the texts travel as more than plain ASCII.
    int k = 0;
    for (const TChampErreur& c : AErreur.Descripteur().Champs) {
        if (c.Genre == GenreChampErreur::Texte)
            AErreur.Definir(c.Nom, u"é" + Utf8VersUtf16(std::to_string(++k)));
        else
            AErreur.Definir(c.Nom, std::int32_t{-2000000000 + ++k});
    }
}

TEST_F(ErreursSvcMajTest, ChaqueErreurArriveEntiereDansUnEResultat) {
    const struct {
        const char16_t* Classe;
        const char* Message;  // with the values Remplir gives
    } attendus[] = {
        {u"TSvcMajErreurVersionInexistante", "La version é1 n'est pas disponible."},
        {u"TSvcMajErreurVersionEnCours", "La version é1 est déjà en cours de téléchargement."},
        {u"TSvcMajErreurConnecWinHttp", "Connexion internet impossible. Erreur http -1999999999."},
        {u"TSvcMajErreurPlaceDisqueInsuffisante",
         "Le téléchargement a été annulé. La place disponible sur le lecteur é2 est insuffisante "
         "(-1999999999 Mo restants)."},
        {u"TSvcMajErreurTypeMimeNonValide", "Le Type Mime n'est pas valide : é1"},
        {u"TSvcMajErreurFichierNonSigne",
         "Le fichier reçu n'est pas correctement signé. Code Erreur : é1"},
        {u"TSvcMajErreurInstallation",
         "Au moins un processus en exécution empêche le lancement de l'installation. é1"},
        {u"TSvcMajErreurSignature",
         "Le service de mise à jour ne peut pas vérifier les signatures numériques des "
         "exécutables qu'il télécharge sur ce poste. Veuillez effectuer les mises à jour "
         "Windows."},
    };
    // An error added to the descriptors without a row in this table stops the test here.
    ASSERT_EQ(DescripteursErreursSvcMaj().size(), std::size(attendus));
    for (const auto& a : attendus) {
        SCOPED_TRACE(Utf16VersUtf8(a.Classe));
        const TClasse* classe = nullptr;
        // The error is created from its name alone, through the metainfo and its instantiator,
        // without the test naming the C++ type.
        RefPtr<IMetaInfo> mi = TSingletonMetaInfo::GetMetaInfoParNom(a.Classe);
        ASSERT_TRUE(mi);
        auto instanciateur = Supports<IInstanciateur>(mi);
        ASSERT_TRUE(instanciateur);
        RefPtr<IResultat> cree = Supports<IResultat>(instanciateur->InstancierInterface());
        // The new RefPtr takes its own reference while "cree" still holds the object. A class that
        // does not derive from TSvcMajErreur gives null and stops at the next line.
        RefPtr<TSvcMajErreur> erreur(dynamic_cast<TSvcMajErreur*>(cree.get()));
        ASSERT_TRUE(erreur);
        classe = &erreur->ClassType();
        Remplir(*erreur);
        EXPECT_EQ(Utf16VersUtf8(erreur->GetMessage()), a.Message);

        EResultat envoyee{RefPtr<IResultat>(erreur)};
        // What comes back is another exception object, rebuilt from serialised data. The checks
        // below go from the outside in: exception class, message, then the result it carries.
        Possede<EExceptionSerialisable> recue = AllerRetour(envoyee);
        ASSERT_TRUE(recue);
        EXPECT_EQ(recue->ClassType().Nom, u"EResultat");
        EXPECT_EQ(Utf16VersUtf8(recue->Message()), a.Message);
        RefPtr<IExceptionAvecResultat> avec = Supports<IExceptionAvecResultat>(recue.get());
        ASSERT_TRUE(avec);
        auto* relue = dynamic_cast<TSvcMajErreur*>(avec->GetResultat().get());
        ASSERT_TRUE(relue);
        // Comparing addresses asks for the very same class descriptor, so an error rebuilt as its
        // base class fails even if its message looks right.
        EXPECT_EQ(&relue->ClassType(), classe);
        EXPECT_EQ(relue->Valeurs(), erreur->Valeurs());
        EXPECT_TRUE(relue->EstErreur());
        EXPECT_FALSE(relue->EstAnnulation());
    }
}

}  // namespace
}  // namespace vx::essai
