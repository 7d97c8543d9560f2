#include <gtest/gtest.h>

#include <cstddef>

#include "foundation/text/Utf.h"
#include "foundation/types/TypeInfo.h"
#include "tools/vxdecl/tests/Exemple.vxd.h"

namespace vx {
namespace {

TEST(Declarations, Enumeration) {
    PTypeInfo t = TypeInfoDe<TypeJour>();
    EXPECT_EQ(t->Kind, tkEnumeration);
    EXPECT_EQ(t->Nom, u"TypeJour");
    EXPECT_EQ(t->Taille, 1u);
    EXPECT_EQ(t->MaxValue, 2);
    EXPECT_EQ(NomValeurEnumeration(t, jMardi), u"jMardi");
    EXPECT_EQ(NomValeurEnumeration(t, 3), u"");
    std::int64_t o = -1;
    EXPECT_TRUE(ValeurEnumerationDeNom(t, u"JMERCREDI", o));
    EXPECT_EQ(o, jMercredi);
    EXPECT_FALSE(ValeurEnumerationDeNom(t, u"jJeudi", o));
}

TEST(Declarations, EnsemblesEtLeurTaille) {
    struct Cas {
        PTypeInfo Type;
        std::uint32_t Brute, Arrondie, Memoire;
    };
    const Cas cas[] = {
        {TypeInfoDe<TypeDixValeurs>(), 2, 2, sizeof(TypeDixValeurs)},
        {TypeInfoDe<TypeHuitAQuinze>(), 1, 1, sizeof(TypeHuitAQuinze)},
        {TypeInfoDe<TypeOctetsEnsemble>(), 32, 32, sizeof(TypeOctetsEnsemble)},
        {TypeInfoDe<TypeCycles>(), 8, 8, sizeof(TypeCycles)},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.Type->Kind, tkSet);
        EXPECT_EQ(TailleEnsembleEnumeration(c.Type, false), c.Brute) << Utf16VersUtf8(c.Type->Nom);
        EXPECT_EQ(TailleEnsembleEnumeration(c.Type, true), c.Arrondie)
            << Utf16VersUtf8(c.Type->Nom);
        EXPECT_EQ(c.Type->Taille, c.Memoire);
        EXPECT_EQ(c.Memoire, c.Arrondie);  // the C++ set has the stored layout
    }
    EXPECT_EQ(TypeElementsEnsemble(TypeInfoDe<TypeJours>()), TypeInfoDe<TypeJour>());
    EXPECT_EQ(BaseEnsemble(TypeInfoDe<TypeHuitAQuinze>()), 8);
}

TEST(Declarations, BitsDUnEnsemble) {
    TypeDixValeurs e{d1, d9};
    EXPECT_EQ(e.Octets()[0], 0x02);
    EXPECT_EQ(e.Octets()[1], 0x02);
    EXPECT_TRUE(e.Contient(d9));
    EXPECT_FALSE(e.Contient(d2));
    TypeCycles c;
    c.Inclure(1).Inclure(62);
    EXPECT_EQ(c.Octets()[0], 0x02);  // base 0: cycle 1 is bit 1
    EXPECT_EQ(c.Octets()[7], 0x40);
    c.Inclure(63);  // outside the range: ignored
    EXPECT_EQ(c.Octets()[7], 0x40);
    EXPECT_EQ((TypeJours{jLundi} + TypeJours{jMardi}), (TypeJours{jLundi, jMardi}));
}

TEST(Declarations, EnregistrementsEtTableaux) {
    PTypeInfo t = TypeInfoDe<TypeFiche>();
    ASSERT_EQ(t->Kind, tkRecord);
    ASSERT_EQ(t->Champs.size(), 5u);
    EXPECT_EQ(t->Champs[0].Nom, u"Adresse");
    EXPECT_EQ(t->Champs[0].Type, TypeInfoDe<TypeAdresse>());
    EXPECT_EQ(t->Champs[1].Offset, offsetof(TypeFiche, Notes));
    PTypeInfo notes = t->Champs[1].Type;
    EXPECT_EQ(notes->Kind, tkArray);
    EXPECT_EQ(notes->NombreElements, 3u);
    EXPECT_EQ(notes->TypeIndex, TypeInfoDe<TypeJour>());
    EXPECT_EQ(notes->TypeElement, TypeInfoInteger());
    EXPECT_EQ(t->Champs[3].Type, TypeInfoTDateTime());
    PTypeInfo valeurs = t->Champs[4].Type;
    EXPECT_EQ(valeurs->Kind, tkDynArray);
    TypeFiche f;
    valeurs->OperationsTableau.Redimensionner(&f.Valeurs, 2);
    *static_cast<std::uint32_t*>(valeurs->OperationsTableau.Element(&f.Valeurs, 1)) = 7;
    EXPECT_EQ(valeurs->OperationsTableau.Longueur(&f.Valeurs), 2u);
    EXPECT_EQ(f.Valeurs[1], 7u);
    // A subrange index is described with its bounds.
    PTypeInfo trois = TypeInfo_TypeTroisOctets();
    ASSERT_NE(trois->TypeIndex, nullptr);
    EXPECT_EQ(trois->TypeIndex->MinValue, 5);
    EXPECT_EQ(trois->TypeIndex->MaxValue, 7);
    EXPECT_EQ(trois->NombreElements, 3u);
    // Fields listed together keep their order.
    PTypeInfo adresse = TypeInfoDe<TypeAdresse>();
    EXPECT_EQ(adresse->Champs[1].Nom, u"Pays");
    EXPECT_EQ(adresse->Champs[2].Offset, offsetof(TypeAdresse, CP));
}

TEST(Declarations, Interface) {
    PTypeInfo t = TypeInfoDe<IServiceTest>();
    EXPECT_EQ(t->Kind, tkInterface);
    EXPECT_EQ(t->Guid, IServiceTest::IID);
    ASSERT_EQ(t->Methodes.size(), 3u);
    const TMethodeInterface& publier = t->Methodes[0];
    EXPECT_EQ(publier.TypeResultat, TypeInfoBoolean());
    ASSERT_EQ(publier.Parametres.size(), 3u);
    EXPECT_EQ(publier.Parametres[0].Mode, mpConst);
    EXPECT_EQ(publier.Parametres[1].Mode, mpVar);
    EXPECT_EQ(publier.Parametres[2].Mode, mpOut);
    EXPECT_EQ(publier.Parametres[2].Type, TypeInfoDe<TypeFiche>());
    EXPECT_EQ(t->Methodes[1].TypeResultat, nullptr);
    EXPECT_TRUE(t->Methodes[2].Parametres[1].TableauOuvert);
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(Declarations, Attributs) {
    PTypeInfo t = TypeInfoDe<TypeFiche>();
    ASSERT_EQ(t->AttributsType.size(), 2u);
    auto* a = dynamic_cast<const AttributTest*>(t->AttributsType[0].get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Texte, u"l'adresse");
    EXPECT_EQ(a->Nombre, 2);
    // A class argument reaches the attribute as the class itself.
    auto* c = dynamic_cast<const AttributClasse*>(t->AttributsType[1].get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->NomClasse, u"TClasseExemple");
    ASSERT_EQ(t->Champs[0].AttributsChamp.size(), 1u);
    EXPECT_EQ(dynamic_cast<const AttributTest*>(t->Champs[0].AttributsChamp[0].get())->Texte,
              u"champ");
    EXPECT_TRUE(t->Champs[1].AttributsChamp.empty());
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// Types of an included declaration file are the same descriptions, not copies.
TEST(Declarations, TypesDUnFichierInclus) {
    PTypeInfo p = TypeInfoDe<TypePeinture>();
    ASSERT_EQ(p->Champs.size(), 2u);
    EXPECT_EQ(p->Champs[0].Type, TypeInfoDe<TypeCouleur>());
    EXPECT_EQ(p->Champs[1].Type, TypeInfoDe<TypeCouleurs>());
    EXPECT_EQ(TypeElementsEnsemble(TypeInfoDe<TypeCouleurs>()), TypeInfoDe<TypeCouleur>());
    TypeCouleurs e{cBleu};
    EXPECT_EQ(e.Octets()[0], 0x04);
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// A copy sets the fields it lists, under the target's names, and leaves
// the target's other fields as they were.
TEST(Declarations, CopiesDeChamps) {
    TypeFiche fiche;
    fiche.Jours = {jMardi, jMercredi};
    fiche.Cree = 45123.25;
    fiche.Adresse.Ville = u"Lyon";
    TypeFicheResumee resume;
    resume.Remarque = u"gardée";
    CopierChamps(fiche, resume);
    EXPECT_EQ(resume.Jours, (TypeJours{jMardi, jMercredi}));
    EXPECT_EQ(resume.Creation, 45123.25);
    EXPECT_EQ(resume.Remarque, u"gardée");

    // Both ways with a record declared in C++.
    const TypeAdresse adresse{u"Lyon", u"France", 69001};
    TypeAdresseSaisie saisie;
    saisie.Complement = u"Bâtiment B";
    CopierChamps(adresse, saisie);
    EXPECT_EQ(saisie.Ville, u"Lyon");
    EXPECT_EQ(saisie.Pays, u"France");
    EXPECT_EQ(saisie.CodePostal, 69001);
    EXPECT_EQ(saisie.Complement, u"Bâtiment B");
    saisie.Ville = u"Nantes";
    saisie.CodePostal = 44000;
    TypeAdresse retour{u"", u"", 0};
    CopierChamps(saisie, retour);
    EXPECT_EQ(retour.Ville, u"Nantes");
    EXPECT_EQ(retour.Pays, u"France");
    EXPECT_EQ(retour.CP, 44000);

    // To a record of the included declaration file.
    TypePeinture peinture;
    peinture.Fond = cVert;
    TypeTeinte teinte;
    teinte.Nom = u"prairie";
    CopierChamps(peinture, teinte);
    EXPECT_EQ(teinte.Fond, cVert);
    EXPECT_EQ(teinte.Nom, u"prairie");
}

}  // namespace
}  // namespace vx
