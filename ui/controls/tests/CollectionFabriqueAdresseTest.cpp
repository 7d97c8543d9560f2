/*
 * Checks that an address is cut at its dots into a list of identifiers, and that an empty address
 * gives no list at all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/text/Utf.h"
#include "ui/controls/collections/CollectionFabriqueAdresse.h"

namespace vx {
namespace {

TEST(CollectionFabriqueAdresse, UneAdresseVideNeDonneRien) {
    EXPECT_FALSE(TFabriqueurAdresseCollection::SplitAdresse(u"").has_value());
}

TEST(CollectionFabriqueAdresse, LesIdentifiantsVidesSontGardes) {
    struct Cas {
        const char16_t* Adresse;
        std::vector<String> Parties;
    };
    const Cas cas[] = {
        {u"a", {u"a"}},
        {u"a.b", {u"a", u"b"}},
        {u"a.", {u"a", u""}},
        {u"a..b", {u"a", u"", u"b"}},
        {u".a", {u"", u"a"}},
        {u".", {u"", u""}},
        {u"ENTITE.PARAMETRES.CONNEXION", {u"ENTITE", u"PARAMETRES", u"CONNEXION"}},
    };
    // There is one part more than there are dots, wherever they stand: "." gives two empty
    // identifiers, "a..b" three parts.
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Adresse));
        const auto parties = TFabriqueurAdresseCollection::SplitAdresse(c.Adresse);
        // Stops here, since parties is dereferenced next.
        ASSERT_TRUE(parties.has_value());
        EXPECT_EQ(*parties, c.Parties);
    }
}

}  // namespace
}  // namespace vx
