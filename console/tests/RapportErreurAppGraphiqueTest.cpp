// The console's handler of escaped exceptions: a timer's exception shows
// the report box, whose button asks for a comment and posts the report to
// the loopback HTTPS peer standing for the maker's page; a cancelled
// comment posts nothing; the former handler comes back when the manager
// goes.

#include <gtest/gtest.h>

#include <QTextEdit>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "console/rapports/FicheMemo.h"
#include "console/rapports/GestionRapportErreurAppGraphique.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FuseauHoraire.h"
#include "http/tests/RequetesHttpThreadEssai.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "testing/ServeurHttpsEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/forms/dialogues/VXMessagesNCheckBox.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/forms/tests/BoitesEssai.h"
#include "ui/window/messages/Timer.h"

namespace vx {
namespace {

const TDateTime kMoment = Calendrier::EncoderDateHeure(2024, 3, 6, 14, 30, 15, 123);

// An exception class of the console's own, for its name in the report.
class EErreurPublication : public Exception {
public:
    using Exception::Exception;
};

RefPtr<IInformationApplication> Information() {
    return RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0));
}

// A manager that says when it is freed.
class TGestionObservee : public TGestionRapportErreurAppGraphique {
public:
    using TGestionRapportErreurAppGraphique::TGestionRapportErreurAppGraphique;
    ~TGestionObservee() override {
        if (Liberee) *Liberee = true;
    }
    bool* Liberee = nullptr;
};

// The simple messages asked for, noted instead of shown.
struct MessageVu {
    String Texte, Titre;
    TypeMessageSimple Type;
    TypeBoutonsMessageSimple Boutons;
};

class TMessagesVus : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    int AfficherMessage(bool, const String& AMessage, const String& ATitre, TypeMessageSimple AType,
                        TypeBoutonsMessageSimple ABoutons, TControl*, bool, bool, std::uint8_t,
                        std::uint8_t) override {
        Vus.push_back({AMessage, ATitre, AType, ABoutons});
        return kResultatOk;
    }
    int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int,
                                 TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons, bool,
                                 std::uint8_t, std::uint8_t) override {
        Vus.push_back({AMessage, ATitre, AType, ABoutons});
        return kResultatOk;
    }
    int GetIdentifiant() override { return 1; }

    std::vector<MessageVu> Vus;
};

// What the report box showed when it came up.
struct BoiteVue {
    String Titre, Texte;
    TVXBDBoutons Boutons;
};

// What the memo showed.
struct MemoVu {
    String Titre, Libelle, Aide;
    bool Modifiable = false;
};

class RapportErreurAppGraphique : public tests::BoitesEssai {
protected:
    void SetUp() override {
        FAncienneAdresse = OptionsCommunProduits().RapportErreurTest;
        OptionsCommunProduits().RapportErreurTest.urlactive = true;
        OptionsCommunProduits().RapportErreurTest.url =
            Utf8VersUtf16(FServeur.Url("/rapport-erreur.php"));
        FServeur.Servir("/rapport-erreur.php", {200, "ok"});
        Gestion = Creer<TGestionRapportErreurAppGraphique>(
            Information(), std::vector<TClasseException>{}, std::vector<TClasseException>{});
        Gestion->Horloge = [] { return kMoment; };
    }
    void TearDown() override {
        Gestion.reset();
        // Reports still waiting among the idle services go before the peer.
        TServicesApplication::Arreter();
        OptionsCommunProduits().RapportErreurTest = FAncienneAdresse;
    }

    // A timer raises AErreur once; the report box that comes up is noted
    // and its report button clicked; the memo it opens gets AComment typed
    // and is validated, or cancelled when AAnnuler.
    template <class E>
    void ErreurDeMinuterie(E AErreur, const char* ACommentaire, bool AAnnuler) {
        Boite = {};
        Memo = {};
        bool repondue = false;
        ReglerEchange(&DefinirObservateurFicheMemo, ObservateurFicheMemo([&](TFicheMemo& F) {
            Memo = {F.Caption(), F.LabelMemo->Caption(), F.LabelRetourALaLigne->Caption(),
                    F.MemoTexte->Enabled()};
            QTimer::singleShot(0, [&F, ACommentaire, AAnnuler] {
                tests::TaperTexte(F.MemoTexte->Edition(), QString::fromUtf8(ACommentaire));
                (AAnnuler ? F.BtnAnnule : F.BtnValider)->Click();
            });
        }));
        RepondreAuxBoites([&](TVXCustomBoiteDeDialogue& B) {
            // The box stays in front while its button's work (the memo) runs.
            if (repondue) return;
            auto& info = dynamic_cast<TVXInformationNCheckBox&>(B);
            Boite = {info.GetTitreMessage(), info.GetTexteMessage(), info.Boutons()};
            repondue = true;
            info.Bouton(VXBRappErr)->Click();
        });
        TTimer minuterie(nullptr);
        minuterie.SetInterval(1);
        minuterie.SetOnTimer([AErreur](TTimer* T) {
            T->SetEnabled(false);
            throw AErreur;
        });
        EXPECT_TRUE(tests::PomperJusqua([&] { return repondue && !Boite.Titre.empty(); }));
        // The box has closed once its button's work is done.
        TCustomForm* devant = nullptr;
        EXPECT_FALSE(GetPileMessagesEnAttente().MessageVisibleAuSommet(devant));
        Veille.reset();
    }

    // The bodies the peer has received, once there are ANombre (10 s at most).
    std::vector<std::string> Rapports(std::size_t ANombre) {
        for (int i = 0; i < 1000 && FServeur.Corps().size() < ANombre; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return FServeur.Corps();
    }

    RefPtr<TGestionRapportErreurAppGraphique> Gestion;
    BoiteVue Boite;
    MemoVu Memo;
    tests::TPkiHttpsEssai FPki;
    tests::TServeurHttpsEssai FServeur{FPki.Serveur};
    // The reports go through the program's request thread and sessions.
    tests::TRequetesHttpThreadInscrites FRequetes;
    decltype(OptionsCommunProduits().RapportErreurTest) FAncienneAdresse;
};

// The text of the report's element ANom ("" when empty, "<absent>" when
// the element is missing).
String Champ(IDOMDocument& ADocument, const String& ANom) {
    if (!ADocument.SelectSingleNode(u"/RapportErreur/" + ANom)) return u"<absent>";
    auto texte = ADocument.SelectSingleNode(u"/RapportErreur/" + ANom + u"/text()");
    return texte ? texte->GetNodeValue() : String();
}

TEST_F(RapportErreurAppGraphique, UneErreurDeMinuterieSansMessageEstRapporteeAvecLeCommentaire) {
    FuseauHoraire::TZoneTemporaire paris(u"Europe/Paris");
    ErreurDeMinuterie(EErreurPublication(u""), "clic sur Publier", false);
    EXPECT_EQ(Boite.Titre, u"Une erreur est survenue");
    EXPECT_EQ(Boite.Texte, u"");
    EXPECT_EQ(Boite.Boutons, (TVXBDBoutons{VXBRappErr, VXBFermer}));
    EXPECT_EQ(Memo.Titre, u"Envoi du rapport d'erreur");
    EXPECT_EQ(Memo.Libelle, u"Complément d'informations");
    EXPECT_EQ(Memo.Aide,
              u"Merci de saisir ici les circonstances d'utilisation ayant générées l'erreur "
              u"(fonctionnalité utilisée, commande activée ...)");
    EXPECT_TRUE(Memo.Modifiable);

    const auto rapports = Rapports(1);
    ASSERT_EQ(rapports.size(), 1u);
    auto document = CreerDocumentDOM();
    document->Load(Octets(rapports[0].begin(), rapports[0].end()));
    EXPECT_EQ(Champ(*document, u"ClassName"), u"EErreurPublication");
    EXPECT_EQ(Champ(*document, u"CauseTechnique"), u"") << "an empty message";
    // A first occurrence: the comment as typed, without a count.
    EXPECT_EQ(Champ(*document, u"Commentaire"), u"clic sur Publier");
    EXPECT_EQ(Champ(*document, u"DateMachine"), u"2024-03-06T14:30:15.123+01:00");
}

TEST_F(RapportErreurAppGraphique, UnCommentaireAnnuleNEnvoieRien) {
    ErreurDeMinuterie(EErreurPublication(u"Planning verrouillé"), "rien", true);
    EXPECT_EQ(Boite.Texte, u"Planning verrouillé");
    // The next report is the first the peer ever sees: the cancelled one
    // would have been posted before it.
    ErreurDeMinuterie(ERangeError(u"Indice hors limites"), "second", false);
    const auto rapports = Rapports(1);
    ASSERT_EQ(rapports.size(), 1u);
    auto document = CreerDocumentDOM();
    document->Load(Octets(rapports[0].begin(), rapports[0].end()));
    EXPECT_EQ(Champ(*document, u"ClassName"), u"ERangeError");
    EXPECT_EQ(Champ(*document, u"CauseTechnique"), u"Indice hors limites");
    EXPECT_EQ(Champ(*document, u"Commentaire"), u"second");
}

// Exceptions from outside the system's family keep their own type's name
// in the report; one of no exception family at all still offers a report.
TEST_F(RapportErreurAppGraphique, UneErreurEtrangereEstRapporteeSousSonPropreNom) {
    ErreurDeMinuterie(std::out_of_range("indice 12 hors plage"), "tri des postes", false);
    EXPECT_EQ(Boite.Titre, u"Une erreur est survenue");
    EXPECT_EQ(Boite.Texte, u"indice 12 hors plage");
    EXPECT_EQ(Boite.Boutons, (TVXBDBoutons{VXBRappErr, VXBFermer}));

    ErreurDeMinuterie(42, "import", false);
    EXPECT_EQ(Boite.Titre, u"Une erreur est survenue");
    EXPECT_EQ(Boite.Texte, u"");
    EXPECT_EQ(Boite.Boutons, (TVXBDBoutons{VXBRappErr, VXBFermer}));

    auto rapports = Rapports(2);
    ASSERT_EQ(rapports.size(), 2u);
    struct Attendu {
        const char16_t* Classe;
        const char16_t* Cause;
        const char16_t* Commentaire;
    };
    // The two posts may arrive in either order.
    std::sort(rapports.begin(), rapports.end(), [](const std::string& a, const std::string& b) {
        return a.find("tri des postes") != std::string::npos &&
               b.find("tri des postes") == std::string::npos;
    });
    const Attendu attendus[] = {{u"out_of_range", u"indice 12 hors plage", u"tri des postes"},
                                {u"int", u"", u"import"}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto document = CreerDocumentDOM();
        document->Load(Octets(rapports[i].begin(), rapports[i].end()));
        EXPECT_EQ(Champ(*document, u"ClassName"), attendus[i].Classe);
        EXPECT_EQ(Champ(*document, u"CauseTechnique"), attendus[i].Cause);
        EXPECT_EQ(Champ(*document, u"Commentaire"), attendus[i].Commentaire);
    }
}

TEST_F(RapportErreurAppGraphique, UneClasseAMessageSimpleMontreSonTexteSansRapport) {
    const RefPtr<TMessagesVus> messages(Creer<TMessagesVus>());
    const RefPtr<TPileGestionMessageSimple> pile(Creer<TPileGestionMessageSimple>(messages.get()));
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IPileGestionMessageSimple::IID}, static_cast<IPileGestionMessageSimple*>(pile.get()));
    Gestion.reset();
    auto simple = RefPtr<TGestionRapportErreurAppGraphique>(
        Creer<TGestionRapportErreurAppGraphique>(Information(), std::vector<TClasseException>{},
                                                 std::vector{ClasseException<ERangeError>()}));
    bool boite = false;
    RepondreAuxBoites([&](TVXCustomBoiteDeDialogue& B) {
        boite = true;
        B.Close();
    });
    Application().HandleException(std::make_exception_ptr(ERangeError(u"Indice hors limites")));
    // An empty message shows nothing at all.
    Application().HandleException(std::make_exception_ptr(ERangeError(u"")));
    Veille.reset();
    simple.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);

    EXPECT_FALSE(boite) << "no report box";
    ASSERT_EQ(messages->Vus.size(), 1u);
    EXPECT_EQ(messages->Vus[0].Texte, u"Indice hors limites");
    EXPECT_EQ(messages->Vus[0].Titre, u"Une erreur est survenue");
    EXPECT_EQ(messages->Vus[0].Type, tmsInformation);
    EXPECT_EQ(messages->Vus[0].Boutons, (TypeBoutonsMessageSimple{bmsOK}));
}

TEST_F(RapportErreurAppGraphique, UneClasseSilencieuseNeMontreRien) {
    auto silencieuse =
        RefPtr<TGestionRapportErreurAppGraphique>(Creer<TGestionRapportErreurAppGraphique>(
            Information(), std::vector{ClasseException<ERangeError>()},
            std::vector<TClasseException>{}));
    bool boite = false;
    RepondreAuxBoites([&](TVXCustomBoiteDeDialogue& B) {
        boite = true;
        B.Close();
    });
    Application().HandleException(std::make_exception_ptr(ERangeError(u"hors limites")));
    Veille.reset();
    EXPECT_FALSE(boite);
}

TEST_F(RapportErreurAppGraphique, LeTraitementPrecedentRevientQuandLeGestionnairePart) {
    Gestion.reset();
    std::vector<String> vues;
    auto ancien = Application().DefinirTraitementException(
        [&](const std::exception_ptr& E) { vues.push_back(MessageDException(E)); });
    {
        auto gestion =
            RefPtr<TGestionRapportErreurAppGraphique>(Creer<TGestionRapportErreurAppGraphique>(
                Information(), std::vector<TClasseException>{}, std::vector<TClasseException>{}));
    }
    Application().HandleException(std::make_exception_ptr(Exception(u"après")));
    Application().DefinirTraitementException(std::move(ancien));
    EXPECT_EQ(vues, std::vector<String>{u"après"});
}

// Managers freed in any order: none is left reached once freed, and the
// handler before them all comes back with the last.
TEST_F(RapportErreurAppGraphique, LeTraitementPrecedentRevientQuelQueSoitLOrdreDesDeparts) {
    Gestion.reset();
    std::array<int, 3> ordre{0, 1, 2};
    do {
        SCOPED_TRACE(testing::PrintToString(ordre));
        std::vector<String> vues;
        auto ancien = Application().DefinirTraitementException(
            [&](const std::exception_ptr& E) { vues.push_back(MessageDException(E)); });
        std::array<bool, 3> liberees{};
        std::array<RefPtr<TGestionObservee>, 3> gestions;
        for (int i = 0; i < 3; ++i) {
            gestions[i] = RefPtr<TGestionObservee>(Creer<TGestionObservee>(
                Information(), std::vector<TClasseException>{}, std::vector<TClasseException>{}));
            gestions[i]->Liberee = &liberees[i];
        }
        for (const int i : ordre) gestions[i].reset();
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(liberees[i]) << i;
        Application().HandleException(std::make_exception_ptr(Exception(u"après")));
        Application().DefinirTraitementException(std::move(ancien));
        EXPECT_EQ(vues, std::vector<String>{u"après"});
    } while (std::next_permutation(ordre.begin(), ordre.end()));
}

// The last reference dropped while the report box is up: the manager stays
// until its box has closed, then goes and gives the former handler back.
TEST_F(RapportErreurAppGraphique, LeGestionnaireLacheDerriereSaBoiteResteJusquASaFermeture) {
    Gestion.reset();
    std::vector<String> vues;
    auto ancien = Application().DefinirTraitementException(
        [&](const std::exception_ptr& E) { vues.push_back(MessageDException(E)); });
    bool liberee = false;
    bool libereeSousLaBoite = true;
    auto seule = RefPtr<TGestionObservee>(Creer<TGestionObservee>(
        Information(), std::vector<TClasseException>{}, std::vector<TClasseException>{}));
    seule->Liberee = &liberee;
    RepondreAuxBoites([&](TVXCustomBoiteDeDialogue& B) {
        seule.reset();
        libereeSousLaBoite = liberee;
        B.Close();
    });
    Application().HandleException(std::make_exception_ptr(Exception(u"pendant")));
    Veille.reset();
    EXPECT_FALSE(libereeSousLaBoite);
    EXPECT_TRUE(liberee);
    Application().HandleException(std::make_exception_ptr(Exception(u"après")));
    Application().DefinirTraitementException(std::move(ancien));
    EXPECT_EQ(vues, std::vector<String>{u"après"});
}

}  // namespace
}  // namespace vx
