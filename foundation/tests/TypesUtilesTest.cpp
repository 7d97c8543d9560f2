/*
 * Exercises the TypesUtiles helpers that build arrays from literal lists, deep-copy strings, count
 * the owners of an array and join strings. Each test stands alone and builds its own data.
 */
#include <gtest/gtest.h>

#include "foundation/values/TypesUtiles.h"

namespace vx {
namespace {

TEST(TypesUtiles, TableauxDepuisDesValeurs) {
    // The largest 32-bit value and a zero in last place must both come through unchanged, in the
    // order given.
    EXPECT_EQ(TypesUtiles::TableauDeCardinaux({1u, 4294967295u, 0u}),
              (std::vector<std::uint32_t>{1u, 4294967295u, 0u}));
    EXPECT_TRUE(TypesUtiles::TableauDeCardinaux({}).empty());
    const std::uint32_t brut[] = {7, 8};
    EXPECT_EQ(TypesUtiles::TableauDeCardinaux(brut), (std::vector<std::uint32_t>{7, 8}));
    EXPECT_EQ(TypesUtiles::TableauDeChaines({u"a", u"", u"c"}),
              (std::vector<String>{u"a", u"", u"c"}));
    EXPECT_TRUE(TypesUtiles::TableauDeChaines({}).empty());
}

TEST(TypesUtiles, CopieProfondeChaines) {
    std::vector<String> origine = {u"un texte assez long pour être alloué", u""};
    std::vector<String> copie = TypesUtiles::CopieProfondeChaines(origine);
    EXPECT_EQ(copie, origine);
    // Distinct buffers show that the characters were copied, so the write to origine below cannot
    // reach copie.
    EXPECT_NE(copie[0].data(), origine[0].data());
    origine[0][0] = u'U';
    EXPECT_EQ(copie[0][0], u'u');
}

TEST(TypesUtiles, NombreReferencesTableau) {
    EXPECT_EQ(TypesUtiles::NombreReferencesTableau(std::vector<int>{}), 0);
    // A plain vector has no shared owner: it counts as 1 when it holds something and 0 when empty.
    EXPECT_EQ(TypesUtiles::NombreReferencesTableau(std::vector<int>{1, 2}), 1);

    std::shared_ptr<const std::vector<int>> partage =
        std::make_shared<const std::vector<int>>(std::vector<int>{1});
    EXPECT_EQ(TypesUtiles::NombreReferencesTableau(partage), 1);
    {
        // The second owner lives until the end of this block, so the count goes 1, 2, then 1
        // again.
        auto autre = partage;
        EXPECT_EQ(TypesUtiles::NombreReferencesTableau(partage), 2);
    }
    EXPECT_EQ(TypesUtiles::NombreReferencesTableau(partage), 1);
    EXPECT_EQ(TypesUtiles::NombreReferencesTableau(std::shared_ptr<const std::vector<int>>()), 0);
    // Shared but empty: nothing to copy before writing.
    auto vide = std::make_shared<const std::vector<int>>();
    auto autreVide = vide;
    EXPECT_EQ(autreVide.use_count(), 2);
    EXPECT_EQ(TypesUtiles::NombreReferencesTableau(vide), 0);
}

TEST(TypesUtiles, JoindreNonVides) {
    struct Cas {
        std::vector<String> Valeurs;
        const char16_t* Separateur;
        const char16_t* Attendu;
    };
    // An empty value is dropped along with its separator: "a", "", "b", "" gives "a, b", not "a, ,
    // b, ".
    const Cas cas[] = {
        {{u"a", u"", u"b", u""}, u", ", u"a, b"},
        {{u"", u""}, u", ", u""},
        {{}, u", ", u""},
        {{u"", u"x"}, u"-", u"x"},
        {{u"a", u"b", u"c"}, u"", u"abc"},
        {{u"a", u"b"}, u" / ", u"a / b"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TypesUtiles::JoindreNonVides(c.Valeurs, c.Separateur), c.Attendu);
    EXPECT_EQ(TypesUtiles::JoindreNonVides({u"a", u"", u"b"}, u";"), u"a;b");
}

}  // namespace
}  // namespace vx
