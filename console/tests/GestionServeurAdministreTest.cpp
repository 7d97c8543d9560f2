// The administered server on its own: how its state shows, its error page,
// the lookup of its services, the memorised login and what a demand for
// authentication forgets, its labels, the tab it opens on, the wait before
// its application stops, the unlock treatment and the connect action.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/traitements/GestionTraitementDiffere.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "foundation/text/Utf.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/VerificationExceptions.h"
#include "ui/forms/onglets/GraphicTab.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

// Drives a single test server held in Serveur, whose simulated state and counters the tests set or
// read directly. The first fixture leaves it without a tab control; the second attaches one and
// cuts the links again before its form goes. Announcements are checked through a subscriber's
// journal, which stays empty until Abonner is called. Order matters: a state is announced when it
// is asked for, not when the simulation changes, and ActiverOnglet picks a tab only while none is
// current. Several tests release Serveur themselves to see how treatments, actions, subscribers
// and progress windows cope with its end.
constexpr TypeGenresSession kTousGenres = 0xFF;
// No test registers a service under this GUID. The error text expected below spells it out again,
// so the two must change together.
const TGUID kGuidInconnu = Guid("{0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9}");

class GestionServeurAdministre : public TestDialogues, protected TServeurAdministreEssaiSeul {
protected:
    RefPtr<TAbonneServeurNote> Abonne = Creer<TAbonneServeurNote>();

    // The same object goes on both lists, so one journal holds the notifications of both in the
    // order they came. Tests that check for silence must call this first, or an empty journal
    // proves nothing.
    void Abonner() {
        Serveur->AbonnesGestionServeurAdministre().Abonner(Abonne.get());
        Serveur->AbonnesEvenementLogin().Abonner(Abonne.get());
    }
    // Callers use the result without checking it, so the ID must be one the test server really
    // has: Infos, Journal or Options.
    TObjetAffichage* Onglet(const char16_t* AId) {
        return Serveur->CollectionAffichage()->GetItemFromID(AId);
    }
    TObjetAffichage* Courant() { return Serveur->CollectionAffichage()->ObjetAffichageCourant(); }
};

TEST_F(GestionServeurAdministre, LaCreationPrendLIdentiteDeLaConsoleEtLeGenreDuServeur) {
    EXPECT_TRUE(Serveur->AuthentificationNecessaire());
    EXPECT_FALSE(Serveur->EstLocal());
    EXPECT_FALSE(Serveur->EstSignale());
    EXPECT_TRUE(Serveur->CreationSuperAdministrateurPossible());
    // The state kept by the server is still 0 here, as nobody has asked for it yet. The first real
    // reading may therefore count as a change and be announced.
    EXPECT_EQ(Serveur->Etat(), 0);
    EXPECT_EQ(Serveur->VersionConsole().Numeros(), (std::vector<std::uint32_t>{2024, 1}));
    ASSERT_TRUE(Serveur->InformationServeur());
    EXPECT_EQ(Serveur->InformationServeur()->GetGenre(), GAI_ServeurDonnees);
    EXPECT_EQ(Serveur->InformationServeur()->GetVersion().Numeros(),
              (std::vector<std::uint32_t>{2024, 1, 0, 5}));
    // Only the name is borrowed from the console. The version stays the server's own: 2024.1.0.5
    // against the console's 2024.1.
    EXPECT_EQ(Serveur->InformationServeur()->GetNom(), Serveur->InformationConsole()->GetNom());
    EXPECT_EQ(Serveur->InformationApplication(), Serveur->InformationServeur());
    EXPECT_EQ(Serveur->SessionsInitialisees, 1);
    EXPECT_NE(Serveur->GetExtension<TGestionActualisationMoteurAffichage>(), nullptr);
}

// Being local changes the text only for states 0 and 1, which show no diode. States 2 and 3 have a
// diode and a text of their own, and the values tried beyond them, 4 and 7, give two empty
// strings.
TEST_F(GestionServeurAdministre, LEtatSeMontreParUneDiodeEtUnTexte) {
    struct Cas {
        std::uint8_t Etat;
        bool Local;
        const char16_t* Diode;
        const char16_t* Texte;
    } const cas[] = {
        {0, false, u"", u"Inaccessible"},
        {0, true, u"", u"Eteint"},
        {1, false, u"", u"Inaccessible"},
        {1, true, u"", u"Eteint"},
        {2, false, u"DiodeRouge", u"Arrêté"},
        {3, true, u"DiodeVerte", u"En service"},
        {4, false, u"", u""},
        {7, true, u"", u""},
    };
    for (const Cas& c : cas) {
        Serveur->EtatSimule = c.Etat;
        Serveur->SetEstLocal(c.Local);
        // Filled beforehand so that an empty result proves the call cleared both strings, rather
        // than left them untouched.
        String diode = u"avant", texte = u"avant";
        Serveur->GetDiodeEtLibelleEtat(diode, texte);
        EXPECT_EQ(diode, String(c.Diode)) << int(c.Etat) << " " << c.Local;
        EXPECT_EQ(texte, String(c.Texte)) << int(c.Etat) << " " << c.Local;
        // Accessibility is a plain threshold: state 4 has neither diode nor text, yet counts as
        // accessible.
        EXPECT_EQ(Serveur->EstAccessible(), c.Etat >= 2) << int(c.Etat);
    }
}

// Three readings give two announcements: 0 to 2 is a change, 2 to 2 is not, 2 to 3 is. Setting
// EtatSimule alone announces nothing; GetEtat compares with the last state kept and notifies.
TEST_F(GestionServeurAdministre, UnChangementDEtatEstAnnonceUneFois) {
    Abonner();
    Serveur->SetNom(u"Lycée");
    Serveur->EtatSimule = 2;
    Serveur->GetEtat();
    Serveur->GetEtat();
    Serveur->EtatSimule = 3;
    Serveur->GetEtat();
    EXPECT_EQ(Abonne->Journal,
              (std::vector<std::string>{"ChangementEtat Lycée", "ChangementEtat Lycée"}));
    EXPECT_EQ(Serveur->Etat(), 3);
}

// The whole page is compared, so any change to its wording or markup has to be made here too. The
// identifier goes in twice: as the link's target and as the title of the line that shows the last
// error.
TEST_F(GestionServeurAdministre, LaPageDErreurDUnServeurDistantSuitLeModele) {
    Serveur->SetIdentifiant(u"{5D0B1C66-77A8-4E39-9C1A-2B3C4D5E6F70}");
    EXPECT_EQ(Utf16VersUtf8(Serveur->GetMessageErreurConnexion()),
              "<div style=\"font-size: 12px;\"><p style=\"font-weight: bold;\">Le serveur est "
              "inaccessible.</p><div>Veuillez vérifier :</div><ul><li>que le serveur est "
              "démarré,</li><li>que le serveur est administrable à distance,</li><li>que votre "
              "adresse IP est autorisée sur le serveur,</li><li>que cet applicatif est compatible "
              "avec le serveur,</li><li><a href=\"{5D0B1C66-77A8-4E39-9C1A-2B3C4D5E6F70}\">les "
              "paramètres de connexion</a></li></ul><div style=\"color: red;\" "
              "id=\"IDErreurConnexion\" title=\"{5D0B1C66-77A8-4E39-9C1A-2B3C4D5E6F70}\">Voir la "
              "dernière erreur</div></div>");
}

// The identifier closes an attribute and opens a tag if it is copied as it stands. The ampersand
// must be replaced once only: the final &b becomes &amp;b, while the &quot; made from the quote
// must not turn into &amp;quot;.
TEST_F(GestionServeurAdministre, LIdentifiantEstEchappeDansLesAttributs) {
    Serveur->SetIdentifiant(u"a\"><script>x</script>&b");
    const std::string page = Utf16VersUtf8(Serveur->GetMessageErreurConnexion());
    const std::string echappe = "a&quot;&gt;&lt;script&gt;x&lt;/script&gt;&amp;b";
    EXPECT_NE(page.find("<a href=\"" + echappe + "\">"), std::string::npos) << page;
    EXPECT_NE(page.find("title=\"" + echappe + "\">"), std::string::npos) << page;
    EXPECT_EQ(page.find("<script>"), std::string::npos) << page;
}

// The identifier is set here as well, but the local message is a bare sentence, with no markup and
// no link to carry it.
TEST_F(GestionServeurAdministre, UnServeurLocalDitQueSonServiceEstArrete) {
    Serveur->SetEstLocal(true);
    Serveur->SetIdentifiant(u"{5D0B1C66-77A8-4E39-9C1A-2B3C4D5E6F70}");
    EXPECT_EQ(Serveur->GetMessageErreurConnexion(),
              u"Le service Windows associé à ce serveur est arrêté, vous devez le redémarrer "
              u"pour pouvoir piloter votre serveur");
}

TEST_F(GestionServeurAdministre, UnServiceNonRecenseLeveEtLaFormeTryRendFaux) {
    // Without a peer, the server offers nothing.
    EXPECT_EQ(MessageDe<EProxyNonRecense_GraveNePasIgnorer>(
                  [&] { Serveur->GetServiceDeGuid(kGuidInconnu); }),
              "Service non recensé {0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9}");
    // The form without a GUID argument takes it from the interface type, and the message shows
    // that one.
    EXPECT_EQ(MessageDe<EProxyNonRecense_GraveNePasIgnorer>(
                  [&] { Serveur->GetService<IServiceAdministrationApplicatifServeur>(); }),
              "Service non recensé {1C1543CF-EF13-4757-A627-5CA5563290EA}");
    RefPtr<IServiceAdministrationApplicatifServeur> service;
    // The Try form reports the same absence by its result and a null reference, so callers can
    // test for a service without catching anything.
    EXPECT_FALSE(Serveur->TryGetService(service));
    EXPECT_FALSE(service);
}

TEST_F(GestionServeurAdministre, LeLoginMemoriseNeSortQueComplet) {
    struct Cas {
        const char16_t* Login;
        const char16_t* MotDePasse;
        bool Extrait;
    } const cas[] = {
        {u"martin", u"Secret-42", true},
        {u"martin", u"", false},
        {u"", u"Secret-42", false},
        {u"", u"", false},
    };
    // The rows share one server, so each call must replace both halves of the last. After the
    // second row has left martin behind, the third memorises an empty login, and EstLoginMemorise
    // has to be false again.
    for (const Cas& c : cas) {
        Serveur->MemoriserLogin(c.Login, c.MotDePasse);
        String login = u"avant", motDePasse = u"avant";
        EXPECT_EQ(Serveur->ExtraireLoginMemorise(login, motDePasse), c.Extrait)
            << Utf16VersUtf8(c.Login);
        // A refused extraction empties both outputs, even the half that is known: with martin and
        // no password, the caller gets no login either.
        EXPECT_EQ(login, c.Extrait ? String(c.Login) : String());
        EXPECT_EQ(motDePasse, c.Extrait ? String(c.MotDePasse) : String());
        // Given once; what was incomplete stays kept.
        EXPECT_EQ(Serveur->EstLoginMemorise(), !c.Extrait && *c.Login);
        EXPECT_EQ(Serveur->EstMotDePasseMemorise(), !c.Extrait && *c.MotDePasse);
    }
}

TEST_F(GestionServeurAdministre, ExigerLAuthentificationOublieLeLogin) {
    Abonner();
    Serveur->MemoriserLogin(u"martin", u"Secret-42");
    const TGUID jeton = Guid("{11111111-2222-4333-8444-555555555555}");
    Serveur->MemorisationJetonLogin().Memoriser(jeton);
    Serveur->GestionSessions().CreerSessionApplicative();
    // Without a session at this point, the empty list checked at the end would prove nothing.
    ASSERT_FALSE(Serveur->GestionSessions().GetSessions(kTousGenres).empty());

    // Dropping the demand forgets nothing.
    Serveur->SetAuthentificationNecessaire(false);
    EXPECT_FALSE(Serveur->AuthentificationNecessaire());
    EXPECT_TRUE(Abonne->Journal.empty());
    EXPECT_EQ(Serveur->MemorisationJetonLogin().GetJeton(), jeton);

    Serveur->SetAuthentificationNecessaire(true);
    EXPECT_TRUE(Serveur->AuthentificationNecessaire());
    // One entry only: the earlier call with false added none.
    EXPECT_EQ(Abonne->Journal, (std::vector<std::string>{"DeLogin(True)"}));
    EXPECT_EQ(Serveur->MemorisationJetonLogin().GetJeton(), TGUID{});
    EXPECT_TRUE(Serveur->GestionSessions().GetSessions(kTousGenres).empty());
    EXPECT_FALSE(Serveur->EstLoginMemorise());
    EXPECT_FALSE(Serveur->EstMotDePasseMemorise());
}

// The exception still reaches the caller, but the token, login and password are gone by then. A
// subscriber's failure must not leave credentials in memory after authentication has been
// demanded.
TEST_F(GestionServeurAdministre, UnAbonneQuiLeveNEmpechePasDOublierLeLogin) {
    Abonner();
    Abonne->PendantDeLogin = [] { throw Exception(String(u"abonné en panne")); };
    Serveur->MemoriserLogin(u"martin", u"Secret-42");
    Serveur->MemorisationJetonLogin().Memoriser(Guid("{11111111-2222-4333-8444-555555555555}"));
    // The server already demanded authentication from its creation, so this call does not change
    // the setting; it notifies and forgets all the same.
    EXPECT_THROW(Serveur->SetAuthentificationNecessaire(true), Exception);
    EXPECT_EQ(Serveur->MemorisationJetonLogin().GetJeton(), TGUID{});
    EXPECT_FALSE(Serveur->EstLoginMemorise());
    EXPECT_FALSE(Serveur->EstMotDePasseMemorise());
}

// The first and third calls differ from what is kept, the second does not, hence two entries. A
// new description is enough to notify, even under the same name.
TEST_F(GestionServeurAdministre, AffecterLesMemesLibellesNeNotifiePersonne) {
    Abonner();
    Serveur->AffecterLibelles(u"Lycée", u"Salle 12");
    Serveur->AffecterLibelles(u"Lycée", u"Salle 12");
    Serveur->AffecterLibelles(u"Lycée", u"Salle 14");
    EXPECT_EQ(Abonne->Journal, (std::vector<std::string>{"ModificationLibelles Lycée",
                                                         "ModificationLibelles Lycée"}));
    EXPECT_EQ(Serveur->Description(), u"Salle 14");
}

// IDs are matched whatever their case. An unknown ID selects nothing, while a known but hidden tab
// falls back on the first visible one: with Infos hidden, asking for it gives Journal.
TEST_F(GestionServeurAdministre, ActiverOngletChoisitUnOngletVisible) {
    struct Cas {
        const char16_t* Id;
        const char16_t* Attendu;  // nullptr: none
    } const cas[] = {
        {u"Journal", u"Journal"},
        {u"journal", u"Journal"},
        {u"Inconnu", nullptr},
        // Hidden: the first visible instead.
        {u"Infos", u"Journal"},
    };
    Onglet(u"Infos")->SetVisible(false);
    for (const Cas& c : cas) {
        // ActiverOnglet leaves an existing current tab alone, so without this reset each row would
        // only see the choice of the row before.
        Serveur->CollectionAffichage()->SetObjetAffichageCourant(nullptr);
        Serveur->ActiverOnglet(c.Id);
        if (c.Attendu == nullptr) {
            EXPECT_EQ(Courant(), nullptr) << Utf16VersUtf8(c.Id);
        } else {
            ASSERT_NE(Courant(), nullptr) << Utf16VersUtf8(c.Id);
            EXPECT_EQ(Courant()->ID(), String(c.Attendu)) << Utf16VersUtf8(c.Id);
        }
    }
}

TEST_F(GestionServeurAdministre, ActiverOngletNeChangeRienQuandCeNEstPasLeMoment) {
    // A current tab already.
    ASSERT_TRUE(ActiverObjetAffichage(Onglet(u"Options"), true, false));
    Serveur->ActiverOnglet(u"Journal");
    EXPECT_EQ(Courant(), Onglet(u"Options"));

    // An inaccessible server.
    Serveur->CollectionAffichage()->SetObjetAffichageCourant(nullptr);
    // With the current tab cleared just above, the state is the only thing left to stop the
    // activation.
    Serveur->EtatSimule = 1;
    Serveur->ActiverOnglet(u"Journal");
    EXPECT_EQ(Courant(), nullptr);

    // Every tab hidden.
    Serveur->EtatSimule = 3;
    // The state is back to 3, so only the visibility is tested here. The fallback on the first
    // visible tab finds none and gives up without an error.
    for (const char16_t* id : {u"Infos", u"Journal", u"Options"}) Onglet(id)->SetVisible(false);
    Serveur->ActiverOnglet(u"Journal");
    EXPECT_EQ(Courant(), nullptr);

    // Authenticated and not shown: nothing shows the tab, so none is made
    // current.
    for (const char16_t* id : {u"Infos", u"Journal", u"Options"}) Onglet(id)->SetVisible(true);
    // While authentication was still needed, the previous test could make a tab current with no
    // control attached. Once it is not, the tab has to come through the control, and this fixture
    // has none.
    Serveur->SetAuthentificationNecessaire(false);
    Serveur->ActiverOnglet(u"Journal");
    EXPECT_EQ(Courant(), nullptr);
}

// The server shown: its collection in the main window's tab control.
class GestionServeurAdministreAffiche : public GestionServeurAdministre {
protected:
    // The control receives the collection before the server is told of the control, so the server
    // never sees an empty one. Attaching also makes a tab current, which the tests below either
    // clear or rely on.
    GestionServeurAdministreAffiche() {
        Forme.SetBounds(0, 0, 640, 80);
        Onglets = new TVXControleCollectionAffichage(&Forme);
        Onglets->SetBounds(0, 0, 600, 30);
        Onglets->SetParent(&Forme);
        Onglets->AffecterCollection(Serveur->CollectionAffichage());
        Serveur->SetControleOnglets(Onglets);
    }
    // C++ destroys this class's members before its base, so the form goes while Serveur is still
    // alive. Both links are cut first, or the server would keep a pointer to a control that is
    // going. Serveur is used here, so a test on this fixture must not release it.
    ~GestionServeurAdministreAffiche() override {
        Serveur->SetControleOnglets(nullptr);
        Onglets->AffecterCollection(nullptr);
    }
    // Walks the three IDs in a fixed order and keeps those that have a tab. The result tells which
    // tabs exist, not the order in which the control shows them.
    std::vector<String> IdsOnglets() const {
        std::vector<String> ids;
        for (TObjetAffichage* o : {Onglet(u"Infos"), Onglet(u"Journal"), Onglet(u"Options")})
            if (Onglets->OngletDeObjet(o)) ids.push_back(o->ID());
        return ids;
    }
    // Hides the base's version because IdsOnglets is const and cannot call a method that is not.
    TObjetAffichage* Onglet(const char16_t* AId) const {
        return Serveur->CollectionAffichage()->GetItemFromID(AId);
    }
    TForm Forme{nullptr};
    TVXControleCollectionAffichage* Onglets = nullptr;
};

TEST_F(GestionServeurAdministreAffiche, AuthentifieLOngletVientDuControleDesOnglets) {
    Serveur->SetAuthentificationNecessaire(false);
    // Attaching the collection already made a tab current, and ActiverOnglet would leave that one
    // in place.
    Serveur->CollectionAffichage()->SetObjetAffichageCourant(nullptr);
    Serveur->ActiverOnglet(u"Options");
    EXPECT_EQ(Courant(), Onglet(u"Options"));
}

// The callback gives its verdict at each refresh, through AEtat. Changing the variable does
// nothing by itself; the tab goes at the next Actualiser.
TEST_F(GestionServeurAdministreAffiche, LeRafraichissementRefaitLesOngletsQuandIlsChangent) {
    bool journalVisible = true;
    Onglet(u"Journal")->OnMiseAJour = [&](TObject* AContexte, TObjetAffichage*,
                                          TEtatAffichage& AEtat) {
        EXPECT_EQ(AContexte, static_cast<TObject*>(Serveur.get()));
        AEtat.Visible = journalVisible;
    };
    Serveur->Actualisation()->Actualiser(false);
    EXPECT_EQ(IdsOnglets(), (std::vector<String>{u"Infos", u"Journal", u"Options"}));
    journalVisible = false;
    Serveur->Actualisation()->Actualiser(false);
    EXPECT_EQ(IdsOnglets(), (std::vector<String>{u"Infos", u"Options"}));
}

TEST_F(GestionServeurAdministreAffiche, ArreterDesactiveLesOngletsEtOublieLOngletCourant) {
    ASSERT_NE(Courant(), nullptr);
    Serveur->ArreterApplication();
    // Stopping disables the control but leaves it attached; the destructor detaches it.
    EXPECT_FALSE(Onglets->Enabled());
    EXPECT_EQ(Courant(), nullptr);
    EXPECT_FALSE(Serveur->Actualisation()->EstActif());
}

// The limit is strict: 2000 ms after the start the wait still goes on, and at 2001 it ends. The
// clock is passed in as a function, so the test moves time by hand and never sleeps.
TEST_F(GestionServeurAdministre, LAttenteDeLArretFinitSurUnTraitementOuAuBoutDe2000ms) {
    RefPtr<TConditionAttenteTraitementDiffere> delai = Creer<TConditionAttenteTraitementDiffere>(
        RefPtr<IGestionTraitementDiffere>(Traitements), [this] { return Horloge; });
    EXPECT_FALSE(delai->AttenteTerminee(false, false));
    Horloge += 2000;
    EXPECT_FALSE(delai->AttenteTerminee(false, false));
    Horloge += 1;
    EXPECT_TRUE(delai->AttenteTerminee(false, false));
    // Met for good.
    Horloge -= 1000;
    // The clock is back at 1001 ms, under the limit, yet the answer stays true: once met, the
    // condition no longer looks at the time.
    EXPECT_TRUE(delai->AttenteTerminee(false, false));

    RefPtr<TConditionAttenteTraitementDiffere> arret = Creer<TConditionAttenteTraitementDiffere>(
        RefPtr<IGestionTraitementDiffere>(Traitements), [this] { return Horloge; });
    // A true first argument ends the wait at once, with no time gone by and no treatment queued.
    EXPECT_TRUE(arret->AttenteTerminee(true, false));

    // A new condition for each cause, since one that has been met would answer true whatever came
    // next.
    RefPtr<TConditionAttenteTraitementDiffere> traitement =
        Creer<TConditionAttenteTraitementDiffere>(RefPtr<IGestionTraitementDiffere>(Traitements),
                                                  [this] { return Horloge; });
    EXPECT_FALSE(traitement->AttenteTerminee(false, false));
    Traitements->AjouterCallback([] {}, false);
    EXPECT_TRUE(traitement->AttenteTerminee(false, false));
    // Emptying the queue does not undo the end of the wait: it is enough that a treatment was seen
    // once.
    Traitements->ViderTraitements();
    EXPECT_TRUE(traitement->AttenteTerminee(false, false));
}

// With no service to stop there is nothing to protect, so the lock is not even consulted. The rest
// of the stop still takes place: refreshing ends and the current tab is forgotten.
TEST_F(GestionServeurAdministre, ArreterSansServiceNeVerrouillePasEtNeLevePas) {
    ASSERT_TRUE(ActiverObjetAffichage(Onglet(u"Journal"), true, false));
    EXPECT_NO_THROW(Serveur->ArreterApplication());
    EXPECT_TRUE(Verrou->Demandes.empty());
    EXPECT_FALSE(Serveur->Actualisation()->EstActif());
    EXPECT_EQ(Courant(), nullptr);
}

// The check is made only when three things hold together: the server is shown, it needs
// authentication and the main window is not minimised. Each row with 0 breaks exactly one of them.
TEST_F(GestionServeurAdministre, LeTraitementDeDeverrouillageDemandeLAuthentificationSiPossible) {
    struct Cas {
        bool Affiche;
        bool AuthentificationNecessaire;
        TWindowState Etat;
        int Verifications;
    } const cas[] = {
        {true, true, wsNormal, 1},  {true, true, wsMaximized, 1}, {true, true, wsMinimized, 0},
        {false, true, wsNormal, 0}, {true, false, wsNormal, 0},
    };
    TForm principale(nullptr);
    DefinirFormePrincipale(&principale);
    principale.Show();
    auto* onglets = new TVXControleCollectionAffichage(&principale);
    for (const Cas& c : cas) {
        // The server is shared by all the rows, so the count starts again for each.
        Serveur->Verifications = 0;
        // Having a tab control is what makes the server count as shown.
        Serveur->SetControleOnglets(c.Affiche ? onglets : nullptr);
        Serveur->SetAuthentificationNecessaire(c.AuthentificationNecessaire);
        if (c.Etat == wsMinimized) {
            // The console never minimises its windows itself; the user
            // does, through the system.
            principale.Widget()->showMinimized();
        } else {
            principale.SetWindowState(c.Etat);
        }
        // Makes sure the window really took the state asked for; otherwise a count of 0 could come
        // from the wrong case.
        ASSERT_EQ(principale.WindowState(), c.Etat);
        RefPtr<ITraitementDiffere> t(
            Creer<TTraitementDiffereDeverrouillerGestionServeurAdministre>(Serveur.get()));
        // The treatment is ready to run in every row, even those that end with no check: the
        // conditions do not make it wait or give up while the server lives.
        ASSERT_EQ(t->GetEtat(false), etdExecuter);
        t->Executer();
        EXPECT_EQ(Serveur->Verifications, c.Verifications)
            << c.Affiche << c.AuthentificationNecessaire << int(c.Etat);
    }
    // The form is local to the test and goes before the server does, so the server must let go of
    // the control and the form must stop being the main one before the scope ends.
    Serveur->SetControleOnglets(nullptr);
    principale.Hide();
    DefinirFormePrincipale(nullptr);
}

// The treatment does not keep the server alive. Releasing Serveur destroys it, after which the
// treatment asks to be abandoned, and running it anyway does nothing.
TEST_F(GestionServeurAdministre, LeTraitementDeDeverrouillageDUnServeurPartiNeFaitRien) {
    RefPtr<ITraitementDiffere> t(
        Creer<TTraitementDiffereDeverrouillerGestionServeurAdministre>(Serveur.get()));
    Serveur = nullptr;
    EXPECT_EQ(t->GetEtat(false), etdAbandonner);
    EXPECT_NO_THROW(t->Executer());
}

TEST_F(GestionServeurAdministre, LActionDeConnexionAppelleLeServeur) {
    TAction* action = Serveur->ActionConnexion();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->GroupIndex, 42);
    // Update and Execute reach different counters, each once: refreshing the action must not run
    // it.
    EXPECT_TRUE(action->Update());
    EXPECT_TRUE(action->Execute());
    EXPECT_EQ(Serveur->ActionsActualisees, 1);
    EXPECT_EQ(Serveur->ActionsExecutees, 1);
}

TEST_F(GestionServeurAdministre, UneListeQuiGardeLActionNAppellePlusUnServeurParti) {
    RefPtr<TActionList> liste = Creer<TActionList>();
    // The list takes a reference of its own, so the action object can outlive the server. That is
    // why the server's end has to take it out of the list: otherwise the next update would call
    // into a server that is gone.
    liste->Ajouter(RefPtr<TAction>(Serveur->ActionConnexion()));
    Serveur = nullptr;
    // The action left the list with the server.
    EXPECT_EQ(liste->Count(), 0);
    EXPECT_NO_FATAL_FAILURE(liste->MettreAJour());
}

// Told that the server goes, it does what a subscriber may still do then:
// it leaves the server's own subscriber list and asks the server's state.
class TAbonneFinServeur
    : public Implements<TObjetInterfacable, IAbonneAvantDestructionEntiteAdministrable> {
public:
    // The guard is taken while the server is still whole, so that its expiry can be observed
    // later.
    TAbonneFinServeur(TGestionServeurAdministre* AServeur, IInterface* AAbonne)
        : FServeur(AServeur), FAbonne(AAbonne), FGarde(AServeur->GetGarde()) {}
    // The steps are in a deliberate order. The guard is read first, then the noted subscriber
    // leaves the list, and only then is the state asked for, since that reading may announce a
    // change.
    void AvantDestruction() override {
        Entendu = true;
        GardeExpiree = FGarde.expired();
        RefPtr<IInvocateurMultiple> abonnes = FServeur->GetAbonnesGestionServeurAdministre();
        Desabonne = abonnes->Desabonner(FAbonne);
        AbonnesRestants = abonnes->NombreAbonnes();
        Accessible = FServeur->EstAccessible();
        // Leaves the very list that is calling it, so the server's notification must bear a
        // subscriber removing itself on the way.
        FServeur->AbonnesAvantDestruction().Desabonner(this);
    }

    bool Entendu = false;
    bool GardeExpiree = false;
    bool Desabonne = false;
    // -1 tells a count that was never taken from a real count of 0.
    std::int32_t AbonnesRestants = -1;
    bool Accessible = false;

private:
    // Plain pointers on purpose: a counted reference to the server would keep it alive, and
    // AvantDestruction would not come. They are not to be used once that call has returned.
    TGestionServeurAdministre* FServeur;
    IInterface* FAbonne;
    GardeEntiteAdministrable FGarde;
};

TEST_F(GestionServeurAdministre, LesAbonnesALaFinTrouventEncoreLeServeurEntier) {
    Abonner();
    // The noted subscriber implements several interfaces, so the cast names the one under which it
    // sits in the list it is to leave.
    RefPtr<TAbonneFinServeur> fin = Creer<TAbonneFinServeur>(
        Serveur.get(), static_cast<IAbonneGestionServeurAdministre*>(Abonne.get()));
    Serveur->AbonnesAvantDestruction().Abonner(fin.get());
    Serveur = nullptr;
    ASSERT_TRUE(fin->Entendu);
    // Treatments still queued are already dropped when the subscribers hear.
    EXPECT_TRUE(fin->GardeExpiree);
    EXPECT_TRUE(fin->Desabonne);
    EXPECT_EQ(fin->AbonnesRestants, 0);
    // The state can still be asked for and answers as usual, so the server's own parts must not be
    // torn down before these subscribers have been told.
    EXPECT_TRUE(fin->Accessible);
    // Unsubscribed before the state was asked: the change it made went to
    // nobody.
    EXPECT_TRUE(Abonne->Journal.empty());
}

// A progress window of the tests: shown or hidden.
class TProgressionNotee : public Implements<TObjetInterfacable, IProgression> {
public:
    // Only Afficher, Masquer and EstAffichee carry anything here; the other methods give fixed
    // answers or do nothing, as the server's handling of progressions is judged on visibility
    // alone.
    bool Interrompu() override { return false; }
    void NettoyerInterruption() override {}
    void SetTitre(const String&) override {}
    void SetTexteInfo(const String&) override {}
    std::int32_t GetValeur() override { return 0; }
    void SetValeur(std::int32_t) override {}
    std::int32_t GetValeurMin() override { return 0; }
    void SetValeurMin(std::int32_t) override {}
    std::int32_t GetValeurMax() override { return 100; }
    void SetValeurMax(std::int32_t) override {}
    void Avancer(std::int32_t) override {}
    TVXPatienceOptions GetOptions() override { return {}; }
    void SetOptions(TVXPatienceOptions) override {}
    bool EstAffichee() override { return Affichee; }
    TRect GetScreenRect() override { return {}; }
    void Afficher() override { Affichee = true; }
    void Masquer() override { Affichee = false; }
    bool Affichee = false;
};

TEST_F(GestionServeurAdministre, LesProgressionsSontGardeesParGuidEtMasqueesEnsemble) {
    const TGUID a = Guid("{A0000000-0000-4000-8000-000000000001}");
    const TGUID b = Guid("{B0000000-0000-4000-8000-000000000002}");
    RefPtr<TProgressionNotee> pa = Creer<TProgressionNotee>(), pb = Creer<TProgressionNotee>();
    // The server gets a reference of its own while pa and pb keep theirs, so both windows can
    // still be read after it has let them go or has gone itself.
    Serveur->AjouterProgression(a, RefPtr<IProgression>(pa.get()));
    Serveur->AjouterProgression(b, RefPtr<IProgression>(pb.get()));
    // Being kept is not enough: a progression counts as under way only while its window is shown.
    EXPECT_FALSE(Serveur->ProgressionEnCours());
    pb->Afficher();
    EXPECT_TRUE(Serveur->ProgressionEnCours());

    RefPtr<IProgression> trouvee;
    EXPECT_TRUE(Serveur->TryGetProgression(a, trouvee));
    EXPECT_EQ(trouvee.get(), static_cast<IProgression*>(pa.get()));
    Serveur->EnleverProgression(a);
    // The reference still held pa from the successful lookup; a failed one must clear it, so the
    // caller cannot go on with an old window.
    EXPECT_FALSE(Serveur->TryGetProgression(a, trouvee));
    EXPECT_FALSE(trouvee);

    pa->Afficher();
    // Hides the windows still kept. Only b is left at this point, as a was taken out just before.
    Serveur->AnnulerProgressions();
    EXPECT_FALSE(pb->Affichee);
    // No longer kept: not the server's to hide.
    EXPECT_TRUE(pa->Affichee);
    EXPECT_FALSE(Serveur->ProgressionEnCours());

    // The server going hides what it keeps.
    pb->Afficher();
    Serveur = nullptr;
    EXPECT_FALSE(pb->Affichee);
}

}  // namespace
}  // namespace vx::tests
