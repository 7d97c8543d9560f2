#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "transport/tests/PkiEssai.h"
#include "transport/tls/ContexteSecuriteTLS.h"
#include "transport/tls/TestCertificatServeur.h"

namespace vx {
namespace {

class ContexteSecuriteTLSTest : public tests::TPkiEssai {
protected:
    void SetUp() override {
        tests::TPkiEssai::SetUp();
        Client = CreerContexteSecuriteTLS(CreerIdentificationTLSClient(
            u"serveur.test", false, nullptr, DrapeauxRequeteClientTLS));
        ServeurTLS = CreerContexteSecuriteTLS(
            CreerIdentificationTLSServeur(Serveur(), false, DrapeauxRequeteServeurTLS));
    }

    void Etablir() {
        Client->Demarrer();
        ServeurTLS->Demarrer();
        PomperEchangesTLS(Client, ServeurTLS);
        ASSERT_EQ(Client->Etat(), EtatTLSEtabli);
        ASSERT_EQ(ServeurTLS->Etat(), EtatTLSEtabli);
    }

    RefPtr<IContexteSecuriteTLS> Client, ServeurTLS;
};

// Counts the application-data records (type 23) of a block of records.
int NombreRecordsDonnees(const Octets& ABloc) {
    int LNombre = 0;
    for (std::size_t i = 0; i + 5 <= ABloc.size(); i += 5 + (ABloc[i + 3] << 8 | ABloc[i + 4]))
        LNombre += ABloc[i] == 23;
    return LNombre;
}

TEST_F(ContexteSecuriteTLSTest, PremierMessageEnDeuxReceptions) {
    Client->Demarrer();
    EXPECT_EQ(Client->Etat(), EtatTLSNegociation);
    ServeurTLS->Demarrer();
    const Octets LBonjour = Client->ExtraireDonneesAEmettre();
    ASSERT_GT(LBonjour.size(), 20u);
    EXPECT_FALSE(ServeurTLS->TraiterDonneesRecues(Octets(LBonjour.begin(), LBonjour.begin() + 20)));
    EXPECT_TRUE(ServeurTLS->ExtraireDonneesAEmettre().empty());
    ServeurTLS->TraiterDonneesRecues(Octets(LBonjour.begin() + 20, LBonjour.end()));
    PomperEchangesTLS(ServeurTLS, Client);
    EXPECT_EQ(Client->Etat(), EtatTLSEtabli);
    EXPECT_EQ(ServeurTLS->Etat(), EtatTLSEtabli);
}

TEST_F(ContexteSecuriteTLSTest, DeuxRecordsDansUnBlocEtDecoupageParTailleMaximale) {
    Etablir();
    Client->EmettreDonnees({'u', 'n'});
    Client->EmettreDonnees({'d', 'e', 'u', 'x'});
    EXPECT_TRUE(ServeurTLS->TraiterDonneesRecues(Client->ExtraireDonneesAEmettre()));
    EXPECT_EQ(ServeurTLS->ExtraireDonneesRecues(), (Octets{'u', 'n', 'd', 'e', 'u', 'x'}));
    EXPECT_TRUE(ServeurTLS->ExtraireDonneesRecues().empty()) << "taken data are forgotten";

    Client->EmettreDonnees({});
    EXPECT_TRUE(Client->ExtraireDonneesAEmettre().empty());
    Octets LGrand(2 * 16384, 0x5A);
    Client->EmettreDonnees(LGrand);
    const Octets LBloc = Client->ExtraireDonneesAEmettre();
    EXPECT_EQ(NombreRecordsDonnees(LBloc), 2);
    ServeurTLS->TraiterDonneesRecues(LBloc);
    EXPECT_EQ(ServeurTLS->ExtraireDonneesRecues(), LGrand);
}

TEST_F(ContexteSecuriteTLSTest, EmissionHorsEtatEtabliAbandonne) {
    Client->Demarrer();
    try {
        Client->EmettreDonnees({1});
        FAIL();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(),
                  u"L'échange ne peut pas être sécurisé avec TLS car le contexte de sécurité "
                  u"SChannel n'est pas "
                  u"dans l'état attendu (1).");
    }
    EXPECT_EQ(Client->Etat(), EtatTLSAbandonne);
    EXPECT_TRUE(Client->ExtraireDonneesAEmettre().empty());
}

TEST_F(ContexteSecuriteTLSTest, FermetureDesDeuxCotes) {
    RefPtr<IContexteSecuriteTLS> LNeuf = CreerContexteSecuriteTLS(
        CreerIdentificationTLSClient(u"serveur.test", false, nullptr, DrapeauxRequeteClientTLS));
    LNeuf->Fermer();
    EXPECT_EQ(LNeuf->Etat(), EtatTLSNonDemarre);
    EXPECT_TRUE(LNeuf->ExtraireDonneesAEmettre().empty());

    Etablir();
    Client->Fermer();
    EXPECT_EQ(Client->Etat(), EtatTLSFermeture);
    ServeurTLS->Fermer();
    EXPECT_EQ(ServeurTLS->Etat(), EtatTLSFermeture);
    PomperEchangesTLS(Client, ServeurTLS);
    EXPECT_EQ(Client->Etat(), EtatTLSFerme);
    EXPECT_EQ(ServeurTLS->Etat(), EtatTLSFerme);

    // A closed context starts again.
    Client->Demarrer();
    EXPECT_EQ(Client->Etat(), EtatTLSNegociation);
}

TEST_F(ContexteSecuriteTLSTest, NoticeDeFermetureDuPair) {
    Etablir();
    Client->Fermer();
    EXPECT_TRUE(ServeurTLS->TraiterDonneesRecues(Client->ExtraireDonneesAEmettre()));
    EXPECT_EQ(ServeurTLS->Etat(), EtatTLSFerme);
}

TEST_F(ContexteSecuriteTLSTest, DescriptionDuProtocole) {
    Etablir();
    bool LAncienne = true;
    const String LDescription = Client->DescriptionProtocole(LAncienne);
    EXPECT_FALSE(LAncienne);
    EXPECT_EQ(LDescription.substr(0, 13), u"TLS 1.3, TLS_") << Utf16VersUtf8(LDescription);
    EXPECT_EQ(LDescription.back(), u')');
    EXPECT_NE(LDescription.find(u" (0x13"), String::npos);
}

TEST_F(ContexteSecuriteTLSTest, LeClientRefuseUnServeurNonApprouveOuMalNomme) {
    struct Cas {
        const char16_t* Nom;
        bool Approuve;
        std::uint32_t Statut;
    };
    for (const Cas& LCas :
         {Cas{u"autre.test", true, 0x80090322u}, Cas{u"serveur.test", false, 0x80090325u}}) {
        if (!LCas.Approuve) {
            ASSERT_TRUE(
                plateforme::MagasinFichiers::Ouvrir(plateforme::PorteeMagasin::Machine, "ROOT")
                    ->Supprimer(Racine->EmpreinteSha1()));
        }
        auto LClient = CreerContexteSecuriteTLS(
            CreerIdentificationTLSClient(LCas.Nom, false, nullptr, DrapeauxRequeteClientTLS));
        auto LServeur = CreerContexteSecuriteTLS(
            CreerIdentificationTLSServeur(Serveur(), false, DrapeauxRequeteServeurTLS));
        LClient->Demarrer();
        LServeur->Demarrer();
        try {
            PomperEchangesTLS(LClient, LServeur);
            FAIL() << Utf16VersUtf8(LCas.Nom);
        } catch (const Exception& E) {
            EXPECT_EQ(
                E.Message().rfind(
                    Format(u"Impossible de sécuriser l'échange avec TLS (0x%.8x - ", {LCas.Statut}),
                    0),
                0u)
                << E.what();
        }
        EXPECT_EQ(LClient->Etat(), EtatTLSAbandonne);
    }
}

TEST_F(ContexteSecuriteTLSTest, UnServeurSansCertificatEstRefuseDesLaCreation) {
    EXPECT_THROW(CreerIdentificationTLSServeur(nullptr, false, DrapeauxRequeteServeurTLS),
                 Exception);
    auto LSansCle = CreerCertificat(
        plateforme::CertificatX509::DepuisDER(Serveur()->Contexte(false)->DER()), false);
    EXPECT_THROW(CreerIdentificationTLSServeur(LSansCle, false, DrapeauxRequeteServeurTLS),
                 Exception);
}

}  // namespace
}  // namespace vx
