// The console's asymmetric manager over the entity's peers: the first
// operation answers locally, the seven others reach the server's service,
// fetched from the peer at each call, with their arguments unchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "testing/VerificationExceptions.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "users/sessions/ConnexionServiceChiffrementAsymInterlocuteur.h"

namespace vx {
namespace {

std::string Texte(const Octets& AOctets) {
    std::string r;
    for (Octet o : AOctets) r += std::to_string(o) + ".";
    return r;
}

std::string Texte(const TypeTableauTailleCles& ATailles) {
    return std::to_string(ATailles[0]) + "/" + std::to_string(ATailles[1]);
}

// The server's service: records each call with its arguments and answers
// with values of its own.
class TServiceChiffrementAsymEssai
    : public Implements<TObjetInterfacable, IServiceChiffrementAsymSecretChiffrementSymetrique> {
public:
    explicit TServiceChiffrementAsymEssai(std::string ANom) : FNom(std::move(ANom)) {}
    std::vector<std::string> Appels;
    PChiffreur Chiffreur = CreerChiffreurAES(Octets(16, 1), Octets(16, 2));

    void DechiffrerBlocClient(std::int32_t AVersion, const TypeEmpreinteSha256& AEmpreinte,
                              const Octets& AContenu, const TypeTableauTailleCles& ATailles,
                              std::int32_t ATailleIV, TypeEmpreinteSha1& ALu, TDateTime& ADate,
                              TypeTableauChiffreurs& AChiffreurs) override {
        Appels.push_back(FNom + " DechiffrerBlocClient " + std::to_string(AVersion) + " " +
                         std::to_string(AEmpreinte.Valeur[0]) + " " + Texte(AContenu) + " " +
                         Texte(ATailles) + " " + std::to_string(ATailleIV));
        ALu.Valeur[0] = 0x51;
        ADate = 45000.5;
        AChiffreurs = {Chiffreur, nullptr};
    }
    Octets ChiffrerBlocSAVDureeLimitee(const Octets& AContenu,
                                       const TypeTableauTailleCles& ATailles,
                                       std::int32_t ATailleIV, TDateTime AFin) override {
        Appels.push_back(FNom + " ChiffrerBlocSAVDureeLimitee " + Texte(AContenu) + " " +
                         Texte(ATailles) + " " + std::to_string(ATailleIV) + " " +
                         std::to_string(static_cast<int>(AFin)));
        return {7, 7};
    }
    Octets ChiffrerBlocClient(TypeStrategieCertificatChiffrement AStrategie, const Octets& AContenu,
                              const TypeTableauTailleCles& ATailles, std::int32_t ATailleIV,
                              TypeEmpreinteSha1& AUtilise) override {
        Appels.push_back(FNom + " ChiffrerBlocClient " + std::to_string(AStrategie) + " " +
                         Texte(AContenu) + " " + Texte(ATailles) + " " + std::to_string(ATailleIV) +
                         " " + std::to_string(AUtilise.Valeur[0]));
        AUtilise.Valeur[0] = 0x99;
        return {8};
    }
    Octets GenererSecretChiffrementSymetrique(const TypeTableauTailleCles& ATailles,
                                              std::int32_t ATailleIV,
                                              TypeStrategieCertificatChiffrement AStrategie,
                                              TypeEmpreinteSha1& AUtilise,
                                              TypeTableauChiffreurs& AChiffreurs,
                                              Octets& ABlocClient, Octets& ABlocSAV) override {
        Appels.push_back(FNom + " GenererSecretChiffrementSymetrique " + Texte(ATailles) + " " +
                         std::to_string(ATailleIV) + " " + std::to_string(AStrategie));
        AUtilise.Valeur[0] = 0x42;
        AChiffreurs = {Chiffreur, Chiffreur};
        ABlocClient = {1, 2};
        ABlocSAV = {3};
        return {0xEE};
    }
    bool StrategieNecessiteRechiffrement(const TypeEmpreinteSha1& AActuelle,
                                         TypeStrategieCertificatChiffrement AStrategie) override {
        Appels.push_back(FNom + " StrategieNecessiteRechiffrement " +
                         std::to_string(AActuelle.Valeur[0]) + " " + std::to_string(AStrategie));
        return true;
    }
    bool EstDansUnContexteEmploye() override {
        Appels.push_back(FNom + " EstDansUnContexteEmploye");
        return true;
    }
    void DechiffrerBlocSAV(std::int32_t AVersion, const Octets& AContenu,
                           const TypeTableauTailleCles& ATailles, std::int32_t ATailleIV,
                           TypeTableauChiffreurs& AChiffreurs) override {
        Appels.push_back(FNom + " DechiffrerBlocSAV " + std::to_string(AVersion) + " " +
                         Texte(AContenu) + " " + Texte(ATailles) + " " + std::to_string(ATailleIV));
        AChiffreurs = {nullptr, Chiffreur};
    }

private:
    std::string FNom;
};

// Counts what the manager asks of the entity's provider.
class TFournisseurCompteur : public Implements<TObjetInterfacable, IFournisseurInterlocuteur> {
public:
    explicit TFournisseurCompteur(RefPtr<IFournisseurInterlocuteur> AReel)
        : FReel(std::move(AReel)) {}
    std::vector<std::int32_t> Demandes;

    RefPtr<IInterlocuteur> GetInterlocuteur(std::int32_t AFonctions) override {
        Demandes.push_back(AFonctions);
        return FReel->GetInterlocuteur(AFonctions);
    }
    RefPtr<IInterlocuteur> TrouverInterlocuteur(std::int32_t AFonctions) override {
        return FReel->TrouverInterlocuteur(AFonctions);
    }

private:
    RefPtr<IFournisseurInterlocuteur> FReel;
};

// The entity's peer, offering the functions 8, and its service.
struct Entite {
    RefPtr<TInterlocuteur> Pair = essai::NouvelInterlocuteur(kCapaciteInterlocuteurChiffrementAsym);
    essai::Deconnexions Fin{Pair.get()};
    RefPtr<TFournisseurCompteur> Fournisseur = Creer<TFournisseurCompteur>(
        RefPtr<IFournisseurInterlocuteur>(Creer<TFournisseurInterlocuteur>(Pair)));
    RefPtr<TGestionChiffrementAsymSecretChiffrementSymetriqueClient> Gestion =
        CreerGestionChiffrementAsymClient(Fournisseur);

    ~Entite() { Pair->GetListeProxies().Vider(); }

    RefPtr<TServiceChiffrementAsymEssai> Servir(const std::string& ANom) {
        RefPtr<TServiceChiffrementAsymEssai> service = Creer<TServiceChiffrementAsymEssai>(ANom);
        RefPtr<TProxyServiceInvocable> proxy = Creer<TProxyServiceInvocable>(
            IServiceChiffrementAsymSecretChiffrementSymetrique::IID, -1, false);
        proxy->SetService(RefPtr<IInterface>(service->CommeInterface()));
        Pair->GetListeProxies().AjouterProxy(proxy);
        return service;
    }
};

TEST(GestionChiffrementAsymClient, LesParametresDeGenerationNeDemandentRienAuServeur) {
    Entite e;
    RefPtr<TServiceChiffrementAsymEssai> service = e.Servir("S");
    bool autorisee = true;
    std::uint32_t age = 5;
    e.Gestion->ParametresGeneration(autorisee, age);
    EXPECT_FALSE(autorisee);
    EXPECT_EQ(age, 0u);
    EXPECT_TRUE(e.Fournisseur->Demandes.empty());
    EXPECT_TRUE(service->Appels.empty());
}

TEST(GestionChiffrementAsymClient, LesSeptAutresOperationsVontAuServiceAvecLeursArguments) {
    Entite e;
    RefPtr<TServiceChiffrementAsymEssai> service = e.Servir("S");
    IGestionChiffrementAsymSecretChiffrementSymetrique& g = *e.Gestion;
    const TypeTableauTailleCles tailles{16, 32};
    TypeEmpreinteSha1 sha1;
    TypeTableauChiffreurs chiffreurs;
    Octets client, sav;

    g.GenererSecretChiffrementSymetrique(tailles, 12, SCC_CertificatActuel, sha1, chiffreurs,
                                         client, sav);
    EXPECT_EQ(sha1.Valeur[0], 0x42);
    EXPECT_EQ(chiffreurs[0], service->Chiffreur);
    EXPECT_EQ(client, (Octets{1, 2}));
    EXPECT_EQ(sav, Octets{3});

    TypeEmpreinteSha256 sha256;
    sha256.Valeur[0] = 0x21;
    TDateTime date = 0;
    chiffreurs = {};
    g.DechiffrerBlocClient(3, sha256, {4, 5}, tailles, 16, sha1, date, chiffreurs);
    EXPECT_EQ(sha1.Valeur[0], 0x51);
    EXPECT_EQ(date, 45000.5);
    EXPECT_EQ(chiffreurs[0], service->Chiffreur);

    chiffreurs = {};
    g.DechiffrerBlocSAV(2, {6}, tailles, 16, chiffreurs);
    EXPECT_EQ(chiffreurs[1], service->Chiffreur);
    EXPECT_EQ(g.ChiffrerBlocSAVDureeLimitee({9}, tailles, 16, 46000.0), (Octets{7, 7}));
    sha1.Valeur[0] = 0x10;
    EXPECT_EQ(g.ChiffrerBlocClient(SCC_CertificatConfigure, {1}, {2}, tailles, 16, sha1),
              Octets{8});
    EXPECT_EQ(sha1.Valeur[0], 0x99);
    EXPECT_TRUE(g.StrategieNecessiteRechiffrement(sha1, SCC_ForcerCertificatRessource));
    EXPECT_TRUE(g.EstDansUnContexteEmploye());

    EXPECT_EQ(service->Appels, (std::vector<std::string>{
                                   "S GenererSecretChiffrementSymetrique 16/32 12 2",
                                   "S DechiffrerBlocClient 3 33 4.5. 16/32 16",
                                   "S DechiffrerBlocSAV 2 6. 16/32 16",
                                   "S ChiffrerBlocSAVDureeLimitee 9. 16/32 16 46000",
                                   "S ChiffrerBlocClient 0 1. 16/32 16 16",
                                   "S StrategieNecessiteRechiffrement 153 1",
                                   "S EstDansUnContexteEmploye",
                               }));
    // One look-up per call, for the functions 8.
    EXPECT_EQ(e.Fournisseur->Demandes, std::vector<std::int32_t>(7, 8));
}

TEST(GestionChiffrementAsymClient, LeServiceEstReprisALaSourceAChaqueAppel) {
    Entite e;
    RefPtr<TServiceChiffrementAsymEssai> premier = e.Servir("premier");
    EXPECT_TRUE(e.Gestion->EstDansUnContexteEmploye());
    RefPtr<TServiceChiffrementAsymEssai> second = e.Servir("second");
    EXPECT_TRUE(e.Gestion->EstDansUnContexteEmploye());
    EXPECT_EQ(premier->Appels, std::vector<std::string>{"premier EstDansUnContexteEmploye"});
    EXPECT_EQ(second->Appels, std::vector<std::string>{"second EstDansUnContexteEmploye"});
}

TEST(GestionChiffrementAsymClient, SansInterlocuteurOuSansServiceLErreurDeLaRechercheRemonte) {
    // A peer of other functions, with no connected peer: no peer for 8.
    RefPtr<TInterlocuteur> autre = essai::NouvelInterlocuteur(1);
    essai::Deconnexions fin{autre.get()};
    RefPtr<TGestionChiffrementAsymSecretChiffrementSymetriqueClient> sansPair =
        CreerGestionChiffrementAsymClient(Creer<TFournisseurInterlocuteur>(autre));
    tests::AttendreErreur<Exception>([&] { sansPair->EstDansUnContexteEmploye(); },
                                     u"Interlocuteur non trouvé.");

    Entite e;
    tests::AttendreErreur<EProxyNonRecense_GraveNePasIgnorer>(
        [&] { e.Gestion->EstDansUnContexteEmploye(); },
        u"Service non recensé {D2FFC42D-6ACA-466C-9E6F-3410BC025190}");
}

}  // namespace
}  // namespace vx
