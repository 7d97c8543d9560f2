/*
 * Checks which serialisation method a format calls on an object, depending on the forms that
 * object offers. TObjetFormes takes its forms as a bit mask and records in Appels the method
 * called and the format received, which the tests compare with a table of expected calls. The
 * other tests follow a format into nested objects, look at the octets written for a trace, and
 * pass objects that have no interface. Objects made with Creer are released by hand through
 * Detruire.
 */
#include <gtest/gtest.h>

#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/tests/ObjetsEssai.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx {
namespace {

using namespace essai;

struct CasForme {
    TypeClasseFormatSerialisation Format;
    // A combination of the f... flags; 0 is an object that offers no form, on which nothing is
    // called.
    unsigned Formes;       // what the object offers
    const char* Ecriture;  // method called when writing ("" for none)
    const char* Lecture;   // method called when reading ("" for none)
};

// Used to label a failing row by the class of its format, since the pointer alone would tell
// nothing.
std::string Nom(TypeClasseFormatSerialisation AFormat) {
    return Utf16VersUtf8(AFormat->ClassType().Nom);
}

TEST(Formats, ChoixDeLaFormeEtRepli) {
    const auto tout = TFSTout::Classe();
    const auto trace = TFSPourTrace::Classe();
    const auto v1 = TFSSerialisationGeneriqueV1::Classe();
    const auto sousParametre = TFSSerialisationGeneriqueV1SousParametre::Classe();
    const auto elements = TFSElements::Classe();
    const auto persistance = TFSPersistanceParametresBase::Classe();
    const auto rollback = TFSRollbackTransaction::Classe();
    const auto commandes = TFSFichierCommandes::Classe();
    // Each format looks for its own form first, then falls back step by step: sousParametre to v1
    // to tout, rollback and persistance to elements to tout. A form that was not asked for is
    // ignored, so tout on fTout | fSousParametre still calls "Serialiser". Two formats are uneven:
    // persistance has a form of its own for reading but writes through elements, and trace never
    // reads.
    const CasForme cas[] = {
        {tout, fTout, "Serialiser", "Deserialiser"},
        {tout, 0, "", ""},
        {tout, fTout | fSousParametre, "Serialiser", "Deserialiser"},
        {trace, fTout | fTrace, "SerialiserPourTrace", ""},
        {trace, fTout, "Serialiser", ""},
        {trace, 0, "", ""},
        {v1, fTout | fV1, "SerialiserGeneriqueV1", "DeserialiserGeneriqueV1"},
        {v1, fTout, "Serialiser", "Deserialiser"},
        {sousParametre, fTout | fSousParametre, "SerialiserSousParametre",
         "DeserialiserSousParametre"},
        {sousParametre, fTout | fV1, "SerialiserGeneriqueV1", "DeserialiserGeneriqueV1"},
        {sousParametre, fTout, "Serialiser", "Deserialiser"},
        {elements, fTout | fElements, "SerialiserElements", "DeserialiserElements"},
        {elements, fTout, "Serialiser", "Deserialiser"},
        {persistance, fTout | fElements | fPersistance, "SerialiserElements",
         "DeserialiserPersistanceParametres"},
        {persistance, fTout | fElements, "SerialiserElements", "DeserialiserElements"},
        {persistance, fTout, "Serialiser", "Deserialiser"},
        {rollback, fTout | fElements | fRollback, "SerialiserRollbackTransaction",
         "DeserialiserRollbackTransaction"},
        {rollback, fTout | fElements, "SerialiserElements", "DeserialiserElements"},
        {rollback, fTout, "Serialiser", "Deserialiser"},
        {commandes, fTout | fCommandes, "SerialiserFichierCommandes",
         "DeserialiserFichierCommandes"},
        {commandes, fTout, "Serialiser", "Deserialiser"},
    };
    for (const CasForme& c : cas) {
        SCOPED_TRACE(Nom(c.Format) + " / offers " + std::to_string(c.Formes));
        // One formatter serves both calls. The row is judged on what the object recorded, not on
        // the stream.
        PFormateurBinaire formateur = Lecteur(Hexa("05 00 00 00"));
        auto* objet = Creer<TObjetFormes>(c.Formes);
        // Writing comes before reading, and the expected list below is built in that order.
        c.Format->Serialiser(objet->CommeInterface(), formateur.get());
        c.Format->Deserialiser(objet->CommeInterface(), formateur.get());

        std::vector<std::string> attendus;
        // An empty name adds nothing, so a row with "Serialiser" and "" expects one call, and a
        // row with two empty names expects none.
        for (const char* m : {c.Ecriture, c.Lecture})
            if (*m) attendus.push_back(m);
        // Fatal on purpose: the loop below indexes Appels by the size of attendus.
        ASSERT_EQ(objet->Appels.size(), attendus.size());
        for (std::size_t i = 0; i < attendus.size(); ++i) {
            EXPECT_EQ(objet->Appels[i].Methode, attendus[i]);
            // A fallback still hands over the form first asked for.
            EXPECT_EQ(objet->Appels[i].Format, c.Format) << attendus[i];
        }
        objet->Detruire();
    }
}

TEST(Formats, LesObjetsImbriquesRecoiventLaFormeDemandee) {
    // The envelope offers only IFSTout: the form reaches its content anyway.
    auto* contenu = Creer<TObjetFormes>(fTout | fV1 | fSousParametre);
    auto* enveloppe = Creer<TEnveloppeEssai>(false);
    enveloppe->Contenu = contenu;
    PFormateurBinaire formateur = Ecrivain();
    // The format is given once, for the envelope; the content is reached from inside the
    // envelope's own serialisation.
    formateur->WriteObjet(enveloppe, TFSSerialisationGeneriqueV1SousParametre::Classe());
    ASSERT_EQ(contenu->Appels.size(), 1u);
    EXPECT_EQ(contenu->Appels[0].Methode, "SerialiserSousParametre");
    EXPECT_EQ(contenu->Appels[0].Format, TFSSerialisationGeneriqueV1SousParametre::Classe());
    // Both objects are named on the stream, nothing else was written.
    EXPECT_EQ(Contenu(*formateur), Chaines({"TENVELOPPEESSAI", "TOBJETFORMES"}));
    enveloppe->Detruire();
    // Destroyed separately, because the envelope does not destroy its content.
    contenu->Detruire();
}

TEST(Formats, PourTraceNeLitRien) {
    DeclarerClassesEssai();
    auto* point = Creer<TPointEssai>(false);
    point->X = 3;
    point->Nom = String(u"p");
    PFormateurBinaire ecrivain = Ecrivain();
    TFSPourTrace::Classe()->Serialiser(point->CommeInterface(), ecrivain.get());
    // Without IFSPourTrace the object is written as with TFSTout.
    PFormateurBinaire tout = Ecrivain();
    TFSTout::Classe()->Serialiser(point->CommeInterface(), tout.get());
    EXPECT_EQ(Contenu(*ecrivain), Contenu(*tout));
    // X as four octets, low one first (3), then the length of the text (1), then "p" (70 in
    // hexadecimal). There is no class name here, because Serialiser is called directly and not
    // through WriteObjet.
    EXPECT_EQ(EnHexa(Contenu(*ecrivain)), "03 00 00 00 01 00 00 00 70");

    PFormateurBinaire lecteur = Lecteur(Contenu(*ecrivain));
    // Reset so that a read would show: the stream holds 3, and X must still be 0 afterwards, with
    // the position not moved.
    point->X = 0;
    TFSPourTrace::Classe()->Deserialiser(point->CommeInterface(), lecteur.get());
    EXPECT_EQ(Position(*lecteur), 0);
    EXPECT_EQ(point->X, 0);
    point->Detruire();
}

TEST(Formats, AvecFormatSurUnObjetOrdinaire) {
    PFormateurBinaire formateur = Ecrivain();
    // A plain object has no interfaces: nothing happens.
    TObject ordinaire;
    TFSTout::Classe()->SerialiserAvecFormat(&ordinaire, formateur.get());
    TFSTout::Classe()->DeserialiserAvecFormat(&ordinaire, formateur.get());
    // A null object is accepted too and writes nothing, which the size check below covers for all
    // three calls.
    TFSTout::Classe()->SerialiserAvecFormat(nullptr, formateur.get());
    EXPECT_EQ(formateur->GetFlux()->GetSize(), 0);

    // An interfaced one goes through the form.
    auto* objet = Creer<TObjetFormes>(fTout | fElements);
    // Takes the object itself and not an interface: finding the interface is left to the method.
    TFSElements::Classe()->SerialiserAvecFormat(objet, formateur.get());
    ASSERT_EQ(objet->Appels.size(), 1u);
    EXPECT_EQ(objet->Appels[0].Methode, "SerialiserElements");
    objet->Detruire();
}

}  // namespace
}  // namespace vx
