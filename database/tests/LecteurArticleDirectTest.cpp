// The direct reader of stored records against the record serialiser it
// stands in for: same values, same bytes consumed, same refusals; and its
// writing: the serialiser's bytes.

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <optional>

#include "database/donnees/LecteurArticleDirect.h"
#include "database/tests/LecteurArticleDirectTest.vxd.h"
#include "invocation/tests/OutilsInvocation.h"
#include "platform/octets/PetitBoutiste.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx {
namespace {

using namespace essai;
using PSerialisateur = RefPtr<ISerialisateurParametre>;

PSerialisateur SerialisateurFiche() {
    return CreerSerialisateurParametre(TypeInfo_TypeFicheDirectTest());
}

TypeFicheDirectTest FicheComplete() {
    TypeFicheDirectTest f;
    f.Ident = 0x01020304;
    f.Actif = true;
    f.Couleurs.Inclure(cdVert);
    f.Couleurs.Inclure(cdBleu);
    f.Date = 46000.25;
    f.Nom = U8("Élodie Nguyễn");
    f.Donnees = {1, 2, 3, 0, 255};
    f.Interieur.Donnees = Octets(300, 0x5A);
    f.Interieur.Actif = true;
    f.Petit = 7;
    f.Fin = u"fin";
    return f;
}

// What a read left: the record's bytes as the serialiser writes them, and
// how far the stream was read; nothing when the read raised.
struct Lu {
    std::optional<Octets> Enregistrement;
    std::int64_t Position = -1;
    bool operator==(const Lu&) const = default;
};

Octets Reecrit(ISerialisateurParametre* ASerialisateur, const TypeFicheDirectTest& AFiche) {
    return OctetsDeValeur(ASerialisateur, AFiche);
}

Lu LireParSerialisateur(const Octets& AOctets) {
    PSerialisateur s = SerialisateurFiche();
    TConteneurEssai c(s.get());
    auto f = Lecteur(AOctets);
    try {
        s->DeserialiserValeur(c.get(), f.get(), TFSTout::Classe(), false);
    } catch (const Exception&) {
        return {};
    }
    return {Reecrit(s.get(), c.Valeur<TypeFicheDirectTest>()), Position(*f)};
}

// Read over ADejaLa, as a table's record is from one article to the next.
Lu LireDirectement(const Octets& AOctets, TypeFicheDirectTest ADejaLa = {}) {
    PSerialisateur s = SerialisateurFiche();
    const auto lecteur = TLecteurArticleDirect::Compiler(s.get());
    EXPECT_TRUE(lecteur.has_value());
    if (!lecteur) return {};
    auto f = Lecteur(AOctets);
    try {
        lecteur->Lire(&ADejaLa, f.get());
    } catch (const Exception&) {
        return {};
    }
    return {Reecrit(s.get(), ADejaLa), Position(*f)};
}

TEST(LecteurArticleDirect, LitCeQueLeSerialisateurLit) {
    PSerialisateur s = SerialisateurFiche();
    const Octets complet = Reecrit(s.get(), FicheComplete());
    // Trailing bytes belong to the next article: both stop at the record's end.
    const Octets suivi = Joindre({complet, Hexa("AA BB")});
    for (const Octets& octets : {complet, suivi, Reecrit(s.get(), TypeFicheDirectTest{})}) {
        const Lu attendu = LireParSerialisateur(octets);
        ASSERT_TRUE(attendu.Enregistrement) << EnHexa(octets);
        EXPECT_EQ(LireDirectement(octets), attendu) << EnHexa(octets);
        // A record that held longer arrays and texts keeps none of them.
        EXPECT_EQ(LireDirectement(octets, FicheComplete()), attendu) << EnHexa(octets);
    }
    EXPECT_EQ(LireDirectement(complet).Enregistrement, complet);
}

TEST(LecteurArticleDirect, UnBooleenLuVautUnQuelQueSoitSonOctet) {
    PSerialisateur s = SerialisateurFiche();
    Octets octets = Reecrit(s.get(), FicheComplete());
    // Ident (4 bytes), then Actif.
    octets[4] = 0x02;
    const auto lecteur = TLecteurArticleDirect::Compiler(s.get());
    ASSERT_TRUE(lecteur);
    TypeFicheDirectTest fiche;
    lecteur->Lire(&fiche, Lecteur(octets).get());
    std::uint8_t octet;
    std::memcpy(&octet, &fiche.Actif, 1);
    EXPECT_EQ(octet, 1);
    EXPECT_EQ(LireDirectement(octets), LireParSerialisateur(octets));
}

TEST(LecteurArticleDirect, RefuseCeQueLeSerialisateurRefuse) {
    PSerialisateur s = SerialisateurFiche();
    const Octets complet = Reecrit(s.get(), FicheComplete());
    // Every truncation.
    for (std::size_t n = 0; n < complet.size(); ++n) {
        const Octets tronque(complet.begin(), complet.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(LireParSerialisateur(tronque).Enregistrement) << n;
        EXPECT_FALSE(LireDirectement(tronque).Enregistrement) << n;
    }
    // Forged counts of the first byte array (after Ident, Actif, Couleurs,
    // Date and the name): negative, beyond the stream, and the largest.
    const std::size_t nom = 4 + 1 + 1 + 8;
    const std::size_t compte = nom + 4 + PetitBoutiste::Lire32(&complet[nom]);
    for (const char* faux : {"FF FF FF FF", "00 00 01 00", "FF FF FF 7F"}) {
        Octets octets = complet;
        const Octets f = Hexa(faux);
        std::copy(f.begin(), f.end(), octets.begin() + static_cast<std::ptrdiff_t>(compte));
        EXPECT_FALSE(LireParSerialisateur(octets).Enregistrement) << faux;
        EXPECT_FALSE(LireDirectement(octets).Enregistrement) << faux;
        // Refused on the count, before the array is made that large.
        const auto lecteur = TLecteurArticleDirect::Compiler(s.get());
        ASSERT_TRUE(lecteur);
        TypeFicheDirectTest fiche;
        EXPECT_THROW(lecteur->Lire(&fiche, Lecteur(octets).get()), Exception) << faux;
        EXPECT_LT(fiche.Donnees.capacity(), octets.size()) << faux;
    }
}

// The record written by the direct steps after AAvant, on one formatter.
Octets EcritDirectement(const TypeFicheDirectTest& AFiche, const Octets& AAvant = {}) {
    PSerialisateur s = SerialisateurFiche();
    const auto lecteur = TLecteurArticleDirect::Compiler(s.get());
    EXPECT_TRUE(lecteur && lecteur->PeutEcrire());
    if (!lecteur || !lecteur->PeutEcrire()) return {};
    auto f = Ecrivain();
    if (!AAvant.empty()) f->WriteRaw(AAvant.data(), static_cast<std::uint32_t>(AAvant.size()));
    lecteur->Ecrire(&AFiche, f.get());
    return Contenu(*f);
}

TEST(LecteurArticleDirect, EcritCeQueLeSerialisateurEcrit) {
    PSerialisateur s = SerialisateurFiche();
    TypeFicheDirectTest booleenBrut = FicheComplete();
    // A Boolean's byte other than 1 goes out as it lies, as the serialiser
    // writes it (only reading normalises it).
    const std::uint8_t deux = 2;
    std::memcpy(&booleenBrut.Interieur.Actif, &deux, 1);
    TypeFicheDirectTest tableauxVides = FicheComplete();
    tableauxVides.Donnees.clear();
    tableauxVides.Interieur.Donnees.clear();
    tableauxVides.Nom.clear();
    const TypeFicheDirectTest complete = FicheComplete(), vide{};
    // By address: a copy would load the forged Boolean as a bool.
    for (const TypeFicheDirectTest* f : std::initializer_list<const TypeFicheDirectTest*>{
             &complete, &vide, &booleenBrut, &tableauxVides}) {
        const TypeFicheDirectTest& fiche = *f;
        const Octets attendu = Reecrit(s.get(), fiche);
        EXPECT_EQ(EcritDirectement(fiche), attendu) << EnHexa(attendu);
        // Appended where the stream stands, as an article after the others.
        EXPECT_EQ(EcritDirectement(fiche, Hexa("AA BB CC")), Joindre({Hexa("AA BB CC"), attendu}));
        // And read back by the direct reader as the serialiser reads it.
        EXPECT_EQ(LireDirectement(EcritDirectement(fiche)), LireParSerialisateur(attendu));
    }
    EXPECT_NE(EcritDirectement(booleenBrut), EcritDirectement(FicheComplete()));
}

TEST(LecteurArticleDirect, UneFormeInconnueResteAuSerialisateur) {
    EXPECT_FALSE(TLecteurArticleDirect::Compiler(
        CreerSerialisateurParametre(TypeInfo_TypeFicheNonDirecteTest()).get()));
    EXPECT_FALSE(TLecteurArticleDirect::Compiler(nullptr));
    // A bare string is no record.
    EXPECT_FALSE(
        TLecteurArticleDirect::Compiler(CreerSerialisateurParametre(TypeInfoString()).get()));
}

}  // namespace
}  // namespace vx
