/*
 * Checks a batch of HTML mails from its naming rules to the moment it hands the mails to a sending
 * method, without any network. The method and the converter are recording objects, so each test
 * can look at what the batch passed on and in what state the batch was left. EnvoyerTout is
 * followed through its stages: the parameters and the guard can stop it with an error result while
 * the mails stay in the batch; otherwise the mails are converted and given to the method, and the
 * batch is used up. Most failures come back as a result, but a second send throws.
 */
#include <gtest/gtest.h>

#include "application/identite/InformationApplication.h"
#include "foundation/core/Exception.h"
#include "invocation/erreurs/Erreur.h"
#include "mail/envoi/EnvoiCourriersHtml.h"
#include "mail/protection/ImplProtectionEnvoi.h"
#include "mail/tests/EnvoiEssai.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using tests::TCallbackEnregistreur;
using tests::TConvertisseurEssai;
using tests::TMethodeEnregistreuse;

// The identity the test converter is built with. It differs from the sender set on the method
// further down, so the two can't be mistaken for each other.
TypeInfoExpediteurSmtp Anne() {
    TypeInfoExpediteurSmtp info;
    info.NomEtAdresse = {u"Anne", u"anne@velmont.example"};
    return info;
}

// Notes what the batch tells it; answers as told.
class TGardienEnregistreur : public Implements<TObjetInterfacable, IProtectionEnvoi> {
public:
    explicit TGardienEnregistreur(bool AReponse) : FReponse(AReponse) {}
    bool AutoriserEnvoi() override {
        // Notes how many mails are held at the moment of the question, which shows whether the
        // batch handed them over before asking.
        Questions.push_back(FCourriers.size());
        return FReponse;
    }
    void SetCourriers(const TCourriersHtml& ACourriers) override {
        // Each call replaces the list held before, so an empty list makes the guard forget the
        // mails.
        FCourriers = ACourriers;
        Listes.push_back(ACourriers.size());
    }
    std::vector<std::size_t> Listes;     // sizes of the lists handed over
    std::vector<std::size_t> Questions;  // mails held when asked

private:
    bool FReponse;
    TCourriersHtml FCourriers;
};

// A progress display that keeps its values.
class TProgressionEssai : public Implements<TObjetInterfacable, IProgression> {
public:
    // Never reports an interruption, so a batch that uses this display runs to its end.
    bool Interrompu() override { return false; }
    void NettoyerInterruption() override {}
    void SetTitre(const String&) override {}
    void SetTexteInfo(const String&) override {}
    std::int32_t GetValeur() override { return FValeur; }
    void SetValeur(std::int32_t A) override { FValeur = A; }
    std::int32_t GetValeurMin() override { return 0; }
    void SetValeurMin(std::int32_t) override {}
    std::int32_t GetValeurMax() override { return FMax; }
    void SetValeurMax(std::int32_t A) override { FMax = A; }
    void Avancer(std::int32_t APas) override { FValeur += APas; }
    TVXPatienceOptions GetOptions() override { return {}; }
    void SetOptions(TVXPatienceOptions) override {}
    bool EstAffichee() override { return false; }
    TRect GetScreenRect() override { return {}; }
    void Afficher() override {}
    void Masquer() override {}

private:
    // Without a call to SetValeurMax the maximum would read -100, which no test expects.
    std::int32_t FValeur = 0, FMax = -100;
};

// A fresh method and converter for each test. Parametres() builds a new structure on each call but
// always around the same two objects, so their records add up over several sends. There is no
// guard by default.
struct Envoi {
    RefPtr<TMethodeEnregistreuse> Methode{Creer<TMethodeEnregistreuse>()};
    RefPtr<TConvertisseurEssai> Convertisseur{Creer<TConvertisseurEssai>(Anne())};
    TypeParametresEmail Parametres() const { return {Methode, Convertisseur, nullptr}; }
};

// A recipient and a subject are enough here; the mails get no HTML body.
void AjouterCourrier(TEnvoiCourriersHtml& ALot, const char16_t* AAdresse) {
    TCourrierHtml& c = ALot.NouveauCourrierHtml();
    c.AjouterDestinataireDeGenre({u"", AAdresse}, gdeDirect);
    c.SetObjet(u"Objet");
}

// Within a batch a number counted from 0 is appended to a part of 17 digits. If that part is P,
// the first mail uses P0 for its boundary and Message-ID and the second P1, which keeps the mails
// of one batch apart.
TEST(EnvoiCourriersHtml, LesCourriersSontNumerotesDansLeLot) {
    TEnvoiCourriersHtml lot(u"Produit Essai Velmont", u"Produit 2025.1.0.3", false,
                            u"pc-élève.lycée.fr");
    const String partie = lot.PartieVariable();
    ASSERT_EQ(partie.size(), 17u);
    EXPECT_EQ(partie.find_first_not_of(u"0123456789"), String::npos);
    // Spaces in the product name become underscores, and each accented letter of the host becomes
    // one "?", since a Message-ID must stay plain ASCII: "pc-élève" gives "pc-?l?ve".
    EXPECT_EQ(lot.SuffixeMessageId(), u".Produit_Essai_Velmont@pc-?l?ve.lyc?e.fr");

    TCourrierHtml& premier = lot.NouveauCourrierHtml();
    TCourrierHtml& second = lot.NouveauCourrierHtml();
    EXPECT_EQ(lot.NombreCourriersHtml(), 2u);
    EXPECT_EQ(premier.Separateur(), u"NouvelleSection" + partie + u"0");
    EXPECT_EQ(second.Separateur(), u"NouvelleSection" + partie + u"1");
    // The body inside the mail has a boundary of its own, made from the mail's boundary and
    // "_Corps".
    EXPECT_EQ(premier.Corps().Separateur(), u"NouvelleSection" + partie + u"0_Corps");
    EXPECT_EQ(premier.Identifiant(), partie + u"0.Produit_Essai_Velmont@pc-?l?ve.lyc?e.fr");
    EXPECT_EQ(second.Identifiant(), partie + u"1.Produit_Essai_Velmont@pc-?l?ve.lyc?e.fr");
    EXPECT_EQ(second.NomMailer(), u"Produit 2025.1.0.3");

    // Written in the mail's text, with its attachment boundary.
    premier.AjouterPieceJointe({1, 2, 3}, u"a.txt");
    // The date is passed in, so the text does not depend on the clock. The attachment is added
    // before Finaliser, and the text is read after it.
    premier.Finaliser(u"Sun, 05 Jan 2025 14:02:11 +0100");
    const String texte = premier.EntetesEtContenu(Anne());
    EXPECT_NE(texte.find(u"\tboundary=\"NouvelleSection" + partie + u"0\"\r\n"), String::npos);
    // The angle brackets belong to the header only; Identifiant() gives the same value without
    // them.
    EXPECT_NE(texte.find(u"\r\nMessage-ID: <" + partie +
                         u"0.Produit_Essai_Velmont@pc-?l?ve.lyc?e.fr>\r\n"),
              String::npos);
    EXPECT_NE(texte.find(u"\r\nX-Mailer: Produit 2025.1.0.3\r\n"), String::npos);
}

// An empty version label makes the batch fall back on the product name, and its mails take over
// the same value.
TEST(EnvoiCourriersHtml, SansVersionLeMailerEstLeNomGenerique) {
    TEnvoiCourriersHtml lot(u"Produit", u"", false, u"pc");
    EXPECT_EQ(lot.NomMailer(), u"Produit");
    EXPECT_EQ(lot.NouveauCourrierHtml().NomMailer(), u"Produit");
    // A character written as a surrogate pair is one "?".
    EXPECT_EQ(TEnvoiCourriersHtml::ConstruireSuffixeMessageId(u"P \U0001F600", u"h"), u".P_?@h");
}

TEST(EnvoiCourriersHtml, LeLotStandardPrendLesNomsDeLApplication) {
    RefPtr<IInformationApplication> info(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0));
    const auto lot = TEnvoiCourriersHtml::CreateStd(*info, false);
    EXPECT_EQ(lot->NomMailer(), info->GetLibelleVersion(4, 0));
    // Makes sure the label really differs from the product name; otherwise the line above would
    // also pass with the fallback for a missing version.
    EXPECT_NE(lot->NomMailer(), info->GetNomProduit());
    String produit = info->GetNomProduit();
    for (Char& c : produit)
        if (c == u' ') c = u'_';
    // Only the start is compared, because what follows the "@" is not fixed by this test. The 2
    // counts the "." and the "@": a product name of 7 characters gives a prefix of 9.
    EXPECT_EQ(lot->SuffixeMessageId().substr(0, produit.size() + 2), u"." + produit + u"@");
}

// A mail class of a caller's own, made by the batch from its boundary.
class TCourrierAssistance : public TCourrierHtml {
public:
    // The batch creates the mail with the boundary as sole argument, so a class passed to
    // NouveauCourrier needs a constructor of this form. The extra header is there from the start.
    explicit TCourrierAssistance(StringView ASeparateur) : TCourrierHtml(ASeparateur) {
        AjouterEntetePersonnalise(u"X-Gamme: essai");
    }
};

TEST(EnvoiCourriersHtml, UnLotFabriqueLesCourriersDeLaClasseDemandee) {
    TEnvoiCourriersHtml lot(u"Produit", u"", false, u"pc");
    TCourrierAssistance& c = lot.NouveauCourrier<TCourrierAssistance>();
    EXPECT_EQ(c.EntetesSup(), std::vector<String>{u"X-Gamme: essai"});
    EXPECT_EQ(c.Identifiant(), lot.PartieVariable() + u"0.Produit@pc");
    // Compares addresses: the batch holds the very object it returned, still of the derived class,
    // not a copy cut down to the base.
    EXPECT_EQ(&lot.Courrier(0), &c);
}

// Follows one full send. The three mails cover the recipient kinds, and each argument of
// EnvoyerTout has a value that can be recognised when the method has recorded it.
TEST(EnvoiCourriersHtml, EnvoyerToutConvertitPuisConfieLesCourriersALaMethode) {
    Envoi e;
    e.Methode->Expediteur = {u"Serveur", u"serveur@velmont.example"};
    RefPtr<IResultat> reponse(Creer<TResultat>());
    // The temporary RefPtr keeps the error alive until AjouterResultat has returned.
    reponse->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"refusé")).get());
    e.Methode->Reponse = reponse;
    RefPtr<TProgressionEssai> progression(Creer<TProgressionEssai>());
    RefPtr<TCallbackEnregistreur> callback(Creer<TCallbackEnregistreur>());
    TCustomTraceur traceur(u"");

    TEnvoiCourriersHtml lot(u"Produit", u"", true, u"pc");
    lot.SetProgression(progression);
    AjouterCourrier(lot, u"a@ecole.fr");
    AjouterCourrier(lot, u"b@ecole.fr");
    TCourrierHtml& troisieme = lot.NouveauCourrierHtml();
    troisieme.AjouterDestinataireDeGenre({u"", u"c@ecole.fr"}, gdeDirect);
    troisieme.AjouterDestinataireDeGenre({u"", u"d@ecole.fr"}, gdeEnCopie);
    troisieme.AjouterDestinataireDeGenre({u"", u"e@ecole.fr"}, gdeEnCopieCachee);
    // Copied now because EnvoyerTout empties the batch: afterwards the reference troisieme must no
    // longer be used.
    const String identifiant = troisieme.Identifiant();

    const RefPtr<IResultat> r = lot.EnvoyerTout(e.Parametres(), false, &traceur, true, callback);
    // The method's result, as it is.
    EXPECT_EQ(r.get(), reponse.get());
    // The callback is told once, and with the same object that the caller gets back.
    ASSERT_EQ(callback->Resultats.size(), 1u);
    EXPECT_EQ(callback->Resultats[0].get(), reponse.get());

    ASSERT_EQ(e.Methode->Envois.size(), 1u);
    const auto& envoi = e.Methode->Envois[0];
    EXPECT_TRUE(envoi.Prioritaire);
    EXPECT_EQ(envoi.Progression.get(), progression.get());
    EXPECT_EQ(envoi.Traceur, &traceur);
    EXPECT_EQ(envoi.Callback.get(), callback.get());
    // Three mails give a maximum of 2, the number of the last mail when counting from 0.
    EXPECT_EQ(progression->GetValeurMax(), 2);
    ASSERT_EQ(envoi.Courriers.size(), 3u);
    EXPECT_EQ(envoi.Courriers[0].Destinataires[gdeDirect][0].Adresse, u"a@ecole.fr");
    EXPECT_EQ(envoi.Courriers[1].Destinataires[gdeDirect][0].Adresse, u"b@ecole.fr");
    // The blind copy is in the envelope, not in the text.
    const TypeCourrierSmtp& c = envoi.Courriers[2];
    EXPECT_EQ(c.Identifiant, identifiant);
    // The envelope lists direct recipients first, then copies, then blind copies, whatever the
    // headers show.
    EXPECT_EQ(c.AdressesDestinataires(),
              (std::vector<String>{u"c@ecole.fr", u"d@ecole.fr", u"e@ecole.fr"}));
    // "Subject" follows "CC" directly, so no header for the blind copy stands between them; the
    // next line looks for its address in the whole text.
    EXPECT_NE(c.Donnees.find(u"\r\nTO: c@ecole.fr\r\nCC: d@ecole.fr\r\nSubject: "), String::npos);
    EXPECT_EQ(c.Donnees.find(u"e@ecole.fr"), String::npos);

    // The converter had the method's identity and the batch's flag.
    ASSERT_EQ(e.Convertisseur->ExpediteursMethode.size(), 1u);
    EXPECT_EQ(e.Convertisseur->ExpediteursMethode[0].Adresse, u"serveur@velmont.example");
    // The true given as third argument when the batch was created arrives here, in a single call
    // to the converter.
    EXPECT_EQ(e.Convertisseur->Inhibitions, std::vector<bool>{true});
    // The mails are gone, and a batch is sent once.
    EXPECT_EQ(lot.NombreCourriersHtml(), 0u);
    // The second call passes true, which would allow an empty batch, so the error can only come
    // from the reuse. It is thrown to the caller, not returned as a result.
    tests::AttendreErreur([&] { lot.EnvoyerTout(e.Parametres(), true, nullptr, false, nullptr); },
                          u"Erreur interne (réentrance)");
    EXPECT_EQ(e.Methode->Envois.size(), 1u);
}

// Three ways of being incomplete must give the same message. Each case gets a new batch with one
// mail, and that mail must still be there afterwards, so the parameters can be put right and the
// mails are not lost.
TEST(EnvoiCourriersHtml, DesParametresIncompletsDonnentUneErreurSansRienEnvoyer) {
    const String incomplets = u"Les paramètres d'envoi des e-mails sont incomplets.";
    RefPtr<TConvertisseurEssai> convertisseur(Creer<TConvertisseurEssai>(Anne()));
    // False makes this method answer that it is not ready: it is present, yet must be treated like
    // a missing one.
    RefPtr<TMethodeEnregistreuse> pasPrete(Creer<TMethodeEnregistreuse>(false));
    RefPtr<TMethodeEnregistreuse> prete(Creer<TMethodeEnregistreuse>());
    struct Cas {
        TypeParametresEmail Parametres;
        const char* Quoi;
    } const cas[] = {
        {{nullptr, convertisseur, nullptr}, "sans méthode"},
        {{pasPrete, convertisseur, nullptr}, "méthode pas prête"},
        {{prete, nullptr, nullptr}, "sans convertisseur"},
    };
    for (const Cas& k : cas) {
        TEnvoiCourriersHtml lot(u"Produit", u"", false, u"pc");
        AjouterCourrier(lot, u"a@ecole.fr");
        const RefPtr<IResultat> r = lot.EnvoyerTout(k.Parametres, false, nullptr, false, nullptr);
        // Stops before a null result is used below; the text added to each check names the case
        // that failed.
        ASSERT_TRUE(r) << k.Quoi;
        EXPECT_TRUE(r->EstErreur()) << k.Quoi;
        EXPECT_EQ(r->GetMessage(), incomplets) << k.Quoi;
        EXPECT_EQ(lot.NombreCourriersHtml(), 1u) << k.Quoi;
    }
    EXPECT_TRUE(pasPrete->Envois.empty());
    EXPECT_TRUE(prete->Envois.empty());
    // Two of the cases share this converter, and neither got as far as converting.
    EXPECT_TRUE(convertisseur->Inhibitions.empty());
}

// A method whose readiness question fails.
class TMethodeEnPanne : public TMethodeEnregistreuse {
public:
    // Throws where a yes or no is expected, as a method may do whose service can't be reached.
    bool EstPrete() override { throw Exception(String(u"Service injoignable")); }
};

// Two failures met before anything is sent. An exception from the method's readiness question
// becomes an error result with the same message, so the caller has one way to read it; a batch
// without mails is refused when the send is not a test.
TEST(EnvoiCourriersHtml, UnEchecAvantLaMethodeDevientUnResultat) {
    Envoi e;
    RefPtr<TMethodeEnPanne> enPanne(Creer<TMethodeEnPanne>());
    TEnvoiCourriersHtml lot(u"Produit", u"", false, u"pc");
    AjouterCourrier(lot, u"a@ecole.fr");
    RefPtr<IResultat> r =
        lot.EnvoyerTout({enPanne, e.Convertisseur, nullptr}, false, nullptr, false, nullptr);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(r->GetMessage(), u"Service injoignable");

    TEnvoiCourriersHtml vide(u"Produit", u"", false, u"pc");
    r = vide.EnvoyerTout(e.Parametres(), false, nullptr, false, nullptr);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(r->GetMessage(), u"Il n'y a aucun courrier électronique à envoyer.");
    EXPECT_TRUE(e.Methode->Envois.empty());
}

// The counterpart of the empty batch above: true as second argument lets it through, and the
// method receives one send with no mails in it.
TEST(EnvoiCourriersHtml, UnLotVidePourTestAtteintLaMethode) {
    Envoi e;
    TEnvoiCourriersHtml lot(u"Produit", u"", false, u"pc");
    const RefPtr<IResultat> r = lot.EnvoyerTout(e.Parametres(), true, nullptr, false, nullptr);
    EXPECT_FALSE(r->EstErreur());
    ASSERT_EQ(e.Methode->Envois.size(), 1u);
    EXPECT_TRUE(e.Methode->Envois[0].Courriers.empty());
}

// Runs with both answers, since the guard must be emptied after a refusal as well as after an
// agreement. It is asked once, while it holds both mails.
TEST(EnvoiCourriersHtml, LeGardienVoitLesCourriersPuisLesOublie) {
    for (const bool accord : {false, true}) {
        Envoi e;
        RefPtr<TGardienEnregistreur> gardien(Creer<TGardienEnregistreur>(accord));
        TEnvoiCourriersHtml lot(u"Produit", u"", false, u"pc");
        AjouterCourrier(lot, u"a@ecole.fr");
        AjouterCourrier(lot, u"b@ecole.fr");
        const RefPtr<IResultat> r =
            lot.EnvoyerTout({e.Methode, e.Convertisseur, gardien}, false, nullptr, false, nullptr);
        EXPECT_EQ(gardien->Questions, std::vector<std::size_t>{2});
        // Handed the two mails, then cleared.
        EXPECT_EQ(gardien->Listes, (std::vector<std::size_t>{2, 0}));
        // With accord false the result is an error and the method gets nothing; with accord true
        // there is no error and one send.
        EXPECT_EQ(r->EstErreur(), !accord);
        EXPECT_EQ(e.Methode->Envois.size(), accord ? 1u : 0u);
        if (!accord) {
            EXPECT_EQ(r->GetMessage(),
                      u"L'envoi de courriers électroniques à des adresses hors Velmont a été "
                      u"annulé.");
        }
    }
}

// 49 mails go to the inside address and one goes outside, so the share of outside mails is only 2
// in 100, and the strict guard still has to stop them all.
TEST(EnvoiCourriersHtml, UnGardienStrictArreteLeLotPourUnSeulDestinataireExterieur) {
    Envoi e;
    RefPtr<TProtectionEnvoi> gardien(Creer<TProtectionEnvoi>(true));
    TEnvoiCourriersHtml lot(u"Produit", u"", false, u"pc");
    for (int i = 0; i < 49; ++i) AjouterCourrier(lot, u"p@velmont.example");
    // The outside address is this mail's only recipient and a blind copy, so a guard that looked
    // at direct recipients alone would miss it.
    lot.NouveauCourrierHtml().AjouterDestinataireDeGenre({u"", u"x@dehors.fr"}, gdeEnCopieCachee);
    const RefPtr<IResultat> r =
        lot.EnvoyerTout({e.Methode, e.Convertisseur, gardien}, false, nullptr, false, nullptr);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_TRUE(e.Methode->Envois.empty());
    // 49 + 1 mails: the refusal came before the batch was emptied, so they are all still there.
    EXPECT_EQ(lot.NombreCourriersHtml(), 50u);
}

}  // namespace
}  // namespace vx
