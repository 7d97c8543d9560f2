// Clear texts on their way to a cipher are wiped even when the cipher
// raises: the buffer handed to it is zeroed before it is freed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Exception.h"
#include "testing/EffacementsNotes.h"
#include "transport/chiffrement/Chiffreur.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"

namespace vx {
namespace {

// A cipher that notes the clear bytes it is given, then raises.
class TChiffreurQuiLeve : public TChiffreur {
public:
    Octets Chiffrer(const void* ADonnees, std::size_t ATaille) override {
        Adresse = reinterpret_cast<std::uintptr_t>(ADonnees);
        const auto* p = static_cast<const Octet*>(ADonnees);
        Recu.assign(p, p + ATaille);
        throw Exception(u"Chiffrement interrompu");
    }
    bool EstOperationnel() override { return true; }
    bool EssayerDechiffrer(const void*, std::size_t, Octets& AClair) override {
        AClair.clear();
        return false;
    }
    using TChiffreur::Chiffrer;
    using TChiffreur::EssayerDechiffrer;

    std::uintptr_t Adresse = 0;
    Octets Recu;
};

class ClairsEffaces : public ::testing::Test {
protected:
    tests::TEffacementsNotes FNotes;
};

TEST_F(ClairsEffaces, UnChiffreurQuiLeveLaisseLeTexteClairEfface) {
    // Short and long texts, ASCII and not: each reaches the cipher as a
    // 4-byte prefix and its UTF-8 bytes.
    struct Cas {
        std::u16string Texte;
        std::string Utf8;  // what reaches the cipher after the prefix
    };
    const Cas cas[] = {{u"  secret  ", "secret"},
                       {u"Élodie-Mot2Passe", "\xC3\x89lodie-Mot2Passe"},
                       {std::u16string(300, u'z'), std::string(300, 'z')}};
    for (const auto& [texte, utf8] : cas) {
        FNotes.Oublier();
        const RefPtr<TChiffreurQuiLeve> chiffreur = Creer<TChiffreurQuiLeve>();
        EXPECT_THROW(TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(texte, chiffreur.get()),
                     Exception);

        // The cipher did see the clear text...
        ASSERT_EQ(chiffreur->Recu.size(), 4 + utf8.size()) << utf8;
        EXPECT_EQ(Octets(chiffreur->Recu.begin() + 4, chiffreur->Recu.end()),
                  Octets(utf8.begin(), utf8.end()));
        // ...and the storage it saw was zeroed before it was freed.
        EXPECT_TRUE(FNotes.Efface(chiffreur->Adresse, chiffreur->Recu.size())) << utf8;
    }
}

}  // namespace
}  // namespace vx
