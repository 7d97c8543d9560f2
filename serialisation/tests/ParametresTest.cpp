// Typed parameters: their bytes in the binary form, reading back, the
// elements and trace forms, Assigner, and the links between parameter
// classes and the data types they carry.
#include <gtest/gtest.h>

#include <functional>

#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"
#include "serialisation/parametres/LiensTypeDonnee.h"
#include "serialisation/parametres/Parametres.h"
#include "serialisation/tests/FormateurJournal.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx {
namespace {

using namespace essai;

// Creates the parameter through its class reference, without a value or a name, which suits a
// target for reading. Creer hands back a general object pointer, so the static_cast holds only for
// classes built on TObjetInterfacable; Supports then asks that object for the typed interface.
template <class K>
RefPtr<typename K::TInterface> Nouveau() {
    return Supports<typename K::TInterface>(
        static_cast<TObjetInterfacable*>(K::ClasseStatique().Creer(false))->CommeInterface());
}

// The value goes in through the typed interface, then the parameter is returned as
// ICustomParametre, so that parameters of different kinds fit in one table of cases. The
// LibererValeur flag is left as created, which the trace test expects to be false.
template <class K>
RefPtr<ICustomParametre> Avec(const typename K::TValeur& AValeur, StringView ANom = u"N") {
    RefPtr<typename K::TInterface> p = Nouveau<K>();
    p->SetValeur(AValeur);
    p->SetNom(ANom);
    return RefPtr<ICustomParametre>(p);
}

// Each call writes to a new stream, so the bytes returned belong to this parameter alone. They are
// returned by value and stay usable once the formatter is destroyed on return.
Octets Ecrire(ICustomParametre* AParametre, TypeClasseFormatSerialisation AFormat) {
    PFormateurBinaire e = Ecrivain();
    AFormat->Serialiser(AParametre, e.get());
    return Contenu(*e);
}

// The seven bytes are the name's length (01 00 00 00), "X" (58), the LibererValeur flag, false by
// default (00), and the value true (01).
TEST(Parametres, BooleenCreeParCreer) {
    RefPtr<IParametreBooleen> p = TParametreBooleen::Creer(true, u"X");
    EXPECT_EQ(EnHexa(Ecrire(p.get(), TFSTout::Classe())), "01 00 00 00 58 00 01");
}

// Each member under TFSTout: name "N", the flag, then its value.
struct CasValeur {
    const char* Nom;
    // Functions rather than ready parameters: each object is created inside the loop, under the
    // trace that names its case. Faire gives the parameter to write, Vide an unset one of the same
    // class to read into.
    std::function<RefPtr<ICustomParametre>()> Faire;
    std::function<RefPtr<ICustomParametre>()> Vide;
    // Bytes of the value alone; the loop puts the name and the flag in front.
    const char* OctetsValeur;
};

TEST(Parametres, ValeurDeChaqueMembreEtRelecture) {
    // Numbers are written with the low byte first. A Byte takes four bytes, so 200 gives C8 00 00
    // 00; 1.5 is the double 3FF8000000000000, written from its last byte. Arrays and strings start
    // with a count of four bytes, so an empty one is four zeros and not nothing at all.
    const CasValeur cas[] = {
        {"Booleen", [] { return Avec<TParametreBooleen>(true); }, Nouveau<TParametreBooleen>, "01"},
        {"Byte", [] { return Avec<TParametreByte>(200); }, Nouveau<TParametreByte>, "C8 00 00 00"},
        {"Bytes",
         [] {
             return Avec<TParametreBytes>(Octets{0xAB, 0xCD});
         },
         Nouveau<TParametreBytes>, "02 00 00 00 AB CD"},
        {"Cardinal", [] { return Avec<TParametreCardinal>(0xFFFFFFFEu); },
         Nouveau<TParametreCardinal>, "FE FF FF FF"},
        {"DateTime", [] { return Avec<TParametreDateTime>(1.5); }, Nouveau<TParametreDateTime>,
         "00 00 00 00 00 00 F8 3F"},
        {"Double", [] { return Avec<TParametreDouble>(-2.0); }, Nouveau<TParametreDouble>,
         "00 00 00 00 00 00 00 C0"},
        {"Int64", [] { return Avec<TParametreInt64>(-2); }, Nouveau<TParametreInt64>,
         "FE FF FF FF FF FF FF FF"},
        {"Integer", [] { return Avec<TParametreInteger>(-1); }, Nouveau<TParametreInteger>,
         "FF FF FF FF"},
        {"IntegerDynArray",
         [] {
             return Avec<TParametreIntegerDynArray>({7, -1});
         },
         Nouveau<TParametreIntegerDynArray>, "02 00 00 00 07 00 00 00 FF FF FF FF"},
        {"IntegerDynArrayVide", [] { return Avec<TParametreIntegerDynArray>({}); },
         Nouveau<TParametreIntegerDynArray>, "00 00 00 00"},
        {"String", [] { return Avec<TParametreString>(u"ab"); }, Nouveau<TParametreString>,
         "02 00 00 00 61 62"},
        {"StringVide", [] { return Avec<TParametreString>(u""); }, Nouveau<TParametreString>,
         "00 00 00 00"},
    };
    for (const CasValeur& c : cas) {
        SCOPED_TRACE(c.Nom);
        RefPtr<ICustomParametre> p = c.Faire();
        // True differs from the flag's starting value, so a flag that was not written or not read
        // back would show.
        p->SetLibererValeur(true);
        // For the Integer case this gives 01 00 00 00 4E, then 01, then FF FF FF FF: ten bytes in
        // all.
        const Octets attendu = Joindre({Chaines({"N"}), Hexa("01"), Hexa(c.OctetsValeur)});
        EXPECT_EQ(EnHexa(Ecrire(p.get(), TFSTout::Classe())), EnHexa(attendu));

        // Reading starts from the expected bytes and not from those just written, so an error made
        // the same way in both directions cannot hide. The cases are held untyped, which is why
        // the value read is compared by its bytes.
        RefPtr<ICustomParametre> relu = c.Vide();
        PFormateurBinaire l = Lecteur(attendu);
        TFSTout::Classe()->Deserialiser(relu.get(), l.get());
        // Stopping exactly at the end matters when several objects follow each other in a stream:
        // one byte too few or too many would shift all that comes next.
        EXPECT_EQ(Position(*l), static_cast<std::int64_t>(attendu.size()));
        EXPECT_EQ(relu->GetNom(), u"N");
        EXPECT_TRUE(relu->GetLibererValeur());
        // Written again, the value read gives the same bytes.
        EXPECT_EQ(EnHexa(Ecrire(relu.get(), TFSTout::Classe())), EnHexa(attendu));
    }
}

// 2C 01 00 00 is 300, too large for a Byte: the high bytes are dropped without an error and 300 -
// 256 = 44 remains. TFSElements has neither name nor flag, so these four bytes are the whole
// input.
TEST(Parametres, ByteRelitLesHuitBitsDuBas) {
    RefPtr<IParametreByte> p = Nouveau<TParametreByte>();
    PFormateurBinaire l = Lecteur(Hexa("2C 01 00 00"));
    TFSElements::Classe()->Deserialiser(p.get(), l.get());
    EXPECT_EQ(p->GetValeur(), 44);
}

// The name given here leaves no trace in the bytes, and reading this form back leaves the target's
// name empty. Whoever needs the name has to use TFSTout.
TEST(Parametres, FormeElementsNeContientQueLaValeur) {
    RefPtr<ICustomParametre> p = Avec<TParametreInteger>(5, u"long nom");
    EXPECT_EQ(EnHexa(Ecrire(p.get(), TFSElements::Classe())), "05 00 00 00");

    RefPtr<IParametreInteger> relu = Nouveau<TParametreInteger>();
    PFormateurBinaire l = Lecteur(Hexa("09 00 00 00"));
    TFSElements::Classe()->Deserialiser(relu.get(), l.get());
    EXPECT_EQ(relu->GetValeur(), 9);
    EXPECT_EQ(relu->GetNom(), u"");
}

// The trace form names each field and encloses its value between Debut and Fin, in the same order
// as TFSTout: name, flag, value.
TEST(Parametres, FormePourTrace) {
    RefPtr<ICustomParametre> p = Avec<TParametreString>(u"v", u"n");
    auto* journal = Creer<TFormateurJournal>();
    TFSPourTrace::Classe()->Serialiser(p.get(), journal);
    const std::vector<std::string> attendu = {"Debut Nom",           "String n",      "Fin",
                                              "Debut LibererValeur", "Boolean false", "Fin",
                                              "Debut Valeur",        "String v",      "Fin"};
    // EXPECT and not ASSERT: the journal is a raw pointer owned by this test, and a return here
    // would skip Detruire.
    EXPECT_EQ(journal->Journal, attendu);
    journal->Detruire();
}

// After the name "ab" and the flag 01, only two of the value's four bytes remain. Fields are set
// as they are read, so an error leaves the parameter partly filled: new name and flag, value still
// 0.
TEST(Parametres, LectureTronqueeGardeLesChampsLus) {
    RefPtr<IParametreInteger> p = Nouveau<TParametreInteger>();
    PFormateurBinaire l = Lecteur(Joindre({Chaines({"ab"}), Hexa("01 07 00")}));
    AttendreErreur([&] { TFSTout::Classe()->Deserialiser(p.get(), l.get()); }, kErreurLecture);
    EXPECT_EQ(p->GetNom(), u"ab");
    EXPECT_TRUE(p->GetLibererValeur());
    EXPECT_EQ(p->GetValeur(), 0);
}

TEST(Parametres, Assigner) {
    RefPtr<IParametreString> source = Nouveau<TParametreString>();
    source->SetNom(u"S");
    source->SetLibererValeur(true);
    source->SetValeur(u"texte");

    RefPtr<IParametreString> copie = Nouveau<TParametreString>();
    copie->Assigner(source.get());
    EXPECT_EQ(copie->GetNom(), u"S");
    EXPECT_TRUE(copie->GetLibererValeur());
    EXPECT_EQ(copie->GetValeur(), u"texte");

    // Another kind: name and flag are copied before the cast fails.
    RefPtr<IParametreInteger> entier = TParametreInteger::Creer(3, u"I");
    EXPECT_THROW(entier->Assigner(source.get()), EIntfCastError);
    // The failed copy is not undone: the name has gone from "I" to "S" while the value is still 3.
    // A caller that catches the error must not take the target for unchanged.
    EXPECT_EQ(entier->GetNom(), u"S");
    EXPECT_TRUE(entier->GetLibererValeur());
    EXPECT_EQ(entier->GetValeur(), 3);
}

// Creer returns the typed interface, so GetValeur can be called without going through Supports.
TEST(Parametres, CreerDonneUnParametreTypeNomme) {
    RefPtr<IParametreCardinal> c = TParametreCardinal::Creer(7u, u"C");
    EXPECT_EQ(c->GetValeur(), 7u);
    EXPECT_EQ(c->GetNom(), u"C");
    EXPECT_FALSE(c->GetLibererValeur());
    RefPtr<IParametreInteger> i = TParametreInteger::Creer(-4, u"I");
    EXPECT_EQ(i->GetValeur(), -4);
}

// WriteInterface puts the class name, in capitals and with its length, before the parameter's own
// fields. ReadInterface needs no target object: it creates one from that name.
TEST(Parametres, ObjetRecreeParSonNomDeClasse) {
    RefPtr<IParametreBooleen> p = TParametreBooleen::Creer(true, u"X");
    PFormateurBinaire e = Ecrivain();
    e->WriteInterface(p.get(), TFSTout::Classe());
    const Octets attendu = Joindre({Chaines({"TPARAMETREBOOLEEN", "X"}), Hexa("00 01")});
    EXPECT_EQ(EnHexa(Contenu(*e)), EnHexa(attendu));

    PFormateurBinaire l = Lecteur(attendu);
    RefPtr<IParametreBooleen> relu =
        Supports<IParametreBooleen>(l->ReadInterface(TFSTout::Classe()));
    // ASSERT stops the test here, since the lines below would go through a null pointer.
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->GetNom(), u"X");
    EXPECT_TRUE(relu->GetValeur());
}

// The link runs both ways: from the data type to its parameter class, and from that class back to
// the type. Comparing pointers checks that both ends lead to the same meta-information objects and
// not to equal copies.
TEST(Parametres, LiensEntreClassesEtTypesDeDonnees) {
    struct Cas {
        TClass Classe;
        StringView NomType;
    };
    const Cas cas[] = {
        {&TParametreBooleen::ClasseStatique(), u"BOOLEAN"},
        {&TParametreString::ClasseStatique(), u"STRING"},
        {&TParametreIntegerDynArray::ClasseStatique(), u"TINTEGERDYNARRAY"},
        {&TParametreDateTime::ClasseStatique(), u"TDateTime"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.NomType));
        // Known from start-up, before the class is asked for.
        RefPtr<IMetaInfo> type = TSingletonMetaInfo::GetMetaInfoParNom(c.NomType);
        ASSERT_TRUE(type);
        RefPtr<IAvecClasseParametre> versClasse = Supports<IAvecClasseParametre>(type);
        ASSERT_TRUE(versClasse);
        RefPtr<IMetaInfoClasse> mi = TObjetSerialisable::DeclarerMetaInfoClasse(c.Classe);
        EXPECT_EQ(versClasse->GetMetaInfoClasseParametre().get(),
                  static_cast<IMetaInfo*>(mi.get()));
        RefPtr<IAvecMetaInfoTypeDonnee> versType = Supports<IAvecMetaInfoTypeDonnee>(mi);
        ASSERT_TRUE(versType);
        EXPECT_EQ(versType->GetMetaInfoTypeDonnee().get(), type.get());

        // Declaring again keeps the same links.
        TObjetSerialisable::DeclarerMetaInfoClasse(c.Classe);
        EXPECT_EQ(Supports<IAvecMetaInfoTypeDonnee>(mi)->GetMetaInfoTypeDonnee().get(), type.get());
        EXPECT_EQ(Supports<IAvecClasseParametre>(type)->GetMetaInfoClasseParametre().get(),
                  static_cast<IMetaInfo*>(mi.get()));
    }
    // Interfaces are found by name as well, including one that is not itself a parameter.
    for (StringView nom :
         {u"IParametreBooleen", u"IParametreIntegerDynArray", u"IAvecClasseParametre"}) {
        RefPtr<IMetaInfo> mi = TSingletonMetaInfo::GetMetaInfoParNom(nom);
        ASSERT_TRUE(mi) << Utf16VersUtf8(nom);
        EXPECT_EQ(mi->GetNom(), nom);
    }
}

// A data type keeps the first parameter class linked to it.
class TParametreBooleenBis : public TParametreDe<TMethodesBooleen, IParametreBooleen> {
    // A second class over TMethodesBooleen and IParametreBooleen, so that two parameter classes
    // claim the same data type. It only inherits its constructors.
    VX_CLASSE(TParametreBooleenBis, TCustomParametre)

public:
    using TParametreDe::TParametreDe;
};

// The links are not symmetrical here: both classes lead to the Boolean type, but the type leads
// back to the first class only.
TEST(Parametres, LePremierParametreLieGardeLeTypeDeDonnee) {
    // Declared before the other class so that the outcome does not hang on which tests ran
    // earlier.
    RefPtr<IMetaInfoClasse> premier =
        TObjetSerialisable::DeclarerMetaInfoClasse<TParametreBooleen>();
    RefPtr<IMetaInfoClasse> second =
        TObjetSerialisable::DeclarerMetaInfoClasse<TParametreBooleenBis>();
    RefPtr<IMetaInfo> type = TMethodesBooleen::DeclarerMetaInfo();
    EXPECT_EQ(Supports<IAvecMetaInfoTypeDonnee>(second)->GetMetaInfoTypeDonnee().get(), type.get());
    EXPECT_EQ(Supports<IAvecClasseParametre>(type)->GetMetaInfoClasseParametre().get(),
              static_cast<IMetaInfo*>(premier.get()));
}

}  // namespace
}  // namespace vx
