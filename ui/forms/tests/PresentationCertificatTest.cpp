/*
 * Checks the texts shown for a certificate: first the formatters for serial number, key usages and
 * dates, each on its own, then the rows that DecrireCertificat assembles from a certificate made
 * for the test. Dates depend on the local zone, so the tests that read them set Europe/Paris
 * first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/text/Utf.h"
#include "foundation/time/FuseauHoraire.h"
#include "foundation/time/VXTickCount.h"
#include "ui/forms/certificats/PresentationCertificat.h"
#include "ui/forms/tests/CertificatsEssai.h"

namespace vx {
namespace {

TEST(PresentationCertificat, LeNumeroDeSerieSEcritOctetDePoidsFortEnTete) {
    struct Cas {
        plateforme::OctetsCert PetitBoutiste;
        const char16_t* Attendu;
    };
    // The bytes come lowest first and are printed reversed, two digits each: FF A2 01 reads 01 A2
    // FF. A zero low byte is kept, and an empty number still gives 00.
    const std::vector<Cas> cas = {
        {{0x01}, u"01"},
        {{0xFF, 0xA2, 0x01}, u"01 A2 FF"},
        {{0x00, 0x10}, u"10 00"},
        {{}, u"00"},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteNumeroSerie(c.PetitBoutiste), c.Attendu);
}

TEST(PresentationCertificat, LesUsagesDeLaCleSontNommesDansLOrdreDeLExtension) {
    struct Cas {
        std::uint32_t Usages;
        const char16_t* Attendu;
    };
    // Zero means that no usage is stated, which is shown as unrestricted rather than as an empty
    // text. The names follow a fixed order: Accord de clé comes before Chiffrement seul although
    // the flags are written the other way round.
    const std::vector<Cas> cas = {
        {0, u"Non restreinte (le certificat ne la limite pas)"},
        {UsageCleSignatureNumerique | UsageCleChiffrementCle,
         u"Signature numérique, Chiffrement de clé"},
        {UsageCleSignatureCertificat | UsageCleSignatureCRL,
         u"Signature de certificats, Signature de listes de révocation"},
        {UsageCleChiffrementSeul | UsageCleAccordCle, u"Accord de clé, Chiffrement seul"},
        {UsageCleNonRepudiation | UsageCleChiffrementDonnees,
         u"Non-répudiation, Chiffrement de données"},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteUsagesCle(c.Usages), c.Attendu) << c.Usages;
}

// Dates are shown in local time: 14 July 2026 10:00:05 UTC is noon in Paris.
TEST(PresentationCertificat, LesDatesSontLocalesEtEnFrancais) {
    // Fixes the zone, so that the expected texts do not depend on the machine's own.
    const FuseauHoraire::TZoneTemporaire zone(u"Europe/Paris");
    TSystemTime t;
    t.Annee = 2026;
    t.Mois = 7;
    t.Jour = 14;
    t.Heure = 10;
    t.Seconde = 5;
    const std::int64_t instant = VXTickCount::SystemTimeVersHeureSysteme(t);
    EXPECT_EQ(TexteDateCertificat(instant), u"14/07/2026 12:00:05");
    // With false as second argument the time of day is left out.
    EXPECT_EQ(TexteDateCertificat(instant, false), u"14/07/2026");
    // Winter: one hour only; and the day changes with the zone.
    t.Mois = 1;
    t.Jour = 31;
    t.Heure = 23;
    t.Seconde = 0;
    EXPECT_EQ(TexteDateCertificat(VXTickCount::SystemTimeVersHeureSysteme(t)),
              u"01/02/2026 00:00:00");
}

class DescriptionCertificat : public tests::TCertificatsEssai {};

TEST_F(DescriptionCertificat, ChaqueLigneDitUnePropriete) {
    const FuseauHoraire::TZoneTemporaire zone(u"Europe/Paris");
    // 2026-03-01 08:30:00 UTC.
    const auto serveur =
        Fabriquer("CN=serveur.exemple.test, O=Velmont, C=FR", 0x1A2B, 0xA0, 1772353800);
    const RefPtr<ICertificat> certificat = CreerCertificat(serveur, false);
    const auto lignes = DecrireCertificat(certificat);
    using C = TChampCertificat;
    EXPECT_NE(ValeurChamp(lignes, C::DelivreA).find(u"CN=serveur.exemple.test"), String::npos)
        << Utf16VersUtf8(ValeurChamp(lignes, C::DelivreA));
    // Issuer and subject are the same name, so the two rows must match whatever way the name is
    // laid out.
    EXPECT_EQ(ValeurChamp(lignes, C::DelivreA), ValeurChamp(lignes, C::DelivrePar))
        << "self-signed";
    EXPECT_EQ(ValeurChamp(lignes, C::ValideDu), u"01/03/2026 09:30:00");
    // Thirty days of 24 hours after the start, yet the clock reads one hour more: summer time
    // began in Paris on 29 March 2026, so 08:30 UTC is now 10:30.
    EXPECT_EQ(ValeurChamp(lignes, C::ValideAu), u"31/03/2026 10:30:00");
    EXPECT_EQ(ValeurChamp(lignes, C::NumeroSerie), u"1A 2B");
    EXPECT_EQ(ValeurChamp(lignes, C::Empreinte),
              THlpCertificat::EmpreinteSha1DeCertificat(certificat));
    // A SHA-1 digest is 20 bytes, two hexadecimal digits each, with no spaces, unlike the serial
    // number.
    EXPECT_EQ(ValeurChamp(lignes, C::Empreinte).size(), 40u);
    EXPECT_EQ(ValeurChamp(lignes, C::UsagesCle), u"Signature numérique, Chiffrement de clé");
    EXPECT_EQ(ValeurChamp(lignes, C::ClePrivee),
              u"Présente : vous possédez la clé privée de ce certificat");
    // ValeurChamp gives an empty text for a field without a row, so the row count below is what
    // shows that none was added.
    EXPECT_EQ(ValeurChamp(lignes, C::NomConvivial), u"") << "no friendly name, no row";
    // Subject, issuer, two dates, serial number, fingerprint, usages and private key.
    EXPECT_EQ(lignes.size(), 8u);

    // The DER form holds the certificate alone, so reading it back gives the same certificate
    // without its private key.
    const auto sansCle = plateforme::CertificatX509::DepuisDER(serveur->DER());
    EXPECT_EQ(ValeurChamp(DecrireCertificat(CreerCertificat(sansCle, false)), C::ClePrivee),
              u"Absente");
    // A null certificate is accepted and gives no rows.
    EXPECT_TRUE(DecrireCertificat(nullptr).empty());
}

}  // namespace
}  // namespace vx
