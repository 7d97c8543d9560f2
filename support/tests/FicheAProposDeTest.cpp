// The about box: its pictures (the banner, the icon, the flag outside
// France, each hidden when missing), the contact lines without gaps, the
// web address as shown, the links, and its picture at 96 and 192 DPI.

#include <gtest/gtest.h>

#include "application/identite/InformationApplication.h"
#include "application/liens/InfosContact.h"
#include "support/apropos/FicheAProposDe.h"
#include "support/tests/OutilsSupportEssai.h"
#include "testing/OuvreurEnregistreur.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/patience/ImageLogo.h"

namespace vx::tests {
namespace {

// The country is the one thing that varies between tests; the name "Console" is read back by the
// test of the links.
RefPtr<IInformationApplication> Information(TypePaysDistribution APays) {
    return RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"Console", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 7}, TypePlateforme::win64,
        APays, 0));
}

// A product whose pictures the program does not hold.
class TFicheSansImages : public TFicheAProposDe {
public:
    using TFicheAProposDe::TFicheAProposDe;
    // Names that lead to no resource, which makes the box hide its pictures. The legal notice
    // kind, 2, is the number that the link to the notices must pass on.
    String NomRessourceBanniere() override { return u"BanniereAbsente"; }
    String NomRessourceIcone(TypeGenreApplicationVelmont) override { return u"IconeAbsente"; }
    int GenreMentionsLegales() override { return 2; }
};

class FicheAProposDe : public TestOutilsSupport {
protected:
    // Initialiser comes before Show, as it fills the box for the country. The temporary
    // information object is held by the test until that call returns, and no longer.
    template <class T = TFicheAProposDeOV>
    std::unique_ptr<T> Ouvrir(TypePaysDistribution APays) {
        std::unique_ptr<T> fiche(CreerVXForm<T>(nullptr));
        fiche->Initialiser(Information(APays).get(), 0);
        fiche->Show();
        Pomper();
        return fiche;
    }
};

TEST_F(FicheAProposDe, LeDrapeauHorsDeFranceEnHautADroiteDeLaBanniere) {
    auto france = Ouvrir(FRANCE);
    EXPECT_TRUE(france->Image1->Visible());
    EXPECT_FALSE(france->ImageFlagPays->Visible());

    auto belgique = Ouvrir(BELGIQUE);
    ASSERT_TRUE(belgique->ImageFlagPays->Visible());
    ASSERT_NE(belgique->ImageFlagPays->Picture(), nullptr);
    const TImageLogo& banniere = *belgique->Image1;
    const TImageLogo& drapeau = *belgique->ImageFlagPays;
    // The flag's right edge lies 2 pixels inside the banner's, and its top 2 pixels down.
    EXPECT_EQ(drapeau.Left() + drapeau.Width(), banniere.Left() + banniere.Width() - 2);
    EXPECT_EQ(drapeau.Top(), 2);
    EXPECT_GT(drapeau.Width(), 0);
    // The flag is the country's own: its left band black, its right red.
    const QImage image = Capturer(*belgique, "apropos-belgique");
    // Read from the captured picture, 2 pixels in from the left and 3 from the right at
    // mid-height, so each point falls well within an outer band. Limits are used and not exact
    // colours.
    const QColor gauche =
        image.pixelColor(drapeau.Left() + 2, drapeau.Top() + drapeau.Height() / 2);
    const QColor droite = image.pixelColor(drapeau.Left() + drapeau.Width() - 3,
                                           drapeau.Top() + drapeau.Height() / 2);
    EXPECT_LT(gauche.red() + gauche.green() + gauche.blue(), 60);
    EXPECT_GT(droite.red(), 200);
    EXPECT_LT(droite.green(), 100);
}

TEST_F(FicheAProposDe, LesImagesAbsentesSontMasqueesSansErreur) {
    auto fiche = Ouvrir<TFicheSansImages>(BELGIQUE);
    // The flag is hidden along with the missing banner, even for Belgium, where it would otherwise
    // show.
    EXPECT_FALSE(fiche->Image1->Visible());
    EXPECT_FALSE(fiche->ImageIconeProduit->Visible());
    EXPECT_FALSE(fiche->ImageFlagPays->Visible());
    // Without a banner the application's name comes first.
    EXPECT_LT(fiche->LabelNomApplication->Top(), 20);
    auto ov = Ouvrir(FRANCE);
    EXPECT_TRUE(ov->ImageIconeProduit->Visible());
    EXPECT_GT(ov->LabelNomApplication->Left(),
              ov->ImageIconeProduit->Left() + ov->ImageIconeProduit->Width());
}

// Every address line that is empty is hidden and the next lines move up.
TEST_F(FicheAProposDe, UneLigneDAdresseVideNeLaissePasDeVide) {
    // The checks follow what each country's contact data holds, so they apply whether an address
    // line is filled or empty.
    for (const TypePaysDistribution pays : {FRANCE, ITALIE, USA}) {
        SCOPED_TRACE(static_cast<int>(pays));
        const TypeInfosVelmont infos = GetInfosContact(pays);
        auto fiche = Ouvrir(pays);
        EXPECT_EQ(fiche->LabelAdresse1->Visible(), !infos.Adresse1.empty());
        EXPECT_EQ(fiche->LabelAdresse2->Visible(), !infos.Adresse2.empty());
        // The bottom of the last visible line so far. Each visible address line moves it down, and
        // a hidden one is skipped without moving it.
        int bas = fiche->Societe->Top() + fiche->Societe->Height();
        // Stays at -1 when no address line is visible, in which case there is no gap to compare
        // the telephone's with.
        int ecart = -1;
        for (TVXLabel* ligne : {fiche->LabelAdresse1, fiche->LabelAdresse2}) {
            if (!ligne->Visible()) continue;
            ecart = ligne->Top() - bas;
            bas = ligne->Top() + ligne->Height();
        }
        const int ecartTelephone = fiche->LabelTelephone->Top() - bas;
        EXPECT_GE(ecartTelephone, 0);
        EXPECT_LE(ecartTelephone, 6);
        // The telephone must follow at the same distance as the address lines. If the name ended
        // at 100 and one line ran from 102 to 115, the gap would be 2 and the telephone would be
        // expected at 117.
        if (ecart >= 0) {
            EXPECT_EQ(ecartTelephone, ecart);
        }
    }
}

TEST_F(FicheAProposDe, LesTextesEtLesColonnes) {
    auto fiche = Ouvrir(ITALIE);
    const TypeInfosVelmont infos = GetInfosContact(ITALIE);
    EXPECT_EQ(fiche->Caption(), u"A propos");
    EXPECT_EQ(fiche->BtnFermer->Caption(), u"Fermer");
    EXPECT_EQ(fiche->Commentaires->Caption(), u"Pour toute information, veuillez contacter :");
    EXPECT_EQ(fiche->Societe->Caption(), infos.Nom);
    EXPECT_EQ(fiche->LabelNoTelephone->Caption(), infos.Telephone);
    EXPECT_EQ(fiche->LabelEMail->Caption(), infos.AdresseMailSAV[PZX_OV]);
    EXPECT_EQ(fiche->Copyright->Caption().substr(0, 2), u"\u00A9 ");
    EXPECT_EQ(fiche->LabelWebML->Caption(), u"Crédits aux composants Open Source");
    // The values start in one column, 5 pixels right of the widest caption.
    int colonne = 0;
    // The widest caption sets the column: captions ending at 80, 95 and 90 would put the values at
    // 100.
    for (TVXLabel* l : {fiche->LabelTelephone, fiche->LabelMail, fiche->LabelSiteWeb})
        colonne = std::max(colonne, l->Left() + l->Width());
    for (TVXLabel* v :
         {fiche->LabelNoTelephone, fiche->LabelEMail, fiche->LabelWeb, fiche->LabelWebML})
        EXPECT_EQ(v->Left(), colonne + 5);
    // Nothing sticks out of the box.
    for (TVXLabel* v : {fiche->LabelEMail, fiche->LabelWeb, fiche->LabelWebML, fiche->Copyright})
        EXPECT_LE(v->Left() + v->Width(), fiche->ClientWidth() - 10);
}

TEST_F(FicheAProposDe, LAdresseWebAffichee) {
    const std::pair<const char16_t*, const char16_t*> cas[] = {
        {u"http://www.x", u"www.x"},
        {u"HTTP://WWW.velmont.example", u"www.velmont.example"},
        {u"https://www.velmont.example", u"https://www.velmont.example"},
        {u"www.x", u"www.x"},
        {u"http://w", u"http://w"},
    };
    for (const auto& [adresse, texte] : cas)
        EXPECT_EQ(TFicheAProposDe::TexteSiteWeb(adresse), texte) << Utf16VersUtf8(adresse);
}

TEST_F(FicheAProposDe, LesLiensOuvrentLeSiteLeCourrierEtLesMentions) {
    // Records the addresses opened, one per line, so nothing is launched on the machine running
    // the test.
    TOuvreurEnregistreur ouvreur;
    std::vector<std::pair<int, String>> mentions;
    DefinirOuvertureMentionsLegales(
        [&](int AGenre, const String& ANom) { mentions.emplace_back(AGenre, ANom); });
    auto fiche = Ouvrir<TFicheSansImages>(FRANCE);
    const TypeInfosVelmont infos = GetInfosContact(FRANCE);
    fiche->LabelWeb->OnClick(fiche->LabelWeb);
    fiche->LabelEMail->OnClick(fiche->LabelEMail);
    fiche->LabelWebML->OnClick(fiche->LabelWebML);
    // The handler refers to the local list, so it is removed before that list goes out of scope,
    // and before the checks that may leave the test early.
    DefinirOuvertureMentionsLegales(nullptr);
    const std::string attendu = Utf16VersUtf8(infos.SiteWEB) +
                                "\nmailto:" + Utf16VersUtf8(infos.AdresseMailSAV[PZX_OV]) + "\n";
    // The opening may finish after the click has returned, so the record is polled until it is
    // long enough, for at most 10 seconds. The full comparison comes after and shows any
    // difference.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ouvreur.Ouverts().size() < attendu.size() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ouvreur.Ouverts(), attendu);
    ASSERT_EQ(mentions.size(), 1u);
    EXPECT_EQ(mentions[0].first, 2);
    // The notices are opened under the application's name, as given by Information.
    EXPECT_EQ(mentions[0].second, u"Console");
}

TEST_F(FicheAProposDe, LeFocusVaAFermer) {
    auto fiche = Ouvrir(SUISSE);
    // The close button is the active control as soon as the box is shown.
    EXPECT_EQ(fiche->ActiveControl(), fiche->BtnFermer);
    Capturer(*fiche, "apropos-suisse");
}

}  // namespace
}  // namespace vx::tests
