// The login token in the annex data of remote calls: the block written and
// read, the flags that carry none, the remembered token swapped for the
// call, and the sessions back-end that makes the token's session current,
// requires authentication and ties the anonymous administrator to its
// channel.

#include <gtest/gtest.h>

#include "foundation/streams/BytesStream.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "testing/OctetsHexa.h"
#include "testing/VerificationExceptions.h"
#include "users/jeton/GestionDonneesAnnexesJetonsLogin.h"
#include "users/sessionutilisateur/RemplisseursSession.h"
#include "users/tests/OutilsNetTablesUTI.h"
#include "users/tests/OutilsSessionsUtilisateurs.h"

namespace vx::tests {
namespace {

const TGUID kJetonT = Guid("{00112233-4455-6677-8899-AABBCCDDEEFF}");
const TGUID kJetonU = Guid("{F1E2D3C4-B5A6-4978-8A9B-0C1D2E3F4A5B}");
const String kAccesInterdit = u"L'accès est interdit aux utilisateurs non authentifiés.";

// A reader of those bytes.
Possede<TBinaryFormatter> FormateurSur(const Octets& AOctets) {
    return CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(),
                                          std::make_unique<TBytesStream>(AOctets));
}
Octets Ecrire(TGestionDonneesAnnexesJetonsLogin* AGestion, std::int32_t AAutorisations) {
    auto f = FormateurMemoire();
    AGestion->EcrireDonneesAnnexes(f.get(), AAutorisations);
    return OctetsEcrits(*f);
}
RefPtr<ITransactionBackendServices> Lire(TGestionDonneesAnnexesJetonsLogin* AGestion,
                                         const Octets& AOctets, std::int32_t AAutorisations) {
    auto f = FormateurSur(AOctets);
    RefPtr<ITransactionBackendServices> t;
    AGestion->LireDonneesAnnexes(t, f.get(), AAutorisations);
    return t;
}
Octets Bloc(const TGUID& AJeton) {
    auto f = FormateurMemoire();
    f->WriteGUID(AJeton);
    return OctetsEcrits(*f);
}

class TSecurisationEssai
    : public Implements<TObjetInterfacable, IGestionSecurisationCompteServeur> {
public:
    explicit TSecurisationEssai(bool AAuthentifie) : FAuthentifie(AAuthentifie) {}
    bool UtilisateurAuthentifie() override { return FAuthentifie; }

private:
    bool FAuthentifie;
};

// A peer whose channel is a local pipe that checked its client's user.
class TPairTubeVerifie : public Implements<TInterlocuteur, IContexteCreationSession> {
public:
    TPairTubeVerifie() : Implements(0, nullptr, nullptr, false, nullptr, nullptr, false) {}
    bool EstTubeLocalVerifie() override { return true; }
};

RefPtr<TGestionDonneesAnnexesJetonsLogin> AvecMemorisation(const TGUID& AJeton) {
    RefPtr<IMemorisationJetonLogin> memo(Creer<TMemorisationJetonLogin>(0));
    memo->Memoriser(AJeton);
    return CreerGestionDonneesAnnexesJetonsLoginMemorisation(memo);
}

TEST(JetonsLogin, LeBlocEstLesSeizeOctetsDuJeton) {
    EXPECT_EQ(Ecrire(AvecMemorisation(kJetonT).get(), 0), Hexa("33221100554477668899aabbccddeeff"));
}

TEST(JetonsLogin, CertainsAppelsNePortentAucunJeton) {
    // Not even a null token is refused then.
    RefPtr<TGestionDonneesAnnexesJetonsLogin> g = AvecMemorisation(TGUID{});
    for (const std::int32_t drapeau : {0x10, 0x100, 0x800000, 0x100 | 0x4}) {
        SCOPED_TRACE(drapeau);
        EXPECT_TRUE(Ecrire(g.get(), drapeau).empty());
        auto f = FormateurSur(Bloc(kJetonT));
        RefPtr<ITransactionBackendServices> t(
            Creer<TTransactionBackendServicesJetonLogin>(g, kJetonT, false, TGUID{}));
        g->LireDonneesAnnexes(t, f.get(), drapeau);
        EXPECT_EQ(t, nullptr);
        EXPECT_EQ(f->GetFlux()->GetPosition(), 0);
    }
}

TEST(JetonsLogin, UnJetonNulEstRefuse) {
    RefPtr<TGestionDonneesAnnexesJetonsLogin> g = AvecMemorisation(TGUID{});
    AttendreErreur([&] { Ecrire(g.get(), 0); }, kAccesInterdit);
    AttendreErreur([&] { Lire(g.get(), Bloc(TGUID{}), 0); }, kAccesInterdit);
    // Nor may a handler without back-end send anything.
    RefPtr<TGestionDonneesAnnexesJetonsLogin> vide = Creer<TGestionDonneesAnnexesJetonsLogin>();
    AttendreErreur([&] { Ecrire(vide.get(), 0); }, kAccesInterdit);
}

TEST(JetonsLogin, LeJetonRecuEstCeluiDeLAppelSeulement) {
    RefPtr<IMemorisationJetonLogin> memo(Creer<TMemorisationJetonLogin>(0));
    memo->Memoriser(kJetonU);
    RefPtr<TGestionDonneesAnnexesJetonsLogin> g =
        CreerGestionDonneesAnnexesJetonsLoginMemorisation(memo);
    RefPtr<ITransactionBackendServices> t = Lire(g.get(), Bloc(kJetonT), 0);
    ASSERT_TRUE(t);
    t->Debuter(nullptr);
    EXPECT_EQ(memo->GetJeton(), kJetonT);
    EXPECT_EQ(Ecrire(g.get(), 0), Bloc(kJetonT));  // a nested call carries it on
    t->Terminer(false);
    EXPECT_EQ(memo->GetJeton(), kJetonU);
}

class JetonsLoginSessions : public ::testing::Test, protected TSessionsEssai {
protected:
    JetonsLoginSessions() { G->CreerSessionApplicative(); }
    RefPtr<TGestionDonneesAnnexesJetonsLogin> Gestion =
        CreerGestionDonneesAnnexesJetonsLoginSessions(
            RefPtr<IGestionSessionsUtilisateursComplete>(G.get()));
};

TEST_F(JetonsLoginSessions, LaSessionDuJetonEstCouranteLeTempsDeLAppel) {
    RefPtr<ISessionUtilisateurComplete> s = Client(1);
    EXPECT_TRUE(Gestion->AuthentificationExigee);
    Journal.clear();
    RefPtr<ITransactionBackendServices> t = Lire(Gestion.get(), Bloc(IdSession(1)), 0);
    t->Debuter(nullptr);
    EXPECT_TRUE(Courante() == s);
    // A call made from there carries the session's token.
    EXPECT_EQ(Ecrire(Gestion.get(), 0), Bloc(IdSession(1)));
    t->Terminer(true);
    EXPECT_TRUE(Courante() == Application());
    EXPECT_EQ(Journal, (Lignes{"courante 1 -1", "courante app 0"}));
}

TEST_F(JetonsLoginSessions, UnJetonInconnu) {
    Journal.clear();
    RefPtr<ITransactionBackendServices> t = Lire(Gestion.get(), Bloc(IdSession(4)), 0);
    AttendreErreur([&] { t->Debuter(nullptr); }, u"Erreur. Session utilisateur invalide");
    EXPECT_TRUE(Courante() == Application());
    EXPECT_TRUE(Journal.empty());
}

TEST_F(JetonsLoginSessions, LUtilisateurDoitSEtreAuthentifie) {
    Client(1)->AjouterExtensionSession(IGestionSecurisationCompteServeur::IID,
                                       Creer<TSecurisationEssai>(false)->CommeInterface());
    Client(2)->AjouterExtensionSession(IGestionSecurisationCompteServeur::IID,
                                       Creer<TSecurisationEssai>(true)->CommeInterface());
    RefPtr<ITransactionBackendServices> refusee = Lire(Gestion.get(), Bloc(IdSession(1)), 0);
    AttendreErreur([&] { refusee->Debuter(nullptr); }, kAccesInterdit);
    EXPECT_TRUE(Courante() == Application());
    struct Cas {
        const char* Nom;
        std::uint8_t Session;
        std::int32_t Drapeaux;
        bool Exigee;
    };
    for (const Cas& c :
         {Cas{"authentifié", 2, 0, true}, Cas{"appel hors exigence", 1, 0x20000, true},
          Cas{"gestion sans exigence", 1, 0, false}}) {
        SCOPED_TRACE(c.Nom);
        Gestion->AuthentificationExigee = c.Exigee;
        RefPtr<ITransactionBackendServices> t =
            Lire(Gestion.get(), Bloc(IdSession(c.Session)), c.Drapeaux);
        t->Debuter(nullptr);
        EXPECT_EQ(NomSession(Courante().get()), std::to_string(c.Session));
        t->Terminer(true);
    }
}

TEST_F(JetonsLoginSessions, LAdministrateurAnonymeNeVautQueSurSonCanal) {
    G->AjouterInstanciateurQui(Creer<TInstanciateurQuiAdminServeurAnonyme>());
    Instanciateur->Refuses = {IdentAdminServeurAnonyme};
    RefPtr<TPairTubeVerifie> tube = Creer<TPairTubeVerifie>();
    RefPtr<ISessionUtilisateurComplete> admin = G->CreerSessionClientExecutable(
        PZX_OV, GAI_Client, kVersionClient, u"", false, TGUID{}, false, IdSession(1), kPair,
        tube.get(), DemandeModif, AutoriseModif, 0, IdentAdminServeurAnonyme, PL_Velmont,
        ML_ModeAdministratif, false);
    ASSERT_NE(dynamic_cast<TQuiAdminServeur*>(admin->GetQui()), nullptr);
    // Read with no peer behind the call, the token is refused.
    RefPtr<ITransactionBackendServices> t = Lire(Gestion.get(), Bloc(IdSession(1)), 0);
    AttendreErreur([&] { t->Debuter(nullptr); }, kAccesInterdit);
    EXPECT_TRUE(Courante() == Application());
    tube->SetConnecte(false);
}

TEST(JetonsLoginFormeSerialisee, LaMemorisationVientDuContexteOuDuProcessus) {
    DeclarerGestionDonneesAnnexesJetonsLogin();
    RefPtr<IMemorisationJetonLogin> duContexte(Creer<TMemorisationJetonLogin>(0));
    RefPtr<IMemorisationJetonLogin> duProcessus(Creer<TMemorisationJetonLogin>(0));
    RefPtr<TGestionDonneesAnnexesJetonsLogin> ecrit = AvecMemorisation(kJetonT);
    ecrit->AuthentificationExigee = true;
    auto e = FormateurMemoire();
    ecrit->Serialiser(e.get(), TFSTout::Classe());
    const Octets forme = OctetsEcrits(*e);
    auto lire = [&](IInterface* AContexte) {
        auto l = FormateurSur(forme);
        l->SetContexteSerialisation(RefPtr<IInterface>(AContexte));
        RefPtr<TGestionDonneesAnnexesJetonsLogin> lu = Creer<TGestionDonneesAnnexesJetonsLogin>();
        lu->Deserialiser(l.get(), TFSTout::Classe());
        EXPECT_FALSE(lu->AuthentificationExigee);
        EXPECT_EQ(lu->GestionSessions, nullptr);
        return lu->MemorisationJeton;
    };
    AttendreErreur([&] { lire(nullptr); },
                   u"Extension non recensée " + GuidEnTexte(IMemorisationJetonLogin::IID));
    TSingletonDictionnaireExtensions::AjouterExtensions({IMemorisationJetonLogin::IID},
                                                        duProcessus.get());
    EXPECT_EQ(lire(nullptr), duProcessus);
    RefPtr<IContexteSerialisation> contexte(
        Creer<TContexteSerialisationMemorisationJeton>(RefPtr<IInterface>(duContexte.get())));
    EXPECT_EQ(lire(contexte.get()), duContexte);
    TSingletonDictionnaireExtensions::SupprimerExtension(IMemorisationJetonLogin::IID);
}

}  // namespace
}  // namespace vx::tests
