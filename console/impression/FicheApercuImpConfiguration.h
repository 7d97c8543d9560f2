#pragma once
// TFicheApercuImpConfiguration: the dialog in which the print preview asks
// which pages to print and how many copies. It owns its document: the
// preview fills it, shows the dialog modally and reads it back.
//
//   std::unique_ptr<TFicheApercuImpConfiguration> fiche(
//       CreerVXForm<TFicheApercuImpConfiguration>(this));
//   fiche->Document().FNombrePage = 12;
//   fiche->Document().FPageCourante = 3;
//   fiche->Document().FNombreCopie = 1;
//   if (fiche->ShowModal() == mrOk) Imprimer(fiche->Document());
//
// Each show starts from "Toutes" (pages 1 to FNombrePage, 0 to 0 for an
// empty document); the other choices and the page edits are enabled only
// for a document of more than one page. The edits take effect when they
// are left:
//   - first page: kept when from 1 to the last page, else the edit shows
//     the first page again;
//   - last page: kept when from the first page to the current last page,
//     else shown again; it only lowers the last page, "Toutes" raises it
//     back to FNombrePage;
//   - copies: '' and "0" read as "1".
// A text that is not an integer raises EConvertError when its edit is
// left, the document unchanged.
// "Pages de … à …" takes the pages from the two edits as they are.

#include "console/impression/DocumentImprime.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXButton;
class TVXEdit;
class TVXGroupBox;
class TVXLabel;
class TVXRadioButton;

VX_RESOURCESTRING(FicheApercuImpConfiguration_RS_Titre, u"Pages à imprimer");
VX_RESOURCESTRING(FicheApercuImpConfiguration_RS_SelectionPages, u"Sélection de pages");
VX_RESOURCESTRING(FicheApercuImpConfiguration_RS_Toutes, u"Toutes");
VX_RESOURCESTRING(FicheApercuImpConfiguration_RS_PageCourante, u"Page courante");
VX_RESOURCESTRING(FicheApercuImpConfiguration_RS_Numero, u"n°");
VX_RESOURCESTRING(FicheApercuImpConfiguration_RS_Pages, u"Pages");
VX_RESOURCESTRING(FicheApercuImpConfiguration_RS_De, u"de");
VX_RESOURCESTRING(FicheApercuImpConfiguration_RS_A, u"à");
VX_RESOURCESTRING(FicheApercuImpConfiguration_RS_NombreCopies, u"Nb. de copies");
VX_RESOURCESTRING(FicheApercuImpConfiguration_RS_Imprimer, u"Imprimer");

class TFicheApercuImpConfiguration : public TVXSkinForm {
public:
    explicit TFicheApercuImpConfiguration(TComponent* AOwner);
    ~TFicheApercuImpConfiguration() override;

    TDocumentImprime& Document() { return FDocument; }
    const TDocumentImprime& Document() const { return FDocument; }

    // The form's components.
    TVXGroupBox* GroupBoxSelectionPage = nullptr;
    TVXRadioButton* RadioBoutonToutesLesPages = nullptr;
    TVXRadioButton* RadioBoutonPageEnCours = nullptr;
    TVXRadioButton* RadioBoutonPagesChoisies = nullptr;
    TVXEdit* EditPremierePageImp = nullptr;
    TVXLabel* LabelA = nullptr;
    TVXEdit* EditDernierePageImp = nullptr;
    TVXLabel* LabelNombreCopies = nullptr;
    TVXEdit* EditNombreCopies = nullptr;
    TVXButton* BoutonFermer = nullptr;
    TVXButton* BoutonImprimer = nullptr;

    // The form's event handlers.
    void FormShow(TControl* ASender);
    void RadioBoutonToutesLesPagesClick(TControl* ASender);
    void RadioBoutonPageEnCoursClick(TControl* ASender);
    void RadioBoutonPagesChoisiesClick(TControl* ASender);
    void EditPremierePageImpExit(TControl* ASender);
    void EditDernierePageImpExit(TControl* ASender);
    void EditNombreCopiesExit(TControl* ASender);
    void BoutonImprimerClick(TControl* ASender);
    void BoutonFermerClick(TControl* ASender);

private:
    void CreerComposants();
    void CreerSelectionPages();
    void AfficherTextes();

    TDocumentImprime FDocument;
};

}  // namespace vx
