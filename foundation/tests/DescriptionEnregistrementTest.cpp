// The description of a record declared in C++: what it says of the record
// (kind, name, size, fields in their order) and the value operations it
// carries, used through the description alone as the serialisers do.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <new>

#include "foundation/types/DescriptionEnregistrement.h"

namespace vx::tests {
namespace {

struct TFiche {
    std::uint32_t Ident = 7;
    String Nom = u"défaut";
    bool Actif = true;
};

TTypeInfo DescriptionFiche() {
    return DescriptionEnregistrement<TFiche>(
        u"TFiche", {{u"Nom", offsetof(TFiche, Nom), TypeInfoString(), {}},
                    {u"Ident", offsetof(TFiche, Ident), TypeInfoCardinal(), {}},
                    {u"Actif", offsetof(TFiche, Actif), TypeInfoBoolean(), {}}});
}

TEST(DescriptionEnregistrement, DecritLEnregistrementEtSesChampsDansLOrdreDonne) {
    const TTypeInfo d = DescriptionFiche();
    EXPECT_EQ(d.Kind, tkRecord);
    EXPECT_EQ(d.Nom, u"TFiche");
    EXPECT_EQ(d.Taille, sizeof(TFiche));
    ASSERT_EQ(d.Champs.size(), 3u);
    EXPECT_EQ(d.Champs[0].Nom, u"Nom");
    EXPECT_EQ(d.Champs[0].Offset, offsetof(TFiche, Nom));
    EXPECT_EQ(d.Champs[0].Type, TypeInfoString());
    EXPECT_EQ(d.Champs[1].Nom, u"Ident");
    EXPECT_EQ(d.Champs[1].Offset, offsetof(TFiche, Ident));
    EXPECT_EQ(d.Champs[2].Nom, u"Actif");
    EXPECT_EQ(d.Champs[2].Type, TypeInfoBoolean());
    EXPECT_TRUE(d.AttributsType.empty());
}

TEST(DescriptionEnregistrement, SesOperationsConstruisentCopientEtDetruisentUneValeur) {
    const TTypeInfo d = DescriptionFiche();
    ASSERT_NE(d.Operations.Construire, nullptr);
    ASSERT_NE(d.Operations.Copier, nullptr);
    ASSERT_NE(d.Operations.Deplacer, nullptr);
    ASSERT_NE(d.Operations.Detruire, nullptr);

    alignas(TFiche) unsigned char zone[sizeof(TFiche)];
    d.Operations.Construire(zone);
    TFiche* f = std::launder(reinterpret_cast<TFiche*>(zone));
    EXPECT_EQ(f->Ident, 7u);
    EXPECT_EQ(f->Nom, u"défaut");

    const TFiche source{42, u"Anne", false};
    d.Operations.Copier(zone, &source);
    EXPECT_EQ(f->Ident, 42u);
    EXPECT_EQ(f->Nom, u"Anne");
    EXPECT_FALSE(f->Actif);

    TFiche deplacee{1, u"Bruno", true};
    d.Operations.Deplacer(zone, &deplacee);
    EXPECT_EQ(f->Nom, u"Bruno");
    d.Operations.Detruire(zone);
}

TEST(DescriptionEnregistrement, LeGuidGardeSesQuatreChamps) {
    const PTypeInfo g = TypeInfoTGUID();
    EXPECT_EQ(g->Kind, tkRecord);
    EXPECT_EQ(g->Nom, u"TGUID");
    EXPECT_EQ(g->Taille, 16u);
    ASSERT_EQ(g->Champs.size(), 4u);
    const char16_t* noms[] = {u"D1", u"D2", u"D3", u"D4"};
    const std::uint32_t offsets[] = {0, 4, 6, 8};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(g->Champs[i].Nom, noms[i]);
        EXPECT_EQ(g->Champs[i].Offset, offsets[i]) << i;
    }
    EXPECT_EQ(g->Champs[0].Type, TypeInfoCardinal());
    EXPECT_EQ(g->Champs[3].Type->Kind, tkArray);
    EXPECT_EQ(g->Champs[3].Type->NombreElements, 8u);
}

}  // namespace
}  // namespace vx::tests
