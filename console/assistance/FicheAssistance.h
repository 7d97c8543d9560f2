#pragma once
// TFicheAssistance: the support window. A header ("BIENVENUE DANS LE
// SERVICE D'ASSISTANCE" and the provider's picture), then three sections
// of buttons, each running its action: "EN CE MOMENT" (the last five
// questions at most, shown only when there are some), "LES RÉPONSES À MES
// QUESTIONS" (seven columns for exactly seven answers, six otherwise) and
// "SERVICE PERSONNALISÉ" (three columns), then a footer of flat buttons and
// links. An action whose visibility is GVAA_Invisible gets no control; one
// that is GVAA_VisibleDisabled a disabled one. The window owns the actions
// it was given and frees them with itself.
//
//   TFicheAssistance fiche(principale, jeu, fournisseur);
//   fiche.ShowModal();
//
// UI thread only.

#include <cstddef>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "support/actions/ActionAssistance.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/TypeJeuCouleur.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXSkinPanel;

VX_RESOURCESTRING(FicheAssistance_RS_Bienvenue, u"BIENVENUE DANS LE SERVICE D'ASSISTANCE");
VX_RESOURCESTRING(FicheAssistance_RS_EnCeMoment, u"EN CE MOMENT");
VX_RESOURCESTRING(FicheAssistance_RS_Reponses, u"LES RÉPONSES À MES QUESTIONS");
VX_RESOURCESTRING(FicheAssistance_RS_Service, u"SERVICE PERSONNALISÉ");

// The colour of the section titles and of the services' captions.
inline constexpr TColor kCouleurTitreAssistance{0x515459};
// A button's margins in its section.
inline constexpr int kMargeBoutonAssistance = 8;
inline constexpr int kMargeBasBoutonAssistance = 6;
inline constexpr std::size_t kQuestionsAssistanceMax = 5;

// The columns of the answers' section.
int ColonnesReponsesAssistance(std::size_t ANombre);
// The first question shown of ANombre: the last five at most.
std::size_t PremiereQuestionAssistance(std::size_t ANombre);
// A button's width in a section of that client width.
int LargeurBoutonAssistance(int ALargeurClient, int AColonnes);

// The width of the window's client area at 96 DPI.
inline constexpr int kLargeurFicheAssistance = 760;

// A section's button: its click runs the bound action (not owned).
class TFlatBoutonAssistance : public TVXFlatBoutonImage {
public:
    TFlatBoutonAssistance(TComponent* AOwner, TActionAssistance* AAction)
        : TVXFlatBoutonImage(AOwner), FActionAssistance(AAction) {}
    void Click() override;
    TActionAssistance* ActionAssistance() const { return FActionAssistance; }

private:
    TActionAssistance* FActionAssistance;
};

// A footer's link.
class TLabelLienAssistance : public TVXLabel {
public:
    TLabelLienAssistance(TComponent* AOwner, TActionAssistance* AAction)
        : TVXLabel(AOwner), FActionAssistance(AAction) {}
    void Click() override;
    TActionAssistance* ActionAssistance() const { return FActionAssistance; }

private:
    TActionAssistance* FActionAssistance;
};

class TFicheAssistance : public TVXSkinForm {
public:
    // AFournisseur may be nil: the sections stay empty.
    TFicheAssistance(TComponent* AOwner, const TJeuxCouleurs& AJeuxCouleurs,
                     RefPtr<IFournisseurActionsAssistance> AFournisseur);
    ~TFicheAssistance() override;

    // The controls made, per section, in their order.
    const std::vector<TFlatBoutonAssistance*>& BoutonsQuestions() const { return FQuestions; }
    const std::vector<TFlatBoutonAssistance*>& BoutonsReponses() const { return FReponses; }
    const std::vector<TFlatBoutonAssistance*>& BoutonsServices() const { return FServices; }
    const std::vector<TControl*>& ControlesFooter() const { return FFooter; }
    int ColonnesReponses() const { return FColonnesReponses; }

    TVXSkinPanel* PanelEntete = nullptr;
    TVXFlatBoutonImage* BtnFermer = nullptr;
    TVXSkinPanel* PanelQuestions = nullptr;
    TVXSkinPanel* PanelReponses = nullptr;
    TVXSkinPanel* PanelServices = nullptr;
    TVXSkinPanel* PanelFooter = nullptr;

    // The frame's colour, one pixel round the window.
    TColor CouleurCadre() const { return FJeuxCouleurs.CouleurSombre; }

protected:
    void Resize() override;
    // The width is fixed at the screen's resolution: neither the window
    // system nor a smaller screen narrows it.
    void DoShow() override;
    void PaintWindow(TCanvas& ACanvas) override;

private:
    TVXSkinPanel* Section(const ChaineRessource& ATitre, TypeCodeChar AGlyphe, int ATailleGlyphe,
                          TColor AFond);
    TFlatBoutonAssistance* Bouton(TVXSkinPanel* ASection, TActionAssistance* AAction, TColor AFace,
                                  TColor ATexte, TypeFlatTextLayout ALayout,
                                  TVXFlatBoutonImage::TypeFaceStyle AStyle);
    void Disposer();

    TJeuxCouleurs FJeuxCouleurs;
    const TGraphic* FImageEntete = nullptr;
    TVXFlatBoutonImage* FBoutonImageEntete = nullptr;
    const TGraphic* FImageLogo = nullptr;
    TVXFlatBoutonImage* FBoutonLogo = nullptr;
    ActionsAssistance FActions;
    std::vector<TFlatBoutonAssistance*> FQuestions, FReponses, FServices;
    std::vector<TControl*> FFooter;
    int FColonnesReponses = 6;
};

}  // namespace vx
