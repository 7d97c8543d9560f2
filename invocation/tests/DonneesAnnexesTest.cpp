// Annex data of requests: composite managers and transactions, and the
// backend transaction around an incoming request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "invocation/annexes/GestionDonneesAnnexesComposee.h"
#include "invocation/descriptions/DeclarationSerialisateurs.h"
#include "invocation/tests/OutilsAppels.h"
#include "invocation/tests/OutilsProxies.h"
#include "invocation/trames/Autorisations.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/metainfo/EIntfCastError.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx {
namespace {

using essai::Contenu;
using essai::Ecrivain;
using essai::Lecteur;
using Journal = std::vector<std::string>;

class TTransactionEssai : public Implements<TObjetInterfacable, ITransactionBackendServices> {
public:
    TTransactionEssai(std::string ANom, Journal* AJournal, bool ADebutLeve = false)
        : FNom(std::move(ANom)), FJournal(AJournal), FDebutLeve(ADebutLeve) {}
    void Debuter(IJournalInvocationsServices*) override {
        FJournal->push_back("Debuter " + FNom);
        if (FDebutLeve) throw Exception(String(u"début refusé"));
    }
    void Terminer(bool ASucces) override {
        FJournal->push_back("Terminer " + FNom + (ASucces ? " True" : " False"));
    }

private:
    std::string FNom;
    Journal* FJournal;
    bool FDebutLeve;
};

// A manager that writes one Integer and, reading it back, gives its
// transaction (or none).
class TGestionEssai : public TGestionDonneesAnnexes {
public:
    TGestionEssai(std::int32_t AValeur, RefPtr<ITransactionBackendServices> ATransaction)
        : FValeur(AValeur), FTransaction(std::move(ATransaction)) {}
    std::int32_t Lues = 0;
    std::int32_t Lectures = 0;
    void EcrireDonneesAnnexes(IFormatter* AFormateur, std::int32_t) override {
        AFormateur->WriteInteger(FValeur);
    }
    void LireDonneesAnnexes(RefPtr<ITransactionBackendServices>& ATransaction,
                            IFormatter* AFormateur, std::int32_t) override {
        ++Lectures;
        Lues = AFormateur->ReadInteger();
        ATransaction = FTransaction;
    }

private:
    std::int32_t FValeur;
    RefPtr<ITransactionBackendServices> FTransaction;
};

struct Trois {
    Journal J;
    RefPtr<TGestionDonneesAnnexesComposee> Composee = Creer<TGestionDonneesAnnexesComposee>();
    std::vector<RefPtr<TGestionEssai>> Gestions;

    explicit Trois(std::int32_t ALevee = 0) {
        for (std::int32_t i = 1; i <= 3; ++i) {
            auto t = Creer<TTransactionEssai>("T" + std::to_string(i), &J, i == ALevee);
            Gestions.push_back(
                Creer<TGestionEssai>(10 * i, RefPtr<ITransactionBackendServices>(t)));
            Composee->Gestions.push_back(Gestions.back());
        }
    }
    Octets Donnees() {
        auto e = Ecrivain();
        Composee->EcrireDonneesAnnexes(e.get(), 0);
        return Contenu(*e);
    }
};

TEST(DonneesAnnexes, LesGestionsEcriventEtLisentDansLeurOrdre) {
    Trois t;
    const Octets donnees = t.Donnees();
    auto attendu = Ecrivain();
    for (std::int32_t v : {10, 20, 30}) attendu->WriteInteger(v);
    EXPECT_EQ(donnees, Contenu(*attendu));
    auto l = Lecteur(donnees);
    RefPtr<ITransactionBackendServices> transaction;
    t.Composee->LireDonneesAnnexes(transaction, l.get(), 0);
    EXPECT_EQ(t.Gestions[2]->Lues, 30);
    ASSERT_TRUE(transaction);
    transaction->Debuter(nullptr);
    transaction->Terminer(true);
    EXPECT_EQ(t.J, (Journal{"Debuter T1", "Debuter T2", "Debuter T3", "Terminer T3 True",
                            "Terminer T2 True", "Terminer T1 True"}));
}

TEST(DonneesAnnexes, UneSeuleTransactionEstRendueTelleQuelle) {
    Journal j;
    RefPtr<ITransactionBackendServices> seule = Creer<TTransactionEssai>("T2", &j);
    RefPtr<TGestionDonneesAnnexesComposee> c = Creer<TGestionDonneesAnnexesComposee>();
    c->Gestions = {Creer<TGestionEssai>(1, nullptr), Creer<TGestionEssai>(2, seule),
                   Creer<TGestionEssai>(3, nullptr)};
    auto e = Ecrivain();
    c->EcrireDonneesAnnexes(e.get(), 0);
    auto l = Lecteur(Contenu(*e));
    RefPtr<ITransactionBackendServices> transaction;
    c->LireDonneesAnnexes(transaction, l.get(), 0);
    EXPECT_EQ(transaction.get(), seule.get());

    RefPtr<TGestionDonneesAnnexesComposee> vide = Creer<TGestionDonneesAnnexesComposee>();
    auto e2 = Ecrivain();
    vide->EcrireDonneesAnnexes(e2.get(), 0);
    EXPECT_TRUE(Contenu(*e2).empty());
    vide->LireDonneesAnnexes(transaction, e2.get(), 0);
    EXPECT_FALSE(transaction);
}

// A request executed with the composite's annex data: transactions around
// the call, undone when one cannot start, ended with the call's outcome.
struct Requete {
    TListeProxiesServicesInvocables Serveur;
    RefPtr<essai::TServiceAppels> Implementation = Creer<essai::TServiceAppels>();

    Requete() {
        Serveur.AjouterProxy(essai::ProxyServeur(
            TypeInfo_IServiceAppels(), RefPtr<IInterface>(Implementation->CommeInterface())));
    }
    ~Requete() { Serveur.Vider(); }
    void Rien(Trois& T, std::int32_t AAutorisations = 0) {
        Serveur.InvoquerService(IServiceAppels::IID, 5, {}, T.Donnees(), T.Composee.get(), nullptr,
                                AAutorisations);
    }
};

TEST(DonneesAnnexes, TransactionsAutourDUneRequete) {
    Requete r;
    Trois t;
    r.Rien(t);
    EXPECT_EQ(r.Implementation->NombreRien, 1);
    EXPECT_EQ(t.J, (Journal{"Debuter T1", "Debuter T2", "Debuter T3", "Terminer T3 True",
                            "Terminer T2 True", "Terminer T1 True"}));
}

TEST(DonneesAnnexes, UnDebutQuiEchoueDefaitLesPrecedentsEtNAppellePasLaMethode) {
    Requete r;
    Trois t(2);
    essai::AttendreErreur([&] { r.Rien(t); }, u"début refusé");
    EXPECT_EQ(t.J, (Journal{"Debuter T1", "Debuter T2", "Terminer T1 False"}));
    EXPECT_EQ(r.Implementation->NombreRien, 0);
}

TEST(DonneesAnnexes, UneMethodeQuiLeveTermineSaTransactionParFalse) {
    Requete r;
    r.Implementation->RienLeve = true;
    Trois t;
    essai::AttendreErreur([&] { r.Rien(t); }, u"Rien a échoué");
    EXPECT_EQ(t.J, (Journal{"Debuter T1", "Debuter T2", "Debuter T3", "Terminer T3 False",
                            "Terminer T2 False", "Terminer T1 False"}));
}

TEST(DonneesAnnexes, LeBit8000EcarteLeGestionnaire) {
    Requete r;
    // A service declared without annex data: its requests carry the bit.
    Supports<IAvecInfoServiceInvocable>(r.Serveur.GetProxy(IServiceAppels::IID))
        ->GetInfoService()
        ->SetAutorisationsSpeciales(0x8000);
    Trois t;
    r.Rien(t, 0x8000);
    EXPECT_EQ(r.Implementation->NombreRien, 1);
    EXPECT_TRUE(t.J.empty());
    for (const auto& g : t.Gestions) EXPECT_EQ(g->Lectures, 0);
}

// A manager that notes the flags it is given to read.
class TGestionFlagsNotes : public TGestionDonneesAnnexes {
public:
    std::vector<std::int32_t> Flags;
    void LireDonneesAnnexes(RefPtr<ITransactionBackendServices>& ATransaction, IFormatter*,
                            std::int32_t AAutorisations) override {
        Flags.push_back(AAutorisations);
        ATransaction = nullptr;
    }
};

// The check attributes the managers get are those this side declares for
// the method, whatever the request carries: "allowed while the server is
// in exclusive use" lies outside the flags' security comparison, and the
// comparison of the others only comes when the method runs. The bits of
// the path the request took (a client/server notification) stay.
TEST(DonneesAnnexes, LesAttributsDesControlesViennentDeLaDescriptionDeLExecutant) {
    for (const std::int32_t attribut :
         {AUT_MODE_EXCLUSIF_PERMIS, AUT_SANS_CONTROLE_ACCES, AUT_CLIENT_EXCLUSIF_PERMIS,
          AUT_SANS_CONTROLE_CONSULTATION}) {
        SCOPED_TRACE(attribut);
        Requete r;
        RefPtr<TGestionFlagsNotes> g = Creer<TGestionFlagsNotes>();
        auto invoquer = [&](std::int32_t AAutorisations) {
            try {
                r.Serveur.InvoquerService(IServiceAppels::IID, 5, {}, {}, g.get(), nullptr,
                                          AAutorisations | AUT_NOTIFICATION_CS);
            } catch (const Exception&) {
                // The comparison refuses a request whose compared bits
                // differ from the description; the managers read before.
            }
        };
        // Claimed, not declared; then declared, not claimed.
        invoquer(attribut);
        Supports<IAvecInfoServiceInvocable>(r.Serveur.GetProxy(IServiceAppels::IID))
            ->GetInfoService()
            ->SetAutorisationsSpeciales(attribut);
        invoquer(0);
        EXPECT_EQ(g->Flags,
                  (std::vector<std::int32_t>{AUT_NOTIFICATION_CS, attribut | AUT_NOTIFICATION_CS}));
        // Outside the comparison, only 0x80 lets both requests run.
        EXPECT_EQ(r.Implementation->NombreRien, attribut == AUT_MODE_EXCLUSIF_PERMIS ? 2 : 0);
    }
}

TEST(DonneesAnnexes, FormeSerialiseeDuComposite) {
    DeclarerGestionDonneesAnnexes();
    RefPtr<TGestionDonneesAnnexesComposee> c = Creer<TGestionDonneesAnnexesComposee>();
    c->Gestions = {Creer<TGestionDonneesAnnexesComposee>(),
                   Creer<TGestionDonneesAnnexesComposee>()};
    auto e = Ecrivain();
    e->WriteInterface(c->CommeInterface(), TFSTout::Classe());
    auto l = Lecteur(Contenu(*e));
    RefPtr<IInterface> lu = l->ReadInterface(TFSTout::Classe());
    auto* relu = dynamic_cast<TGestionDonneesAnnexesComposee*>(
        static_cast<TObjetInterfacable*>(Supports<IAvecConteneur>(lu).get()));
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->Gestions.size(), 2u);
}

// Only annex-data managers may stand in a composite read from a peer: the
// composite's managers run for every request.
TEST(DonneesAnnexes, UneAutreClasseQuUnGestionnaireEstRefusee) {
    DeclarerGestionDonneesAnnexes();
    DeclarerSerialisateursParametres();
    auto e = Ecrivain();
    e->WriteString(u"TGestionDonneesAnnexesComposee");
    e->WriteInteger(1);
    RefPtr<TProxyGeneriqueServiceInvocable> autre = Creer<TProxyGeneriqueServiceInvocable>();
    e->WriteInterface(autre->CommeInterface(), TFSTout::Classe());
    auto l = Lecteur(Contenu(*e));
    EXPECT_THROW(l->ReadInterface(TFSTout::Classe()), EIntfCastError);

    auto trop = Ecrivain();
    trop->WriteString(u"TGestionDonneesAnnexesComposee");
    trop->WriteInteger(1000000);
    auto l2 = Lecteur(Contenu(*trop));
    EXPECT_THROW(l2->ReadInterface(TFSTout::Classe()), Exception);
}

}  // namespace
}  // namespace vx
