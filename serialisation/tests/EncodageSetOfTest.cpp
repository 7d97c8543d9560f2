/*
 * Checks the text form of a byte set, such as [1..3,5], in both directions. One test encodes sets
 * and decodes the result again; the other feeds handwritten texts to the decoder and checks both
 * the returned flag and the set left behind. The decoder fills the set as it reads, so elements
 * met before an error remain in it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/text/Utf.h"
#include "serialisation/methodes/EncodageSetOf.h"

namespace vx {
namespace {

TypeSetOfByte Ensemble(std::initializer_list<int> AElements) {
    TypeSetOfByte e;
    for (int n : AElements) e.Inclure(static_cast<std::uint8_t>(n));
    return e;
}

TEST(EncodageSetOf, TexteParPlages) {
    struct Cas {
        TypeSetOfByte Ensemble;
        const char16_t* Texte;
    };
    const Cas cas[] = {
        {Ensemble({1, 2, 3, 5}), u"[1..3,5]"},
        {Ensemble({4, 5}), u"[4..5]"},
        {Ensemble({250, 251, 252, 253, 254, 255}), u"[250..255]"},
        {Ensemble({0, 255}), u"[0,255]"},
        {Ensemble({}), u"[]"},
    };
    for (const Cas& c : cas) {
        // Starts from old text, so an encoder that appended instead of replacing would be noticed.
        String texte = u"ancien";
        EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(texte, c.Ensemble));
        EXPECT_EQ(texte, c.Texte);
        TypeSetOfByte relu;
        EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(texte, relu));
        EXPECT_EQ(relu, c.Ensemble);
    }
}

TEST(EncodageSetOf, Lecture) {
    struct Cas {
        const char16_t* Texte;
        bool Lu;
        TypeSetOfByte Ensemble;  // also what is left after a failure
    };
    // A reversed range such as 5..3 is accepted and adds nothing. A comma just before the bracket
    // is accepted, but an empty item between two commas ends the reading.
    const Cas cas[] = {
        {u"  [1..3, 5]\t", true, Ensemble({1, 2, 3, 5})},
        {u"[ 7 ,8]", true, Ensemble({7, 8})},
        {u"[5..3]", true, Ensemble({})},
        {u"[]", true, Ensemble({})},
        {u"[1,]", true, Ensemble({1})},
        {u"[256,257..258,$10]", true, Ensemble({0, 1, 2, 16})},  // low 8 bits; hexadecimal read
        {u"[1.. 3]", true, Ensemble({1, 2, 3})},                 // a blank after ".." is trimmed
        {u"1,2", false, Ensemble({})},
        {u"[1,2", false, Ensemble({})},
        {u"[", false, Ensemble({})},
        {u"[1,,2]", false, Ensemble({1})},
        {u"[1..2..3]", false, Ensemble({})},
        {u"[1 ..3]", false, Ensemble({})},  // a blank before ".." is not read
        {u"[4,x,5]", false, Ensemble({4})},
        {u"[..3]", false, Ensemble({})},
    };
    for (const Cas& c : cas) {
        // Seeded with 99, which appears in no expected set: earlier content is cleared on failure
        // as well as on success.
        TypeSetOfByte e = Ensemble({99});
        EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(c.Texte, e), c.Lu) << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(e, c.Ensemble) << Utf16VersUtf8(c.Texte);
    }
}

}  // namespace
}  // namespace vx
