/*
 * Checks the field descriptions built from a record's type information, and the comparers made
 * from them. The fixture builds a new TInfosChamps for TypeFicheEssai before each test; Champ
 * looks a description up by name, and the tests then use it on a real record by passing the
 * record's address. Descriptions hold offsets and types but no values, so the same ones serve
 * several records. The later tests pass those descriptions to TComparateurChamps, which orders
 * records by a list of fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "serialisation/attributs/RoutinesComparaison.h"
#include "serialisation/champs/ComparateurChamps.h"
#include "serialisation/champs/InfosChamps.h"
#include "serialisation/tests/TypesChampsEssai.vxd.h"

namespace vx {
namespace {

// offsetof and sizeof give an unsigned size_t, while FOffset and FSize are compared as int.
constexpr int Pos(std::size_t AOffset) {
    return static_cast<int>(AOffset);
}

class InfosChamps : public ::testing::Test {
protected:
    void SetUp() override { FInfos = CreerInfosChamps(TypeInfoDe<TypeFicheEssai>()); }

    // Throws for an unknown name, so a typing error in a test shows up by name instead of as a
    // null dereference. The reference is to the description held by FInfos, not to a copy: tests
    // compare its address, and it is valid only as long as FInfos.
    const TInfoChamp& Champ(StringView ANom) const {
        const TInfoChamp* c = FInfos->GetInfoChamp(ANom);
        if (!c) throw std::runtime_error("champ absent : " + Utf16VersUtf8(ANom));
        return *c;
    }

    std::unique_ptr<TInfosChamps> FInfos;
};

TEST_F(InfosChamps, ListePlateEnProfondeurAvecLesDecalages) {
    const int adresse = Pos(offsetof(TypeFicheEssai, Adresse));
    const int notes = Pos(offsetof(TypeFicheEssai, Notes));
    const int evaluations = Pos(offsetof(TypeFicheEssai, Evaluations));
    // The size of one element is also the distance between two elements of the array, so
    // Evaluations[Mardi] starts one size after Evaluations[Lundi].
    const int evaluation = Pos(sizeof(TypeEvaluation));
    const int octets = Pos(offsetof(TypeFicheEssai, Codes));
    const int position = Pos(offsetof(TypeFicheEssai, Position));
    struct Attendu {
        const char16_t* Nom;
        int Offset;
    };
    // Each parent comes before its children, which come before its next sibling. Offsets count
    // from the start of the whole record and not from the parent, so an array, its first element
    // and that element's first field can share one. Photo has no entries for its elements, because
    // its length belongs to the value and not to the type.
    const Attendu attendus[] = {
        {u"Nom", Pos(offsetof(TypeFicheEssai, Nom))},
        {u"Numero", Pos(offsetof(TypeFicheEssai, Numero))},
        {u"Adresse", adresse},
        {u"Adresse.Ville", adresse + Pos(offsetof(TypeAdresseEssai, Ville))},
        {u"Adresse.CP", adresse + Pos(offsetof(TypeAdresseEssai, CP))},
        {u"Notes", notes},
        {u"Notes[Lundi]", notes},
        {u"Notes[Mardi]", notes + 4},
        {u"Evaluations", evaluations},
        {u"Evaluations[Lundi]", evaluations},
        {u"Evaluations[Lundi].Valeur", evaluations + Pos(offsetof(TypeEvaluation, Valeur))},
        {u"Evaluations[Lundi].Coef", evaluations + Pos(offsetof(TypeEvaluation, Coef))},
        {u"Evaluations[Mardi]", evaluations + evaluation},
        {u"Evaluations[Mardi].Valeur",
         evaluations + evaluation + Pos(offsetof(TypeEvaluation, Valeur))},
        {u"Evaluations[Mardi].Coef",
         evaluations + evaluation + Pos(offsetof(TypeEvaluation, Coef))},
        {u"Codes", octets},
        {u"Codes[0]", octets},  // indexed 5 to 7: positions, not bounds
        {u"Codes[1]", octets + 1},
        {u"Codes[2]", octets + 2},
        {u"Position", position},
        {u"Position.X", position + Pos(offsetof(TypePoint, X))},
        {u"Position.Y", position + Pos(offsetof(TypePoint, Y))},
        {u"Photo", Pos(offsetof(TypeFicheEssai, Photo))},
        {u"Actif", Pos(offsetof(TypeFicheEssai, Actif))},
        {u"Compteur", Pos(offsetof(TypeFicheEssai, Compteur))},
        {u"Jour", Pos(offsetof(TypeFicheEssai, Jour))},
        {u"Petit", Pos(offsetof(TypeFicheEssai, Petit))},
    };
    const std::vector<TInfoChamp*> liste = FInfos->GetListeChamps();
    // Fatal, because the loop indexes attendus by the size of liste.
    ASSERT_EQ(liste.size(), std::size(attendus));
    for (std::size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(liste[i]->FNomChamp, attendus[i].Nom);
        EXPECT_EQ(liste[i]->FOffset, attendus[i].Offset) << Utf16VersUtf8(attendus[i].Nom);
    }
    // Parents, sizes and index texts.
    EXPECT_EQ(Champ(u"Adresse.CP").FParent, &Champ(u"Adresse"));
    EXPECT_EQ(Champ(u"Evaluations[Mardi].Coef").FParent, &Champ(u"Evaluations[Mardi]"));
    EXPECT_EQ(Champ(u"Evaluations[Mardi]").FParent, &Champ(u"Evaluations"));
    // The size here is that of one element, not of the whole array.
    EXPECT_EQ(Champ(u"Evaluations[Mardi]").FSize, evaluation);
    // An array indexed by an enumeration lists the names of its values, the others list positions
    // from 0. A field that is not an array has an empty list.
    EXPECT_EQ(Champ(u"Notes").FValeursEnum, (std::vector<String>{u"Lundi", u"Mardi"}));
    EXPECT_EQ(Champ(u"Codes").FValeursEnum, (std::vector<String>{u"0", u"1", u"2"}));
    EXPECT_TRUE(Champ(u"Nom").FValeursEnum.empty());
}

TEST_F(InfosChamps, RechercheSansCasseEtParIndiceQuelconque) {
    EXPECT_EQ(FInfos->GetInfoChamp(u"ADRESSE.VILLE"), &Champ(u"Adresse.Ville"));
    EXPECT_EQ(FInfos->GetInfoChamp(u"notes[lundi]"), &Champ(u"Notes[Lundi]"));
    EXPECT_EQ(FInfos->GetInfoChamp(u"Inconnu"), nullptr);

    // The pattern expands to one description per element, in the order of the index.
    EXPECT_EQ(FInfos->GetChamps(u"Notes[*]"),
              (std::vector<TInfoChamp*>{FInfos->GetInfoChamp(u"Notes[Lundi]"),
                                        FInfos->GetInfoChamp(u"Notes[Mardi]")}));
    EXPECT_EQ(FInfos->GetChamps(u"evaluations[*].COEF"),
              (std::vector<TInfoChamp*>{FInfos->GetInfoChamp(u"Evaluations[Lundi].Coef"),
                                        FInfos->GetInfoChamp(u"Evaluations[Mardi].Coef")}));
    // The array exists, so there is one result per element, and each is null because the elements
    // have no such field. Callers have to check the entries as well as the size.
    EXPECT_EQ(FInfos->GetChamps(u"Notes[*].Absent"), (std::vector<TInfoChamp*>{nullptr, nullptr}));
    EXPECT_TRUE(FInfos->GetChamps(u"Inconnu[*]").empty());
    EXPECT_TRUE(FInfos->GetChamps(u"Nom[*]").empty());  // not an array
    EXPECT_EQ(FInfos->GetChamps(u"Numero"),
              std::vector<TInfoChamp*>{FInfos->GetInfoChamp(u"Numero")});
    // Without "[*]" the result always has one entry, null for an unknown name, whereas an unknown
    // array with "[*]" gives an empty list.
    EXPECT_EQ(FInfos->GetChamps(u"Absent"), std::vector<TInfoChamp*>{nullptr});

    // A type without fields gives an empty list, not a null result.
    EXPECT_TRUE(CreerInfosChamps(TypeInfoInteger())->GetListeChamps().empty());
}

TEST_F(InfosChamps, GestionnairesDesTypesDesChamps) {
    using B = TBaseComparer;
    // Gives the plain function behind a field's comparer, or null when the field has no comparer
    // or one of another class. Comparing with a named routine thus also checks the class.
    auto routine = [&](StringView ANom) -> TypeFoncComparaisonNonType {
        auto* c = dynamic_cast<TComparateurNonTypeFoncComparaison*>(Champ(ANom).FComparateur.get());
        return c ? c->Fonction() : nullptr;
    };
    EXPECT_EQ(routine(u"Photo"), &B::ComparerBlob);  // byte arrays get the blob comparer
    EXPECT_EQ(routine(u"Petit"), &B::ComparerWord);
    EXPECT_EQ(routine(u"Nom"), &B::ComparerTexte);
    // Records and arrays made of fields have no comparer of their own. Position is a record too,
    // but its type has both a comparer and a text form.
    EXPECT_EQ(Champ(u"Adresse").FComparateur, nullptr);
    EXPECT_EQ(Champ(u"Notes").FComparateur, nullptr);
    EXPECT_NE(Champ(u"Position").FComparateur, nullptr);
    EXPECT_NE(Champ(u"Position").FStringRepr, nullptr);
    EXPECT_EQ(Champ(u"Numero").FSerialiseur, &TBaseSerialiseur::SerialiserInteger);
    EXPECT_EQ(Champ(u"Jour").FSerialiseur, nullptr);
    // Looks at the parent only: Position has a text form itself, yet the answer is false for it
    // because it is at the top level. Adresse has none, so the answer is false for its fields as
    // well.
    EXPECT_TRUE(Champ(u"Position.X").Parent_Has_Repr());
    EXPECT_FALSE(Champ(u"Position").Parent_Has_Repr());
    EXPECT_FALSE(Champ(u"Adresse.Ville").Parent_Has_Repr());
}

TypeFicheEssai FicheRemplie() {
    TypeFicheEssai f;
    f.Nom = u"Dupont";
    f.Numero = 12;
    f.Adresse.Ville = u"Lyon";
    f.Adresse.CP = 69001;
    f.Notes = {12, 15};
    f.Evaluations[Mardi] = {8, 2};
    // 255 is the largest octet, and must be shown as 255 rather than -1.
    f.Codes = {1, 2, 255};
    f.Position = {3, -4};
    f.Photo = {7, 8};
    f.Actif = true;
    // Above the largest signed 32-bit value, so any passage through a signed integer would show up
    // as a negative number.
    f.Compteur = 4000000000u;
    f.Jour = Mardi;
    f.Petit = -1;
    return f;
}

TEST_F(InfosChamps, TexteDesChamps) {
    const TypeFicheEssai f = FicheRemplie();
    struct Cas {
        const char16_t* Champ;
        const char16_t* Texte;
    };
    const Cas cas[] = {
        {u"Nom", u"Dupont"},      {u"Numero", u"12"},       {u"Adresse.Ville", u"Lyon"},
        {u"Notes", u"[12,15]"},   {u"Notes[Mardi]", u"15"}, {u"Evaluations[Mardi].Coef", u"2"},
        {u"Codes", u"[1,2,255]"}, {u"Position", u"(3;-4)"},  // its text form
        {u"Photo", u"[7,8]"},     {u"Actif", u"True"},      {u"Compteur", u"4000000000"},
        {u"Jour", u"Mardi"},      {u"Petit", u"-1"},
    };
    // Arrays are shown in brackets with commas, an enumeration by the name of its value. Position
    // uses its type's own text, "(3;-4)", rather than a list of its fields.
    for (const Cas& c : cas) EXPECT_EQ(Champ(c.Champ).StrContenuChamp(&f), c.Texte);
    TypeFicheEssai vide;
    // A record left at its defaults has an empty Photo, which gives "[]" and not an empty text.
    EXPECT_EQ(Champ(u"Photo").StrContenuChamp(&vide), u"[]");
}

TEST_F(InfosChamps, FiltreStandard) {
    const TypeFicheEssai f = FicheRemplie();
    // A field with a text form stands for its sub-fields; a record without
    // one gives way to them.
    const std::vector<String> std = FInfos->NomsChamps(mfStd);
    // The search includes the " @" that follows the name in a description; without it "Position"
    // would also match "Position.X".
    auto present = [&](StringView ANom) {
        // The local variable is named std, but a name in front of "::" is looked up among
        // namespaces and types only, so std::any_of still finds the library.
        return std::any_of(std.begin(), std.end(),
                           [&](const String& s) { return s.starts_with(String(ANom) + u" @"); });
    };
    EXPECT_TRUE(present(u"Position"));
    EXPECT_FALSE(present(u"Position.X"));
    EXPECT_FALSE(present(u"Adresse"));
    EXPECT_TRUE(present(u"Adresse.Ville"));
    EXPECT_FALSE(present(u"Evaluations[Lundi]"));
    EXPECT_TRUE(present(u"Evaluations[Lundi].Coef"));
    EXPECT_TRUE(present(u"Notes"));
    // The five left out are Adresse, the two elements of Evaluations, Position.X and Position.Y,
    // which leaves 22 of 27. Arrays stay, and so do their simple elements.
    EXPECT_EQ(std.size(), FInfos->GetListeChamps().size() - 5);
    EXPECT_EQ(std[0], u"Nom @0 : tkUString");

    EXPECT_EQ(FInfos->NomsChamps(mfRaw).size(), FInfos->GetListeChamps().size());
    // Values come in the same order and number as the names under the same filter, so the two
    // lists can be read side by side by index.
    const std::vector<String> contenu = FInfos->StrContenuSimple(&f, mfStd);
    ASSERT_EQ(contenu.size(), std.size());
    EXPECT_EQ(contenu[0], u"Dupont");
    EXPECT_EQ(contenu[2], u"Lyon");  // Nom, Numero, Adresse.Ville
    // Stands for a record that does not exist: one "<>" per field, so the list still lines up with
    // the names.
    EXPECT_EQ(FInfos->ContenuInexistant(mfStd), std::vector<String>(std.size(), u"<>"));
}

TEST_F(InfosChamps, ValeurHorsEnumerationEtAccesTypes) {
    TypeFicheEssai f = FicheRemplie();
    EXPECT_TRUE(Champ(u"Jour").CheckValue(&f));
    const std::uint8_t horsType = 7;
    // Copies the raw octet, because 7 is not one of the enumeration's values and plain assignment
    // would need a cast.
    std::memcpy(&f.Jour, &horsType, 1);
    EXPECT_FALSE(Champ(u"Jour").CheckValue(&f));
    // The failure is turned into a text instead of leaving the method, so listing a damaged record
    // can go on to the other fields.
    EXPECT_EQ(Champ(u"Jour").StrContenuChamp(&f),
              u"<Invalide, exception dans TInfoChamp.StrContenuChamp>");
    EXPECT_TRUE(Champ(u"Numero").CheckValue(&f));

    EXPECT_TRUE(Champ(u"Actif").GetBoolean(&f));
    Champ(u"Actif").SetBoolean(&f, false);
    EXPECT_FALSE(f.Actif);
    EXPECT_EQ(Champ(u"Compteur").GetCardinal(&f), 4000000000u);
    Champ(u"Compteur").SetCardinal(&f, 5);
    EXPECT_EQ(f.Compteur, 5u);
    // Only on a field of exactly that type.
    Champ(u"Numero").SetCardinal(&f, 99);
    Champ(u"Petit").SetBoolean(&f, true);
    EXPECT_EQ(f.Numero, 12);
    EXPECT_EQ(f.Petit, -1);
    EXPECT_EQ(Champ(u"Numero").GetCardinal(&f), 0u);
    EXPECT_FALSE(Champ(u"Compteur").GetBoolean(&f));
}

TEST_F(InfosChamps, TexteDesDescriptions) {
    // The offset of a nested field is the sum of the offsets along its path.
    const int ville = Pos(offsetof(TypeFicheEssai, Adresse) + offsetof(TypeAdresseEssai, Ville));
    EXPECT_EQ(Champ(u"Adresse.Ville").ToString(),
              u"Adresse.Ville @" + IntToStr(ville) + u" : tkUString");
    // Nine characters: the seven of "Adresse", a space and "@". The number after them depends on
    // the layout.
    EXPECT_EQ(Champ(u"Adresse").ToString().substr(0, 9), u"Adresse @");
    // Descriptions are in list order, and "; " follows each of them, the last included.
    EXPECT_TRUE(FInfos->ToString().starts_with(u"Nom @0 : tkUString; Numero @"));
    EXPECT_TRUE(FInfos->ToString().ends_with(u" : tkInteger; "));  // Petit
}

// Fields other than Nom and Numero keep their defaults. The order given is kept, which matters to
// the stable sort in ComparateurDeChampsNommes.
std::vector<TypeFicheEssai> Fiches(
    std::initializer_list<std::pair<const char16_t*, int>> ANomsNumeros) {
    std::vector<TypeFicheEssai> r;
    for (const auto& [nom, numero] : ANomsNumeros) {
        TypeFicheEssai f;
        f.Nom = nom;
        f.Numero = numero;
        r.push_back(f);
    }
    return r;
}

TEST_F(InfosChamps, ComparateurDeChampsNommes) {
    // "!" in front reverses the order of that field alone; "^" behind ignores case and accents.
    // ToString shows the "!" but not the "^".
    const auto c = TComparateurChamps::CreerDepuisChamps({u"!Nom^", u"Numero"}, *FInfos);
    EXPECT_EQ(c->ToString(), u"[!Nom, Numero]");
    EXPECT_EQ(c->GetChamps(), (std::vector<TInfoChamp*>{FInfos->GetInfoChamp(u"Nom"),
                                                        FInfos->GetInfoChamp(u"Numero")}));

    std::vector<TypeFicheEssai> fiches =
        Fiches({{u"Emile", 3}, {u"bob", 1}, {u"émile", 1}, {u"Zoé", 2}, {u"ZOE", 1}});
    // Records that compare equal would keep their input order, so the expected result has to come
    // from the comparer: "Zoé" 2 and "ZOE" 1 tie on the name and are swapped by the number.
    std::stable_sort(fiches.begin(), fiches.end(),
                     [&](const auto& a, const auto& b) { return c->ComparerArticles(&a, &b) < 0; });
    std::vector<std::pair<String, int>> ordre;
    ordre.reserve(fiches.size());
    for (const auto& f : fiches) ordre.emplace_back(f.Nom, f.Numero);
    // Names descending without case or accents, then numbers ascending.
    EXPECT_EQ(ordre, (std::vector<std::pair<String, int>>{
                         {u"ZOE", 1}, {u"Zoé", 2}, {u"émile", 1}, {u"Emile", 3}, {u"bob", 1}}));

    // One level: the numbers do not count.
    EXPECT_EQ(c->ComparerArticles(&fiches[0], &fiches[1], 1), 0);
    EXPECT_LT(c->ComparerArticles(&fiches[0], &fiches[1], 2), 0);
    EXPECT_LT(c->ComparerArticles(&fiches[0], &fiches[1], 5), 0);  // beyond the fields: all of them

    // Without "^", case and accents count.
    const auto exact = TComparateurChamps::CreerDepuisChamps({u"Nom"}, *FInfos);
    // These two are "émile" and "Emile", which the comparer with "^" treated as the same name.
    EXPECT_NE(exact->ComparerArticles(&fiches[2], &fiches[3]), 0);
}

TEST_F(InfosChamps, ComparateurSurDesDescriptions) {
    const auto c = TComparateurChamps::CreerDepuisInfosChamps(FInfos->GetChamps(u"Notes[*]"));
    EXPECT_EQ(c->ToString(), u"[Notes[Lundi], Notes[Mardi]]");
    TypeFicheEssai a, b;
    a.Notes = {10, 9};
    b.Notes = {10, 11};
    // The Lundi notes are equal (10), so Mardi decides: 9 is below 11. With one level the
    // comparison stops at Lundi and gives 0.
    EXPECT_EQ(c->ComparerArticles(&a, &b), -1);
    EXPECT_EQ(c->ComparerArticles(&a, &b, 1), 0);
    // Adresse has no comparer, and the refusal comes when the comparer is created, not at the
    // first comparison.
    EXPECT_THROW(TComparateurChamps::CreerDepuisInfosChamps({FInfos->GetInfoChamp(u"Adresse")}),
                 EExceptionErreurCreationIndex);
}

// One 32-bit integer field, signed or not, either way: the unsigned order of
// ValeurOrdonnee is the comparer's order; any other comparison has none.
TEST_F(InfosChamps, OrdreEntierDUnSeulChampEntierDeQuatreOctets) {
    struct Cas {
        std::vector<String> Champs;
        bool Entier;
    };
    const Cas cas[] = {
        {{u"Numero"}, true},          {{u"!Numero"}, true}, {{u"Compteur"}, true},
        {{u"!Compteur"}, true},       {{u"Petit"}, false},  {{u"Nom"}, false},
        {{u"Numero", u"Nom"}, false}, {{u"Actif"}, false},
    };
    // Two fields give false even if the first qualifies, since a single number could not also
    // carry the second one.
    for (const Cas& c : cas)
        EXPECT_EQ(TComparateurChamps::CreerDepuisChamps(c.Champs, *FInfos)->OrdreEntier(), c.Entier)
            << Utf16VersUtf8(c.Champs.front());

    // Both lists take the extremes and the values around the sign bit. Compared as raw bits, -1
    // would be 0xFFFFFFFF and come after 42, so the value for a signed field has to be adjusted
    // before an unsigned comparison is right.
    const std::int32_t numeros[] = {INT32_MIN, -7, -1, 0, 1, 42, INT32_MAX};
    const std::uint32_t compteurs[] = {0, 1, 0x7FFF'FFFFu, 0x8000'0000u, 4000000000u, 0xFFFF'FFFFu};
    // Every pairing of the two lists, 7 times 6 = 42 records. Records that share a Numero but
    // differ in Compteur check that the field left out has no influence.
    std::vector<TypeFicheEssai> fiches;
    for (std::int32_t n : numeros)
        for (std::uint32_t k : compteurs) {
            TypeFicheEssai f;
            f.Numero = n;
            f.Compteur = k;
            fiches.push_back(f);
        }
    for (const String& champ : {u"Numero", u"!Numero", u"Compteur", u"!Compteur"}) {
        const auto c = TComparateurChamps::CreerDepuisChamps({champ}, *FInfos);
        for (const TypeFicheEssai& a : fiches)
            for (const TypeFicheEssai& b : fiches) {
                const std::uint32_t va = c->ValeurOrdonnee(&a), vb = c->ValeurOrdonnee(&b);
                // Exactly -1, 0 or 1, because the comparison below is on the value that
                // ComparerArticles returns and not just on its sign.
                const int ordre = va < vb ? -1 : va > vb ? 1 : 0;
                // Fatal, so a wrong order stops at the first of the 42 × 42 pairs per field
                // instead of reporting each one.
                ASSERT_EQ(ordre, c->ComparerArticles(&a, &b))
                    << Utf16VersUtf8(champ) << " " << a.Numero << "/" << a.Compteur << " "
                    << b.Numero << "/" << b.Compteur;
            }
    }
}

TEST_F(InfosChamps, ErreursDeCreationDIndex) {
    struct Cas {
        std::vector<String> Champs;
        const char16_t* Message;
    };
    const Cas cas[] = {
        {{u"Numero", u"!Inconnu^"},
         u"Erreur lors de la création de l'index : Champ \"Inconnu\" inexistant ou infos RTTI non "
         u"renseignées ! : "},
        {{u"Adresse^"},
         u"Erreur lors de la création de l'index : pas de comparateur pour le champ \"Adresse\""},
    };
    // A valid first field does not help: creation fails on the first field that cannot be used.
    // The message names the field without its "!" and "^" marks, so "!Inconnu^" is reported as
    // "Inconnu".
    for (const Cas& c : cas) {
        try {
            TComparateurChamps::CreerDepuisChamps(c.Champs, *FInfos);
            ADD_FAILURE() << "pas d'exception";
        } catch (const EExceptionErreurCreationIndex& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

}  // namespace
}  // namespace vx
