// The settings dialog of the UDP search: it opens on the values given,
// "Réinitialiser" shows the defaults, each field is checked when the user
// leaves it (not towards the buttons that throw it away), "&Valider" reads
// both strictly and "&Annuler" changes nothing.

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "console/decouverte/FicheParametrageRechercheUDP.h"
#include "console/tests/DialoguesEssai.h"
#include "foundation/text/Utf.h"
#include "platform/reseau/Resolution.h"
#include "testing/EvenementsQt.h"
#include "testing/VerificationExceptions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

TypeParametresRechercheUDP Parametres(std::uint16_t APort, TypeIpv4 AGroupe) {
    return {APort, {TypeAdresseSocket::kFamilleIpv4, AGroupe}};
}

const TypeParametresRechercheUDP kDefauts = Parametres(21200, {239, 192, 0, 48});
const TypeParametresRechercheUDP kCourants = Parametres(31000, {239, 1, 2, 3});

class ParametrageRechercheUDP : public TestDialogues {
protected:
    ParametrageRechercheUDP() { Fiche->Initialiser(kCourants, kDefauts); }

    // The focus moved to AVers as the user moves it (the field's window
    // first, the form told by it), the events handled.
    static void Aller(TWinControl* AVers) {
        AVers->Widget()->setFocus(Qt::TabFocusReason);
        Pomper();
    }
    // AEdit given ATexte and left towards AVers.
    void Quitter(TVXEdit* AEdit, const char16_t* ATexte, TWinControl* AVers) {
        Aller(AEdit);
        ASSERT_EQ(Fiche->ActiveControl(), AEdit);
        AEdit->SetText(ATexte);
        Aller(AVers);
    }

    std::unique_ptr<TFicheParametrageRechercheUDP> Fiche{
        CreerVXForm<TFicheParametrageRechercheUDP>(nullptr)};
};

TEST_F(ParametrageRechercheUDP, LesTextesEtLesValeursALOuverture) {
    EXPECT_EQ(Fiche->Caption(), u"Paramétrage avancé recherche UDP");
    EXPECT_EQ(Fiche->LabelPort->Caption(), u"Port :");
    EXPECT_EQ(Fiche->LabelGroupe->Caption(), u"Adresse groupe multicast :");
    EXPECT_EQ(Fiche->BtnAnnuler->Caption(), u"&Annuler");
    EXPECT_EQ(Fiche->BtnReinitialiser->Caption(), u"Réinitialiser");
    EXPECT_EQ(Fiche->BtnValider->Caption(), u"&Valider");
    EXPECT_EQ(Fiche->EditPort->Text(), u"31000");
    EXPECT_EQ(Fiche->EditGroupe->Text(), u"239.1.2.3");
    // Nothing set: both fields empty.
    Fiche->Initialiser({}, kDefauts);
    EXPECT_EQ(Fiche->EditPort->Text(), u"");
    EXPECT_EQ(Fiche->EditGroupe->Text(), u"");
}

// A bad group is not checked on the way to "Réinitialiser", which puts the
// defaults back with the focus on the port.
TEST_F(ParametrageRechercheUDP, ReinitialiserMontreLesDefautsEtDonneLeFocusAuPort) {
    Modal(*Fiche, [this] {
        Quitter(Fiche->EditGroupe, u"300.1.1.1", Fiche->BtnReinitialiser);
        EXPECT_EQ(Fiche->ActiveControl(), Fiche->BtnReinitialiser);
        Fiche->BtnReinitialiser->Click();
        Pomper();
        EXPECT_EQ(Fiche->EditPort->Text(), u"21200");
        EXPECT_EQ(Fiche->EditGroupe->Text(), u"239.192.0.48");
        EXPECT_EQ(Fiche->ActiveControl(), Fiche->EditPort);
        Capturer(*Fiche, "ParametrageRechercheUDP");
        Fiche->BtnAnnuler->Click();
    });
    EXPECT_EQ(Messages->Textes, std::vector<std::string>{});
}

TEST_F(ParametrageRechercheUDP, UnPortRefuseEstDitEtLeFocusRevient) {
    struct Cas {
        const char16_t* Texte;
        const char* Message;  // nullptr: accepted silently
    } const cas[] = {
        {u"70000", "70000 n'est pas un numéro de port valide."},
        {u"0", "0 n'est pas un numéro de port valide."},
        {u"pas-un-service",
         "Impossible de trouver le service pas-un-service. Vérifier l'orthographe ou définir le "
         "service."},
        // A well-known port is no concern for the search: no warning.
        {u"53", nullptr},
        {u"", nullptr},
    };
    Modal(*Fiche, [&] {
        for (const Cas& c : cas) {
            Messages->Textes.clear();
            Quitter(Fiche->EditPort, c.Texte, Fiche->EditGroupe);
            const std::string texte = Utf16VersUtf8(c.Texte);
            if (c.Message) {
                EXPECT_EQ(Messages->Textes, std::vector<std::string>{c.Message}) << texte;
                EXPECT_EQ(Messages->Types, std::vector<TypeMessageSimple>{tmsInformation}) << texte;
                EXPECT_EQ(Fiche->ActiveControl(), Fiche->EditPort) << texte;
                EXPECT_TRUE(Fiche->EditPort->Focused()) << texte;
            } else {
                EXPECT_EQ(Messages->Textes, std::vector<std::string>{}) << texte;
                EXPECT_EQ(Fiche->ActiveControl(), Fiche->EditGroupe) << texte;
            }
            Messages->Types.clear();
        }
        // Towards "&Annuler" nothing is checked; towards "Réinitialiser" it is.
        Messages->Textes.clear();
        Quitter(Fiche->EditPort, u"70000", Fiche->BtnAnnuler);
        EXPECT_EQ(Messages->Textes, std::vector<std::string>{});
        Quitter(Fiche->EditPort, u"70000", Fiche->BtnReinitialiser);
        EXPECT_EQ(Messages->Textes,
                  std::vector<std::string>{"70000 n'est pas un numéro de port valide."});
        Fiche->BtnAnnuler->Click();
    });
}

TEST_F(ParametrageRechercheUDP, UnGroupeQuiNEstPasIpv4EstDitEtLeFocusRevient) {
    Modal(*Fiche, [&] {
        Quitter(Fiche->EditGroupe, u"300.1.1.1", Fiche->EditPort);
        EXPECT_EQ(Messages->Textes,
                  std::vector<std::string>{"Adresse de type IPV4 invalide : 300.1.1.1"});
        EXPECT_EQ(Fiche->ActiveControl(), Fiche->EditGroupe);
        EXPECT_TRUE(Fiche->EditGroupe->Focused());
        // Neither towards "&Annuler" nor towards "Réinitialiser".
        Messages->Textes.clear();
        Quitter(Fiche->EditGroupe, u"fe80::1", Fiche->BtnAnnuler);
        Quitter(Fiche->EditGroupe, u"fe80::1", Fiche->BtnReinitialiser);
        EXPECT_EQ(Messages->Textes, std::vector<std::string>{});
        // An address the system's conversion reads is accepted.
        Quitter(Fiche->EditGroupe, u"239.001.2.3", Fiche->EditPort);
        EXPECT_EQ(Messages->Textes, std::vector<std::string>{});
        EXPECT_EQ(Fiche->ActiveControl(), Fiche->EditPort);
        Fiche->BtnAnnuler->Click();
    });
}

// Tab from the group goes to "&Valider" before the buttons that throw the
// texts away: a refused text is told once and keeps the focus.
TEST_F(ParametrageRechercheUDP, TabulerHorsDUnChampRefuseLeGarde) {
    Modal(*Fiche, [&] {
        for (TVXEdit* champ : {Fiche->EditPort, Fiche->EditGroupe}) {
            Messages->Textes.clear();
            Aller(champ);
            champ->SetText(u"300.1.1.1");
            Taper(champ->Widget(), Qt::Key_Tab, "\t");
            Pomper();
            const std::string attendu = champ == Fiche->EditPort
                                            ? "Impossible de trouver le service 300.1.1.1. "
                                              "Vérifier l'orthographe ou définir le service."
                                            : "Adresse de type IPV4 invalide : 300.1.1.1";
            EXPECT_EQ(Messages->Textes, std::vector<std::string>{attendu});
            EXPECT_EQ(Fiche->ActiveControl(), champ) << attendu;
            EXPECT_TRUE(champ->Focused()) << attendu;
            Fiche->EditPort->SetText(u"21200");
            Fiche->EditGroupe->SetText(u"239.192.0.48");
        }
        Fiche->BtnAnnuler->Click();
    });
}

// A refused port with an empty group after it: the focus passes through the
// group on its way back, which is not checked then; the two fields do not
// take the focus from each other.
TEST_F(ParametrageRechercheUDP, UnPortRefuseDevantUnGroupeVideNeDitQueLui) {
    Fiche->Initialiser({31000, {}}, kDefauts);
    ASSERT_EQ(Fiche->EditGroupe->Text(), u"");
    Modal(*Fiche, [&] {
        Aller(Fiche->EditPort);
        Fiche->EditPort->SetText(u"abc");
        Taper(Fiche->EditPort->Widget(), Qt::Key_Tab, "\t");
        Pomper();
        EXPECT_EQ(Messages->Textes,
                  std::vector<std::string>{"Impossible de trouver le service abc. Vérifier "
                                           "l'orthographe ou définir le service."});
        EXPECT_EQ(Fiche->ActiveControl(), Fiche->EditPort);
        EXPECT_TRUE(Fiche->EditPort->Focused());
        // Corrected, the port lets the focus go, and the group is checked
        // when it is left in its turn.
        Messages->Textes.clear();
        Fiche->EditPort->SetText(u"31001");
        Aller(Fiche->EditGroupe);
        EXPECT_EQ(Messages->Textes, std::vector<std::string>{});
        Aller(Fiche->EditPort);
        EXPECT_EQ(Messages->Textes, std::vector<std::string>{"Adresse de type IPV4 invalide : "});
        EXPECT_EQ(Fiche->ActiveControl(), Fiche->EditGroupe);
        Fiche->BtnAnnuler->Click();
    });
    EXPECT_FALSE(ResteeOuverte);
}

// "&Valider" reads the fields again whatever the focus did: a bad text
// raises and leaves the dialog open.
TEST_F(ParametrageRechercheUDP, ValiderRefuseUnTexteInvalideSansFermer) {
    Modal(*Fiche, [&] {
        Fiche->EditPort->SetText(u"abc");
        AttendreErreur([&] { Fiche->BtnValider->Click(); },
                       u"abc n'est pas un numéro de port valide.");
        Fiche->EditPort->SetText(u"31001");
        Fiche->EditGroupe->SetText(u"300.1.1.1");
        AttendreErreur([&] { Fiche->BtnValider->Click(); },
                       u"Adresse de type IPV4 invalide : 300.1.1.1");
        EXPECT_EQ(Fiche->ModalResult(), mrNone);
        EXPECT_EQ(Fiche->Parametres(), kCourants);
        Fiche->BtnAnnuler->Click();
    });
    EXPECT_FALSE(ResteeOuverte);
}

class SaisieParametrageRechercheUDP : public TestDialogues {
protected:
    // Saisir on AParametres, AAction run on its dialog once it is up; a
    // dialog still open a while after is closed and noted in ResteeOuverte.
    bool Saisir(TypeParametresRechercheUDP& AParametres,
                std::function<void(TFicheParametrageRechercheUDP&)> AAction) {
        ResteeOuverte = false;
        auto enCours = std::make_shared<bool>(true);
        QTimer::singleShot(0, [this, AAction, enCours] {
            auto* fiche = dynamic_cast<TFicheParametrageRechercheUDP*>(
                TrouverFicheParNom(TFicheParametrageRechercheUDP::kNom));
            ASSERT_NE(fiche, nullptr);
            AAction(*fiche);
            QTimer::singleShot(500, [this, enCours] {
                if (!*enCours) return;
                if (TCustomForm* f = TrouverFicheParNom(TFicheParametrageRechercheUDP::kNom)) {
                    ResteeOuverte = true;
                    f->Close();
                }
            });
        });
        const bool r = TFicheParametrageRechercheUDP::Saisir(AParametres, kDefauts);
        *enCours = false;
        return r;
    }
};

TEST_F(SaisieParametrageRechercheUDP, ValiderRendLesValeursSaisies) {
    TypeParametresRechercheUDP parametres = kCourants;
    const bool r = Saisir(parametres, [](TFicheParametrageRechercheUDP& AFiche) {
        EXPECT_EQ(AFiche.EditPort->Text(), u"31000");
        AFiche.EditPort->SetText(u"21300");
        AFiche.EditGroupe->SetText(u"239.10.20.30");
        AFiche.BtnValider->Click();
    });
    EXPECT_TRUE(r);
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(parametres, Parametres(21300, {239, 10, 20, 30}));
}

TEST_F(SaisieParametrageRechercheUDP, UnNomDeServiceEstCeluiDUnServiceUDP) {
    if (!plateforme::ServiceParNom("ntp", "udp") || plateforme::ServiceParNom("ntp", "tcp"))
        GTEST_SKIP() << "the services database does not list ntp for UDP only";
    TypeParametresRechercheUDP parametres = kCourants;
    const bool r = Saisir(parametres, [](TFicheParametrageRechercheUDP& AFiche) {
        AFiche.EditPort->SetText(u"ntp");
        AFiche.BtnValider->Click();
    });
    EXPECT_TRUE(r);
    EXPECT_EQ(parametres.PortUdpServeur, 123);
}

TEST_F(SaisieParametrageRechercheUDP, AnnulerRendFauxEtLaisseLesValeurs) {
    TypeParametresRechercheUDP parametres = kCourants;
    const bool r = Saisir(parametres, [](TFicheParametrageRechercheUDP& AFiche) {
        AFiche.BtnReinitialiser->Click();
        AFiche.EditGroupe->SetText(u"239.10.20.30");
        AFiche.BtnAnnuler->Click();
    });
    EXPECT_FALSE(r);
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(parametres, kCourants);
}

}  // namespace
}  // namespace vx::tests
