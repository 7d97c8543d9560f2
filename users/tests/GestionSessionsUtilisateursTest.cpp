// The user sessions manager: registering and closing (deferred for the
// current session), the current session and its contexts, impersonation
// sections, the anonymous administrator's channel, the display and the
// counts of connected sessions, and what it tells its subscribers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "application/sessions/InformationsSession.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/TraceSimple.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"
#include "users/sessionutilisateur/GestionSessionsUtilisateurs.h"
#include "users/sessionutilisateur/NotifieursSession.h"
#include "users/sessionutilisateur/RemplisseursSession.h"
#include "users/tests/OutilsSessionsUtilisateurs.h"

namespace vx::tests {
namespace {

// The manager, the journal and the helpers that create sessions come from TSessionsEssai.
// GoogleTest builds a new fixture for each test, so no session carries over, and a test that needs
// the application session creates it itself.
class GestionSessions : public ::testing::Test, protected TSessionsEssai {};

TEST_F(GestionSessions, GetSessionRefuseLIdentifiantNul) {
    G->CreerSessionApplicative();
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and the braced list could not be deduced.
    for (auto action :
         {+[](TGestionSessionsUtilisateurs* G) { G->GetSession(TGUID{}); },
          +[](TGestionSessionsUtilisateurs* G) { G->ActiverSession(TGUID{}, false); }})
        AttendreErreur([&] { action(G.get()); }, u"Erreur interne ! Session applicative usurpée ?");
}

TEST_F(GestionSessions, ActiverUneSessionInconnue) {
    G->CreerSessionApplicative();
    // The second argument chooses how an unknown identifier is answered: null when false, an
    // exception when true. In both cases the current session stays as it was.
    EXPECT_EQ(G->ActiverSession(IdSession(9), false), nullptr);
    AttendreErreur([&] { G->ActiverSession(IdSession(9), true); },
                   u"Erreur. Session utilisateur invalide");
    EXPECT_TRUE(Courante() == Application());
    RefPtr<ISessionUtilisateurComplete> s = Client(1);
    Journal.clear();
    EXPECT_EQ(G->ActiverSession(IdSession(1), true), s);
    EXPECT_TRUE(Courante() == s);
    // Activating a session goes through the ordinary change of current session, with a level of
    // -1.
    EXPECT_EQ(Journal, (Lignes{"courante 1 -1"}));
}

TEST_F(GestionSessions, SansInstanciateurQuiAccepteRienNEstCree) {
    // The only factory declines ident 77. The error must come before anything is registered or
    // announced, which the two checks below confirm.
    Instanciateur->Refuses = {77};
    Journal.clear();
    AttendreErreur([&] { Client(1, 77); }, u"Aucun Qui trouvé pour cette session !");
    EXPECT_TRUE(G->GetSessions(0xFF).empty());
    EXPECT_TRUE(Journal.empty());
}

// Raises when told of a new session.
class TRefusNouvelleSession : public Implements<TObjetInterfacable, INotifSession> {
public:
    // An exception thrown here travels back through the notifier to whoever asked for the session.
    void NouvelleSession(const RefPtr<ISessionUtilisateurComplete>&) override {
        throw Exception(u"refusée");
    }
    void ChangementSessionCourante(const RefPtr<ISessionUtilisateurComplete>&,
                                   std::int32_t) override {}
    void FermetureSession(const RefPtr<ISessionUtilisateurComplete>&) override {}
};

TEST_F(GestionSessions, UnAbonneQuiLeveArreteLaCreation) {
    RefPtr<TRefusNouvelleSession> refus = Creer<TRefusNouvelleSession>();
    // The test depends on this subscriber being told before the fixture's own one: otherwise
    // "nouvelle 1" would already be in the journal when it raises.
    NotifieurSession->GetInvocateur()->Abonner(refus->CommeInterface(), true);
    Journal.clear();
    AttendreErreur([&] { Client(1); }, u"refusée");
    // The subscribers after it heard nothing, and nothing was registered.
    EXPECT_TRUE(Journal.empty());
    EXPECT_TRUE(G->GetSessions(0xFF).empty());
    NotifieurSession->GetInvocateur()->Desabonner(refus->CommeInterface());
}

TEST_F(GestionSessions, UneSessionDeMemeIdentifiantRemplaceLAncienne) {
    G->CreerSessionApplicative();
    RefPtr<ISessionUtilisateurComplete> ancienne = Client(1);
    Journal.clear();
    RefPtr<ISessionUtilisateurComplete> nouvelle = Client(1, 8);
    // The newcomer is announced before the older session is closed, so for a moment subscribers
    // know two sessions under one identifier.
    EXPECT_EQ(Journal, (Lignes{"nouvelle 1", "fermeture 1"}));
    // The test still holds the object, but a closed session raises on access instead of answering
    // with old values.
    AttendreErreur([&] { ancienne->GetIdSession(); }, u"Session invalide");
    EXPECT_EQ(G->GetSession(IdSession(1)), nouvelle);
    // The application's session and the newcomer: the replacement adds no entry.
    EXPECT_EQ(G->GetSessions(0xFF).size(), 2u);
}

TEST_F(GestionSessions, LaFermetureDeLaSessionCouranteAttendLeChangementSuivant) {
    G->CreerSessionApplicative();
    RefPtr<ISessionUtilisateurComplete> s = Client(1);
    G->ChangerSessionCourante(s.get(), 0);
    Journal.clear();
    // Closing the current session is only noted. Nobody is told, it is still found by its
    // identifier, and it remains current until another session takes its place.
    G->FermerSessionClient(IdSession(1), nullptr);
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(G->GetSession(IdSession(1)), s);
    EXPECT_TRUE(Courante() == s);
    // Leaving the session is what carries out the pending closing.
    G->ChangerSessionCourante(Application().get(), 0);
    // Closed first, then the change is told.
    EXPECT_EQ(Journal, (Lignes{"fermeture 1", "courante app 0"}));
    EXPECT_EQ(G->GetSession(IdSession(1)), nullptr);
    AttendreErreur([&] { s->GetGenre(); }, u"Session invalide");
}

TEST_F(GestionSessions, LaFermetureDiffereeResteEnAttenteSiLaSessionRedevientCourante) {
    G->CreerSessionApplicative();
    RefPtr<ISessionUtilisateurComplete> s = Client(1);
    G->ChangerSessionCourante(s.get(), 0);
    G->FermerSessionClient(IdSession(1), nullptr);
    // Making the same session current again does not count as leaving it, so the closing is
    // neither carried out nor forgotten. The change to the application's session below is what
    // completes it.
    G->ChangerSessionCourante(s.get(), -1);
    EXPECT_EQ(G->GetSession(IdSession(1)), s);
    G->ChangerSessionCourante(Application().get(), 0);
    EXPECT_EQ(G->GetSession(IdSession(1)), nullptr);
}

TEST_F(GestionSessions, UnNouveauVenuSousLIdentifiantDeLaSessionCouranteLaRemplace) {
    G->CreerSessionApplicative();
    RefPtr<ISessionUtilisateurComplete> ancienne = Client(1);
    G->ChangerSessionCourante(ancienne.get(), 0);
    // The identifier leads to the newcomer at once, while the older session stays current with its
    // closing pending. That closing must not remove by identifier alone, or it would take the
    // newcomer out of the register.
    RefPtr<ISessionUtilisateurComplete> nouvelle = Client(1, 8);
    EXPECT_EQ(G->GetSession(IdSession(1)), nouvelle);
    EXPECT_TRUE(Courante() == ancienne);
    G->ChangerSessionCourante(Application().get(), 0);
    // The older one is closed; the newcomer stays registered.
    AttendreErreur([&] { ancienne->GetIdSession(); }, u"Session invalide");
    EXPECT_EQ(G->GetSession(IdSession(1)), nouvelle);
}

TEST_F(GestionSessions, LeNiveauDuChangementDecideDuCacheDeLaPrecedente) {
    G->CreerSessionApplicative();
    RefPtr<ISessionUtilisateurComplete> s = Client(1);
    // The level given with a change decides what happens to the cache of the session being left:
    // with -1 the extension is still known afterwards, with 0 it is gone.
    for (const int niveau : {-1, 0}) {
        SCOPED_TRACE(niveau);
        // On the second turn the client is still current from the first, so the application's
        // session must be put back before it can be left again.
        G->ChangerSessionCourante(Application().get(), 0);
        Application()->ViderCache();
        // Added once the application's session is current and its cache emptied, so the change
        // being tested is the only thing that can remove it.
        Application()->AjouterExtensionCache(kGuidCache, Extension().get());
        G->ChangerSessionCourante(s.get(), niveau);
        EXPECT_EQ(Application()->GetExtensionsCache()->Connait(kGuidCache), niveau < 0);
    }
}

TEST_F(GestionSessions, FermerSessionCourante) {
    G->CreerSessionApplicative();
    Journal.clear();
    // With the application's session current there is nothing to close: no announcement, and it
    // stays current.
    G->FermerSessionCourante();
    EXPECT_TRUE(Journal.empty());
    EXPECT_TRUE(Courante() == Application());
    RefPtr<ISessionUtilisateurComplete> s = Client(1);
    G->ChangerSessionCourante(s.get(), 0);
    Journal.clear();
    // Unlike FermerSessionClient, this closes without waiting: the application's session is made
    // current first, then the client's is closed, hence the order of the two lines.
    G->FermerSessionCourante();
    EXPECT_EQ(Journal, (Lignes{"courante app 0", "fermeture 1"}));
    EXPECT_TRUE(Courante() == Application());
}

TEST_F(GestionSessions, ContexteSansSessionCourante) {
    G->CreerSessionApplicative();
    G->ChangerSessionCourante(nullptr, 0);
    // Having no current session is a state that can be saved: a null identifier with a level of
    // -1.
    const TypeContexteSessionCourante c = G->GetContexteSessionCourante();
    EXPECT_TRUE(c.IdSession.EstNul());
    EXPECT_EQ(c.NiveauImpersonnalisation, -1);
    Journal.clear();
    // Restoring that saved state does not bring back "no session": a null identifier is read as
    // the application's session, made current with the saved level of -1.
    G->RestaurerContexteSessionCourante(c);
    EXPECT_TRUE(Courante() == Application());
    EXPECT_EQ(Journal, (Lignes{"courante app -1"}));
    // An unknown identifier leaves no session current.
    G->RestaurerContexteSessionCourante({IdSession(5), 0});
    EXPECT_EQ(Courante(), nullptr);
}

TEST_F(GestionSessions, SectionEnTantQueLApplication) {
    G->CreerSessionApplicative();
    RefPtr<ISessionUtilisateurComplete> client = Client(1);
    G->ChangerSessionCourante(client.get(), 0);
    // The application session already lends itself once.
    TypeContexteImpersonnalisation exterieur{};
    // The context filled in here is what the matching exit needs to put the former session back.
    // The level tells the nesting: 0 for the outer section, 1 for the one opened inside it.
    Impact()->EntrerSectionImpersonnalisationEnTantQueApp(exterieur);
    EXPECT_EQ(exterieur.NiveauImpersonnalisation, 0);
    TypeContexteImpersonnalisation c{};
    Impact()->EntrerSectionImpersonnalisationEnTantQueApp(c);
    EXPECT_EQ(c.NiveauImpersonnalisation, 1);
    EXPECT_TRUE(Courante() == Application());
    // Sections are left innermost first, each with its own context. This exit changes nothing
    // visible, since the outer section also runs as the application.
    Impact()->SortirSectionImpersonnalisation(c);
    EXPECT_TRUE(Courante() == Application());
    // Added after the inner exit, so that only the outer exit can be what empties the cache.
    Application()->AjouterExtensionCache(kGuidCache, Extension().get());
    Journal.clear();
    Impact()->SortirSectionImpersonnalisation(exterieur);
    EXPECT_TRUE(Courante() == client);
    EXPECT_EQ(Journal, (Lignes{"courante 1 0"}));
    // Each entry has been matched by an exit, so the count of loans is back to zero.
    EXPECT_EQ(Application()->NombreEmpiles(), 0);
    // Left with a level of 0: the borrowed session's cache went.
    EXPECT_FALSE(Application()->GetExtensionsCache()->Connait(kGuidCache));
}

TEST_F(GestionSessions, SectionEnTantQueLeClientLocal) {
    G->CreerSessionApplicative();
    TypeContexteImpersonnalisation c{};
    // No local client yet: its null identifier is refused.
    AttendreErreur([&] { Impact()->EntrerSectionImpersonnalisationEnTantQueClientLocale(c); },
                   u"Erreur interne ! Session applicative usurpée ?");
    // The final true marks this session as the local client's; from then on the section finds it
    // without being given an identifier.
    RefPtr<ISessionUtilisateurComplete> locale = Executable(1, PZX_OV, GAI_Client, true);
    Impact()->EntrerSectionImpersonnalisationEnTantQueClientLocale(c);
    EXPECT_TRUE(Courante() == locale);
    Impact()->SortirSectionImpersonnalisation(c);
    // The application's session was current before the section, so leaving it brings that one
    // back.
    EXPECT_TRUE(Courante() == Application());
}

TEST_F(GestionSessions, BasculerSurLaSessionApplicative) {
    AttendreErreur([&] { Impact()->BasculerSurLaSessionApplicative(); },
                   u"Erreur. Session applicative invalide");
    G->CreerSessionApplicative();
    // A client is made current first, as otherwise the switch would have nothing to show.
    G->ChangerSessionCourante(Client(1).get(), 0);
    Journal.clear();
    Impact()->BasculerSurLaSessionApplicative();
    // The switch is made with a level of -1, not the 0 used for the change just above.
    EXPECT_EQ(Journal, (Lignes{"courante app -1"}));
}

TEST_F(GestionSessions, LeChargementDUneBaseRemplitLesSessions) {
    RefPtr<TRemplisseurEssai> remplisseur = Creer<TRemplisseurEssai>();
    // Added before the sessions exist, but not ready yet: creating them fills nothing, as the
    // check for 0 shows.
    G->AjouterRemplisseurSession(remplisseur.get());
    G->CreerSessionApplicative();
    Client(1);
    EXPECT_EQ(remplisseur->Remplies, 0);
    remplisseur->Pret = true;
    // As a base says it: down the notifier chain the bases know.
    RefPtr<INotifieurEventImpactantSession> vuDesBases(Notifieur.get());
    vuDesBases->GetSource()->GetEvenement()->Notifier(false);
    // One for the application and one for the client: the event reaches the registered sessions,
    // not just the current one.
    EXPECT_EQ(remplisseur->Remplies, 2);
}

TEST_F(GestionSessions, LeNomDeLaMachineLocaleDevientLocalhost) {
    // Read from the machine running the test, so the first case holds wherever it runs.
    const String local = UtilitairesIpHlpApi::GetNomCompletMachine();
    struct Cas {
        String Donne;
        String Garde;
    };
    // Only the local machine's own name is replaced; another host's name and an empty one are kept
    // as given.
    const Cas cas[] = {
        {local, u"localhost"}, {u"poste-7.exemple.fr", u"poste-7.exemple.fr"}, {u"", u""}};
    std::uint8_t n = 1;
    for (const Cas& c : cas) {
        // A new identifier on each turn keeps a session from replacing the one before it.
        RefPtr<ISessionUtilisateurComplete> s = Executable(n++, PZX_OV, GAI_Client, false, c.Donne);
        RefPtr<IInformationsSessionClientExecutable> i;
        ASSERT_TRUE(s->TryGetExtension(i));
        EXPECT_EQ(i->GetAdresseClient(), c.Garde);
    }
}

TEST_F(GestionSessions, AffichageDesSessionsConnectees) {
    G->CreerSessionApplicative();
    Executable(1, PZX_OV, GAI_Client, true);                   // the local client
    Executable(2, PZX_OV, GAI_Client, false, u"p2", TGUID{});  // no peer
    Executable(3, PZX_OV, GAI_Client, false, u"p3");
    Executable(4, PZX_OV, GAI_AdminServeurHttp, false, u"p4");  // not a kind shown
    Web(5, PL_ViaServeurHttp, u"Espace A");
    Web(6, PL_Velmont, u"Espace B");
    // The options are bits: 1 asks for the executables' sessions, 2 for the web ones, and 3 for
    // both. Of the sessions above only 3 and 5 qualify; the web session 6 is left out because it
    // came by PL_Velmont and not PL_ViaServeurHttp.
    const std::vector<TypeAffichageSession> lignes = G->GetAffichageSessions(3);
    ASSERT_EQ(lignes.size(), 2u);
    const TypeAffichageSession& exe = lignes[0];
    EXPECT_EQ(exe.IdSession, IdSession(3));
    EXPECT_EQ(exe.IdInterlocuteur, kPair);
    EXPECT_EQ(exe.IdentUtilisateur, 3u);
    EXPECT_EQ(exe.StrIdentite, u"Qui 3");
    EXPECT_EQ(exe.NomPoste, u"p3");
    EXPECT_TRUE(exe.ConnexionDirecte);
    EXPECT_EQ(exe.IdentifiantPasserelle, kPasserelle);
    EXPECT_EQ(exe.GenreApplication, GAI_Client);
    // The expected label is asked of the same information service, so the test checks which values
    // are passed on and not the wording.
    EXPECT_EQ(exe.StrVersion,
              Information->GetLibelleProduitVersion(kVersionClient, 4, 2, PZX_OV, GAI_Client));
    EXPECT_EQ(exe.Statut, AutoriseModif);
    EXPECT_EQ(exe.NomEspace, u"");
    const TypeAffichageSession& web = lignes[1];
    EXPECT_EQ(web.IdSession, IdSession(5));
    EXPECT_EQ(web.NomEspace, u"Espace A");
    // A web session has no workstation, version or gateway to show: these fields stay empty, while
    // the space's name, empty for an executable, is filled in.
    EXPECT_EQ(web.NomPoste, u"");
    EXPECT_EQ(web.StrVersion, u"");
    EXPECT_TRUE(web.IdentifiantPasserelle.EstNul());
    // Each option alone.
    ASSERT_EQ(G->GetAffichageSessions(1).size(), 1u);
    EXPECT_EQ(G->GetAffichageSessions(1)[0].IdSession, IdSession(3));
    ASSERT_EQ(G->GetAffichageSessions(2).size(), 1u);
    EXPECT_EQ(G->GetAffichageSessions(2)[0].IdSession, IdSession(5));
}

TEST_F(GestionSessions, DecompteDeSurveillance) {
    Executable(1, PZX_OV, GAI_Client, false, u"a");
    Executable(2, PZX_OV, GAI_Client, false, u"b");
    Web(3, PL_ViaServeurHttp, u"Espace A");
    Executable(4, PZX_OV, GAI_Client, true);  // the local client is not counted
    const auto d = G->GetDecompteSurveillanceSessions();
    // Sessions are grouped, not listed: 1 and 2 share product, space and kind of client and make
    // one line with a count of 2, although their workstations differ. The web session makes the
    // second line.
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].Produit, u"ORVANNE");
    // An executable's session names no space of its own and is counted under this fixed label; a
    // web session is counted under its own space.
    EXPECT_EQ(d[0].Espace, u"Administratif");
    EXPECT_TRUE(d[0].ClientLourd);
    EXPECT_EQ(d[0].Nombre, 2);
    EXPECT_EQ(d[1].Produit, u"ORVANNE");
    EXPECT_EQ(d[1].Espace, u"Espace A");
    EXPECT_FALSE(d[1].ClientLourd);
    EXPECT_EQ(d[1].Nombre, 1);
}

TEST_F(GestionSessions, DecompteDesClients) {
    Executable(1, PZX_OV, GAI_Client);
    Executable(2, PZX_OV, GAI_Client);
    Executable(3, PZX_OV, GAI_ServeurHttp);
    Executable(4, PZX_OV, GAI_Relais);
    Executable(5, PZX_OV, GAI_ServeurDonnees);
    Executable(6, PZX_OV, GAI_ServiceWeb);
    Executable(7, PZX_OV, GAI_ClientEchangeData);
    Executable(8, PZX_OV, GAI_AdminServeurHttp);
    Executable(9, PZX_OV, GAI_Client, true);
    Executable(10, PZX_OV, GAI_Client, false, u"", TGUID{});
    TypeDecompteClientsConnectes attendu;
    // Of the four GAI_Client sessions, 9 is the local client and 10 has no peer, so 2 remain.
    attendu.Clients = 2;
    attendu.ServeursHttp = attendu.Relais = attendu.ServeursDonnees = attendu.ServicesWeb =
        attendu.ClientsEchangeData = 1;
    // The whole structure is compared, so this also proves that session 8, an administration
    // console, adds to none of the counts.
    EXPECT_EQ(G->GetDecompteClients(), attendu);
}

TEST_F(GestionSessions, ExisteSession) {
    G->CreerSessionApplicative();
    Executable(1, PZX_OV, GAI_Client);
    Web(2, PL_ViaServeurHttp, u"E");
    G->CreerSessionApi(IdSession(3), 0, 3, {});
    // For the application's session the kind of application is compared as well: the next line
    // differs only by it and finds nothing.
    EXPECT_TRUE(G->ExisteSession(gsApplicative, PZX_OV, GAI_AdminServeurHttp, 0, 0));
    EXPECT_FALSE(G->ExisteSession(gsApplicative, PZX_OV, GAI_Client, 0, 0));
    EXPECT_TRUE(G->ExisteSession(gsClientExecutable, PZX_OV, GAI_Client, 0, 1));
    // Ident 2 does exist, but on the web session: the kind of session and the ident must match on
    // the same one.
    EXPECT_FALSE(G->ExisteSession(gsClientExecutable, PZX_OV, GAI_Client, 0, 2));
    EXPECT_FALSE(G->ExisteSession(gsClientExecutable, PZX_CARNELIS, GAI_Client, 0, 1));
    // Found with an unassigned product, whereas an executable's session under another product is
    // not found just above.
    EXPECT_TRUE(G->ExisteSession(gsClientHttp, PZX_NONASSIGNE, GAI_Monoposte, 0, 2));
    EXPECT_TRUE(G->ExisteSession(gsApi, PZX_OV, GAI_Monoposte, 0, 3));
    // For an API session the product does count: the same ident under another product is not
    // found.
    EXPECT_FALSE(G->ExisteSession(gsApi, PZX_CARNELIS, GAI_Monoposte, 0, 3));
}

TEST_F(GestionSessions, DupliquerUneSession) {
    RefPtr<ISessionUtilisateurComplete> source = Executable(1, PZX_OV, GAI_Relais, false, u"p");
    Journal.clear();
    // The copy is announced like a new session, but it gets null identifiers for itself and its
    // peer. The connection details and the executable's extension are carried over.
    RefPtr<ISessionUtilisateurComplete> copie = G->DupliquerSession(source.get());
    EXPECT_EQ(Journal, (Lignes{"nouvelle copie"}));
    EXPECT_TRUE(copie->GetIdSession().EstNul());
    EXPECT_TRUE(copie->GetIdInterlocuteur().EstNul());
    EXPECT_EQ(copie->GetInfosConnexion(), source->GetInfosConnexion());
    RefPtr<IInformationsSessionClientExecutable> i;
    ASSERT_TRUE(copie->TryGetExtension(i));
    EXPECT_EQ(i->GetGenreApplication(), GAI_Relais);
    EXPECT_EQ(i->GetAdresseClient(), u"p");
    EXPECT_EQ(i->GetIdentifiant(), kPasserelle);
    // Neither registered nor current.
    EXPECT_EQ(G->GetSession(IdSession(1)), source);
    EXPECT_EQ(G->GetSessions(0xFF).size(), 1u);
}

TEST_F(GestionSessions, LesSessionsDUnPairSeFermentAvecLeursActions) {
    Client(1);
    Client(2, 2, kAutrePair);
    Client(3);
    Web(4, PL_ViaServeurHttp, u"E");
    RefPtr<TActionEssai> action = Creer<TActionEssai>(&Journal);
    Journal.clear();
    // For each session of the peer, the actions run first and the closing follows, so an action
    // still sees a valid session. The web session 4 belongs to kPair too; the identifiers come
    // back in the order of closing.
    const std::vector<TGUID> fermees =
        G->FermerSessionsInterlocuteur(kPair, nullptr, {RefPtr<IActionSurSession>(action.get())});
    EXPECT_EQ(fermees, (std::vector<TGUID>{IdSession(1), IdSession(3), IdSession(4)}));
    EXPECT_EQ(Journal, (Lignes{"action 1", "fermeture 1", "action 3", "fermeture 3", "action 4",
                               "fermeture 4"}));
    // Session 2 remains, as its peer is kAutrePair.
    EXPECT_EQ(G->GetSessions(0xFF).size(), 1u);
}

TEST_F(GestionSessions, PartagerJeton) {
    RefPtr<ISessionUtilisateurComplete> s = Client(1);
    G->PartagerJeton(kAutrePair, kPair, nullptr, IdSession(1));  // not its peer
    EXPECT_EQ(s->GetIdInterlocuteur(), kPair);
    // The first identifier must be the session's present peer. It is this time, so the session
    // passes to kAutrePair.
    G->PartagerJeton(kPair, kAutrePair, nullptr, IdSession(1));
    EXPECT_EQ(s->GetIdInterlocuteur(), kAutrePair);
    G->PartagerJeton(kAutrePair, kPair, nullptr, IdSession(2));  // unknown: nothing
    EXPECT_EQ(s->GetIdInterlocuteur(), kAutrePair);
}

TEST_F(GestionSessions, ReinitialiserFermeLaSessionApplicative) {
    G->CreerSessionApplicative();
    // A reference kept on purpose: it shows that the session is made invalid by the closing and
    // not merely forgotten.
    RefPtr<ISessionUtilisateurComplete> app = Application();
    Journal.clear();
    G->Reinitialiser();
    // The application's session is current here, yet its closing is not put off: it is closed
    // first, then subscribers are told that no session is current.
    EXPECT_EQ(Journal, (Lignes{"fermeture app", "courante aucune 0"}));
    EXPECT_EQ(Courante(), nullptr);
    AttendreErreur([&] { app->GetGenre(); }, u"Session invalide");
    // The factories went too.
    AttendreErreur([&] { G->CreerSessionApplicative(); }, u"Aucun Qui trouvé pour cette session !");
}

TEST_F(GestionSessions, ViderOublieSansFermer) {
    G->CreerSessionApplicative();
    RefPtr<ISessionUtilisateurComplete> s = Client(1);
    G->CreerSessionApi(IdSession(2), 0, 2, {});
    G->CreerSessionApi(IdSession(3), 0, 3, {});
    Journal.clear();
    // The identifier is registered, but to a client's session, so the call leaves it alone without
    // raising.
    G->FermerSessionApi(IdSession(1));  // not an API session
    G->FermerSessionApi(IdSession(2));
    EXPECT_EQ(Journal, (Lignes{"fermeture 2"}));
    Journal.clear();
    // Empties the register and the factories without telling subscribers and without invalidating
    // the sessions: whoever still holds one can go on using it. Reinitialiser, by contrast, closes
    // the application's session.
    G->Vider();
    EXPECT_TRUE(Journal.empty());
    EXPECT_TRUE(G->GetSessions(0xFF).empty());
    EXPECT_EQ(s->GetIdSession(), IdSession(1));  // still valid
    AttendreErreur([&] { Client(4); }, u"Aucun Qui trouvé pour cette session !");
}

// Folder service that answers only for the application's folder, the one the trace's path is built
// from; the other folders come back empty.
class TDossiersEssai : public Implements<TObjetInterfacable, IDossierSpecial> {
public:
    explicit TDossiersEssai(String AApplication) : FApplication(std::move(AApplication)) {}
    String GetDossier(std::uint8_t, TypeNiveauDossierSpecial, std::uint8_t, StringView) override {
        return {};
    }
    String GetDossierNomme(StringView, std::uint8_t, TypeNiveauDossierSpecial, std::uint8_t,
                           StringView) override {
        return {};
    }
    String GetDossierContexte(IContexteExecution*) override { return {}; }
    String GetDossierApplication() override { return FApplication; }
    bool SetDossierApplication(StringView) override { return false; }

private:
    String FApplication;
};

TEST_F(GestionSessions, LaTraceDesSessionsSousLOptionDeDebogage) {
    TDossierTemporaire dossier;
    // The option is global to the process, so its former value is kept and put back for the tests
    // that follow.
    const bool ancienne = OptionsCommunProduits().TracesSessionsUtilisateurs;
    OptionsCommunProduits().TracesSessionsUtilisateurs = true;
    // The folder is given with its final slash: the expected file name is this text followed
    // directly by "Journaux/SessionsUtilisateurs/Sessions.traces".
    RefPtr<TDossiersEssai> dossiers =
        Creer<TDossiersEssai>(Utf8VersUtf16(dossier.Chemin().string()) + u"/");
    // A second manager is needed because the option is read during construction: it is put back
    // right after, and the trace is there all the same. The notifier of session-affecting events
    // and the disconnections' manager may be null.
    RefPtr<TGestionSessionsUtilisateurs> g = Creer<TGestionSessionsUtilisateurs>(
        Information, CreerGestionSessionCourante(),
        RefPtr<INotifieurChangementSession>(Creer<TNotifieurChangementSession>()), nullptr,
        std::vector<RefPtr<IAbonneGestionCachesSessions>>{}, nullptr, dossiers.get());
    OptionsCommunProduits().TracesSessionsUtilisateurs = ancienne;
    TTraceSimple* trace = TTraceSimple::Trouver(u"DebugSessions");
    // A fatal check, since the lines below dereference the pointer.
    ASSERT_NE(trace, nullptr);
    EXPECT_EQ(trace->DonnerNomFichier(), Utf8VersUtf16(dossier.Chemin().string()) +
                                             u"/Journaux/SessionsUtilisateurs/Sessions.traces");
    EXPECT_EQ(trace->NiveauActivation(), 1);
    // The trace is found by name, outside this test's own objects, so it is turned off while the
    // temporary folder still exists.
    trace->Desactiver();
}

}  // namespace
}  // namespace vx::tests
