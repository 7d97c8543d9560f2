// Objects, interfaces and classes through the binary form: written under
// their class name, created again by name when read.

#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/objects/Instanciateur.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"
#include "serialisation/tests/ObjetsEssai.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx {
namespace {

using namespace essai;

// Written out by hand so that the writer and the reader are each checked against fixed bytes
// rather than against each other. A string is a 32-bit little-endian length followed by its
// characters, so the name takes 4 + 11 bytes. X = 3 follows as 03 00 00 00, and the one-letter
// name p as 01 00 00 00 70, which makes 24 bytes in all.
const Octets kPoint = Joindre({Chaines({"TPOINTESSAI"}), Hexa("03 00 00 00 01 00 00 00 70")});

TEST(ObjetsBinaire, AllerRetourParNomDeClasse) {
    DeclarerClassesEssai();
    auto* point = Creer<TPointEssai>(false);
    point->X = 3;
    point->Nom = String(u"p");
    PFormateurBinaire e = Ecrivain();
    e->WriteObjet(point, nullptr);
    // The raw pointer is the only hold on the object, so the test ends it by hand once the bytes
    // are written.
    point->Detruire();
    EXPECT_EQ(EnHexa(Contenu(*e)), EnHexa(kPoint));

    PFormateurBinaire l = Lecteur(kPoint);
    TObject* lu = l->ReadObjet(TFSTout::Classe());
    // The cast checks the class that was really created: the name in the stream decides it, not
    // the type the caller expects.
    auto* relu = dynamic_cast<TPointEssai*>(lu);
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->X, 3);
    EXPECT_EQ(relu->Nom, u"p");
    // The reader owns it: still alive after the references taken while reading.
    EXPECT_EQ(relu->CompteurReferences(), 0);
    relu->Detruire();

    // The class name is looked up without case.
    Octets minuscules = kPoint;
    // Bytes 0 to 3 hold the length and bytes 4 to 14 the eleven letters. Setting bit 0x20 turns an
    // ASCII capital into its small letter, as 0x54 (T) into 0x74 (t). The length and the field
    // data stay as they were.
    for (std::size_t i = 4; i < 15; ++i) minuscules[i] = static_cast<Octet>(minuscules[i] | 0x20);
    // The reader is a temporary that dies at the end of this statement, so the object returned has
    // to outlive it.
    TObject* encore = Lecteur(minuscules)->ReadObjet(nullptr);
    ASSERT_NE(dynamic_cast<TPointEssai*>(encore), nullptr);
    static_cast<TPointEssai*>(encore)->Detruire();
}

TEST(ObjetsBinaire, Nil) {
    PFormateurBinaire e = Ecrivain();
    e->WriteObjet(nullptr, nullptr);
    e->WriteInterface(nullptr, nullptr);
    // A null object and a null interface are written alike, as the three-letter string NIL: 4 + 3
    // = 7 bytes each.
    EXPECT_EQ(EnHexa(Contenu(*e)), "03 00 00 00 4E 49 4C 03 00 00 00 4E 49 4C");
    PFormateurBinaire l = Lecteur(Contenu(*e));
    EXPECT_EQ(l->ReadObjet(nullptr), nullptr);
    EXPECT_EQ(l->ReadInterface(nullptr), nullptr);
    // Two times seven bytes: each read took exactly its own NIL and nothing beyond it.
    EXPECT_EQ(Position(*l), 14);
}

TEST(ObjetsBinaire, NomsInconnus) {
    DeclarerClassesEssai();
    // Only the exact "NIL" means none; the same letters in lower case are a name.
    for (const char* nom : {"nil", "TINCONNUE", ""}) {
        PFormateurBinaire l = Lecteur(Chaines({nom}));
        // The message quotes the name as it stood in the stream, without changing its case.
        AttendreErreur([&] { l->ReadObjet(nullptr); },
                       U8("Les méta-informations de nom \"") + U8(nom) +
                           U8("\" sont incomplètes ou manquantes."));
    }
    // A name shared by two types finds neither. The second type stays in the
    // process's registry, so this runs in a child process: the other tests
    // keep reading TPointEssai.
    EXPECT_EXIT(
        {
            TSingletonMetaInfo::GetMetaInfo(Guid("{6A0C1E5E-5555-4C3B-9A51-0E0F0A0B0C05}"),
                                            u"TPointEssai");
            try {
                // Reached with the name now held by two GUIDs. A read that succeeds falls through
                // to the exit with status 1.
                Lecteur(kPoint)->ReadObjet(nullptr);
            } catch (const Exception& e) {
                // Status 0 means the right message, 2 another message and 1 no exception at all.
                // _Exit ends the child at once, without running destructors of static objects or
                // the remaining tests.
                std::_Exit(
                    e.Message() ==
                            U8("Les méta-informations de nom \"TPOINTESSAI\" sont incomplètes ou "
                               "manquantes.")
                        ? 0
                        : 2);
            }
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ObjetsBinaire, Classes) {
    DeclarerClassesEssai();
    PFormateurBinaire e = Ecrivain();
    e->WriteClasse(&TNoeudEssai::ClasseStatique());
    e->WriteClasse(nullptr);
    // A class reference is the name alone, with no field data after it, and a null class is the
    // same NIL as a null object.
    EXPECT_EQ(Contenu(*e), Chaines({"TNOEUDESSAI", "NIL"}));
    PFormateurBinaire l = Lecteur(Contenu(*e));
    // Addresses are compared: reading gives back the one static description of the class, not an
    // equal copy.
    EXPECT_EQ(l->ReadClasse(), &TNoeudEssai::ClasseStatique());
    EXPECT_EQ(l->ReadClasse(), nullptr);
    // The name is found in spite of its case, then refused because it belongs to an interface. The
    // message uses the declared spelling, IFSTout, not the one read.
    AttendreErreur([&] { Lecteur(Chaines({"ifstout"}))->ReadClasse(); },
                   U8("Le type IFSTout n'est pas une classe"));
}

// Declared through its descendant only.
class TSansInstanciateur : public TObjetSerialisable {
    VX_CLASSE(TSansInstanciateur, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
};
class TAvecInstanciateur : public TSansInstanciateur {
    VX_CLASSE(TAvecInstanciateur, TSansInstanciateur)

public:
    using TSansInstanciateur::TSansInstanciateur;
};

TEST(ObjetsBinaire, ClassesQuOnNePeutCreer) {
    DeclarerClassesEssai();
    // Declaring the descendant also makes its parent known by name, but gives the parent no means
    // of creation. That is why the next read complains of a missing instanciator and not of an
    // unknown name.
    TObjetSerialisable::DeclarerMetaInfoClasse<TAvecInstanciateur>();
    AttendreErreur([&] { Lecteur(Chaines({"TSansInstanciateur"}))->ReadObjet(nullptr); },
                   U8("Pas d'instanciateur pour les méta-informations de nom TSANSINSTANCIATEUR"));
    // This class was declared directly, yet ends in the same error: a class with a pure virtual
    // method cannot be instantiated.
    AttendreErreur([&] { Lecteur(Chaines({"TAbstraiteEssai"}))->ReadObjet(nullptr); },
                   U8("Pas d'instanciateur pour les méta-informations de nom TABSTRAITEESSAI"));
    // An interface type has no instanciator either.
    AttendreErreur([&] { Lecteur(Chaines({"IFSTout"}))->ReadInterface(nullptr); },
                   U8("Pas d'instanciateur pour les méta-informations de nom IFSTout"));
}

// A type whose instanciator makes plain objects.
class TObjetBrut : public TObject {
public:
    // Counted from the start of the process and not reset, so the test's expected value of 1
    // supposes that it alone creates these objects.
    static inline int Destructions = 0;
    ~TObjetBrut() override { ++Destructions; }
};
class TInstanciateurBrut : public TCustomInstanciateur {
public:
    // The result derives from TObject only, so it has no interface through which the reader could
    // ask it to read itself.
    TObject* Instancier() override { return new TObjetBrut(); }
};

TEST(ObjetsBinaire, ObjetsNonInterfacablesRefuses) {
    RefPtr<IMetaInfo> mi =
        TSingletonMetaInfo::GetMetaInfo(Guid("{6A0C1E5E-6666-4C3B-9A51-0E0F0A0B0C06}"), u"TBrut");
    RefPtr<IAvecConteneur> instanciateur(Creer<TInstanciateurBrut>());
    // Attaching the instanciator under its IID is what lets the reader get past the
    // missing-instanciator error and reach the check on the object made.
    ASSERT_TRUE(mi->AttacherExtension(IInstanciateur::IID, instanciateur.get()));
    AttendreErreur([&] { Lecteur(Chaines({"TBrut"}))->ReadObjet(nullptr); },
                   U8("On ne sait desérialiser que des objets interfaçables"));
    // The refused object had already been created. The reader is the only one to know it, so it
    // must delete it before the error leaves.
    EXPECT_EQ(TObjetBrut::Destructions, 1);
}

TEST(ObjetsBinaire, EchecDeLectureDetruitLObjetUneFois) {
    DeclarerClassesEssai();
    // The four bytes feed the integer that the object reads before it throws, so the failure comes
    // from the object and not from a stream that ends too soon.
    const Octets octets = Joindre({Chaines({"TECHECLECTUREESSAI"}), Hexa("07 00 00 00")});
    // The counter is shared by the tests of the process, so only the difference from this starting
    // value means anything.
    const int avant = TEchecLectureEssai::Destructions;
    AttendreErreur([&] { Lecteur(octets)->ReadObjet(nullptr); }, U8("échec voulu"));
    // Exactly one more: a leak would leave the count unchanged, and a second destruction would add
    // two.
    EXPECT_EQ(TEchecLectureEssai::Destructions, avant + 1);
    AttendreErreur([&] { Lecteur(octets)->ReadInterface(nullptr); }, U8("échec voulu"));
    // The interface path holds the object by reference rather than by pointer, and must still end
    // with a single destruction.
    EXPECT_EQ(TEchecLectureEssai::Destructions, avant + 2);
}

TEST(ObjetsBinaire, InterfaceLueLibereeAvecSaDerniereReference) {
    DeclarerClassesEssai();
    // There is no integer after the name. None is needed, because the object's reading method is
    // not called in the form asked for below; if it were, the read would throw.
    const Octets octets = Joindre({Chaines({"TECHECLECTUREESSAI"})});
    // An object that reads nothing: read in a form it does not offer.
    const int avant = TEchecLectureEssai::Destructions;
    {
        RefPtr<IInterface> lue = Lecteur(octets)->ReadInterface(TFSPourTrace::Classe());
        ASSERT_TRUE(lue);
        EXPECT_TRUE(Supports<IFSTout>(lue));
        // The reader is already gone here, so the reference held by lue is what keeps the object
        // alive.
        EXPECT_EQ(TEchecLectureEssai::Destructions, avant);
    }
    EXPECT_EQ(TEchecLectureEssai::Destructions, avant + 1);
}

TEST(ObjetsBinaire, ObjetsImbriques) {
    DeclarerClassesEssai();
    TNoeudEssai* chaine = Chaine(3);
    PFormateurBinaire e = Ecrivain();
    e->WriteObjet(chaine, nullptr);
    // Destroying the head is enough, since each node destroys the one it points to.
    chaine->Detruire();
    // Each node is written inside the one before it: name, value, then the whole of the next node.
    // The final NIL stands for the null pointer of node 3.
    EXPECT_EQ(Contenu(*e),
              Joindre({Chaines({"TNOEUDESSAI"}), Hexa("01 00 00 00"), Chaines({"TNOEUDESSAI"}),
                       Hexa("02 00 00 00"), Chaines({"TNOEUDESSAI"}), Hexa("03 00 00 00"),
                       Chaines({"NIL"})}));
    auto* relue = dynamic_cast<TNoeudEssai*>(Lecteur(Contenu(*e))->ReadObjet(nullptr));
    ASSERT_NE(relue, nullptr);
    std::vector<int> valeurs;
    // Walks the links rather than counting objects, so both the order and the end of the chain are
    // checked.
    for (TNoeudEssai* n = relue; n; n = n->Suivant) valeurs.push_back(n->Valeur);
    EXPECT_EQ(valeurs, (std::vector<int>{1, 2, 3}));
    relue->Detruire();
}

TEST(ObjetsBinaire, ImbricationBornee) {
    DeclarerClassesEssai();
    // Tests both sides of the limit, with one node per level. At the limit the last node still
    // reads its closing NIL, so that NIL must not be refused as a level too many.
    for (int profondeur :
         {TCustomFormateur::kProfondeurLectureMax, TCustomFormateur::kProfondeurLectureMax + 1}) {
        TNoeudEssai* chaine = Chaine(profondeur);
        PFormateurBinaire e = Ecrivain();
        // Writing succeeds at both depths: the bound applies to reading only.
        e->WriteObjet(chaine, nullptr);
        chaine->Detruire();
        PFormateurBinaire l = Lecteur(Contenu(*e));
        if (profondeur == TCustomFormateur::kProfondeurLectureMax) {
            TObject* lue = l->ReadObjet(nullptr);
            ASSERT_NE(lue, nullptr);
            static_cast<TNoeudEssai*>(lue)->Detruire();
        } else {
            // The stream itself is well formed. One level beyond the limit is enough to refuse it,
            // which bounds the recursion a stream can cause.
            AttendreErreur<EReadError>([&] { l->ReadObjet(nullptr); }, kErreurLecture);
        }
    }
}

// Reads the object of its context named "NetBase".
class TObjetContextuel : public TObjetSerialisable {
    VX_CLASSE(TObjetContextuel, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        // The context is reached through the formatter that is reading, so an object needs no
        // other link to its surroundings. Nothing is taken from the stream, which is why the
        // test's data is the class name alone.
        Base = Supports<IContexteSerialisation>(AFormateur->GetContexteSerialisation())
                   ->GetObjet(u"NetBase");
    }
    // Borrowed from the context: destroying this object leaves Base alone.
    TObject* Base = nullptr;
};

TEST(ObjetsBinaire, LesObjetsLusVoientLeContexte) {
    TObjetSerialisable::DeclarerMetaInfoClasse<TObjetContextuel>();
    // A local object declared before the context, so that it outlives the context that keeps its
    // address.
    TObject base;
    RefPtr<IContexteSerialisation> contexte(Creer<TContexteSerialisation>(nullptr));
    contexte->SetObjet(u"NetBase", &base);
    PFormateurBinaire l = Lecteur(Chaines({"TObjetContextuel"}));
    // Must come before the read, because the object looks up its base while it is being read.
    l->SetContexteSerialisation(Supports<IInterface>(contexte));
    auto* lu = dynamic_cast<TObjetContextuel*>(l->ReadObjet(nullptr));
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->Base, &base);
    lu->Detruire();
}

}  // namespace
}  // namespace vx
