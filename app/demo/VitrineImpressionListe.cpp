/*
 * Shows one list-printing panel twice, side by side, with different settings. Both sections go
 * through Construire, whose flag chooses between the printer output with a column organiser, and
 * the PDF output with the page at index 1. The sample columns come from a single table, read by
 * the transfer lists and by the organiser alike. MontrerFocus completes the layout of both panels,
 * then gives the left one the focus.
 */
#include "app/demo/VitrineImpressionListe.h"

#include <array>
#include <memory>

#include "app/demo/SectionsVitrine.h"
#include "foundation/text/Format.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionNumerique.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/impression/VXSkinImprimanteListeDesign.h"
#include "ui/listviews/impression/VXSkinListeParametrable.h"
#include "ui/listviews/transfert/ColonneTransfert.h"
#include "ui/listviews/transfert/VXSkinTransfert.h"
#include "ui/window/controles/Onglets.h"

namespace vx {

namespace {

constexpr int kMarge = 6;

struct TColonneImprimable {
    const char16_t* Nom;
    int LargeurMM;
};

constexpr std::array<TColonneImprimable, 7> kColonnes{{
    {u"Nom", 40},
    {u"Prénom", 30},
    {u"Classe", 15},
    {u"Né(e) le", 22},
    {u"Ville", 35},
    {u"Moyenne", 18},
    {u"Régime", 20},
}};
// Indexes into kColonnes, so each must stay below 7: the organiser uses them unchecked. Né(e) le
// (3) and Régime (6) are left out and so appear as available columns. The printed widths add up to
// 138, within the 190 set on the organiser.
constexpr std::array<std::uint32_t, 5> kImprimees{0, 1, 2, 4, 5};

// Turns an element number of the transfer lists into its column name; a number beyond the table
// gives an empty text.
String NomColonne(std::uint32_t AElement) {
    return AElement < kColonnes.size() ? String(kColonnes[AElement].Nom) : String();
}

}  // namespace

TVitrineImpressionListe::TVitrineImpressionListe(TComponent* AOwner) : TForm(AOwner) {
    TWinControl* fiche =
        HabillerVitrine(*this, u"Vitrine de l'impression des listes",
                        u"Paramètres d'impression d'une liste", kLargeur, kHauteur);
    DisposerSectionsEnLigne(
        *this, fiche, kLargeur, kHauteur,
        {{u"Mise en page, sortie sur imprimante et organisation des colonnes",
          [this](TWinControl* AZone) { FMiseEnPage = Construire(AZone, false); },
          kLargeur / 2 - 12},
         {u"Colonnes imprimées et sortie PDF",
          [this](TWinControl* AZone) { FContenu = Construire(AZone, true); }}});
}

TVXSkinImprimanteListeDesign* TVitrineImpressionListe::Construire(TWinControl* AZone,
                                                                  bool AContenu) {
    auto* p = new TVXSkinImprimanteListeDesign(this);
    p->SetBounds(kMarge, kMarge, AZone->Width() - 2 * kMarge, AZone->Height() - 2 * kMarge);
    p->SetParent(AZone);
    p->SetContenu_Affichage(true);
    p->SetB_DetailRessources(true);
    p->OnDefinirContenuListe = [](TComponent*, TVXSkinTransfert* AT) {
        TVXSkinTransfert& t = *AT;
        // Emptying first lets this handler run more than once without doubling the columns or the
        // elements.
        t.Vider();
        for (const bool destination : {false, true}) {
            auto nom = std::make_unique<TColonneTransfert>(u"Nom", 150, t, destination, NomColonne);
            nom->DefinirTitres(u"Colonne",
                               destination ? u"Colonnes imprimées" : u"Colonnes disponibles");
            t.AjouterColonne(destination, std::move(nom));
        }
        t.DefinirGroupesColonnes();
        for (std::uint32_t e = 0; e < kColonnes.size(); ++e) {
            bool imprimee = false;
            // Looks the element up in kImprimees: 4 is found and goes to the printed side, 3 is
            // not and stays available.
            for (const std::uint32_t i : kImprimees) imprimee = imprimee || i == e;
            t.Ajouter(e, imprimee, false);
        }
        t.Actualiser();
    };
    if (!AContenu) {
        auto* organiseur = new TVXSkinListeParametrable(p);
        organiseur->LargeurImprimableMM = 190;
        organiseur->SurDefinirColonne = [organiseur](TComponent*) {
            for (const std::uint32_t e : kImprimees) {
                auto c = std::make_unique<TInfoColonne>(kColonnes[e].Nom, 60, u"");
                // The column takes ten times the table's figure: 40 for Nom becomes 400.
                c->LargeurMM = kColonnes[e].LargeurMM * 10;
                c->TitreCourt = kColonnes[e].Nom;
                c->TitreLong = kColonnes[e].Nom;
                organiseur->Liste()->AjouterColonne(std::move(c));
            }
        };
        p->SetListeParametrable(organiseur);
    }
    // The handlers and the organiser are in place before this call, and the sample settings come
    // after it, so that nothing set up by Loaded can replace them.
    p->Loaded();
    p->LabelDetailRessources->SetCaption(u"28 élèves de 3e B");
    p->RBTout->SetChecked(true);
    p->Portrait->SetChecked(true);
    p->EHaut->SetValue(1);
    p->EBas->SetValue(1);
    p->EGauche->SetValue(1.5);
    p->EDroite->SetValue(1.5);
    p->ImpressionDateEtHeure->SetChecked(true);
    p->ImpressionNumeroPage->SetChecked(true);
    // The host shows the chosen output's panel.
    TVXRadioButton* sortie = AContenu ? p->RBSortiePDF : p->RBSortieImprimante;
    sortie->SetChecked(true);
    // One pass shows the chosen panel and hides the other four, whichever was visible before.
    for (TVXSkinPanel* panneau :
         {p->PanelImprimante, p->PanelEmail, p->PanelPDF, p->PanelIcal, p->PanelMaileva})
        panneau->SetVisible(panneau == (AContenu ? p->PanelPDF : p->PanelImprimante));
    if (AContenu) {
        p->SetAffichagePDFUnDocumentParRessource(true);
        p->PDFCBProtegerPDF->SetChecked(true);
        p->PDFRBA4->SetChecked(true);
        p->PageControle->SetActivePageIndex(1);
    }
    return p;
}

// Either panel is skipped while its pointer is still null. The layout comes before the focus,
// which goes to the left panel only, as a single control can hold it.
void TVitrineImpressionListe::MontrerFocus() {
    // The capture comes before the transfer list's deferred layout.
    for (TVXSkinImprimanteListeDesign* p : {FMiseEnPage, FContenu})
        if (p) p->ZurSelection->Disposer();
    if (FMiseEnPage) FMiseEnPage->ETailleFont->SetFocus();
}

}  // namespace vx
