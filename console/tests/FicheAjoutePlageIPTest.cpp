// The IP entry dialog: its controls at creation, the masks a first address
// offers, the block and its indication, the range converted into blocks,
// the bound rules, refused texts, the mode buttons, what it adds, the
// in-place entry over a field, and pictures of both modes for review.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "console/adressesip/EditionBlocsIp.h"
#include "console/tests/AdressesIpEssai.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/window/CanvasEnregistreur.h"
#include "ui/window/Fenetres.h"
#include "ui/window/controles/Edition.h"

namespace vx {
namespace {

using tests::Textes;

// Drives the IP entry dialog through its methods and controls, then checks what it shows, holds
// and adds. Tests call Ouvrir for a dialog, which the helpers below reach as Fiche, then feed text
// to ValiderAdresseBloc or ValiderBornePlage, or click and type, and read back captions, lists and
// families. The dialog keeps a block and a range side by side, and the checked mode button decides
// which one counts, so the order of entries and mode switches matters within a test. Families read
// as 0 for none, 1 for IPv4 and 2 for IPv6.
class FicheAjoutePlageIPTest : public tests::AdressesIpEssai {
protected:
    // Copies the mask list in display order. The order matters to callers: the longest prefix
    // comes first, so index i stands for /(32 - i) in IPv4 and /(128 - i) in IPv6.
    std::vector<std::string> Masques() const {
        std::vector<std::string> r;
        for (int i = 0; i < Fiche->icmbxMasque->Count(); ++i)
            r.push_back(Utf16VersUtf8(Fiche->icmbxMasque->Item(i)));
        return r;
    }
    // Gathers the blocks shown for the range, in list order, as UTF-8 text, so that a test can
    // compare the whole conversion at once, count and order included.
    std::vector<std::string> BlocsListes() const {
        return Textes(std::vector<String>([this] {
            std::vector<String> t;
            for (int i = 0; i < Fiche->ilstbxMasquesAAjouter->Count(); ++i)
                t.push_back(Fiche->ilstbxMasquesAAjouter->Item(i));
            return t;
        }()));
    }
    // Works for labels, buttons and entry fields alike, because it goes through the caption of the
    // common base. For an entry field the caption is the address displayed.
    static std::string Texte(const TControl* AControle) {
        return Utf16VersUtf8(AControle->Caption());
    }
    // Switches to range mode by checking the radio button, as a user would, so the dialog's own
    // reaction does the rest: panels, list and Valider button. The way back is the same call on
    // irdbtnConfigMasque.
    void ParPlage() { Fiche->irdbtnConfigPlage->SetChecked(true); }
    // Renders the dialog's widget to a PNG in the output folder. It has to return void because
    // ASSERT_FALSE leaves the function with a bare return; a null image therefore ends this
    // helper, not the test that called it.
    void Sauver(const char* ANom) {
        const QImage image = Fiche->Widget()->grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
        // The folder may not exist on a first run; mkpath creates the missing levels and also
        // succeeds when they are already there.
        QDir().mkpath(dossier);
        EXPECT_TRUE(image.save(dossier + "/" + ANom + ".png"));
    }
};

TEST_F(FicheAjoutePlageIPTest, ALaCreationLeModeParBlocAttendUneAdresse) {
    auto& f = Ouvrir();
    EXPECT_EQ(Utf16VersUtf8(f.Caption()), "Saisie des adresses IP");
    EXPECT_TRUE(f.irdbtnConfigMasque->Checked());
    EXPECT_FALSE(f.irdbtnConfigPlage->Checked());
    // The second button's position follows from the first one's width, with a gap of 5, so the
    // check holds whatever width the caption takes.
    EXPECT_EQ(f.irdbtnConfigPlage->Left(),
              f.irdbtnConfigMasque->Left() + f.irdbtnConfigMasque->Width() + 5);
    EXPECT_TRUE(f.pnlConfigMasque->Visible());
    EXPECT_FALSE(f.pnlConfigPlage->Visible());
    // Until an address is read there is no block to accept and no mask to choose from, so both
    // controls stay disabled, and the last bound waits for the first.
    EXPECT_FALSE(f.btnOk->Enabled());
    EXPECT_FALSE(f.icmbxMasque->Enabled());
    EXPECT_FALSE(f.VXPanelEditPlageFin->Enabled());
    EXPECT_FALSE(f.lblIndicationPlageAutorisee->Visible());
    EXPECT_FALSE(f.ilstbxMasquesAAjouter->Visible());
    EXPECT_FALSE(f.lblPlagesAutorisees->Visible());
    EXPECT_EQ(f.btnOk->ModalResult, mrOk);
    EXPECT_EQ(f.btnAnnuler->ModalResult, mrCancel);

    // Captions and hints as the user reads them; only the two first-address
    // fields show their hints at first.
    const struct {
        TControl* Controle;
        const char* Texte;
    } captions[] = {
        {f.irdbtnConfigMasque, "Par bloc"},
        {f.irdbtnConfigPlage, "Par plage"},
        {f.lblInformationsBloc, "Saisir un bloc d'adresses IP :"},
        {f.lblAdresseDebut, "Première adresse IP du bloc"},
        {f.lblBarreMasque, "/"},
        {f.lblMasque, "Masque"},
        {f.lblInformationsPlage, "Saisir une plage d'adresses IP :"},
        {f.lblPlageDebut, "Première adresse IP de la plage"},
        {f.lblPlageFin, "Dernière adresse IP de la plage"},
        {f.lblPlagesAutorisees, "Plage d'adresses IP convertie en blocs"},
        {f.btnOk, "Valider"},
        {f.btnAnnuler, "Annuler"},
    };
    for (const auto& c : captions) EXPECT_EQ(Texte(c.Controle), c.Texte);
    EXPECT_EQ(Utf16VersUtf8(f.VXPanelEditIPDebut->Hint), "Saisir la première adresse du bloc");
    EXPECT_EQ(Utf16VersUtf8(f.icmbxMasque->Hint), "Saisir le masque de sous réseau");
    EXPECT_EQ(Utf16VersUtf8(f.VXPanelEditPlageDebut->Hint),
              "Saisir la première adresse de la plage");
    EXPECT_EQ(Utf16VersUtf8(f.VXPanelEditPlageFin->Hint), "Saisir la dernière adresse de la plage");
    EXPECT_TRUE(f.VXPanelEditIPDebut->ShowHint);
    EXPECT_TRUE(f.VXPanelEditPlageDebut->ShowHint);
    EXPECT_FALSE(f.VXPanelEditPlageFin->ShowHint);
    EXPECT_FALSE(f.icmbxMasque->ShowHint);

    // The four labels that name an input are italic; the title of the block panel, checked just
    // after, is not. The streamed caption tells which label failed.
    for (TVXLabel* l : {f.lblAdresseDebut, f.lblMasque, f.lblPlageDebut, f.lblPlageFin})
        EXPECT_TRUE(l->Font().Style().Contient(fsItalic)) << Texte(l);
    EXPECT_FALSE(f.lblInformationsBloc->Font().Style().Contient(fsItalic));
}

TEST_F(FicheAjoutePlageIPTest, LesMasquesOffertsSontCeuxDontLAdresseEstLaPremiere) {
    const struct {
        const char* Adresse;
        // IPv4 items have the form prefix;mask, followed for some masks by a third part in
        // brackets. IPv6 items are the prefix alone.
        const char* Premier;
        const char* Dernier;
        int Nombre;
    } cas[] = {
        {"10.0.0.0", "/32;255.255.255.255;(Cette adresse seulement)", "/7;254.0.0.0", 26},
        {"10.0.0.1", "/32;255.255.255.255;(Cette adresse seulement)",
         "/32;255.255.255.255;(Cette adresse seulement)", 1},
        {"0.0.0.0", "/32;255.255.255.255;(Cette adresse seulement)",
         "/0;0.0.0.0;(Toutes les adresses)", 33},
        {"192.168.1.0", "/32;255.255.255.255;(Cette adresse seulement)",
         "/24;255.255.255.0;(Adresse classe C)", 9},
        {"fe80::", "/128", "/9", 120},
        {"::", "/128", "/0", 129},
    };
    // One dialog serves all the rows, so the counts also show that a new address replaces the mask
    // list instead of adding to it: 26 entries, then 1, then 33.
    auto& f = Ouvrir();
    for (const auto& c : cas) {
        ASSERT_TRUE(f.ValiderAdresseBloc(Utf8VersUtf16(c.Adresse))) << c.Adresse;
        const std::vector<std::string> m = Masques();
        // Must stop the test on a mismatch, since front() and back() below are undefined on an
        // empty vector.
        ASSERT_EQ(static_cast<int>(m.size()), c.Nombre) << c.Adresse;
        EXPECT_EQ(m.front(), c.Premier) << c.Adresse;
        EXPECT_EQ(m.back(), c.Dernier) << c.Adresse;
        // The single address is chosen; the block holds it alone.
        EXPECT_EQ(f.icmbxMasque->ItemIndex(), 0) << c.Adresse;
        EXPECT_TRUE(f.icmbxMasque->Enabled());
        EXPECT_TRUE(f.icmbxMasque->ShowHint);
        EXPECT_TRUE(f.btnOk->Enabled());
        EXPECT_TRUE(f.lblIndicationPlageAutorisee->Visible());
    }
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(FicheAjoutePlageIPTest, LeMasqueChoisiDonneLeBlocEtSonIndication) {
    auto& f = Ouvrir();
    ASSERT_TRUE(f.ValiderAdresseBloc(u"10.0.0.8"));
    EXPECT_EQ(Texte(f.lblIndicationPlageAutorisee), "Uniquement l'adresse IP 10.0.0.8");
    // Shown across the panel, not shrunk to the empty text it was made with.
    EXPECT_GT(f.lblIndicationPlageAutorisee->Width(), f.VXPanelEditIPDebut->Width());
    EXPECT_GT(f.lblIndicationPlageAutorisee->Height(), 0);
    f.icmbxMasque->SetItemIndex(1);  // /31
    // The handler is called by hand after SetItemIndex, so that the block and its indication are
    // worked out again from the new index before they are read.
    f.icmbxMasqueChange(f.icmbxMasque);
    EXPECT_EQ(f.BlocIpv4().NombreBits, 31);
    EXPECT_EQ(Texte(f.lblIndicationPlageAutorisee), "Adresses IP de 10.0.0.8 à 10.0.0.9");
    f.icmbxMasque->SetItemIndex(3);  // /29
    f.icmbxMasqueChange(f.icmbxMasque);
    // A /29 leaves 3 free bits, so the block holds 8 addresses, from .8 to .15.
    EXPECT_EQ(Texte(f.lblIndicationPlageAutorisee), "Adresses IP de 10.0.0.8 à 10.0.0.15");
    EXPECT_EQ(f.FamilleBloc(), 1);
    EXPECT_EQ(f.FamillePlage(), 1);

    // An address of the other family replaces the IPv4 block and its masks. The field shows the
    // short lower-case form, while the indication below writes out all eight groups.
    ASSERT_TRUE(f.ValiderAdresseBloc(u"FE80::"));
    EXPECT_EQ(Texte(f.VXPanelEditIPDebut), "fe80::");
    f.icmbxMasque->SetItemIndex(1);  // /127
    f.icmbxMasqueChange(f.icmbxMasque);
    EXPECT_EQ(f.FamilleBloc(), 2);
    EXPECT_EQ(f.BlocIpv6().NombreBits, 127);
    EXPECT_EQ(Texte(f.lblIndicationPlageAutorisee),
              "Adresses IP de fe80:0000:0000:0000:0000:0000:0000:0000 à "
              "fe80:0000:0000:0000:0000:0000:0000:0001");
}

TEST_F(FicheAjoutePlageIPTest, LesAdressesLuesSontAfficheesSousLeurFormeCourte) {
    // Each text is read and then written back in one canonical form. Leading zeros do not mean
    // octal: 010 gives 10. Both 0x and $ introduce hexadecimal, so 0x0A is 10 and $FF is 255. When
    // two runs of zero groups are equally long, as in 2001:db8:0:0:1:0:0:1, the first one becomes
    // the double colon.
    const struct {
        const char* Saisie;
        const char* Affiche;
    } cas[] = {
        {"0:0:0:0:0:0:0:1", "::1"},
        {"fe80::1", "fe80::1"},
        {"2001:0DB8:0000:0000:0001:0000:0000:0001", "2001:db8::1:0:0:1"},
        {"::", "::"},
        {"010.000.000.001", "10.0.0.1"},
        {"0x0A.0.0.$FF", "10.0.0.255"},
    };
    auto& f = Ouvrir();
    for (const auto& c : cas) {
        ASSERT_TRUE(f.ValiderAdresseBloc(Utf8VersUtf16(c.Saisie))) << c.Saisie;
        EXPECT_EQ(Texte(f.VXPanelEditIPDebut), c.Affiche) << c.Saisie;
    }
    ParPlage();
    ASSERT_TRUE(f.ValiderBornePlage(u"0:0:0:0:0:0:0:1", true));
    EXPECT_EQ(Texte(f.VXPanelEditPlageDebut), "::1");
    EXPECT_EQ(Texte(f.VXPanelEditPlageFin), "::1");
}

TEST_F(FicheAjoutePlageIPTest, UnTexteIllisibleAfficheAdresseInvalideEtNeChangeRien) {
    auto& f = Ouvrir();
    // Valid entries are made first in both modes, so that the end of the test can show that the
    // refused texts left them in place.
    ASSERT_TRUE(f.ValiderAdresseBloc(u"10.0.0.0"));
    ParPlage();
    ASSERT_TRUE(f.ValiderBornePlage(u"192.168.0.1", true));
    // The IPv6 texts have too few or too many groups, two double colons, a group of five digits or
    // a letter that is not hexadecimal. The IPv4 ones have too few or too many parts, a part above
    // 255 or an empty part. The empty text is refused as well.
    const char* refuses[] = {
        "1:2:3:4:5:6::7", "1::2::3",    "1:2:3:4:5:6:7", "1:2:3:4:5:6:7:8:9", "12345::", "g::1",
        "10.0.0",         "10.0.0.0.1", "256.0.0.1",     "10..0.1",           "",        "abc"};
    for (const char* t : refuses) {
        // Emptied for each text, so the list compared below holds exactly one message for each of
        // the three refused calls.
        Messages->Textes.clear();
        EXPECT_FALSE(f.ValiderAdresseBloc(Utf8VersUtf16(t))) << t;
        EXPECT_FALSE(f.ValiderBornePlage(Utf8VersUtf16(t), true)) << t;
        EXPECT_FALSE(f.ValiderBornePlage(Utf8VersUtf16(t), false)) << t;
        EXPECT_EQ(Messages->Textes, std::vector<std::string>(3, "Adresse invalide")) << t;
        EXPECT_EQ(Messages->Types.back(), tmsInformation);
    }
    EXPECT_EQ(Texte(f.VXPanelEditIPDebut), "10.0.0.0");
    EXPECT_EQ(Texte(f.VXPanelEditPlageDebut), "192.168.0.1");
    EXPECT_EQ(Texte(f.VXPanelEditPlageFin), "192.168.0.1");
    EXPECT_EQ(f.FamillePlage(), 1);
    // The stored range is checked besides the two fields: a refused bound must alter neither the
    // display nor the value that would be added.
    EXPECT_EQ(Textes(std::vector<TypePlageIpv4>{f.PlageIpv4()}),
              (std::vector<std::string>{"192.168.0.1-192.168.0.1"}));
    EXPECT_EQ(Masques().size(), 26u);
}

TEST_F(FicheAjoutePlageIPTest, LaPlageEstConvertieEnBlocsAuFilDeLaSaisie) {
    auto& f = Ouvrir();
    ParPlage();
    EXPECT_TRUE(f.pnlConfigPlage->Visible());
    EXPECT_FALSE(f.pnlConfigMasque->Visible());
    ASSERT_TRUE(f.ValiderBornePlage(u"10.0.0.1", true));
    EXPECT_EQ(BlocsListes(), (std::vector<std::string>{"10.0.0.1/32"}));
    EXPECT_TRUE(f.VXPanelEditPlageFin->Enabled());
    EXPECT_TRUE(f.VXPanelEditPlageFin->ShowHint);
    EXPECT_TRUE(f.btnOk->Enabled());
    EXPECT_TRUE(f.ilstbxMasquesAAjouter->Visible());
    EXPECT_TRUE(f.lblPlagesAutorisees->Visible());
    ASSERT_TRUE(f.ValiderBornePlage(u"10.0.0.10", false));
    // Each block is the largest one that starts on its own boundary and still fits. From .1 only a
    // /32 is aligned; .2 takes a /31, .4 a /30 up to .7, .8 a /31 because a /30 would reach .11,
    // and .10 remains alone.
    EXPECT_EQ(BlocsListes(), (std::vector<std::string>{"10.0.0.1/32", "10.0.0.2/31", "10.0.0.4/30",
                                                       "10.0.0.8/31", "10.0.0.10/32"}));

    ASSERT_TRUE(f.ValiderBornePlage(u"192.168.1.255", false));
    ASSERT_TRUE(f.ValiderBornePlage(u"192.168.1.0", true));
    EXPECT_EQ(BlocsListes(), (std::vector<std::string>{"192.168.1.0/24"}));

    // The IPv6 first bound discards the IPv4 range and sets both ends to ::. The last bound then
    // leaves the first 16 bits at zero and sets all the others, which is exactly ::/16.
    ASSERT_TRUE(f.ValiderBornePlage(u"::", true));
    ASSERT_TRUE(f.ValiderBornePlage(u"0:ffff:ffff:ffff:ffff:ffff:ffff:ffff", false));
    EXPECT_EQ(BlocsListes(), (std::vector<std::string>{"::/16"}));
}

TEST_F(FicheAjoutePlageIPTest, LesBornesDeLaPlageRestentDansLOrdre) {
    auto& f = Ouvrir();
    ParPlage();
    // The rows are successive steps on one dialog, each starting from the bounds the previous one
    // left, so they cannot be reordered or removed singly. Premiere tells which bound the text is
    // entered as; Debut and Fin are both fields afterwards.
    const struct {
        const char* Texte;
        bool Premiere;
        const char* Debut;
        const char* Fin;
    } etapes[] = {
        // The first bound entered gives both.
        {"10.0.0.5", true, "10.0.0.5", "10.0.0.5"},
        {"10.0.0.9", false, "10.0.0.5", "10.0.0.9"},
        // A first address above the last brings the last along...
        {"10.0.0.20", true, "10.0.0.20", "10.0.0.20"},
        {"10.0.0.30", false, "10.0.0.20", "10.0.0.30"},
        // ...a last one below the first brings the first.
        {"10.0.0.3", false, "10.0.0.3", "10.0.0.3"},
        {"10.0.0.30", false, "10.0.0.3", "10.0.0.30"},
        // A last address of the other family resets the first to it.
        {"fe80::5", false, "fe80::5", "fe80::5"},
        {"fe80::1", true, "fe80::1", "fe80::5"},
        // And a first one of the other family the last.
        {"10.0.0.1", true, "10.0.0.1", "10.0.0.1"},
    };
    for (const auto& e : etapes) {
        ASSERT_TRUE(f.ValiderBornePlage(Utf8VersUtf16(e.Texte), e.Premiere)) << e.Texte;
        EXPECT_EQ(Texte(f.VXPanelEditPlageDebut), e.Debut) << e.Texte;
        EXPECT_EQ(Texte(f.VXPanelEditPlageFin), e.Fin) << e.Texte;
    }
    EXPECT_EQ(f.FamillePlage(), 1);
}

TEST_F(FicheAjoutePlageIPTest, ChaqueChangementDeModeDemandeUneNouvelleSaisie) {
    auto& f = Ouvrir();
    ASSERT_TRUE(f.ValiderAdresseBloc(u"10.0.0.0"));
    ASSERT_TRUE(f.btnOk->Enabled());
    ParPlage();
    ASSERT_TRUE(f.ValiderBornePlage(u"10.0.0.1", true));
    ASSERT_TRUE(f.btnOk->Enabled());
    f.irdbtnConfigMasque->SetChecked(true);
    EXPECT_TRUE(f.pnlConfigMasque->Visible());
    EXPECT_FALSE(f.pnlConfigPlage->Visible());
    EXPECT_FALSE(f.btnOk->Enabled());
    // This block is of the same family as the range already held. That is what lets the range
    // survive; a block of the other family would drop its bounds.
    ASSERT_TRUE(f.ValiderAdresseBloc(u"10.0.0.4"));
    EXPECT_TRUE(f.btnOk->Enabled());
    // Back to the range: the range entered before is listed again.
    ParPlage();
    EXPECT_TRUE(f.btnOk->Enabled());
    EXPECT_EQ(BlocsListes(), (std::vector<std::string>{"10.0.0.1/32"}));
}

TEST_F(FicheAjoutePlageIPTest, UnBlocSaisiNeDonnePasDePlage) {
    // A block entry gives the range its family only; the range has no
    // bounds yet, so there is nothing to list or to add.
    auto& f = Ouvrir();
    ASSERT_TRUE(f.ValiderAdresseBloc(u"10.0.0.0"));
    EXPECT_EQ(f.FamillePlage(), 1);
    ParPlage();
    EXPECT_EQ(f.ilstbxMasquesAAjouter->Count(), 0);
    EXPECT_FALSE(f.btnOk->Enabled());
    EXPECT_FALSE(f.VXPanelEditPlageFin->Enabled());
    // A known family is not an entry. EntreeDonnee stays false until the range has bounds, and
    // AjouterDans then adds nothing.
    EXPECT_FALSE(f.EntreeDonnee());
    TypeEditionBlocsIp e;
    f.AjouterDans(e);
    EXPECT_TRUE(e.PlagesIp.PlagesIpv4.empty());
    // The first range bound then gives both bounds.
    ASSERT_TRUE(f.ValiderBornePlage(u"10.0.0.9", false));
    EXPECT_EQ(Texte(f.VXPanelEditPlageDebut), "10.0.0.9");
    EXPECT_EQ(BlocsListes(), (std::vector<std::string>{"10.0.0.9/32"}));
    // A block of the other family: the IPv4 range is no IPv6 range.
    f.irdbtnConfigMasque->SetChecked(true);
    ASSERT_TRUE(f.ValiderAdresseBloc(u"fe80::"));
    ParPlage();
    EXPECT_EQ(f.FamillePlage(), 2);
    EXPECT_EQ(f.ilstbxMasquesAAjouter->Count(), 0);
    EXPECT_FALSE(f.btnOk->Enabled());
    f.AjouterDans(e);
    EXPECT_TRUE(e.PlagesIp.PlagesIpv6.empty());
}

// Once a block of another family drops the range's bounds, the range
// fields show none either: the screen is as before any bound, and the next
// bound entered gives both.
TEST_F(FicheAjoutePlageIPTest, LesBornesAbandonneesNeSontPlusAffichees) {
    auto& f = Ouvrir();
    // Prefilling sets the block and the range together, so the range fields already show both ends
    // of the /24 before anything is typed.
    f.InitialiserBlocIpv4(
        AdresseIp::BlocIpv4(AdresseIp::EntierDeIpv4(tests::Ipv4("10.0.0.0")), 24));
    ParPlage();
    ASSERT_EQ(Texte(f.VXPanelEditPlageDebut), "10.0.0.0");
    ASSERT_EQ(Texte(f.VXPanelEditPlageFin), "10.0.0.255");
    ASSERT_TRUE(f.VXPanelEditPlageFin->Enabled());
    f.irdbtnConfigMasque->SetChecked(true);
    // The IPv6 block drops the bounds. The IPv4 block after it brings the family back to 1 but
    // must not revive them, so a matching family alone does not prove that the range has bounds.
    ASSERT_TRUE(f.ValiderAdresseBloc(u"fe80::"));
    ASSERT_TRUE(f.ValiderAdresseBloc(u"10.0.0.4"));
    ParPlage();
    EXPECT_EQ(f.FamillePlage(), 1);
    EXPECT_FALSE(f.EntreeDonnee());
    EXPECT_EQ(Texte(f.VXPanelEditPlageDebut), "");
    EXPECT_EQ(Texte(f.VXPanelEditPlageFin), "");
    EXPECT_FALSE(f.VXPanelEditPlageFin->Enabled());
    EXPECT_FALSE(f.VXPanelEditPlageFin->ShowHint);
    EXPECT_FALSE(f.ilstbxMasquesAAjouter->Visible());
    EXPECT_FALSE(f.lblPlagesAutorisees->Visible());
    EXPECT_FALSE(f.btnOk->Enabled());
    ASSERT_TRUE(f.ValiderBornePlage(u"10.0.0.9", true));
    EXPECT_EQ(Texte(f.VXPanelEditPlageDebut), "10.0.0.9");
    EXPECT_EQ(Texte(f.VXPanelEditPlageFin), "10.0.0.9");
    EXPECT_EQ(BlocsListes(), (std::vector<std::string>{"10.0.0.9/32"}));
}

TEST_F(FicheAjoutePlageIPTest, AjouterDansPrendLEntreeDuModeCourant) {
    auto& f = Ouvrir();
    TypeEditionBlocsIp e;
    f.AjouterDans(e);  // nothing entered
    EXPECT_TRUE(e.PlagesIp.PlagesIpv4.empty());
    EXPECT_TRUE(e.PlagesIp.PlagesIpv6.empty());

    // The edition already holds .0 to .3, which ends just before the /30 entered next, .4 to .7.
    // Adding that block must leave one range, .0 to .7, not two adjacent ones.
    e.PlagesIp.PlagesIpv4 = {tests::PlageIpv4("10.0.0.0", "10.0.0.3")};
    ASSERT_TRUE(f.ValiderAdresseBloc(u"10.0.0.4"));
    f.icmbxMasque->SetItemIndex(2);  // /30
    f.icmbxMasqueChange(f.icmbxMasque);
    ParPlage();
    // A range of the other family leaves the block untouched: the block entry sets the range's
    // family, but not the reverse. Both entries are therefore held at once, and the mode alone
    // selects.
    ASSERT_TRUE(f.ValiderBornePlage(u"fe80::", true));
    ASSERT_TRUE(f.ValiderBornePlage(u"fe80::ff", false));
    f.irdbtnConfigMasque->SetChecked(true);
    f.AjouterDans(e);  // the block, merged with its neighbour
    EXPECT_EQ(Textes(e.PlagesIp.PlagesIpv4), (std::vector<std::string>{"10.0.0.0-10.0.0.7"}));
    EXPECT_TRUE(e.PlagesIp.PlagesIpv6.empty());
    ParPlage();
    f.AjouterDans(e);
    EXPECT_EQ(Textes(e.PlagesIp.PlagesIpv6), (std::vector<std::string>{"fe80::-fe80::ff"}));
    // Adding in range mode takes the range only; the IPv4 block is not added a second time.
    EXPECT_EQ(e.PlagesIp.PlagesIpv4.size(), 1u);
}

TEST_F(FicheAjoutePlageIPTest, PreRempliAvecUnBloc) {
    auto& f = Ouvrir();
    // Fills both modes from one block: the range runs from the network address to the one with all
    // 96 free bits set.
    f.InitialiserBlocIpv6(AdresseIp::BlocIpv6(tests::Ipv6("2001:db8::"), 32));
    EXPECT_EQ(f.FamilleBloc(), 2);
    EXPECT_EQ(f.FamillePlage(), 2);
    EXPECT_EQ(Texte(f.VXPanelEditIPDebut), "2001:db8::");
    EXPECT_EQ(Texte(f.VXPanelEditPlageDebut), "2001:db8::");
    EXPECT_EQ(Texte(f.VXPanelEditPlageFin), "2001:db8:ffff:ffff:ffff:ffff:ffff:ffff");
    // /128 down to /29, the significant bits of 2001:db8::.
    EXPECT_EQ(Masques().size(), 100u);
    // The prefix given is selected, not the /32-like single address that a typed entry would
    // choose: index 96 here, since the list starts at /128.
    EXPECT_EQ(Utf16VersUtf8(f.icmbxMasque->Item(f.icmbxMasque->ItemIndex())), "/32");
    EXPECT_TRUE(f.btnOk->Enabled());
    ParPlage();
    EXPECT_EQ(BlocsListes(), (std::vector<std::string>{"2001:db8::/32"}));

    // Prefilling again, this time while range mode is checked, replaces the IPv6 block, its masks
    // and its range altogether.
    f.InitialiserBlocIpv4(
        AdresseIp::BlocIpv4(AdresseIp::EntierDeIpv4(tests::Ipv4("10.1.0.0")), 16));
    EXPECT_EQ(Texte(f.VXPanelEditPlageFin), "10.1.255.255");
    EXPECT_EQ(Utf16VersUtf8(f.icmbxMasque->Item(f.icmbxMasque->ItemIndex())),
              "/16;255.255.0.0;(Adresse classe B)");
    EXPECT_EQ(Texte(f.lblIndicationPlageAutorisee), "Adresses IP de 10.1.0.0 à 10.1.255.255");
}

TEST_F(FicheAjoutePlageIPTest, LaListeOuverteDessineLesTroisPartiesEnColonnes) {
    auto& f = Ouvrir();
    ASSERT_TRUE(f.ValiderAdresseBloc(u"10.0.0.0"));
    TCanvasEnregistreur c;
    // This call has to come first: it measures the column edges that BordColonne returns and that
    // the drawing below relies on.
    const int largeur = f.icmbxMasque->OnCalcItemWidth(f.icmbxMasque, &c, 0);
    // Edges measured at this first width request, in the canvas's font.
    const int bord1 = 5 + c.TextWidth(u"/32   ");
    const int bord2 = bord1 + c.TextWidth(u"255.255.255.255   ");
    EXPECT_EQ(f.BordColonne(0), 5);
    EXPECT_EQ(f.BordColonne(1), bord1);
    EXPECT_EQ(f.BordColonne(2), bord2);
    EXPECT_EQ(largeur, bord2 + c.TextWidth(u"(Cette adresse seulement)"));
    // Already known although the list holds IPv4 masks: the same request measures the widest IPv6
    // prefix with the same margin.
    EXPECT_EQ(f.LargeurListeIpv6(), 5 + c.TextWidth(u"/128"));

    const TRect ligne{0, 20, 300, 36};
    // The row runs from 20 to 36, so its text is centred in 16 pixels from the top edge at 20.
    const int y = 20 + (16 - c.TextHeight(u"0")) / 2;
    // Index of /24 in a list that starts at /32, that is 8.
    const int position24 = 32 - 24;
    f.icmbxMasque->OnComboBoxDrawItem(f.icmbxMasque, &c, position24, 300, 16, ligne, 0);
    std::vector<std::string> textes;
    for (const TAppelCanvas& a : c.Appels("TextOut")) {
        textes.push_back(Utf16VersUtf8(a.Texte));
        EXPECT_EQ(a.Valeurs.at(1), y);
    }
    EXPECT_EQ(textes, (std::vector<std::string>{"/24", "255.255.255.0", "(Adresse classe C)"}));
    const std::vector<TAppelCanvas> appels = c.Appels("TextOut");
    // Must stop the test if a column is absent, because the three entries are indexed directly
    // below.
    ASSERT_EQ(appels.size(), 3u);
    EXPECT_EQ(appels[0].Valeurs[0], 5);
    EXPECT_EQ(appels[1].Valeurs[0], bord1);
    EXPECT_EQ(appels[2].Valeurs[0], bord2);

    // A mask without a class draws nothing in the third column.
    c.Vider();
    f.icmbxMasque->OnComboBoxDrawItem(f.icmbxMasque, &c, 32 - 25, 300, 16, ligne, 0);
    textes.clear();
    for (const TAppelCanvas& a : c.Appels("TextOut")) textes.push_back(Utf16VersUtf8(a.Texte));
    EXPECT_EQ(textes, (std::vector<std::string>{"/25", "255.255.255.128"}));

    // Closed, the prefix alone.
    c.Vider();
    f.icmbxMasque->OnClosedBoxDrawItem(f.icmbxMasque, &c, position24, 300, 16, ligne,
                                       odComboBoxEdit);
    ASSERT_EQ(c.Appels("TextOut").size(), 1u);
    EXPECT_EQ(Utf16VersUtf8(c.Appels("TextOut")[0].Texte), "/24");

    // An IPv6 entry is drawn whole at the left edge.
    ASSERT_TRUE(f.ValiderAdresseBloc(u"fe80::"));
    c.Vider();
    f.icmbxMasque->OnComboBoxDrawItem(f.icmbxMasque, &c, 64, 300, 16, ligne, 0);
    ASSERT_EQ(c.Appels("TextOut").size(), 1u);
    EXPECT_EQ(Utf16VersUtf8(c.Appels("TextOut")[0].Texte), "/64");
    EXPECT_EQ(c.Appels("TextOut")[0].Valeurs[0], 5);
    EXPECT_EQ(f.icmbxMasque->OnCalcItemWidth(f.icmbxMasque, &c, 0), f.LargeurListeIpv6());
}

// --- The in-place entry over a field

// The field of the in-place entry in progress; nullptr when none.
QWidget* ChampEnSaisie() {
    const auto champ = TSingletonGestionSaisies::ControleEnSaisie();
    IFenetreInscrite* fenetre = champ ? TrouverFenetre(champ->GetHandle()) : nullptr;
    return fenetre ? fenetre->WidgetFenetre() : nullptr;
}

TEST_F(FicheAjoutePlageIPTest, UnClicSurLeChampOuvreLaSaisieValideeParEntreeOuTabulation) {
    const struct {
        Qt::Key Touche;
        const char* Caractere;
    } cas[] = {{Qt::Key_Return, "\r"}, {Qt::Key_Tab, "\t"}};
    for (const auto& c : cas) {
        auto& f = Ouvrir();
        QApplication::setActiveWindow(f.Widget());
        // Armed before the click because Click does not return until the entry is closed: the keys
        // have to come from an event handled meanwhile. Capturing c by reference is sound for the
        // same reason, as the callback runs within this iteration.
        QTimer::singleShot(0, [&c] {
            QWidget* w = ChampEnSaisie();
            if (!w) return ADD_FAILURE() << "no entry opened";
            tests::TaperTexte(w, QStringLiteral("10.0.0.0"));
            // The key that ends the entry, Return or Tab, also validates it: the typed address is
            // accepted and its 26 masks are listed with no further call.
            tests::Taper(w, c.Touche, QString::fromLatin1(c.Caractere));
        });
        f.VXPanelEditIPDebut->Click();
        EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
        EXPECT_EQ(Texte(f.VXPanelEditIPDebut), "10.0.0.0");
        EXPECT_EQ(Masques().size(), 26u);
    }
}

TEST_F(FicheAjoutePlageIPTest, UnClicPendantUneSaisieLaFermeSansEnOuvrirDAutre) {
    auto& f = Ouvrir();
    QApplication::setActiveWindow(f.Widget());
    ParPlage();
    // Starts as true so that the test also fails if the callback never gets as far as setting it.
    bool secondeOuverte = true;
    QTimer::singleShot(0, [&] {
        QWidget* w = ChampEnSaisie();
        if (!w) return ADD_FAILURE() << "no entry opened";
        tests::TaperTexte(w, QStringLiteral("10.0.0.1"));
        // A click on the other field while the first entry is open.
        f.VXPanelEditIPDebut->Click();
        // A second entry would show as one still in progress on another widget. The first widget
        // is only compared by address here, not used, since its entry may be over.
        secondeOuverte = TSingletonGestionSaisies::EstEnSaisie() && ChampEnSaisie() != w;
    });
    f.VXPanelEditPlageDebut->Click();
    EXPECT_FALSE(secondeOuverte);
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
    // The entry closed kept what was typed; the block's field was not
    // entered.
    EXPECT_EQ(Texte(f.VXPanelEditPlageDebut), "10.0.0.1");
    EXPECT_EQ(Texte(f.VXPanelEditIPDebut), "");
    // Family 0 means that no block was read: the click that closed the range entry left the block
    // side as it was.
    EXPECT_EQ(f.FamilleBloc(), 0);
}

TEST_F(FicheAjoutePlageIPTest, PhotosDesDeuxModes) {
    auto& f = Ouvrir();
    ASSERT_TRUE(f.ValiderAdresseBloc(u"10.0.0.8"));
    f.icmbxMasque->SetItemIndex(1);
    f.icmbxMasqueChange(f.icmbxMasque);
    tests::Pomper();
    Sauver("AdressesIpBloc");
    ASSERT_TRUE(f.ValiderAdresseBloc(u"2001:db8:ffff:ffff:ffff:ffff:ffff:fff0"));
    // The address ends in fff0, so its last set bit is the 124th and the list stops at /124. Index
    // 4 is that last mask, a block of 16 addresses.
    f.icmbxMasque->SetItemIndex(4);
    f.icmbxMasqueChange(f.icmbxMasque);
    tests::Pomper();
    Sauver("AdressesIpBlocIpv6");
    ParPlage();
    ASSERT_TRUE(f.ValiderBornePlage(u"10.0.0.1", true));
    ASSERT_TRUE(f.ValiderBornePlage(u"10.0.0.10", false));
    tests::Pomper();
    Sauver("AdressesIpPlage");
    // The IPv6 first bound resets the IPv4 range to itself, and the last bound then extends it to
    // ffff, the same 16 addresses as the /124 pictured in block mode.
    ASSERT_TRUE(f.ValiderBornePlage(u"2001:db8:ffff:ffff:ffff:ffff:ffff:fff0", true));
    ASSERT_TRUE(f.ValiderBornePlage(u"2001:db8:ffff:ffff:ffff:ffff:ffff:ffff", false));
    tests::Pomper();
    Sauver("AdressesIpPlageIpv6");
}

}  // namespace
}  // namespace vx
