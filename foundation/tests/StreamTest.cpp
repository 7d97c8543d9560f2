#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/streams/BytesStream.h"
#include "foundation/streams/MemoryStream.h"

namespace vx {
namespace {

Octets Texte(const std::string& s) {
    return Octets(s.begin(), s.end());
}

void Ecrire(TStream& AFlux, const std::string& s) {
    AFlux.WriteBuffer(s.data(), static_cast<std::int64_t>(s.size()));
}

// A memory stream that claims more bytes than it holds, as a file cut
// short by another process would.
class TFluxTronque : public TMemoryStream {
public:
    std::int64_t GetSize() override { return TMemoryStream::GetSize() + 10; }
};

TEST(MemoryStream, LectureEcritureEtPosition) {
    TMemoryStream flux;
    Ecrire(flux, "abc");
    EXPECT_EQ(flux.GetPosition(), 3);
    EXPECT_EQ(flux.Seek(2, soCurrent), 5);  // beyond the end
    Ecrire(flux, "x");                      // the gap is zeros
    EXPECT_EQ(flux.GetSize(), 6);

    char lu[8] = {};
    flux.SetPosition(1);
    EXPECT_EQ(flux.Read(lu, 8), 5);
    EXPECT_EQ(std::string(lu, 5), std::string("bc\0\0x", 5));
    EXPECT_EQ(flux.Read(lu, 8), 0);
    EXPECT_EQ(flux.Seek(-2, soEnd), 4);
    EXPECT_EQ(flux.Seek(10, soBeginning), 10);
    EXPECT_EQ(flux.Read(lu, 1), 0);  // past the end

    EXPECT_THROW(flux.Seek(-11, soCurrent), EStreamError);
    EXPECT_EQ(flux.GetPosition(), 10);
}

TEST(MemoryStream, AjoutsDansLaCapaciteReservee) {
    TMemoryStream flux;
    flux.AjusterCapacite(64);
    Ecrire(flux, "abc");  // appended within the memory reserved
    flux.SetPosition(1);
    Ecrire(flux, "X");  // over the content
    flux.Seek(0, soEnd);
    Ecrire(flux, "de");
    flux.SetPosition(7);
    Ecrire(flux, "f");  // beyond the end: the gap is zeros
    EXPECT_EQ(flux.GetContenu(), Texte(std::string("aXcde\0\0f", 8)));
    EXPECT_EQ(flux.GetPosition(), 8);
    EXPECT_EQ(flux.GetCapacite(), 64);
}

TEST(MemoryStream, Taille) {
    TMemoryStream flux;
    Ecrire(flux, "abcdef");
    flux.SetSize(2);  // cut: the position moves to the new end
    EXPECT_EQ(flux.GetPosition(), 2);
    flux.SetSize(4);  // extended with zeros, not with the former bytes
    EXPECT_EQ(flux.GetContenu(), Octets({'a', 'b', 0, 0}));
    EXPECT_EQ(flux.GetPosition(), 2);
    EXPECT_THROW(flux.SetSize(-1), EStreamError);
    EXPECT_EQ(flux.GetSize(), 4);
    // Cuts one after the other, then a growth over more than the last one
    // cut: every byte grown over is zero.
    flux.SetSize(0);
    Ecrire(flux, "0123456789");
    flux.SetSize(8);
    flux.SetSize(3);
    flux.SetSize(9);
    EXPECT_EQ(flux.GetContenu(), Octets({'0', '1', '2', 0, 0, 0, 0, 0, 0}));
    flux.Clear();
    EXPECT_EQ(flux.GetSize(), 0);
    EXPECT_EQ(flux.GetPosition(), 0);
}

TEST(Stream, LecturesEtEcrituresDeTampons) {
    TMemoryStream flux;
    Ecrire(flux, "abc");
    flux.SetPosition(1);
    char lu[4] = {};
    try {
        flux.ReadBuffer(lu, 3);  // 2 bytes left
        FAIL() << "no exception";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
    }
    flux.SetPosition(0);
    flux.ReadBuffer(lu, 3);
    EXPECT_EQ(std::string(lu, 3), "abc");
    flux.ReadBuffer(lu, 0);
    EXPECT_THROW(flux.ReadBuffer(lu, -1), EReadError);
    EXPECT_THROW(flux.WriteBuffer("x", -1), EWriteError);
}

TEST(Stream, Contenu) {
    TMemoryStream flux;
    EXPECT_TRUE(flux.GetContenu().empty());

    Ecrire(flux, "contenu");
    flux.SetPosition(3);
    EXPECT_EQ(flux.GetContenu(), Texte("contenu"));
    EXPECT_EQ(flux.GetPosition(), 3);  // restored

    flux.SetPosition(5);
    flux.SetContenu(Texte("abc"));  // a shorter content replaces the whole
    EXPECT_EQ(flux.GetSize(), 3);
    EXPECT_EQ(flux.GetPosition(), 0);
    EXPECT_EQ(flux.GetContenu(), Texte("abc"));
    flux.SetContenu({});
    EXPECT_EQ(flux.GetSize(), 0);
}

TEST(Stream, ContenuRestaureLaPositionSurEchec) {
    TFluxTronque flux;
    Ecrire(flux, "abcdef");
    flux.SetPosition(4);
    EXPECT_THROW(flux.GetContenu(), EReadError);
    EXPECT_EQ(flux.GetPosition(), 4);
}

TEST(MemoryStream, AjusterCapacite) {
    TMemoryStream flux;
    Ecrire(flux, "ab");
    flux.AjusterCapacite(100000);
    EXPECT_GE(flux.GetCapacite(), 100000);
    const Octet* memoire = flux.Memoire();
    const std::string morceau(1000, 'x');
    for (int i = 0; i < 99; ++i) Ecrire(flux, morceau);
    EXPECT_EQ(flux.GetSize(), 99002);
    EXPECT_EQ(flux.Memoire(), memoire);  // no reallocation

    const std::int64_t capacite = flux.GetCapacite();
    flux.AjusterCapacite(10);  // never shrinks
    EXPECT_EQ(flux.GetCapacite(), capacite);
    flux.SetCapacite(0);  // gives memory back down to the size
    EXPECT_EQ(flux.GetCapacite(), flux.GetSize());
    EXPECT_EQ(flux.GetContenu().size(), 99002u);
}

TEST(MemoryStream, AccesDirectAuxSeulesClassesDeBase) {
    TMemoryStream memoire;
    TBytesStream octets;
    TFluxTronque derive;
    EXPECT_EQ(TMemoryStream::AccesDirect(&memoire), &memoire);
    EXPECT_EQ(TMemoryStream::AccesDirect(&octets), &octets);
    EXPECT_EQ(TMemoryStream::AccesDirect(&derive), nullptr);  // its own GetSize would be skipped
    EXPECT_EQ(TMemoryStream::AccesDirect(nullptr), nullptr);
}

// The direct operations against the virtual ones, over the same sequence:
// appends, a cut, writes over the content and beyond the end; the bytes
// beyond a cut never come back.
TEST(MemoryStream, OperationsDirectesCommeLesVirtuelles) {
    TBytesStream direct, virtuel;
    const auto ecrire = [&](const std::string& s) {
        direct.EcrireDirect(s.data(), s.size());
        Ecrire(virtuel, s);
    };
    const auto placer = [&](std::int64_t APosition) {
        direct.SetPosition(APosition);
        virtuel.SetPosition(APosition);
    };
    ecrire("abcdef");
    direct.SetSize(2);
    virtuel.SetSize(2);
    placer(4);
    ecrire("z");  // the gap is zeros, not "cd"
    placer(1);
    ecrire("XY");
    placer(5);
    ecrire(std::string(5000, 'q'));  // beyond the zeros made ready
    EXPECT_EQ(direct.GetSize(), 5005);
    EXPECT_EQ(direct.GetPosition(), virtuel.GetPosition());
    EXPECT_EQ(direct.GetContenu(), virtuel.GetContenu());
    EXPECT_EQ(Octets(direct.GetContenu().begin(), direct.GetContenu().begin() + 5),
              Octets({'a', 'X', 'Y', 0, 'z'}));

    direct.SetPosition(5000);
    char lu[5];
    direct.LireDirect(lu, 5);
    EXPECT_EQ(std::string(lu, 5), "qqqqq");
    EXPECT_THROW(direct.LireDirect(lu, 1), EReadError);
    EXPECT_EQ(direct.GetPosition(), 5005);
    direct.SetPosition(5003);
    EXPECT_EQ(direct.Consommer(3), nullptr);  // two left
    EXPECT_EQ(direct.GetPosition(), 5003);
    ASSERT_NE(direct.Consommer(2), nullptr);
    EXPECT_EQ(direct.GetPosition(), 5005);

    Octets contenu;
    direct.GetContenuEtVider(contenu);
    EXPECT_EQ(contenu.size(), 5005u);  // exactly the content
    EXPECT_EQ(direct.GetSize(), 0);
    direct.EcrireDirect("k", 1);
    EXPECT_EQ(direct.GetContenu(), Texte("k"));
}

TEST(BytesStream, ConstruitSurUnTableauSansCopie) {
    Octets octets = Texte("abcdef");
    const Octet* donnees = octets.data();
    TBytesStream flux(std::move(octets));
    EXPECT_EQ(flux.GetSize(), 6);
    EXPECT_EQ(flux.GetPosition(), 0);
    EXPECT_EQ(flux.Memoire(), donnees);

    // Read through the base class, the content is the stream's own array.
    TStream& base = flux;
    const Octets& contenu = base.GetContenu();
    EXPECT_EQ(contenu, Texte("abcdef"));
    EXPECT_EQ(contenu.data(), donnees);
}

TEST(BytesStream, ContenuCoupeALaTaille) {
    TBytesStream flux;
    flux.AjusterCapacite(64);
    Ecrire(flux, "abc");
    flux.SetPosition(1);
    const Octets& contenu = flux.GetContenu();
    EXPECT_EQ(contenu, Texte("abc"));
    EXPECT_EQ(contenu.data(), flux.Memoire());
    EXPECT_EQ(flux.GetPosition(), 1);
}

TEST(BytesStream, GetContenuEtVider) {
    TBytesStream flux;
    flux.AjusterCapacite(1024);
    Ecrire(flux, "paquet");
    const Octet* memoire = flux.Memoire();

    Octets pris;
    flux.GetContenuEtVider(pris);
    EXPECT_EQ(pris, Texte("paquet"));
    EXPECT_EQ(pris.data(), memoire);  // handed over, not copied
    EXPECT_EQ(flux.GetSize(), 0);
    EXPECT_EQ(flux.GetPosition(), 0);
    EXPECT_TRUE(flux.GetContenu().empty());

    // The stream's own content given back to it is kept.
    Ecrire(flux, "boucle");
    flux.SetContenu(flux.GetContenu());
    EXPECT_EQ(flux.GetContenu(), Texte("boucle"));
    flux.SetContenu({});

    // The stream takes the next packet in fresh memory.
    Ecrire(flux, "suite");
    EXPECT_EQ(flux.GetContenu(), Texte("suite"));
    EXPECT_EQ(pris, Texte("paquet"));
}

}  // namespace
}  // namespace vx
