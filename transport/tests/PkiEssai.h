#pragma once
// A small certificate hierarchy for the certificate and TLS tests, with the
// machine's and the user's stores moved to a temporary folder: a root
// authority (in the machine's "ROOT" store unless told otherwise), an
// intermediate authority, and certificates made on demand.

#include <gtest/gtest.h>

#include <ctime>

#include "platform/certificats/CertificatX509.h"
#include "platform/certificats/MagasinFichiers.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"
#include "transport/certificats/Certificat.h"

namespace vx::tests {

inline constexpr int kUsagesServeur = 0xA0;  // digital signature, key encipherment

class TPkiEssai : public TestReglagesRestaures {
protected:
    void SetUp() override {
        RacineMagasins(plateforme::PorteeMagasin::Machine, (FDossier / "machine").string());
        RacineMagasins(plateforme::PorteeMagasin::Utilisateur, (FDossier / "utilisateur").string());
        plateforme::DefinirFichierAutoritesSysteme("");
        Racine = Fabriquer("CN=Racine de test, O=Velmont, C=FR", nullptr, true);
        Intermediaire =
            Fabriquer("CN=Intermédiaire de test, O=Velmont, C=FR", Racine.get(), true, 2);
        ASSERT_TRUE(plateforme::MagasinFichiers::Ouvrir(plateforme::PorteeMagasin::Machine, "ROOT")
                        ->Ajouter(*Racine, "", false));
    }
    // The system's file has no value to read back: its own call restores it.
    void TearDown() override { plateforme::RetablirFichierAutoritesSysteme(); }
    // The root is read back resolved: the value to put back is the empty
    // setting, which means the default places.
    void RacineMagasins(plateforme::PorteeMagasin APortee, const std::string& ADossier) {
        ReglerVers<std::string>(
            [APortee](const std::string& d) { plateforme::DefinirRacineMagasins(APortee, d); }, "",
            ADossier);
    }

    static PCertificat Fabriquer(const std::string& ASujet,
                                 const plateforme::CertificatX509* AEmetteur, bool AAutorite,
                                 std::int64_t ASerie = 1, std::time_t ADebut = 0,
                                 std::vector<std::string> AUsagesEtendus = {"serverAuth"},
                                 int AUsages = kUsagesServeur) {
        plateforme::DemandeCertificat LDemande;
        LDemande.Sujet = ASujet;
        LDemande.Autorite = AAutorite;
        LDemande.NumeroSerie = ASerie;
        LDemande.Debut = ADebut ? ADebut : std::time(nullptr) - 3600;
        LDemande.Fin = LDemande.Debut + 30 * 86400;
        if (!AAutorite) {
            LDemande.NomsDns = {"serveur.test", "localhost"};
            LDemande.AdressesIp = {"127.0.0.1"};
            LDemande.OctetUsagesCle = AUsages;
            LDemande.UsagesEtendus = std::move(AUsagesEtendus);
        }
        auto LCertificat = plateforme::FabriquerCertificat(LDemande, AEmetteur);
        EXPECT_NE(LCertificat, nullptr);
        return LCertificat;
    }

    // A server certificate issued by the root (or by the intermediate).
    RefPtr<ICertificat> Serveur(bool AParIntermediaire = false, std::int64_t ASerie = 10) {
        return CreerCertificat(
            Fabriquer("CN=serveur.test, O=Velmont, C=FR",
                      AParIntermediaire ? Intermediaire.get() : Racine.get(), false, ASerie),
            false);
    }

    TDossierTemporaire FDossier;
    PCertificat Racine;
    PCertificat Intermediaire;
};

}  // namespace vx::tests
