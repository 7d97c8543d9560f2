#pragma once
// TVXSkinImprimanteListeDesign: the settings panel shown before a list is
// printed, mailed or exported: the rows to print, the output (printer,
// e-mail, PDF, iCal, postal mail), the page layout (font, orientation,
// margins, header and footer), the printed columns (a transfer list in the
// "Contenu" tab, and the column organiser at the bottom when the host
// gives one) and the buttons. It builds every control in code, each owned
// by the panel under a fixed name (FindComponent finds it), and holds no
// print setting of its own: the host reads and writes the controls and
// wires their click and change events itself.
//
// Life: created (controls exist, lists empty) -> parented (unit combos
// filled, tabs attached, first tab active) -> Loaded (fonts, sizes, copies,
// the transfer list's content by OnDefinirContenuListe, captions, enabled
// states) -> shown in its host form (TVXSkinFormImpression), which sizes
// itself to GetHauteurIdeale. A property set afterwards lays it out again.
//
// The transfer list's questions go to the panel's events when the host set
// them, else to the column manager (SetGestionnaire), else they are allowed
// and get empty drag texts.

#include <cstdint>
#include <functional>

#include "foundation/core/Interface.h"
#include "foundation/types/Ensemble.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/listviews/impression/GestionnaireColonnes.h"

namespace vx {

class TVXSkinTransfert;
class TVXSkinListeParametrable;
class TVXRadioButton;
class TVXComboBox;
class TVXEdit;
class TVXNumericEdit;
class TVXPanelTitre;
class TVXLabel;
class TVXGroupBox;
class TVXCheckBox;
class TVXButton;
class TVXFlatBoutonImage;
class TImageLogo;
class TTabSheet;

// The panel's tab control: a page control of its own class, adding nothing.
class TPageControlHacked : public TVXPageControl {
public:
    using TVXPageControl::TVXPageControl;
};

class TVXSkinImprimanteListeDesign : public TVXCustomSkinPanel {
public:
    enum class TypeBouton : std::uint8_t {
        BoutonFermer,
        BoutonApercu,
        BoutonImprimer,
        BoutonFormatImpression
    };
    using TypeBoutons = TEnsemble<TypeBouton, 0, 3>;

    using TOnDefinirContenuListe = std::function<void(TComponent* Sender, TVXSkinTransfert*)>;
    using TVXSkinTransfertOnListeChange = TOnDefinirContenuListe;
    using TVXSkinTransfertOnSurRequetePassage =
        std::function<bool(TComponent* Sender, TVXSkinTransfert*, std::uint32_t AElement)>;
    using TVXSkinTransfertOnSurAutoriserBouton =
        std::function<bool(TComponent* Sender, TVXSkinTransfert*)>;

    explicit TVXSkinImprimanteListeDesign(TComponent* AOwner);
    ~TVXSkinImprimanteListeDesign() override;

    void Loaded() override;
    void SetParent(TWinControl* AParent) override;
    // Every caption from the string resources.
    virtual void ActualiserLibelles();
    // The panel's natural height, which its host form takes.
    std::int32_t GetHauteurIdeale() const;

    // What is offered.
    bool AvecChoixDonnees() const;
    void SetAvecChoixDonnees(bool AValue);
    bool AvecChoixCible() const;
    void SetAvecChoixCible(bool AValue);
    bool AvecChoixOrientation() const { return FAvecChoixOrientation; }
    void SetAvecChoixOrientation(bool AValue);
    bool AvecChoixMarges() const { return FAvecChoixMarges; }
    void SetAvecChoixMarges(bool AValue);
    bool AvecChoixPolice() const { return FAvecChoixPolice; }
    void SetAvecChoixPolice(bool AValue);
    bool AvecChoixInfosPageEntete() const;
    void SetAvecChoixInfosPageEntete(bool AValue);
    bool AvecChoixInfosPageTitreDePage() const;
    void SetAvecChoixInfosPageTitreDePage(bool AValue);
    bool AvecChoixInfosPagePiedDePage() const;
    void SetAvecChoixInfosPagePiedDePage(bool AValue);
    bool AvecOnglets() const;
    void SetAvecOnglets(bool AValue);
    TypeBoutons BoutonsVisible() const { return FBoutonsVisible; }
    void SetBoutonsVisible(TypeBoutons AValue);
    bool Contenu_Affichage() const { return FContenuAffichage; }
    void SetContenu_Affichage(bool AValue);
    bool Options_Affichage() const { return FOptionsAffichage; }
    void SetOptions_Affichage(bool AValue);
    bool Options2_Affichage() const { return FOptions2Affichage; }
    void SetOptions2_Affichage(bool AValue);
    bool B_DetailRessources() const { return FDetailRessources; }
    void SetB_DetailRessources(bool AValue);
    std::int32_t HauteurPanelSurChoixDonnees() const;
    void SetHauteurPanelSurChoixDonnees(std::int32_t AValue);
    std::int32_t HauteurPanelSousChoixDonnees() const;
    void SetHauteurPanelSousChoixDonnees(std::int32_t AValue);
    std::int32_t HauteurPanelSousChoixCible() const;
    void SetHauteurPanelSousChoixCible(std::int32_t AValue);
    // Reads the free panel's height under the tabs; setting it does nothing.
    std::int32_t HauteurPanelSousOnglet() const;
    void SetHauteurPanelSousOnglet(std::int32_t) {}
    // 1 to 39, never past the other bound (the initial maximum, 40, is set
    // directly); read once, at load.
    std::int32_t TailleFontMin() const { return FTailleFontMin; }
    void SetTailleFontMin(std::int32_t AValue);
    std::int32_t TailleFontMax() const { return FTailleFontMax; }
    void SetTailleFontMax(std::int32_t AValue);
    TVXSkinListeParametrable* ListeParametrable() const { return FListeParametrable; }
    void SetListeParametrable(TVXSkinListeParametrable* AValue);

    // The output group's options.
    bool AffichageUnDocumentParRessource() const;
    void SetAffichageUnDocumentParRessource(bool AValue);
    bool AffichagePDFUnDocumentParRessource() const;
    void SetAffichagePDFUnDocumentParRessource(bool AValue);
    bool AffichageEmailApercuDansLeCorpsDuMail() const;
    void SetAffichageEmailApercuDansLeCorpsDuMail(bool AValue);
    bool AffichageAdapterLisibiliteNoirEtBlanc() const;
    void SetAffichageAdapterLisibiliteNoirEtBlanc(bool AValue);
    // The two enabling rules of the output group.
    void ActualiserActivationsSortie();

    IGestionnaireColonnes* Gestionnaire() const { return FGestionnaire.get(); }
    void SetGestionnaire(RefPtr<IGestionnaireColonnes> AGestionnaire) {
        FGestionnaire = std::move(AGestionnaire);
    }

    TOnDefinirContenuListe OnDefinirContenuListe;
    TVXSkinTransfertOnListeChange OnZurSelectionListeChange;
    TVXSkinTransfertOnSurRequetePassage OnZurSelectionSurRequetePassage;
    TVXSkinTransfertOnSurAutoriserBouton OnZurSelectionSurAutoriserBoutonBas;
    TVXSkinTransfertOnSurAutoriserBouton OnZurSelectionSurAutoriserBoutonHaut;

    // The controls, under their names.
    TVXSkinPanel* PanelSurChoixDonnees = nullptr;
    TVXGroupBox* GBRessAImprimer = nullptr;
    TVXSkinPanel* PanelRessAImprimer = nullptr;
    TVXRadioButton *RBSelection = nullptr, *RBExtraction = nullptr, *RBTout = nullptr;
    TVXSkinPanel* PanelDetailRessAImprimer = nullptr;
    TVXLabel *LabelTitreDetailRessources = nullptr, *LabelDetailRessources = nullptr;
    TVXSkinPanel* PanelSousChoixDonnees = nullptr;
    TVXGroupBox* GBSortieImpression = nullptr;
    TVXSkinPanel* PanelSousChoixCible = nullptr;
    TPageControlHacked* PageControle = nullptr;
    TTabSheet *TabMiseEnPage = nullptr, *TabContenu = nullptr, *TabOptions = nullptr,
              *TabAutresOptions = nullptr, *TabParametreEmail = nullptr;
    TVXSkinPanel* CadreMMP = nullptr;
    TVXGroupBox *GBPolice = nullptr, *GBOrientation = nullptr, *GBMarges = nullptr,
                *GBTitrePage = nullptr;
    TVXComboBox *EFont = nullptr, *ETailleFont = nullptr;
    TVXLabel* TailleFont = nullptr;
    TVXRadioButton *Portrait = nullptr, *Paysage = nullptr;
    TImageLogo *ImagePortrait = nullptr, *ImagePaysage = nullptr;
    TVXLabel *Haut = nullptr, *Bas = nullptr, *Gauche = nullptr, *Droite = nullptr;
    TVXNumericEdit *EHaut = nullptr, *EBas = nullptr, *EGauche = nullptr, *EDroite = nullptr;
    TVXSkinPanel *PanelEntete = nullptr, *PanelTitrePage = nullptr, *PanelPiedDePage = nullptr;
    TVXLabel *ImpressionEntete = nullptr, *ImpressionTitreDePage = nullptr,
             *ImpressionPiedDePage = nullptr;
    TVXCheckBox *ImpressionDateEtHeure = nullptr, *ImpressionNumeroPage = nullptr,
                *AvecNomBase = nullptr, *ImpressionNomEtablissement = nullptr;
    TVXCheckBox *ChkTitre = nullptr, *ChkPied = nullptr;
    TVXEdit *ETitre = nullptr, *EPied = nullptr;
    TVXLabel *FLblChoixEnteteEtab = nullptr, *FLblChoixPied = nullptr;
    TVXComboBox *ChoixEnteteEtablissement = nullptr, *ChoixPiedDePagePersonnalise = nullptr;
    TVXGroupBox* GBContenu = nullptr;
    TVXSkinPanel* PanelSelection = nullptr;
    TVXSkinTransfert* ZurSelection = nullptr;
    TVXSkinPanel *PanelBoutons = nullptr, *PanelSousListe = nullptr, *PanelSousOnglet = nullptr;
    TVXButton *BoutonPrint = nullptr, *BoutonPreview = nullptr, *BoutonQuitter = nullptr,
              *BoutonFormatImpression = nullptr;

    // The output group.
    TVXPanelTitre* PanelTypeSortie = nullptr;
    TVXRadioButton *RBSortieImprimante = nullptr, *RBSortieEmail = nullptr, *RBSortiePDF = nullptr,
                   *RBSortieIcal = nullptr, *RBSortieMaileva = nullptr;
    TVXSkinPanel *PanelImprimante = nullptr, *PanelEmail = nullptr, *PanelPDF = nullptr,
                 *PanelIcal = nullptr, *PanelMaileva = nullptr;
    TVXLabel *LabelImp1 = nullptr, *LabelImp2 = nullptr, *LabelFormat = nullptr,
             *LabelCopies = nullptr;
    TVXComboBox *ELabelFormat = nullptr, *ELabelCopies = nullptr;
    TVXCheckBox *CopiesTriees = nullptr, *ImpressionNoirEtBlanc = nullptr,
                *AdapterLisibiliteNoirEtBlanc = nullptr, *CBUnDocumentParRessource = nullptr;
    TVXFlatBoutonImage* BoutonImprimante = nullptr;
    TVXLabel* EmailLabelJoindre = nullptr;
    TVXCheckBox *EmailCBAvecPDF = nullptr, *EmailCBProtegerPDF = nullptr,
                *EmailCBPDFImprimable = nullptr, *EmailCBAvecMhtml = nullptr,
                *EmailCBApercu = nullptr, *EmailCBAjusterDansEditeur = nullptr,
                *EmailCBAvecIcal = nullptr;
    TVXFlatBoutonImage *EmailBtnPDFProtegerAvance = nullptr, *EmailBtnPDFOptionsAvancees = nullptr;
    TVXLabel* EmailLabelFormat = nullptr;
    TVXSkinPanel *EmailPanelTailleFormat = nullptr, *EmailPanelSeparateur = nullptr,
                 *EmailPanelIcal = nullptr;
    TVXRadioButton *EmailRBA5 = nullptr, *EmailRBA4 = nullptr, *EmailRBA3 = nullptr,
                   *EmailRBPersonnalise = nullptr;
    TVXLabel *EmailLabelL = nullptr, *EmailLabelH = nullptr;
    TVXEdit *EmailEditL = nullptr, *EmailEditH = nullptr;
    TVXComboBox *EmailComboL = nullptr, *EmailComboH = nullptr;
    TVXRadioButton *EmailRBIcalAvecFuseauHoraire = nullptr, *EmailRBIcalSansFuseauHoraire = nullptr;
    TVXSkinPanel *PDFPanelOptions = nullptr, *PDFPanelDocParRess = nullptr,
                 *PDFPanelProtectionsPDF = nullptr, *PDFPanelDossier = nullptr,
                 *PDFPanelFormat = nullptr;
    TVXCheckBox *PDFCBUnDocumentParRessource = nullptr, *PDFCBProtegerPDF = nullptr,
                *PDFCBPDFImprimable = nullptr, *PDFCBOuvertureDossier = nullptr;
    TVXFlatBoutonImage *PDFBtnProtegerAvance = nullptr, *PDFBtnOptionsPDFAvancees = nullptr;
    TVXLabel *PDFLabelFormat = nullptr, *PDFLabelL = nullptr, *PDFLabelH = nullptr;
    TVXRadioButton *PDFRBA5 = nullptr, *PDFRBA4 = nullptr, *PDFRBA3 = nullptr,
                   *PDFRBPersonnalise = nullptr;
    TVXEdit *PDFEditL = nullptr, *PDFEditH = nullptr;
    TVXComboBox *PDFComboL = nullptr, *PDFComboH = nullptr;
    TVXCheckBox *IcalCBAvecDateDansNomFichier = nullptr, *IcalCBOuvertureDossier = nullptr;

protected:
    void ApresPremiereCreationFenetre() override;

private:
    // VXSkinImprimanteListeDesign.cpp
    void ConstruireChoixDonnees();
    void ConstruireOnglets();
    void ConstruireBoutons();
    void BrancherTransfert();
    void Disposer();
    void DisposerInterieurs();
    void DisposerLignesTitre();
    void AppliquerVisibiliteCadreMMP();
    void RemplirPolices();
    void RemplirTailles();
    // SortieImpression.cpp: the output group.
    void ConstruireSortie();
    void ConstruireSortieImprimante();
    void ConstruireSortieEmail();
    void ConstruireSortiePDF();
    void RemplirCombosUnites();
    void RemplirCopies();
    void LireNomImprimante();
    void DisposerLigneImprimante();
    void DisposerInterieursSortie();
    void ActualiserLibellesSortie();

    RefPtr<IGestionnaireColonnes> FGestionnaire;
    TVXSkinListeParametrable* FListeParametrable = nullptr;
    TypeBoutons FBoutonsVisible{TypeBouton::BoutonFermer, TypeBouton::BoutonApercu,
                                TypeBouton::BoutonImprimer};
    bool FAvecChoixOrientation = true;
    bool FAvecChoixMarges = true;
    bool FAvecChoixPolice = true;
    bool FContenuAffichage = false;
    bool FOptionsAffichage = false;
    bool FOptions2Affichage = false;
    bool FDetailRessources = false;
    std::int32_t FTailleFontMin = 1;
    std::int32_t FTailleFontMax = 40;
};

}  // namespace vx
