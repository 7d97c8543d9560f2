// The login information of a client and of the console's own login: what
// it keeps, what a copy keeps, and how the console's follows the logged-in
// user's record in the users database.

#include <gtest/gtest.h>

#include "database/base/PublisherBaseXi.h"
#include "foundation/publication/TypeOperation.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "users/evenements/EvenementsBaseUtilisateurs.h"
#include "users/login/AbonneModificationDeLogin.h"
#include "users/login/InfosLogin.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

// A holder of one bare users database and its engine, announcing each new
// pair; the file and stream operations are not used here.
class TDetenteurBaseEssai : public Implements<TObjetInterfacable, IGestionNetBaseUtilisateurs> {
public:
    TGestionnaireInvocateursMultiples Evenements{geiAbandonner};

    RefPtr<IInformationApplication> GetInformationApplication() override { return nullptr; }
    // The pointer stays owned by FPaire and dies in LibererBase, so callers ask again after the
    // base is replaced.
    TBaseXiUTI* GetBaseUTI() override { return FPaire.Base.get(); }
    bool GetBaseSecondaireCreee() override { return false; }
    bool GetLectureSeule() override { return false; }
    TNetBaseUTI* GetNetBaseUTI() override { return FPaire.NetBase.get(); }
    String GetCheminFichier() override { return {}; }
    void SetCheminFichier(const String&) override {}
    TGestionnaireInvocateursMultiples* GetGestionEvenements() override { return &Evenements; }
    void CreerBase() override {
        // The base comes first because the engine is built on its raw pointer. The announcement
        // waits until both exist, since it hands both to the subscribers.
        FPaire.Base = CreerBaseXi<TBaseXiUTI>(0, nullptr, nullptr, 2);
        FPaire.NetBase =
            RefPtr<TNetBaseUTI>(vx::Creer<TNetBaseUTI>(0, FPaire.Base.get(), nullptr, nullptr));
        AnnoncerCreationBaseUtilisateurs(Evenements, FPaire.Base.get(), FPaire.NetBase.get());
    }
    void LibererBase() override {
        // Announced before the release, while both pointers still lead to live objects and
        // subscribers can detach from them. The reverse order would announce freed objects.
        AnnoncerLiberationBaseUtilisateurs(Evenements, FPaire.Base.get(), FPaire.NetBase.get());
        FPaire.Liberer();
    }
    void CreerBaseSecondaire(TPaireBaseUTI&) override {}
    std::uint8_t Ouvrir(bool, bool, bool) override { return 0; }
    void EcrireDansFlux(TStream&) override {}
    void LireDepuisFlux(TStream&) override {}
    bool Remplacer(const String&) override { return false; }
    bool ImporterFichier(const String&) override { return false; }
    bool Enregistrer() override { return false; }
    TStream* GetFluxFormateur() override { return nullptr; }

private:
    TPaireBaseUTI FPaire;
};

// Its value is of no importance as long as it differs from TGUID{}, which the tests read as no
// token.
const TGUID kJeton = Guid("{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}");

// Builds login information with the same fixed values for the tests; only the method and the
// holder vary. A null holder gives information that follows no base.
RefPtr<TInfosLoginVelmont> Infos(IGestionNetBaseUtilisateurs* AGestionBase,
                                 TypeMethodeDeLogin AMethode = ML_Standard) {
    return RefPtr<TInfosLoginVelmont>(Creer<TInfosLoginVelmont>(
        u"{service}", GBD_BasePubliee, u"base", TypeLoginChiffre::Create(u"zoe"),
        TypeMotDePasseChiffre::Create(u"tapé"), ML_ModeAdministratif, AMethode, DemandeAutomatique,
        DJ_Non, AGestionBase));
}

// Gives each test its own holder with a base already created. Locals of a test body are destroyed
// before the fixture, so the login information is gone by the time the destructor frees the base.
class InfosLogin : public TestTablesUTI {
protected:
    InfosLogin() { Detenteur->CreerBase(); }
    ~InfosLogin() override { Detenteur->LibererBase(); }

    // Looked up at each call rather than kept, because a test may replace the holder's base.
    TBaseXiUTI& Base() { return *Detenteur->GetBaseUTI(); }
    // Returns the record number, which Lire and Modifier take. It is not the user's Ident, which
    // AffecterUtilisateur takes; Ident() goes from one to the other.
    std::uint32_t CreerUtilisateur(const String& ALogin, const String& AMotDePasse) {
        TypeUtilisateur u;
        // Defaults are filled in first, as filling them later could overwrite the name and the
        // secret set below.
        Base().Utilisateur->RemplirValeursParDefaut(u);
        u.Nom = ALogin;
        u.SecretAuthentification.Login = TypeLoginChiffre::Create(ALogin);
        u.SecretAuthentification.AffecterMotDePassePersonnalise(
            TypeMotDePasseChiffre::Create(AMotDePasse));
        return Base().Utilisateur->CreerArticleCS(u);
    }
    std::uint32_t Ident(std::uint32_t ANumero) {
        TypeUtilisateur u;
        EXPECT_TRUE(Base().Utilisateur->Lire(ANumero, u));
        return u.Ident;
    }
    // The record's login and password change, as the server's modification
    // commands change it; the base tells the users table's subscribers.
    TypeSecretAuthentification Modifier(std::uint32_t ANumero, const String& ALogin,
                                        const String& AMotDePasse,
                                        TypeOperation AGenre = cNotifApresModification) {
        TypeUtilisateur u;
        EXPECT_TRUE(Base().Utilisateur->Lire(ANumero, u));
        u.SecretAuthentification.Login = TypeLoginChiffre::Create(ALogin);
        u.SecretAuthentification.AffecterMotDePassePersonnalise(
            TypeMotDePasseChiffre::Create(AMotDePasse));
        // The write comes before the notification, which carries just the record number, so
        // whoever reads the record on hearing it finds the new values. The write alone does not
        // refresh the login information: with cNotifAvantModification the record changes and the
        // information keeps its old login.
        Base().Utilisateur->ModifierArticleCS(ANumero, u);
        Base().Publisher().NotifierOperation(Base().Utilisateur, AGenre, {&ANumero, 1}, {});
        // Hands back the secret as written, so a test can compare its digest with the one the
        // information took.
        return u.SecretAuthentification;
    }
    // Gives the subscriber registered in the current base, or null if there is none; the second
    // argument, true, asks for null instead of an error. The base holds one object under this
    // class, hence one subscriber at a time. The cast relies on the class used as key.
    TAbonneModificationDeLogin* Abonne() {
        return static_cast<TAbonneModificationDeLogin*>(
            Base().ObjetsParClasse().Get_(&TAbonneModificationDeLogin::ClasseStatique(), true));
    }

    RefPtr<TDetenteurBaseEssai> Detenteur{Creer<TDetenteurBaseEssai>()};
};

TEST_F(InfosLogin, CreationEtEmpreinte) {
    auto infos = Infos(nullptr);
    EXPECT_EQ(infos->GetGUIDService(), u"{service}");
    EXPECT_EQ(infos->GetGenreBaseDemandee(), GBD_BasePubliee);
    EXPECT_EQ(infos->GetIdentifiantBase(), u"base");
    EXPECT_EQ(infos->GetModeLogin(), ML_ModeAdministratif);
    EXPECT_EQ(infos->GetMethodeLogin(), ML_Standard);
    EXPECT_EQ(infos->GetStatutDemande(), DemandeAutomatique);
    EXPECT_EQ(infos->GetDemandeJeton(), DJ_Non);
    EXPECT_EQ(infos->GetJetonRelogin(), TGUID{});
    EXPECT_EQ(infos->GetLogin().EnClair(), u"zoe");
    EXPECT_EQ(infos->GetMotDePasse().EnClair(), u"tapé");
    EXPECT_EQ(infos->GetReserve(), 0);
    EXPECT_EQ(infos->GetGenreUtilisateur(), 0);
    EXPECT_EQ(infos->GetIdentUtilisateur(), 0u);
    // The digest starts as the empty text enciphered.
    EXPECT_FALSE(infos->GetEmpreinte().FValeurChiffree.empty());
    EXPECT_EQ(infos->GetEmpreinte().EnClair(), u"");
    // Made without a holder, so there is no base to follow even though the method is ML_Standard.
    EXPECT_FALSE(infos->SuitBaseUtilisateurs());

    // Storing the digest forgets the password typed: an empty enciphered
    // value, not a missing one.
    infos->SetEmpreinte(TypeMotDePasseChiffre::Create(u"ABCDEF"));
    EXPECT_EQ(infos->GetEmpreinte().EnClair(), u"ABCDEF");
    EXPECT_FALSE(infos->GetMotDePasse().FValeurChiffree.empty());
    EXPECT_EQ(infos->GetMotDePasse().EnClair(), u"");
    // Nothing else moved.
    EXPECT_EQ(infos->GetLogin().EnClair(), u"zoe");
}

TEST_F(InfosLogin, UneCopieGardeJetonGenreEtIdent) {
    auto original = Infos(nullptr);
    original->SetJetonRelogin(kJeton);
    original->AffecterUtilisateur(3, 77);
    original->SetEmpreinte(TypeMotDePasseChiffre::Create(u"EMP"));

    // Inside the loop, cas.Detenteur is the holder given to the copy, while plain Detenteur
    // remains the fixture's.
    struct Cas {
        IGestionNetBaseUtilisateurs* Detenteur;
        TypeMethodeDeLogin Methode;
        bool Suit;
    };
    // Following takes both a holder and the ML_Standard method: the first case lacks the holder,
    // the last one the method.
    for (const Cas& cas :
         {Cas{nullptr, ML_Standard, false}, Cas{Detenteur.get(), ML_Standard, true},
          Cas{Detenteur.get(), ML_ServiceAuto, false}}) {
        // Set on the original before copying, since the copy takes its method from there and
        // decides from it whether to subscribe.
        original->SetMethodeLogin(cas.Methode);
        RefPtr<TInfosLoginVelmont> copie(Creer<TInfosLoginVelmont>(*original, cas.Detenteur));
        EXPECT_EQ(copie->GetJetonRelogin(), kJeton);
        EXPECT_EQ(copie->GetGenreUtilisateur(), 3);
        EXPECT_EQ(copie->GetIdentUtilisateur(), 77u);
        EXPECT_EQ(copie->GetEmpreinte().EnClair(), u"EMP");
        EXPECT_EQ(copie->GetLogin().EnClair(), u"zoe");
        EXPECT_EQ(copie->GetIdentifiantBase(), u"base");
        EXPECT_EQ(copie->GetMethodeLogin(), cas.Methode);
        EXPECT_EQ(copie->SuitBaseUtilisateurs(), cas.Suit) << "méthode " << int(cas.Methode);
        // The copy dies at the end of each turn and takes its subscriber along. That is why the
        // third case finds none, although the second one registered one.
        EXPECT_EQ(Abonne() != nullptr, cas.Suit);
    }
    // The original itself, made without a holder, follows nothing.
    EXPECT_FALSE(original->SuitBaseUtilisateurs());
}

TEST_F(InfosLogin, LaModificationDeLUtilisateurConnecteRafraichitLoginEtEmpreinte) {
    const std::uint32_t zoe = CreerUtilisateur(u"zoe", u"ancien");
    const std::uint32_t autre = CreerUtilisateur(u"autre", u"x");
    auto infos = Infos(Detenteur.get());
    ASSERT_TRUE(infos->SuitBaseUtilisateurs());
    // Kind 0 with this ident ties the information to zoe's record. Both values are compared with
    // the modified record, as the other tests show by changing one at a time.
    infos->AffecterUtilisateur(0, Ident(zoe));

    // Another user: nothing changes.
    Modifier(autre, u"autre2", u"y");
    EXPECT_EQ(infos->GetLogin().EnClair(), u"zoe");
    EXPECT_EQ(infos->GetEmpreinte().EnClair(), u"");

    // A notification of another kind is not looked at.
    Modifier(zoe, u"zoe.avant", u"avant", cNotifAvantModification);
    EXPECT_EQ(infos->GetLogin().EnClair(), u"zoe");

    const TypeSecretAuthentification secret = Modifier(zoe, u"zoe.martin", u"nouveau");
    EXPECT_EQ(infos->GetLogin().EnClair(), u"zoe.martin");
    EXPECT_TRUE(infos->GetEmpreinte().MemeValeurQue(secret.GetEmpreinteNumerique()));
    // Rules out a match between two empty digests in the check above.
    EXPECT_FALSE(infos->GetEmpreinte().EnClair().empty());
    // The password typed is left as it is.
    EXPECT_EQ(infos->GetMotDePasse().EnClair(), u"tapé");
}

TEST_F(InfosLogin, RienNeChangeHorsDUnUtilisateurDeLaBaseEnLoginStandard) {
    const std::uint32_t zoe = CreerUtilisateur(u"zoe", u"ancien");
    // A user of another kind with the same ident.
    auto infos = Infos(Detenteur.get());
    // Kind 1 with zoe's own ident: the ident alone must not be enough for a match.
    infos->AffecterUtilisateur(1, Ident(zoe));
    Modifier(zoe, u"zoe2", u"a");
    EXPECT_EQ(infos->GetLogin().EnClair(), u"zoe");

    // The method changed to the automatic service after the subscription.
    infos->AffecterUtilisateur(0, Ident(zoe));
    // Kind and ident now match and the subscription is still that of ML_Standard, so the method
    // alone holds the change back. It therefore has to be looked at on each notification, not just
    // when subscribing.
    infos->SetMethodeLogin(ML_ServiceAuto);
    Modifier(zoe, u"zoe3", u"b");
    EXPECT_EQ(infos->GetLogin().EnClair(), u"zoe");
    EXPECT_EQ(infos->GetEmpreinte().EnClair(), u"");
}

TEST_F(InfosLogin, UnSecondAbonneLibereLePremierEtLaCopieGardeLeSuivi) {
    const std::uint32_t zoe = CreerUtilisateur(u"zoe", u"ancien");
    auto original = Infos(Detenteur.get());
    original->AffecterUtilisateur(0, Ident(zoe));
    ASSERT_NE(Abonne(), nullptr);
    // Compares addresses, to tell which of two informations with equal contents the subscriber
    // serves.
    EXPECT_EQ(&Abonne()->InfosLogin(), original.get());

    // The copy made for a re-login takes the base's one subscriber.
    RefPtr<TInfosLoginVelmont> copie(Creer<TInfosLoginVelmont>(*original, Detenteur.get()));
    ASSERT_NE(Abonne(), nullptr);
    EXPECT_EQ(&Abonne()->InfosLogin(), copie.get());
    // The copy was never given a user by AffecterUtilisateur; it recognises zoe through the kind
    // and ident copied from the original. The original lost its subscriber and keeps the old
    // login.
    Modifier(zoe, u"zoe.copie", u"c");
    EXPECT_EQ(copie->GetLogin().EnClair(), u"zoe.copie");
    EXPECT_EQ(original->GetLogin().EnClair(), u"zoe");

    // Freeing the former information leaves the copy's follow-up in place.
    original = nullptr;
    // The destructor of the former information must remove its own subscriber only. Clearing
    // whatever the base holds under that class would cut off the copy.
    ASSERT_NE(Abonne(), nullptr);
    EXPECT_EQ(&Abonne()->InfosLogin(), copie.get());
    Modifier(zoe, u"zoe.encore", u"d");
    EXPECT_EQ(copie->GetLogin().EnClair(), u"zoe.encore");

    // The copy gone, its subscriber goes with it.
    copie = nullptr;
    EXPECT_EQ(Abonne(), nullptr);
}

TEST_F(InfosLogin, UneNouvelleBaseDuDetenteurEstSuivie) {
    auto infos = Infos(Detenteur.get());
    // The information stays alive while its base is freed and another is created. It has to drop
    // the old base and subscribe to the new one from the holder's announcements, as nothing in the
    // test calls it in between.
    Detenteur->LibererBase();
    Detenteur->CreerBase();
    ASSERT_NE(Abonne(), nullptr);
    // Created after the replacement, because the record number and ident must belong to the new
    // base.
    const std::uint32_t zoe = CreerUtilisateur(u"zoe", u"ancien");
    infos->AffecterUtilisateur(0, Ident(zoe));
    Modifier(zoe, u"zoe.nouvelle", u"n");
    EXPECT_EQ(infos->GetLogin().EnClair(), u"zoe.nouvelle");
}

TEST(MemorisationJetonLogin, MemoriserEtOublier) {
    RefPtr<IMemorisationJetonLogin> memo(Creer<TMemorisationJetonLogin>(0));
    EXPECT_EQ(memo->GetJeton(), TGUID{});
    memo->Memoriser(kJeton);
    EXPECT_EQ(memo->GetJeton(), kJeton);
    // Forgetting returns to TGUID{}, the same value as before any token was stored, so the two
    // states cannot be told apart.
    memo->Oublier();
    EXPECT_EQ(memo->GetJeton(), TGUID{});
}

}  // namespace
}  // namespace vx::tests
