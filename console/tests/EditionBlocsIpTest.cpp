// The list of allowed blocks: its display data made from the ranges, the
// mapping of display positions, deleting a block, and editing one through
// the dialog (validated, cancelled, a new entry).

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "console/adressesip/EditionBlocsIp.h"
#include "console/tests/AdressesIpEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {
namespace {

using tests::PlageIpv4;
using tests::PlageIpv6;
using tests::Textes;

// 10.0.0.1-10.0.0.10 (five blocks), 192.168.1.0/24, and fe80::-fe80::2
// (two blocks).
TypeEditionBlocsIp EditionExemple() {
    TypeEditionBlocsIp e;
    e.PlagesIp.PlagesIpv4 = {PlageIpv4("10.0.0.1", "10.0.0.10"),
                             PlageIpv4("192.168.1.0", "192.168.1.255")};
    e.PlagesIp.PlagesIpv6 = {PlageIpv6("fe80::", "fe80::2")};
    e.ConstruireDonneesAffichage();
    return e;
}

TEST(EditionBlocsIp, LesBlocsIpv4PuisIpv6AvecLeursNomsEtLeursIndications) {
    const TypeEditionBlocsIp e = EditionExemple();
    EXPECT_EQ(e.NombreBlocsIp, 8);
    EXPECT_EQ(e.BlocsIp.BlocsIpv4.size(), 6u);
    EXPECT_EQ(e.BlocsIp.BlocsIpv6.size(), 2u);
    EXPECT_EQ(
        Textes(e.NomsBlocsIp),
        (std::vector<std::string>{"10.0.0.1/32", "10.0.0.2/31", "10.0.0.4/30", "10.0.0.8/31",
                                  "10.0.0.10/32", "192.168.1.0/24", "fe80::/127", "fe80::2/128"}));
    ASSERT_EQ(e.HintsBlocsIp.size(), 8u);
    EXPECT_EQ(Utf16VersUtf8(e.HintsBlocsIp[0]), "Uniquement l'adresse IP 10.0.0.1");
    EXPECT_EQ(Utf16VersUtf8(e.HintsBlocsIp[3]), "Adresses IP de 10.0.0.8 à 10.0.0.9");
    EXPECT_EQ(Utf16VersUtf8(e.HintsBlocsIp[7]),
              "Uniquement l'adresse IP fe80:0000:0000:0000:0000:0000:0000:0002");
}

TEST(EditionBlocsIp, ConstruireRemplaceLesDonneesPrecedentes) {
    TypeEditionBlocsIp e = EditionExemple();
    e.PlagesIp = {};
    e.ConstruireDonneesAffichage();
    EXPECT_EQ(e.NombreBlocsIp, 0);
    EXPECT_TRUE(e.NomsBlocsIp.empty());
    EXPECT_TRUE(e.HintsBlocsIp.empty());
    EXPECT_TRUE(e.BlocsIp.BlocsIpv4.empty());
}

TEST(EditionBlocsIp, PositionAffichageVersPositionDansSaFamille) {
    const TypeEditionBlocsIp e = EditionExemple();
    const struct {
        int Position, Ipv4, Ipv6;
    } cas[] = {{-1, -1, -1}, {0, 0, -1}, {5, 5, -1}, {6, -1, 0}, {7, -1, 1}, {8, -1, -1}};
    for (const auto& c : cas) {
        int ipv4 = 99, ipv6 = 99;
        e.GetIndiceBloc(c.Position, ipv4, ipv6);
        EXPECT_EQ(ipv4, c.Ipv4) << c.Position;
        EXPECT_EQ(ipv6, c.Ipv6) << c.Position;
    }
}

TEST(EditionBlocsIp, SupprimerUnBlocRefaitLesPlagesDeSaFamilleSansRecalculerLesAutres) {
    TypeEditionBlocsIp e = EditionExemple();
    e.SupprimerBlocIp(2);  // 10.0.0.4/30
    EXPECT_EQ(Textes(e.PlagesIp.PlagesIpv4),
              (std::vector<std::string>{"10.0.0.1-10.0.0.3", "10.0.0.8-10.0.0.10",
                                        "192.168.1.0-192.168.1.255"}));
    EXPECT_EQ(Textes(e.PlagesIp.PlagesIpv6), (std::vector<std::string>{"fe80::-fe80::2"}));
    EXPECT_EQ(e.NombreBlocsIp, 7);
    EXPECT_EQ(Textes(e.NomsBlocsIp),
              (std::vector<std::string>{"10.0.0.1/32", "10.0.0.2/31", "10.0.0.8/31", "10.0.0.10/32",
                                        "192.168.1.0/24", "fe80::/127", "fe80::2/128"}));
    EXPECT_EQ(Utf16VersUtf8(e.HintsBlocsIp[2]), "Adresses IP de 10.0.0.8 à 10.0.0.9");

    e.SupprimerBlocIp(5);  // fe80::/127
    EXPECT_EQ(Textes(e.PlagesIp.PlagesIpv6), (std::vector<std::string>{"fe80::2-fe80::2"}));
    EXPECT_EQ(e.BlocsIp.BlocsIpv6.size(), 1u);
    EXPECT_EQ(e.NombreBlocsIp, 6);
    EXPECT_EQ(Utf16VersUtf8(e.NomsBlocsIp.back()), "fe80::2/128");
}

TEST(EditionBlocsIp, SupprimerHorsDesBlocsNeChangeRien) {
    TypeEditionBlocsIp e = EditionExemple();
    e.SupprimerBlocIp(8);
    e.SupprimerBlocIp(-1);
    EXPECT_EQ(e.NombreBlocsIp, 8);
    EXPECT_EQ(e.NomsBlocsIp.size(), 8u);
    EXPECT_EQ(e.PlagesIp.PlagesIpv4.size(), 2u);
}

// --- Through the dialog

class EditionBlocsIpDialogue : public tests::AdressesIpEssai {
protected:
    // AAction runs on the dialog once it shows modally; then the dialog is
    // closed with "Valider" (AValider, which must be enabled) or "Annuler".
    void PendantDialogue(std::function<void(TFicheAjoutePlageIP&)> AAction, bool AValider) {
        QTimer::singleShot(0, [this, AAction, AValider] {
            auto* fiche =
                dynamic_cast<TFicheAjoutePlageIP*>(VXControlsUtils::GetFormePremierPlan());
            Vue = fiche != nullptr;
            if (!fiche) return;
            AAction(*fiche);
            if (!AValider) return fiche->btnAnnuler->Click();
            EXPECT_TRUE(fiche->btnOk->Enabled());
            fiche->btnOk->Click();
        });
    }
    bool Vue = false;
};

TEST_F(EditionBlocsIpDialogue, ModifierUnBlocDUnePlageNeChangeQueCeBloc) {
    TypeEditionBlocsIp e = EditionExemple();
    PendantDialogue(
        [](TFicheAjoutePlageIP& F) {
            // Pre-filled with 10.0.0.4/30: masks /32 to /30, /30 chosen.
            EXPECT_EQ(Utf16VersUtf8(F.VXPanelEditIPDebut->Caption()), "10.0.0.4");
            EXPECT_EQ(F.icmbxMasque->Count(), 3);
            EXPECT_EQ(F.icmbxMasque->ItemIndex(), 2);
            F.icmbxMasque->SetItemIndex(0);  // /32
            F.icmbxMasqueChange(F.icmbxMasque);
        },
        true);
    EXPECT_TRUE(e.EditerBlocIp(nullptr, 2));
    EXPECT_TRUE(Vue);
    EXPECT_EQ(Textes(e.PlagesIp.PlagesIpv4),
              (std::vector<std::string>{"10.0.0.1-10.0.0.4", "10.0.0.8-10.0.0.10",
                                        "192.168.1.0-192.168.1.255"}));
    EXPECT_EQ(
        Textes(e.NomsBlocsIp),
        (std::vector<std::string>{"10.0.0.1/32", "10.0.0.2/31", "10.0.0.4/32", "10.0.0.8/31",
                                  "10.0.0.10/32", "192.168.1.0/24", "fe80::/127", "fe80::2/128"}));
}

TEST_F(EditionBlocsIpDialogue, UnBlocIpv6RemplaceParUnePlageIpv4) {
    TypeEditionBlocsIp e = EditionExemple();
    PendantDialogue(
        [](TFicheAjoutePlageIP& F) {
            EXPECT_EQ(Utf16VersUtf8(F.VXPanelEditIPDebut->Caption()), "fe80::2");
            F.irdbtnConfigPlage->SetChecked(true);
            EXPECT_TRUE(F.ValiderBornePlage(u"10.0.0.20", false));
        },
        true);
    EXPECT_TRUE(e.EditerBlocIp(nullptr, 7));
    EXPECT_EQ(Textes(e.PlagesIp.PlagesIpv6), (std::vector<std::string>{"fe80::-fe80::1"}));
    EXPECT_EQ(Textes(e.PlagesIp.PlagesIpv4),
              (std::vector<std::string>{"10.0.0.1-10.0.0.10", "10.0.0.20-10.0.0.20",
                                        "192.168.1.0-192.168.1.255"}));
    EXPECT_EQ(e.NombreBlocsIp, 8);
}

TEST_F(EditionBlocsIpDialogue, AnnulerNeChangeRien) {
    TypeEditionBlocsIp e = EditionExemple();
    PendantDialogue([](TFicheAjoutePlageIP& F) { F.ValiderAdresseBloc(u"172.16.0.0"); }, false);
    EXPECT_FALSE(e.EditerBlocIp(nullptr, 0));
    EXPECT_TRUE(Vue);
    EXPECT_EQ(Textes(e.PlagesIp.PlagesIpv4),
              (std::vector<std::string>{"10.0.0.1-10.0.0.10", "192.168.1.0-192.168.1.255"}));
    EXPECT_EQ(e.NombreBlocsIp, 8);
}

TEST_F(EditionBlocsIpDialogue, UnResultatValideSansEntreeGardeLeBloc) {
    // A block of the other family leaves the range mode without an entry;
    // a result of 1 then must not take the edited block away.
    TypeEditionBlocsIp e = EditionExemple();
    QTimer::singleShot(0, [this] {
        auto* f = dynamic_cast<TFicheAjoutePlageIP*>(VXControlsUtils::GetFormePremierPlan());
        Vue = f != nullptr;
        if (!f) return;
        EXPECT_TRUE(f->ValiderAdresseBloc(u"fe80::"));
        f->irdbtnConfigPlage->SetChecked(true);
        EXPECT_FALSE(f->btnOk->Enabled());
        f->SetModalResult(mrOk);
    });
    EXPECT_FALSE(e.EditerBlocIp(nullptr, 5));
    EXPECT_TRUE(Vue);
    EXPECT_EQ(Textes(e.PlagesIp.PlagesIpv4),
              (std::vector<std::string>{"10.0.0.1-10.0.0.10", "192.168.1.0-192.168.1.255"}));
    EXPECT_EQ(e.PlagesIp.PlagesIpv6.size(), 1u);
    EXPECT_EQ(e.NombreBlocsIp, 8);
}

TEST_F(EditionBlocsIpDialogue, UneNouvelleEntreeSAjouteEtFusionneAvecSesVoisines) {
    TypeEditionBlocsIp e = EditionExemple();
    PendantDialogue(
        [](TFicheAjoutePlageIP& F) {
            EXPECT_EQ(F.FamilleBloc(), 0);
            EXPECT_FALSE(F.btnOk->Enabled());
            F.irdbtnConfigPlage->SetChecked(true);
            EXPECT_TRUE(F.ValiderBornePlage(u"10.0.0.11", true));
            EXPECT_TRUE(F.ValiderBornePlage(u"10.0.0.30", false));
        },
        true);
    EXPECT_TRUE(e.EditerBlocIp(nullptr, e.NombreBlocsIp));
    EXPECT_EQ(Textes(e.PlagesIp.PlagesIpv4),
              (std::vector<std::string>{"10.0.0.1-10.0.0.30", "192.168.1.0-192.168.1.255"}));
}

}  // namespace
}  // namespace vx
