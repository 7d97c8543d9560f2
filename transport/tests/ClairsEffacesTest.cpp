// Clear texts on their way to a cipher are wiped even when the cipher
// raises: the buffer handed to it is zeroed before it is freed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Exception.h"
#include "platform/memoire/Effacement.h"
#include "transport/chiffrement/Chiffreur.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"

namespace vx {
namespace {

struct Effacement {
    std::uintptr_t Adresse;
    std::size_t Taille;
    bool ToutAZero;
};

std::vector<Effacement>& Effacements() {
    static std::vector<Effacement> effacements;
    return effacements;
}

void Noter(const void* AAdresse, std::size_t ATaille) {
    const auto* p = static_cast<const std::uint8_t*>(AAdresse);
    Effacements().push_back({reinterpret_cast<std::uintptr_t>(AAdresse), ATaille,
                             std::all_of(p, p + ATaille, [](std::uint8_t o) { return o == 0; })});
}

bool Efface(std::uintptr_t ADebut, std::size_t ATaille) {
    return std::any_of(Effacements().begin(), Effacements().end(), [&](const Effacement& e) {
        return e.ToutAZero && e.Adresse <= ADebut && ADebut + ATaille <= e.Adresse + e.Taille;
    });
}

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
    void SetUp() override {
        Effacements().clear();
        FAvant = plateforme::DefinirObservateurEffacement(&Noter);
    }
    void TearDown() override { plateforme::DefinirObservateurEffacement(FAvant); }

private:
    plateforme::ObservateurEffacement FAvant = nullptr;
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
        Effacements().clear();
        const RefPtr<TChiffreurQuiLeve> chiffreur = Creer<TChiffreurQuiLeve>();
        EXPECT_THROW(TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(texte, chiffreur.get()),
                     Exception);

        // The cipher did see the clear text...
        ASSERT_EQ(chiffreur->Recu.size(), 4 + utf8.size()) << utf8;
        EXPECT_EQ(Octets(chiffreur->Recu.begin() + 4, chiffreur->Recu.end()),
                  Octets(utf8.begin(), utf8.end()));
        // ...and the storage it saw was zeroed before it was freed.
        EXPECT_TRUE(Efface(chiffreur->Adresse, chiffreur->Recu.size())) << utf8;
    }
}

}  // namespace
}  // namespace vx
