// Bytes and texts that wipe themselves: every storage a secret leaves is
// zeroed before it is freed (destruction, growth, shrinking, take-over).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/memoire/OctetsSecrets.h"
#include "platform/memoire/TexteSecret.h"
#include "testing/EffacementsNotes.h"

namespace vx::plateforme {
namespace {

// Gives each test a record of the wipes made while it runs. Tests ask about storage by its
// address, often after it was freed, when reading the memory itself would be undefined.
class Secrets : public ::testing::Test {
protected:
    // Whether [AAdresse, AAdresse + ATaille) was zeroed by one wipe.
    static bool Efface(const void* AAdresse, std::size_t ATaille) {
        return tests::TEffacementsNotes::Efface(AAdresse, ATaille);
    }

private:
    // googletest builds a new fixture for each test, so the notes of one test do not reach the
    // next.
    tests::TEffacementsNotes FNotes;
};

std::vector<std::uint8_t> Motif(std::size_t ATaille) {
    std::vector<std::uint8_t> r(ATaille);
    // Values run from 0xA0 to 0xBF and then repeat: index 33 gives 0xA1. None is zero, so a wiped
    // byte cannot pass for a pattern byte.
    for (std::size_t i = 0; i < ATaille; ++i) r[i] = static_cast<std::uint8_t>(0xA0 + i % 32);
    return r;
}

TEST_F(Secrets, LesOctetsSontEffacesALaDestruction) {
    const std::vector<std::uint8_t> motif = Motif(40);
    const void* adresse = nullptr;
    {
        const OctetsSecrets s(motif.data(), motif.size());
        adresse = s.data();
        EXPECT_EQ(s.Valeur(), motif);
        // Not wiped while the object lives; the wipe found after the block therefore comes from
        // the destructor.
        EXPECT_FALSE(Efface(adresse, motif.size()));
    }
    EXPECT_TRUE(Efface(adresse, motif.size()));
}

TEST_F(Secrets, LaCroissanceEffaceLAncienStockage) {
    const std::vector<std::uint8_t> motif = Motif(64);
    OctetsSecrets s(motif.data(), 16);
    // Appends until the storage moves at least twice: each storage left behind is wiped.
    std::size_t quittes = 0;
    std::size_t ecrits = 16;
    // The second condition bounds the reads from motif: from 16, steps of 8 reach 64 after six
    // appends at most.
    while (quittes < 2 && ecrits < motif.size()) {
        const void* ancienne = s.data();
        // Address, size and capacity must be taken before the append, which may replace all three.
        const std::size_t ancienneTaille = s.size();
        const std::size_t capacite = s.capacity();
        s.Ajouter(motif.data() + ecrits, 8);
        ecrits += 8;
        // A changed capacity is the sign that the bytes moved to new storage.
        if (s.capacity() != capacite) {
            EXPECT_NE(static_cast<const void*>(s.data()), ancienne);
            EXPECT_TRUE(Efface(ancienne, ancienneTaille)) << "storage of " << ancienneTaille;
            ++quittes;
        }
    }
    EXPECT_EQ(quittes, 2u);
    EXPECT_EQ(s.Valeur(), std::vector<std::uint8_t>(motif.begin(), motif.begin() + ecrits));

    // Reserving and growing by resizing move the bytes the same way.
    const void* ancienne = s.data();
    const std::size_t taille = s.size();
    // One byte more than the capacity forces a move, whatever growth policy is used.
    s.Redimensionner(s.capacity() + 1);
    EXPECT_TRUE(Efface(ancienne, taille));
    EXPECT_TRUE(std::equal(motif.begin(), motif.begin() + ecrits, s.data()));
    // Bytes added by resizing are zero, not left as they were in memory.
    EXPECT_EQ(s[s.size() - 1], 0);
}

TEST_F(Secrets, RaccourcirEffaceLaFinLaissee) {
    const std::vector<std::uint8_t> motif = Motif(32);
    OctetsSecrets s(motif.data(), motif.size());
    s.Redimensionner(10);
    // 32 - 10 = 22 bytes are dropped. They stay within the same storage, behind the new end, and
    // must be wiped there at once rather than at destruction.
    EXPECT_TRUE(Efface(s.data() + 10, 22));
    EXPECT_EQ(s.Valeur(), std::vector<std::uint8_t>(motif.begin(), motif.begin() + 10));
    s.Vider();
    EXPECT_TRUE(s.empty());
    EXPECT_TRUE(Efface(s.data(), 10));
}

TEST_F(Secrets, UnDeplacementNeLaisseRienDerriere) {
    const std::vector<std::uint8_t> motif = Motif(24);
    OctetsSecrets source(motif.data(), motif.size());
    const void* adresse = source.data();
    // The storage changes owner without a copy: the address stays the same, so no second copy of
    // the bytes remains to be wiped.
    OctetsSecrets cible(std::move(source));
    EXPECT_TRUE(source.empty());
    EXPECT_EQ(static_cast<const void*>(cible.data()), adresse);

    // The replaced bytes of an assignment are wiped first.
    OctetsSecrets autre(motif.data(), 8);
    const void* remplacee = autre.data();
    // autre's own 8 bytes must be wiped before it takes over the storage of cible, as nothing
    // refers to them afterwards.
    autre = std::move(cible);
    EXPECT_TRUE(Efface(remplacee, 8));
    EXPECT_EQ(autre.Valeur(), motif);
}

TEST_F(Secrets, UnTexteCourtOuLongEstEffaceALaDestruction) {
    // A short text lives inside the string object, a long one on the heap.
    for (const std::u16string& texte : {std::u16string(u"mdp"), std::u16string(40, u'x')}) {
        const char16_t* adresse = nullptr;
        {
            const TexteSecret s(texte);
            // After the block this pointer is stale in both cases, and it only serves to look up
            // the wipe. The sizes asked for are 3 * 2 = 6 and 40 * 2 = 80 bytes.
            adresse = s.data();
            EXPECT_EQ(std::u16string_view(s), texte);
        }
        EXPECT_TRUE(Efface(adresse, texte.size() * sizeof(char16_t))) << texte.size();
    }
}

TEST_F(Secrets, LaCroissanceDUnTexteEffaceLAncienStockage) {
    TexteSecret s(u"abc");
    std::u16string attendu = u"abc";
    std::size_t quittes = 0;
    while (quittes < 2 && attendu.size() < 200) {
        // For a short text this may point into the object itself, so the first move can be from
        // there to the heap; the part left inside the object must be wiped as well.
        const char16_t* ancienne = s.data();
        const std::size_t ancienneTaille = s.size();
        const std::size_t capacite = s.capacity();
        s.Ajouter(u"defg");
        attendu += u"defg";
        if (s.capacity() != capacite) {
            EXPECT_TRUE(Efface(ancienne, ancienneTaille * sizeof(char16_t)));
            ++quittes;
        }
    }
    EXPECT_EQ(quittes, 2u);
    EXPECT_EQ(s.Valeur(), attendu);
}

TEST_F(Secrets, UnTextePrisEnChargeEstEffaceDansLaChaineDOrigine) {
    // Moving a std::u16string copies a short text and hands over the storage of a long one, so
    // both lengths are tried.
    for (std::size_t longueur : {std::size_t{5}, std::size_t{50}}) {
        std::u16string origine(longueur, u'k');
        const char16_t* adresse = origine.data();
        const TexteSecret s(std::move(origine));
        EXPECT_EQ(s.Valeur(), std::u16string(longueur, u'k'));
        // s is still alive and whole here, so its characters lie elsewhere and the wipe concerns
        // only the storage of origine.
        EXPECT_TRUE(Efface(adresse, longueur * sizeof(char16_t))) << longueur;
    }
}

}  // namespace
}  // namespace vx::plateforme
