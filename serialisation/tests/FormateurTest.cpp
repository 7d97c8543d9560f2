// The composite operations shared by every form (the formatter base):
// checked on the primitive calls they make, and read back through the
// binary form where they read.

#include <gtest/gtest.h>

#include "foundation/objects/Possede.h"
#include "foundation/streams/MemoryStream.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "serialisation/formatters/ValeursTypees.h"
#include "serialisation/tests/FormateurJournal.h"
#include "serialisation/tests/ObjetsEssai.h"
#include "serialisation/tests/OutilsEssai.h"
#include "serialisation/tests/TypesEssai.vxd.h"

namespace vx {
namespace {

using namespace essai;
using Lignes = std::vector<std::string>;

using PJournal = Possede<TFormateurJournal>;
// Starts empty, so a test can compare the whole journal and not just its end.
PJournal Journal() {
    return CreerPossede<TFormateurJournal>();
}

// An enumeration of three values with the given storage, and one value
// name of 256 characters.
TTypeInfo Enumeration(TOrdType AStockage, std::uint32_t ATaille) {
    TTypeInfo t;
    t.Kind = tkEnumeration;
    t.Nom = u"TypeStockage";
    t.OrdType = AStockage;
    t.MinValue = 0;
    t.MaxValue = 2;
    t.Taille = ATaille;
    // Names stand in ordinal order from MinValue: 0 is sUn, 1 is sDeux and 2 is the long one.
    // Ordinal 3 is thus the first one out of bounds.
    t.NomsValeurs = {u"sUn", u"sDeux", String(256, u'x')};
    return t;
}

// Sets just the kind, a name and the float type; AReel matters only when the kind is tkFloat.
TTypeInfo Genre(TTypeKind AGenre, TFloatType AReel = ftDouble) {
    TTypeInfo t;
    t.Kind = AGenre;
    t.Nom = u"TypeEssai";
    t.FloatType = AReel;
    return t;
}

// An object is a structure "Objet" holding a nested "NomMetaInfo" with the class name in upper
// case, then the object's own values. A null object keeps both structures, with the name NIL and
// no values after it. WriteClasse gives the "NomMetaInfo" part alone.
TEST(Formateur, ObjetDansSesStructures) {
    DeclarerClassesEssai();
    PJournal j = Journal();
    auto* point = Creer<TPointEssai>(false);
    point->X = 3;
    point->Nom = String(u"p");
    j->WriteObjet(point, TFSTout::Classe());
    j->WriteObjet(nullptr, TFSTout::Classe());
    j->WriteClasse(&TPointEssai::ClasseStatique());
    j->WriteClasse(nullptr);
    EXPECT_EQ(j->Journal,
              (Lignes{"Debut Objet", "Debut NomMetaInfo", "String TPOINTESSAI", "Fin", "LongInt 3",
                      "String p", "Fin",                                               //
                      "Debut Objet", "Debut NomMetaInfo", "String NIL", "Fin", "Fin",  //
                      "Debut NomMetaInfo", "String TPOINTESSAI", "Fin",                //
                      "Debut NomMetaInfo", "String NIL", "Fin"}));
    // Writing leaves the object with its creator, so the test destroys it.
    point->Detruire();
}

// The object writes a 7 and then throws. The last "Fin" shows that "Objet" is closed while the
// exception passes through, so the nesting stays balanced.
TEST(Formateur, StructureFermeeMemeEnCasDEchec) {
    PJournal j = Journal();
    auto* objet = Creer<TEchecEcritureEssai>(false);
    AttendreErreur([&] { j->WriteObjet(objet, TFSTout::Classe()); }, U8("échec voulu"));
    EXPECT_EQ(j->Journal, (Lignes{"Debut Objet", "Debut NomMetaInfo", "String TECHECECRITUREESSAI",
                                  "Fin", "LongInt 7", "Fin"}));
    objet->Detruire();
}

// The two refusals come at different moments. An object without IInterface is turned away before
// the structure opens, so the journal stays empty. One that lacks only IAvecMetaInfoClasse is
// refused after "Debut Objet", which must still get its "Fin".
TEST(Formateur, ObjetsSansLesInterfacesVoulues) {
    PJournal j = Journal();
    TObject ordinaire;
    AttendreErreur([&] { j->WriteObjet(&ordinaire, nullptr); },
                   U8("La classe TObject n'implémente pas IInterface"));
    EXPECT_TRUE(j->Journal.empty());
    auto* sansMetaInfo = Creer<TObjetInterfacable>(false);
    AttendreErreur([&] { j->WriteObjet(sansMetaInfo, nullptr); },
                   U8("L'interface ne supporte pas IAvecMetaInfoClasse"));
    EXPECT_EQ(j->Journal, (Lignes{"Debut Objet", "Fin"}));
    sansMetaInfo->Detruire();
}

// The C++ type alone selects the primitive. The unsigned values lie above the signed range of the
// same width, so a wrong choice would show: 200 would read as -56 and 60000 as -5536.
TEST(Formateur, ValeursParLeurType) {
    PJournal j = Journal();
    DeclarerClassesEssai();
    EcrireValeur<std::int8_t>(j.get(), -5);
    EcrireValeur<std::uint8_t>(j.get(), 200);
    EcrireValeur<std::int16_t>(j.get(), -300);
    EcrireValeur<std::uint16_t>(j.get(), 60000);
    EcrireValeur<std::int32_t>(j.get(), -70000);
    EcrireValeur<std::uint32_t>(j.get(), 4000000000u);
    EcrireValeur<std::int64_t>(j.get(), -1);
    EcrireValeur<std::uint64_t>(j.get(), 18446744073709551615ull);
    EcrireValeur<float>(j.get(), 1.5f);
    EcrireValeur<double>(j.get(), 2.25);
    EcrireValeur<String>(j.get(), u"abc");
    EcrireValeur(j.get(), cBleu);
    EcrireValeur(j.get(), true);  // an enumeration like any other
    const TTypeInfo classe = Genre(tkClass);
    TClass point = &TPointEssai::ClasseStatique();
    // WriteValeur takes the address of the variable that holds the value, here a pointer to a
    // TClass, and not the value itself.
    j->WriteValeur(&point, 0, &classe);
    EXPECT_EQ(j->Journal,
              (Lignes{"ShortInt -5", "Byte 200", "SmallInt -300", "Word 60000", "LongInt -70000",
                      "LongWord 4000000000", "Int64 -1", "UInt64 18446744073709551615",
                      "Single 1.500000", "Double 2.250000", "String abc", "String cBleu",
                      "String True", "Debut NomMetaInfo", "String TPOINTESSAI", "Fin"}));
}

TEST(Formateur, EnumerationsSelonLeurStockage) {
    for (auto [stockage, taille] : {std::pair{otUByte, 1u}, {otUWord, 2u}, {otULong, 4u}}) {
        const TTypeInfo type = Enumeration(stockage, taille);
        // Lowest byte first with zeros above it, so one buffer gives ordinal 1 at all three widths
        // on a little-endian machine.
        std::uint8_t valeur[4] = {1, 0, 0, 0};  // sDeux in 1, 2 or 4 bytes
        PJournal j = Journal();
        j->WriteValeur(valeur, 0, &type);
        EXPECT_EQ(j->Journal, Lignes{"String sDeux"}) << taille;
        valeur[0] = 3;  // beyond the maximum
        AttendreErreur<ERangeError>([&] { j->WriteValeur(valeur, 0, &type); }, kErreurEcriture);
        EXPECT_EQ(j->Journal.size(), 1u) << "nothing written";
    }
}

// A set is written as a count and then its names in ordinal order, whatever the order in the
// initialiser: {cBlanc, cRouge, cJaune} comes out as cRouge, cJaune, cBlanc. An empty set is the
// count 0 alone. Elements of an integer subrange are written as decimal text.
TEST(Formateur, EnsemblesParNoms) {
    PJournal j = Journal();
    EcrireValeur(j.get(), TypeCouleurs{cBlanc, cRouge, cJaune});
    EcrireValeur(j.get(), TypeCouleurs{});
    EcrireValeur(j.get(), TypeTroisADouze{12, 3});
    EXPECT_EQ(j->Journal, (Lignes{"LongInt 3", "String cRouge", "String cJaune", "String cBlanc",
                                  "LongInt 0", "LongInt 2", "String 3", "String 12"}));

    // Bits outside the element type's bounds are refused before anything is written.
    TypeCouleurs couleurs;
    couleurs.Octets()[0] = 0x40;  // ordinal 6, above cBlanc
    TypeTroisADouze nombres;
    // The bit number is the ordinal itself and not an offset from the lower bound: bit 2 means 2,
    // not 3 + 2.
    nombres.Octets()[0] = 0x04;  // ordinal 2, below 3
    // Drops the lines of the accepted sets, so the final check sees only what the refused ones
    // might have written.
    j->Journal.clear();
    AttendreErreur<ERangeError>([&] { EcrireValeur(j.get(), couleurs); }, kErreurEcriture);
    AttendreErreur<ERangeError>([&] { EcrireValeur(j.get(), nombres); }, kErreurEcriture);
    EXPECT_TRUE(j->Journal.empty());
}

TEST(Formateur, GenresNonPrisEnCharge) {
    struct Cas {
        TTypeInfo Type;
        const char* Genre;
    };
    // The message gives the kind and not the float type, so the last three cases share "tkFloat".
    const Cas cas[] = {
        {Genre(tkRecord), "tkRecord"},       {Genre(tkWChar), "tkWChar"},
        {Genre(tkVariant), "tkVariant"},     {Genre(tkInterface), "tkInterface"},
        {Genre(tkDynArray), "tkDynArray"},   {Genre(tkFloat, ftExtended), "tkFloat"},
        {Genre(tkFloat, ftComp), "tkFloat"}, {Genre(tkFloat, ftCurr), "tkFloat"},
    };
    PJournal j = Journal();
    std::uint8_t valeur[64] = {};
    // Both messages begin with the name of the concrete class. The read message also differs from
    // the one the journal's own reads throw, which shows that no primitive read was reached.
    for (const Cas& c : cas) {
        AttendreErreur(
            [&] { j->WriteValeur(valeur, 0, &c.Type); },
            U8("TFormateurJournal.Write () ne sait pas écrire une donnée de type ") + U8(c.Genre));
        // Refused before anything is read.
        AttendreErreur(
            [&] { j->ReadValeur(valeur, 0, &c.Type); },
            U8("TFormateurJournal.Read () ne sait pas lire une donnée de type ") + U8(c.Genre));
    }
    EXPECT_TRUE(j->Journal.empty());
}

// Variable arrays begin with their count as a LongInt, for unsigned elements too, and an empty one
// is just the count 0. WriteInteger and WriteCardinal come out as LongInt and LongWord.
TEST(Formateur, TableauxDEntiers) {
    PJournal j = Journal();
    j->WriteTableauInteger({5, -1});
    j->WriteTableauInteger({});
    j->WriteTableauCardinal({4000000000u});
    j->WriteInteger(1);
    j->WriteCardinal(2);
    // No count is written, and each element keeps only its low byte: 0x1FF becomes 255.
    j->WriteTableauFixe(std::array<std::uint32_t, 7>{1, 2, 3, 4, 5, 6, 0x1FF});
    EXPECT_EQ(j->Journal, (Lignes{"LongInt 2", "LongInt 5", "LongInt -1", "LongInt 0", "LongInt 1",
                                  "LongWord 4000000000", "LongInt 1", "LongWord 2", "Byte 1",
                                  "Byte 2", "Byte 3", "Byte 4", "Byte 5", "Byte 6", "Byte 255"}));

    // Little-endian: the count 2, then 5 and -1; the count 0; the count 1, then 0xEE6B2800, which
    // is 4000000000; last, ten single bytes from 10 to 100. The reads below share one position and
    // must follow this order.
    PFormateurBinaire lecteur =
        Lecteur(Hexa("02 00 00 00 05 00 00 00 FF FF FF FF 00 00 00 00 "
                     "01 00 00 00 00 28 6B EE 0A 14 1E 28 32 3C 46 50 5A 64"));
    EXPECT_EQ(lecteur->ReadTableauInteger(), (std::vector<std::int32_t>{5, -1}));
    EXPECT_TRUE(lecteur->ReadTableauInteger().empty());
    EXPECT_EQ(lecteur->ReadTableauCardinal(), (std::vector<std::uint32_t>{4000000000u}));
    std::array<std::uint32_t, 10> fixe{};
    // With no count in the stream, the size of the array says how many bytes to take: ten here.
    lecteur->ReadTableauFixe(fixe);
    EXPECT_EQ(fixe, (std::array<std::uint32_t, 10>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

// The reads take the four strings one after another, so their order must match the writes. The
// first cViolet is for the strict read, the second for the tolerant one.
TEST(Formateur, EnumerationsLuesParNom) {
    PFormateurBinaire e = Ecrivain();
    e->WriteString(u"CBLEU");    // case ignored
    e->WriteString(u"cViolet");  // no such value
    e->WriteString(u"cViolet");
    e->WriteString(String(256, u'x'));  // a value name, but too long to match
    const Octets octets = Contenu(*e);

    PFormateurBinaire l = Lecteur(octets);
    EXPECT_EQ(LireValeur<TypeCouleur>(l.get(), kOptionParNom), cBleu);
    AttendreErreur<ERangeError>([&] { LireValeur<TypeCouleur>(l.get(), kOptionParNom); },
                                kErreurLecture);
    // Tolerant: the minimum, and the name is consumed.
    EXPECT_EQ(LireValeur<TypeCouleur>(l.get(), kOptionParNom | kOptionTolerant), cRouge);
    const TTypeInfo type = Enumeration(otUByte, 1);
    // Starts at 1 so that the 0 found afterwards proves the minimum was stored, and not that the
    // variable was left alone.
    std::uint8_t valeur = 1;
    l->ReadValeur(&valeur, kOptionParNom | kOptionTolerant, &type);
    EXPECT_EQ(valeur, 0);
    // Reaching the end shows that the refused strict read used up its name as well.
    EXPECT_EQ(Position(*l), static_cast<std::int64_t>(octets.size()));
}

TEST(Formateur, EnsemblesLusParNom) {
    PFormateurBinaire e = Ecrivain();
    EcrireValeur(e.get(), TypeCouleurs{cRouge, cJaune, cBlanc}, kOptionParNom);
    const Octets trois = Contenu(*e);
    EXPECT_EQ(trois, Joindre({Hexa("03 00 00 00"), Chaines({"cRouge", "cJaune", "cBlanc"})}));
    // The temporary reader lives until the end of the full expression, so the pointer from get()
    // stays valid during the read.
    EXPECT_EQ(LireValeur<TypeCouleurs>(Lecteur(trois).get(), kOptionParNom),
              (TypeCouleurs{cRouge, cJaune, cBlanc}));

    // One name that matches no value.
    const Octets inconnu = Joindre({Hexa("03 00 00 00"), Chaines({"cRouge", "cViolet", "cBlanc"})});
    AttendreErreur<ERangeError>(
        [&] { LireValeur<TypeCouleurs>(Lecteur(inconnu).get(), kOptionParNom); }, kErreurLecture);
    // The unknown name adds no element, and reading goes on to cBlanc after it.
    EXPECT_EQ(LireValeur<TypeCouleurs>(Lecteur(inconnu).get(), kOptionParNom | kOptionTolerant),
              (TypeCouleurs{cRouge, cBlanc}));

    // Integer subranges are named by their decimal text.
    const Octets nombres = Joindre({Hexa("02 00 00 00"), Chaines({"12", "3"})});
    // Names may come in any order: 12 before 3 gives the same set.
    EXPECT_EQ(LireValeur<TypeTroisADouze>(Lecteur(nombres).get(), kOptionParNom),
              (TypeTroisADouze{3, 12}));
    // 13 is a well-formed number, but one above the upper bound of 12.
    const Octets horsBornes = Joindre({Hexa("01 00 00 00"), Chaines({"13"})});
    AttendreErreur<ERangeError>(
        [&] { LireValeur<TypeTroisADouze>(Lecteur(horsBornes).get(), kOptionParNom); },
        kErreurLecture);
}

// Counts its destructions in an integer owned by the test, which must therefore outlive the
// stream. Below, detruits is declared before emprunte and so is destroyed after it.
class TFluxCompte : public TMemoryStream {
public:
    explicit TFluxCompte(int& ADetruits) : FDetruits(ADetruits) {}
    ~TFluxCompte() override { ++FDetruits; }

private:
    int& FDetruits;
};

// The way a stream is passed decides who destroys it: a plain pointer is borrowed, a
// std::unique_ptr is handed over, and a null of either kind makes the formatter use its own
// stream. The inner blocks end the formatter's life before the counter is checked.
TEST(Formateur, ProprieteDuFlux) {
    int detruits = 0;
    TFluxCompte emprunte(detruits);
    {
        PFormateurBinaire f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), &emprunte));
        f->WriteInteger(1);
        f->ReserverCapacite(1000);
        // The 4 bytes already written plus the 1000 asked for: the reserve is added to what is
        // there.
        EXPECT_GE(emprunte.GetCapacite(), 1004);
    }
    // Borrowed: alive, positioned after the last value.
    EXPECT_EQ(detruits, 0);
    // Still 4, so reserving room did not move the position.
    EXPECT_EQ(emprunte.GetPosition(), 4);

    {
        PFormateurBinaire f(Creer<TBinaryFormatter>(
            &TEncodage::UTF8(), std::unique_ptr<TStream>(new TFluxCompte(detruits))));
        f->WriteInteger(1);
    }
    // emprunte is still alive at this point, so the one destruction is that of the stream handed
    // over.
    EXPECT_EQ(detruits, 1);

    // Without a stream: its own, in memory.
    PFormateurBinaire propre(Creer<TBinaryFormatter>(nullptr, nullptr));
    // One character but two bytes in UTF-8, and the length in front counts bytes: 2.
    propre->WriteString(U8("é"));
    EXPECT_EQ(EnHexa(Contenu(*propre)), "02 00 00 00 C3 A9");  // UTF-8 when no encoding is given

    // An empty stream handed over: its own as well.
    PFormateurBinaire vide(Creer<TBinaryFormatter>(nullptr, std::unique_ptr<TStream>()));
    // ASSERT and not EXPECT, because the lines after it need the stream.
    ASSERT_NE(vide->GetFlux(), nullptr);
    vide->WriteByte(0x07);
    EXPECT_EQ(EnHexa(Contenu(*vide)), "07");
}

// A new encoding applies to the strings written after the change. With Unicode, "ab" takes two
// bytes per character, low byte first, and the length in front is 4, again in bytes.
TEST(Formateur, EncodageEtContexte) {
    PFormateurBinaire f = Ecrivain();
    EXPECT_EQ(f->GetEncoding(), &TEncodage::UTF8());
    f->ChangerEncodage(&TEncodage::Unicode());
    f->WriteString(u"ab");
    EXPECT_EQ(EnHexa(Contenu(*f)), "04 00 00 00 61 00 62 00");

    EXPECT_EQ(f->GetContexteSerialisation(), nullptr);
    RefPtr<IContexteSerialisation> contexte(Creer<TContexteSerialisation>(nullptr));
    f->SetContexteSerialisation(Supports<IInterface>(contexte));
    // Converted back before comparing, since pointers to two interfaces of one object need not be
    // equal.
    EXPECT_EQ(Supports<IContexteSerialisation>(f->GetContexteSerialisation()), contexte);
    // Null is accepted and removes the context set before.
    f->SetContexteSerialisation(nullptr);
    EXPECT_EQ(f->GetContexteSerialisation(), nullptr);
}

}  // namespace
}  // namespace vx
