/*
 * Builds access rights from SDDL text through CreerDroitsWindows, then checks the descriptor, its
 * reported size and the security attributes that point to it. The exact text D:NO_ACCESS_CONTROL
 * gives a 40-byte absolute descriptor. The other accepted texts give a self-relative size that
 * grows with their entries, and refused text raises an Exception.
 */
#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "foundation/securite/I_DroitsWindows.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

TEST(DroitsWindows, SansControleAccesConstruitDirectement) {
    for (bool heriter : {false, true}) {
        RefPtr<IDroitsWindows> d = CreerDroitsWindows(u"D:NO_ACCESS_CONTROL", heriter);
        ASSERT_TRUE(d);
        const plateforme::DescripteurSecurite* s = d->DescripteurSecurite();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->Dacl.Presente);
        EXPECT_TRUE(s->Dacl.Nulle);
        EXPECT_FALSE(s->Proprietaire);
        // 40 is the size of an absolute descriptor and 24 that of SECURITY_ATTRIBUTES, both with
        // 64-bit pointers and their padding.
        EXPECT_EQ(d->TailleDescripteur(), 40u);
        const TSecurityAttributes* a = d->AttributsSecurite();
        EXPECT_EQ(a->nLength, 24u);
        EXPECT_EQ(a->lpSecurityDescriptor, s);
        EXPECT_EQ(a->bInheritHandle, heriter ? 1 : 0);
    }
}

TEST(DroitsWindows, AutresTextesPassentParLaConversion) {
    struct Cas {
        String Texte;
        std::uint32_t Taille;
        bool Nulle;
        std::size_t Entrees;
    };
    // The size adds a 20-byte header, 8 bytes for the list and, per entry, 8 bytes plus the SID:
    // 12 for NU or WD, 16 for BU. The second text gives 68, the third 52; a null list adds
    // nothing.
    const Cas cas[] = {
        // Followed by a blank, the text is no longer the special case: the
        // conversion gives the same null list in the self-relative form.
        {u"D:NO_ACCESS_CONTROL ", 20, true, 0},
        {u"D:(D;;GA;;;NU)(A;;GA;;;WD)", 20 + 8 + 20 + 20, false, 2},
        {u"D:(A;;GX;;;BU)", 20 + 8 + 8 + 16, false, 1},
    };
    for (const Cas& c : cas) {
        RefPtr<IDroitsWindows> d = CreerDroitsWindows(c.Texte, false);
        EXPECT_EQ(d->TailleDescripteur(), c.Taille) << Utf16VersUtf8(c.Texte);
        EXPECT_TRUE(d->DescripteurSecurite()->Dacl.Presente);
        EXPECT_EQ(d->DescripteurSecurite()->Dacl.Nulle, c.Nulle) << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(d->DescripteurSecurite()->Dacl.Entrees.size(), c.Entrees)
            << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(d->AttributsSecurite()->lpSecurityDescriptor, d->DescripteurSecurite());
    }
}

TEST(DroitsWindows, TexteInvalideRefuse) {
    // The lower-case form of the special text fails too: its match is case-sensitive, and the
    // conversion does not accept it either.
    for (const String& texte :
         {String(u"D:(A;;GA;;;XX)"), String(u"n'importe quoi"), String(u"d:no_access_control")}) {
        try {
            CreerDroitsWindows(texte, false);
            ADD_FAILURE() << "accepted: " << Utf16VersUtf8(texte);
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), U8("Le descripteur de sécurité n'a pas pu être créé "
                                      "[0x00000057] : Paramètre incorrect"));
        }
    }
}

}  // namespace
}  // namespace vx
