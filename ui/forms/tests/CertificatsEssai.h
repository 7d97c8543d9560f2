#pragma once
// Certificates, keys and files for the tests of the certificate dialogs,
// with the machine's and the user's stores moved to a temporary folder for
// the test's duration (no system authorities shown in "ROOT").

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/certificats/CertificatX509.h"
#include "platform/certificats/MagasinFichiers.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"
#include "transport/certificats/Certificat.h"

namespace vx::tests {

// A revocation list signed by a throw-away authority ("CN=Autorite").
inline constexpr const char* kListeRevocationPem =
    "-----BEGIN X509 CRL-----\n"
    "MIHXMEIwDQYJKoZIhvcNAQELBQAwEzERMA8GA1UEAwwIQXV0b3JpdGUXDTI2MTIy\n"
    "MDAwNDgwNFoXDTI3MDExOTAwNDgwNFowDQYJKoZIhvcNAQELBQADgYEAbKcYCXKX\n"
    "NBnDKdnW8S/6l5HrQl1DMb3m+xw4aC7/KF0sxUTdv9MM/gEkatE7VvEPXdJfeOVG\n"
    "11BijIueAMwm7KJLOWDhofGnPRr6n4ev9jz0rc+c7qJ8qFGJZECEBzlYu3Ezl8sF\n"
    "NhAokCLR58hSW9hOH1zT0lofVYFGOslCDAU=\n"
    "-----END X509 CRL-----\n";
// The same list in DER.
inline constexpr const char* kListeRevocationDerHexa =
    "3081d73042300d06092a864886f70d01010b050030133111300f06035504030c084175746f72697465170d3236"
    "313232303030343830345a170d3237303131393030343830345a300d06092a864886f70d01010b050003818100"
    "6ca7180972973419c329d9d6f12ffa9791eb425d4331bde6fb1c38682eff285d2cc544ddbfd30cfe01246ad13b"
    "56f10f5dd25f78e546d750628c8b9e00cc26eca24b3960e1a1f1a73d1afa9f87aff63cf4adcf9ceea27ca85189"
    "644084073958bb713397cb053610289022d1e7c8525bd84e1f5cd3d25a1f5581463ac9420c05";

class TCertificatsEssai : public TestReglagesRestaures {
protected:
    void SetUp() override {
        Racine(plateforme::PorteeMagasin::Machine, (Dossier / "machine").string());
        Racine(plateforme::PorteeMagasin::Utilisateur, (Dossier / "utilisateur").string());
        plateforme::DefinirFichierAutoritesSysteme("");
    }
    void TearDown() override { plateforme::RetablirFichierAutoritesSysteme(); }

    // A self-signed certificate with its key (1024 bits: the tests only
    // need it to be a certificate, and fast).
    static PCertificat Fabriquer(const std::string& ASujet, std::int64_t ASerie = 1,
                                 int AUsages = 0xA0, std::time_t ADebut = 0) {
        plateforme::DemandeCertificat LDemande;
        LDemande.Sujet = ASujet;
        LDemande.NumeroSerie = ASerie;
        LDemande.Debut = ADebut ? ADebut : std::time(nullptr) - 3600;
        LDemande.Fin = LDemande.Debut + 30 * 86400;
        LDemande.OctetUsagesCle = AUsages;
        LDemande.BitsCle = 1024;
        auto LCertificat = plateforme::FabriquerCertificat(LDemande, nullptr);
        EXPECT_NE(LCertificat, nullptr);
        return LCertificat;
    }

    // The user's store AName of the temporary root.
    static RefPtr<IMagasinCertificats> Magasin(const String& ANom = u"MY") {
        return OuvrirMagasinSysteme(ANom, false);
    }

    // A file of the temporary folder, as the dialogs take paths.
    String Fichier(const std::string& ANom, const std::string& AContenu) const {
        return Chemin(Dossier.Ecrire(ANom, AContenu));
    }
    String FichierOctets(const std::string& ANom, const plateforme::OctetsCert& AOctets) const {
        return Fichier(ANom, std::string(AOctets.begin(), AOctets.end()));
    }

    // A PKCS #12 bundle of ACertificat with its key (and AChaine beside it)
    // made by the openssl program; an empty password exports without one.
    String Paquet(const std::string& ANom, const plateforme::CertificatX509& ACertificat,
                  const std::string& AMotDePasse,
                  const plateforme::CertificatX509* AChaine = nullptr) const {
        std::string LCommande =
            "openssl pkcs12 -export -in '" +
            Dossier.Ecrire(ANom + ".crt.pem", ACertificat.PEM()).string() + "' -inkey '" +
            Dossier.Ecrire(ANom + ".key.pem", ACertificat.ClePEM()).string() + "'";
        if (AChaine)
            LCommande +=
                " -certfile '" + Dossier.Ecrire(ANom + ".ac.pem", AChaine->PEM()).string() + "'";
        LCommande += " -passout pass:" + AMotDePasse + " -out '" + (Dossier / ANom).string() + "'";
        EXPECT_EQ(std::system(LCommande.c_str()), 0) << LCommande;
        return Chemin(Dossier / ANom);
    }

    static String Chemin(const std::filesystem::path& AChemin) {
        return String(AChemin.u16string());
    }

    TDossierTemporaire Dossier;

private:
    void Racine(plateforme::PorteeMagasin APortee, const std::string& ADossier) {
        ReglerVers<std::string>(
            [APortee](const std::string& d) { plateforme::DefinirRacineMagasins(APortee, d); }, "",
            ADossier);
    }
};

}  // namespace vx::tests
