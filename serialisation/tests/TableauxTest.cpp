// The array of strings: growth, ordering policy, searches, removals,
// positional operations, typed-parameter access, the binary form and the
// refusal of streams that do not hold together.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/objects/Possede.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"
#include "serialisation/tableaux/ArrayOfString.h"
#include "serialisation/tests/FormateurJournal.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx {
namespace {

using namespace essai;

using PTableau = Possede<TArrayOfString>;

PTableau Nouveau(std::initializer_list<const char16_t*> AElements = {}, bool AToujoursTrie = false,
                 bool ADoublons = true) {
    PTableau t(Creer<TArrayOfString>(0, 100));
    t->ToujoursTrie = AToujoursTrie;
    t->DoublonsAutorises = ADoublons;
    for (const char16_t* e : AElements) t->Ajouter(e);
    return t;
}

std::vector<String> Elements(const TArrayOfString& ATableau) {
    std::vector<String> r;
    TIterateurArrayOfString it = ATableau.GetEnumerator();
    while (it.MoveNext()) r.push_back(it.Current());
    return r;
}

using V = std::vector<String>;

TEST(ArrayOfString, CapaciteCroitParIncrementEtNeDiminuePas) {
    PTableau t = Nouveau();
    EXPECT_EQ(t->GetTaille(), 0);
    t->Ajouter(u"a");
    EXPECT_EQ(t->GetTaille(), 100);
    for (int i = 1; i < 100; ++i) t->Ajouter(u"x");
    EXPECT_EQ(t->GetTaille(), 100);
    t->Ajouter(u"b");
    EXPECT_EQ(t->GetTaille(), 200);
    EXPECT_EQ(t->GetNombreElements(), 101);
    t->Supprimer(0);
    EXPECT_EQ(t->GetTaille(), 200);
    EXPECT_EQ(t->GetNombreElements(), 100);

    // A non-positive increment still leaves room for the next insertion.
    PTableau u(Creer<TArrayOfString>(0, 0));
    u->Ajouter(u"a");
    u->Ajouter(u"b");
    EXPECT_EQ(Elements(*u), (V{u"a", u"b"}));
    EXPECT_GE(u->GetTaille(), 2);
}

TEST(ArrayOfString, AjoutEnFinEtRechercheLineaireEnsuite) {
    PTableau t = Nouveau();
    EXPECT_TRUE(t->Trie);
    EXPECT_EQ(t->Ajouter(u"c"), 0);
    EXPECT_EQ(t->Ajouter(u"a"), 1);
    EXPECT_FALSE(t->Trie);
    // A binary search would miss "a" at 1 on (c, a).
    std::int32_t i = -5;
    EXPECT_TRUE(t->ChercherDefaut(u"a", i, 0, true));
    EXPECT_EQ(i, 1);
    EXPECT_FALSE(t->ChercherDefaut(u"z", i, 0, true));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(t->ChercherDefaut(u"z", i, 1, false));
    EXPECT_EQ(i, -1);
}

TEST(ArrayOfString, AjoutToujoursTrie) {
    struct Cas {
        const char* Nom;
        bool Doublons;
        const char16_t* Valeur;
        std::int32_t Position;
        V Apres;
    };
    const Cas cas[] = {
        {"doublon refusé", false, u"b", 1, {u"a", u"b", u"c"}},
        {"doublon accepté", true, u"b", 1, {u"a", u"b", u"b", u"c"}},
        {"sans casse", false, u"B", 1, {u"a", u"b", u"c"}},
        {"avant tout", false, u"0", 0, {u"0", u"a", u"b", u"c"}},
        {"après tout", false, u"d", 3, {u"a", u"b", u"c", u"d"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        PTableau t = Nouveau({u"c", u"a", u"b"}, true, c.Doublons);
        ASSERT_EQ(Elements(*t), (V{u"a", u"b", u"c"}));
        EXPECT_EQ(t->Ajouter(c.Valeur), c.Position);
        EXPECT_EQ(Elements(*t), c.Apres);
        EXPECT_TRUE(t->Trie);
    }
}

TEST(ArrayOfString, RechercheDichotomique) {
    PTableau t = Nouveau({u"a", u"b", u"b", u"c"}, true);
    struct Cas {
        const char16_t* Valeur;
        std::int32_t Debut;
        bool VersLaFin;
        bool Trouve;
        std::int32_t Indice;
    };
    const Cas cas[] = {
        {u"b", 0, true, true, 1},     // leftmost equal
        {u"b", 3, false, true, 2},    // rightmost equal
        {u"d", 0, true, false, 4},    // after everything: count
        {u"0", 3, false, false, -1},  // before everything
        {u"bb", 0, true, false, 3},   // insertion place
        {u"a", 4, true, false, 4},    // start out of range
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Valeur));
        std::int32_t i = -5;
        EXPECT_EQ(t->ChercherDefaut(c.Valeur, i, c.Debut, c.VersLaFin), c.Trouve);
        EXPECT_EQ(i, c.Indice);
    }
    // Another mode than the array's own: linear search.
    std::int32_t i = -5;
    EXPECT_FALSE(t->Chercher(u"0", 1, nullptr, i, 0, true));
    EXPECT_EQ(i, 4);
}

TEST(ArrayOfString, InsertionsEtEcrituresPositionnelles) {
    PTableau t = Nouveau({u"a", u"b"});
    t->Trie = true;
    t->Inserer(u"c", 2);
    t->Inserer(u"x", 4);
    t->Inserer(u"y", -1);
    EXPECT_EQ(Elements(*t), (V{u"a", u"b", u"c"}));
    EXPECT_FALSE(t->Trie);
    t->SetElement(0, u"z");
    t->SetElement(3, u"w");
    EXPECT_EQ(Elements(*t), (V{u"z", u"b", u"c"}));

    PTableau trie = Nouveau({u"a", u"b"}, true);
    trie->Inserer(u"c", 0);
    trie->SetElement(0, u"z");
    EXPECT_EQ(Elements(*trie), (V{u"a", u"b"}));
    EXPECT_TRUE(trie->Trie);
}

TEST(ArrayOfString, SuppressionsEtElementsHorsBornes) {
    PTableau t = Nouveau({u"x", u"y", u"x", u"x"});
    EXPECT_EQ(t->SupprimerValeur(u"x", 2), 2);
    EXPECT_EQ(Elements(*t), (V{u"y", u"x"}));
    EXPECT_FALSE(t->SupprimerTous(u"z"));
    EXPECT_TRUE(t->SupprimerTous(u"x"));
    EXPECT_EQ(Elements(*t), (V{u"y"}));
    t->Supprimer(1);
    t->Supprimer(-1);
    EXPECT_EQ(Elements(*t), (V{u"y"}));

    t->Ajouter(u"");
    for (std::int32_t i : {-1, 2}) {
        EXPECT_EQ(t->GetElement(i), u"");
        EXPECT_TRUE(t->EstElementNul(i));
    }
    EXPECT_TRUE(t->EstElementNul(1));
    EXPECT_FALSE(t->EstElementNul(0));
}

TEST(ArrayOfString, DeplacerEtEchanger) {
    PTableau t = Nouveau({u"a", u"b", u"c"});
    t->Trie = true;
    t->Deplacer(0, 2);
    EXPECT_EQ(Elements(*t), (V{u"b", u"c", u"a"}));
    EXPECT_FALSE(t->Trie);
    // A destination out of range: nothing moves, nothing is lost.
    t->Deplacer(0, 3);
    t->Deplacer(-1, 0);
    EXPECT_EQ(Elements(*t), (V{u"b", u"c", u"a"}));
    t->Trie = true;
    t->Echanger(0, 2);
    EXPECT_EQ(Elements(*t), (V{u"a", u"c", u"b"}));
    EXPECT_FALSE(t->Trie);

    // Refused on an always-sorted array, which stays sorted.
    PTableau trie = Nouveau({u"a", u"b", u"c"}, true);
    trie->Deplacer(0, 2);
    trie->Echanger(0, 2);
    EXPECT_EQ(Elements(*trie), (V{u"a", u"b", u"c"}));
    EXPECT_TRUE(trie->Trie);
    std::int32_t i = -5;
    EXPECT_TRUE(trie->ChercherDefaut(u"c", i, 0, true));
    EXPECT_EQ(i, 2);
}

TEST(ArrayOfString, AccesParParametresTypes) {
    PTableau t = Nouveau({u"a"});
    RefPtr<IParametreString> p = Supports<IParametreString>(
        static_cast<TObjetInterfacable*>(TParametreString::ClasseStatique().Creer(true))
            ->CommeInterface());
    t->LireElement(0, p.get());
    EXPECT_EQ(p->GetValeur(), u"a");
    p->SetValeur(u"b");
    EXPECT_EQ(t->AjouterParametre(p.get()), 1);
    t->InsererParametre(p.get(), 0);
    p->SetValeur(u"z");
    t->EcrireElement(2, p.get());
    EXPECT_EQ(Elements(*t), (V{u"b", u"a", u"z"}));
    std::int32_t i = -5;
    EXPECT_TRUE(t->ChercherParametre(p.get(), 0, nullptr, i, 0, true));
    EXPECT_EQ(i, 2);
    EXPECT_EQ(t->SupprimerParametre(p.get(), -1), 1);

    RefPtr<IParametreInteger> entier = TParametreInteger::Creer(1, u"I");
    EXPECT_THROW(t->LireElement(0, entier.get()), EIntfCastError);
    EXPECT_THROW(t->AjouterParametre(entier.get()), EIntfCastError);
    EXPECT_EQ(Elements(*t), (V{u"b", u"a"}));
}

TEST(ArrayOfString, ClonerEtAjouterElements) {
    PTableau t = Nouveau({u"b", u"a"}, false, true);
    t->ModeComparaison = 1;
    t->LibererElements = true;
    PTableau copie(static_cast<TArrayOfString*>(t->Cloner().release()));
    EXPECT_EQ(&copie->ClassType(), &TArrayOfString::ClasseStatique());
    EXPECT_EQ(Elements(*copie), (V{u"b", u"a"}));
    EXPECT_EQ(copie->ModeComparaison, 1);
    EXPECT_TRUE(copie->LibererElements);
    EXPECT_FALSE(copie->Trie);
    EXPECT_EQ(copie->GetTaille(), 2);
    EXPECT_EQ(copie->IncrementTaille, 100);

    copie->AjouterElements(copie.get());
    EXPECT_EQ(Elements(*copie), (V{u"b", u"a", u"b", u"a"}));
    copie->SupprimerElements(t.get());
    EXPECT_TRUE(Elements(*copie).empty());
}

// An array of another class, only ever used as a foreign source: it holds
// nothing and does nothing.
class TArrayEtranger : public TCustomArray {
    VX_CLASSE(TArrayEtranger, TCustomArray)

public:
    using TCustomArray::TCustomArray;
    std::int32_t GetNombreElements() const override { return 0; }
    void SetNombreElements(std::int32_t) override {}
    std::int32_t GetTaille() const override { return 0; }
    void SetTaille(std::int32_t) override {}
    void ViderElement(std::int32_t) override {}
    int ComparerElements(std::int32_t, std::int32_t, int, IInterface*) override { return 0; }
    void SerialiserElement(std::int32_t, IFormatter*, TypeClasseFormatSerialisation) override {}
    void DeserialiserElement(std::int32_t, IFormatter*, TypeClasseFormatSerialisation) override {}
    void Supprimer(std::int32_t) override {}
    bool EstElementNul(std::int32_t) override { return true; }
    void AjouterElements(TCustomArray*) override {}
    void SupprimerElements(TCustomArray*) override {}
    void Echanger(std::int32_t, std::int32_t) override {}
    void Deplacer(std::int32_t, std::int32_t) override {}
    void LireElement(std::int32_t, ICustomParametre*) override {}
    void EcrireElement(std::int32_t, ICustomParametre*) override {}
    void InsererParametre(ICustomParametre*, std::int32_t) override {}
    std::int32_t AjouterParametre(ICustomParametre*) override { return -1; }
    std::int32_t SupprimerParametre(ICustomParametre*, std::int32_t) override { return 0; }
    bool ChercherParametre(ICustomParametre*, int, IInterface*, std::int32_t&, std::int32_t,
                           bool) override {
        return false;
    }
};

TEST(ArrayOfString, SourceDUneAutreClasseRefusee) {
    PTableau t = Nouveau({u"a"});
    auto* etranger = Creer<TArrayEtranger>(false);
    EXPECT_THROW(t->AjouterElements(etranger), EInvalidCast);
    EXPECT_THROW(t->SupprimerElements(etranger), EInvalidCast);
    EXPECT_EQ(Elements(*t), (V{u"a"}));
    // Assigner empties the array and takes the policy before the check.
    etranger->ToujoursTrie = true;
    EXPECT_THROW(t->Assigner(etranger), EInvalidCast);
    EXPECT_TRUE(Elements(*t).empty());
    EXPECT_TRUE(t->ToujoursTrie);
    etranger->Detruire();
}

const Octets kDeuxChaines =
    Joindre({Hexa("64 00 00 00 64 00 00 00 00 00 00 00 00 00"), Chaines({"NIL"}),
             Hexa("00 01 02 00 00 00"), Chaines({"a", "b"})});

TEST(ArrayOfString, FormeBinaireEtRelecture) {
    PTableau t = Nouveau({u"a", u"b"});
    PFormateurBinaire e = Ecrivain();
    TFSTout::Classe()->Serialiser(t->CommeInterface(), e.get());
    EXPECT_EQ(EnHexa(Contenu(*e)), EnHexa(kDeuxChaines));

    // As an object, under its class name, created again by a reader.
    PFormateurBinaire o = Ecrivain();
    o->WriteObjet(t.get(), TFSTout::Classe());
    EXPECT_EQ(EnHexa(Contenu(*o)), EnHexa(Joindre({Chaines({"TARRAYOFSTRING"}), kDeuxChaines})));
    PFormateurBinaire l = Lecteur(Contenu(*o));
    PTableau relu(dynamic_cast<TArrayOfString*>(l->ReadObjet(TFSTout::Classe())));
    ASSERT_TRUE(relu);
    EXPECT_EQ(Elements(*relu), (V{u"a", u"b"}));
    EXPECT_EQ(relu->GetTaille(), 100);
    EXPECT_FALSE(relu->Trie);
    EXPECT_TRUE(relu->DoublonsAutorises);
}

TEST(ArrayOfString, FluxIncoherentsRefuses) {
    struct Cas {
        const char* Nom;
        Octets Flux;
    };
    const auto flux = [](const char* ATaille, const char* ANombre) {
        return Joindre({Hexa(ATaille), Hexa("64 00 00 00 00 00 00 00 00 00"), Chaines({"NIL"}),
                        Hexa("00 01"), Hexa(ANombre), Chaines({"a", "b", "c"})});
    };
    const Cas cas[] = {
        {"plus d'éléments que la capacité", flux("02 00 00 00", "03 00 00 00")},
        {"nombre négatif", flux("02 00 00 00", "FF FF FF FF")},
        {"capacité négative", flux("FF FF FF FF", "00 00 00 00")},
        {"nombre énorme sans octets", flux("FF FF FF 7F", "FF FF FF 7F")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        PTableau t = Nouveau({u"avant"});
        PFormateurBinaire l = Lecteur(c.Flux);
        AttendreErreur([&] { TFSTout::Classe()->Deserialiser(t->CommeInterface(), l.get()); },
                       kErreurLecture);
        EXPECT_LE(t->GetNombreElements(), t->GetTaille());
    }
}

TEST(ArrayOfString, FormePourTrace) {
    PTableau t = Nouveau({u"a", u"b"});
    auto* journal = Creer<TFormateurJournal>();
    TFSPourTrace::Classe()->Serialiser(t->CommeInterface(), journal);
    const std::vector<std::string> attendu = {"Debut Classe",
                                              "String TArrayOfString",
                                              "Fin",
                                              "Debut NombreElements",
                                              "LongInt 2",
                                              "Fin",
                                              "Debut Taille",
                                              "LongInt 100",
                                              "Fin",
                                              "Debut IncrementTaille",
                                              "LongInt 100",
                                              "Fin",
                                              "Debut LibererElements",
                                              "Boolean false",
                                              "Fin",
                                              "Debut Trie",
                                              "Boolean false",
                                              "Fin",
                                              "Debut ModeComparaison",
                                              "LongInt 0",
                                              "Fin",
                                              "Debut ToujoursTrie",
                                              "Boolean false",
                                              "Fin",
                                              "Debut DoublonsAutorises",
                                              "Boolean true",
                                              "Fin",
                                              "Debut ParamComparaison",
                                              "Debut Objet",
                                              "Debut NomMetaInfo",
                                              "String NIL",
                                              "Fin",
                                              "Fin",
                                              "Fin",
                                              "Debut Elements",
                                              "Debut Element 0",
                                              "String a",
                                              "Fin",
                                              "Debut Element 1",
                                              "String b",
                                              "Fin",
                                              "Fin"};
    EXPECT_EQ(journal->Journal, attendu);
    journal->Detruire();
}

TEST(ArrayOfString, LiensEtInstanciateur) {
    RefPtr<IMetaInfoClasse> mi = TObjetSerialisable::DeclarerMetaInfoClasse<TArrayOfString>();
    RefPtr<IMetaInfo> chaine = TMethodesString::DeclarerMetaInfo();
    EXPECT_EQ(Supports<IAvecMetaInfoTypeElements>(mi)->GetMetaInfoTypeElements().get(),
              chaine.get());
    EXPECT_EQ(Supports<IAvecClasseArray>(chaine)->GetMetaInfoClasseParametre().get(),
              static_cast<IMetaInfo*>(mi.get()));
    for (StringView nom :
         {u"IInstanciateurArray", u"IAvecMetaInfoTypeElements", u"IAvecClasseArray"})
        EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(nom)) << Utf16VersUtf8(nom);

    PTableau t(
        static_cast<TArrayOfString*>(Supports<IInstanciateurArray>(mi)->InstancierArray(5, 10)));
    EXPECT_EQ(t->GetTaille(), 5);
    EXPECT_EQ(t->IncrementTaille, 10);
    EXPECT_TRUE(t->Trie);
    EXPECT_TRUE(t->DoublonsAutorises);
    EXPECT_FALSE(t->ToujoursTrie);
}

}  // namespace
}  // namespace vx
