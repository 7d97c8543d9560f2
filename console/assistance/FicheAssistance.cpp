#include "console/assistance/FicheAssistance.h"

#include <algorithm>

#include "console/dialogues/BoutonsFiche.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/drawing/images/ImagePngVX.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Dpi.h"
#include "ui/window/Messages.h"
#include "ui/window/Souris.h"

namespace vx {

namespace {

constexpr TypeCodeChar kGlypheFermer = 59786;
constexpr TypeCodeChar kGlypheReponses = 61546;
constexpr TypeCodeChar kGlypheQuestions = 59769;
constexpr TypeCodeChar kGlypheServices = 62141;
constexpr int kLargeurFiche = kLargeurFicheAssistance;
constexpr int kHauteurEntete = 56;
constexpr int kHauteurBoutonGrand = 96;

// Lays the section's buttons out in AColonnes columns, left to right and
// top down, under its title; the section takes the height they need.
void PlacerBoutons(TVXSkinPanel* ASection, const std::vector<TFlatBoutonAssistance*>& ABoutons,
                   int AColonnes, int AHauteur, int AHautTitre) {
    if (!ASection) return;
    const int largeur = LargeurBoutonAssistance(ASection->ClientWidth(), AColonnes);
    for (std::size_t i = 0; i < ABoutons.size(); ++i) {
        const int colonne = static_cast<int>(i) % AColonnes;
        const int ligne = static_cast<int>(i) / AColonnes;
        ABoutons[i]->SetBounds(
            kMargeBoutonAssistance + colonne * (largeur + 2 * kMargeBoutonAssistance),
            AHautTitre + ligne * (AHauteur + kMargeBasBoutonAssistance), largeur, AHauteur);
    }
    const int lignes =
        ABoutons.empty() ? 0 : (static_cast<int>(ABoutons.size()) - 1) / AColonnes + 1;
    ASection->SetHeight(AHautTitre + lignes * (AHauteur + kMargeBasBoutonAssistance) +
                        AHautTitre / 2);
}

// The action's picture on the button; a picture the program lacks (the
// cache's clear stand-in, which cannot be copied by its name) leaves the
// button without one.
void PoserImage(TVXFlatBoutonImage* ABouton, const TGraphic* AImage) {
    auto* png = dynamic_cast<const TVXPngImage*>(AImage);
    if (!png) return;
    try {
        ABouton->SetImage(png);
    } catch (const std::exception&) {
        AbandonnerErreur(u"TFicheAssistance.PoserImage");
    }
}

}  // namespace

int ColonnesReponsesAssistance(std::size_t ANombre) {
    return ANombre == 7 ? 7 : 6;
}

std::size_t PremiereQuestionAssistance(std::size_t ANombre) {
    return ANombre > kQuestionsAssistanceMax ? ANombre - kQuestionsAssistanceMax : 0;
}

int LargeurBoutonAssistance(int ALargeurClient, int AColonnes) {
    if (AColonnes <= 0) return 0;
    return (ALargeurClient - AColonnes * 2 * kMargeBoutonAssistance - 1) / AColonnes;
}

void TFlatBoutonAssistance::Click() {
    TVXFlatBoutonImage::Click();
    if (FActionAssistance) FActionAssistance->Execute();
}

void TLabelLienAssistance::Click() {
    TVXLabel::Click();
    if (FActionAssistance) FActionAssistance->Execute();
}

TVXSkinPanel* TFicheAssistance::Section(const ChaineRessource& ATitre, TypeCodeChar AGlyphe,
                                        int ATailleGlyphe, TColor AFond) {
    auto* section = PlacerAligne<TVXSkinPanel>(this, this, u"", alTop);
    section->SetColor(AFond);
    auto* glyphe = new TVXFlatBoutonImage(this);
    glyphe->SetParent(section);
    glyphe->SetDrawButtonFace(false);
    // A faceless button fills its rectangle with its face colour, a light
    // grey by default: the section's own keeps the glyph on its background.
    glyphe->SetFaceColor(AFond);
    glyphe->SetCaractereOrnafont(AGlyphe, kCouleurTitreAssistance);
    glyphe->SetBounds(kMargeBoutonAssistance, 6, 2 * ATailleGlyphe, 2 * ATailleGlyphe);
    auto* titre = PlacerAligne<TVXLabel>(this, section, u"", alNone);
    titre->SetCaption(ChargerChaineRessource(ATitre));
    titre->Font().SetSize(12);
    titre->Font().SetStyle(TFontStyles{fsBold});
    titre->Font().SetColor(kCouleurTitreAssistance);
    titre->SetLeft(glyphe->Left() + glyphe->Width() + 4);
    titre->SetTop(6);
    return section;
}

TFlatBoutonAssistance* TFicheAssistance::Bouton(TVXSkinPanel* ASection, TActionAssistance* AAction,
                                                TColor AFace, TColor ATexte,
                                                TypeFlatTextLayout ALayout,
                                                TVXFlatBoutonImage::TypeFaceStyle AStyle) {
    auto* bouton = new TFlatBoutonAssistance(this, AAction);
    bouton->SetParent(ASection);
    bouton->SetCaption(AAction->Caption());
    bouton->SetCaptionLineCount(2);
    bouton->SetCaptionLayout(ALayout);
    bouton->SetFaceStyle(AStyle);
    bouton->SetFaceColor(AFace);
    bouton->Font().SetSize(10);
    bouton->Font().SetStyle(TFontStyles{fsBold});
    bouton->Font().SetColor(ATexte);
    // Its own font from now on: the section's, at a change of resolution,
    // would replace it.
    bouton->FontChanged();
    bouton->TabStop = false;
    PoserImage(bouton, AAction->Image());
    bouton->SetEnabled(AAction->Visibilite() != GVAA_VisibleDisabled);
    return bouton;
}

TFicheAssistance::TFicheAssistance(TComponent* AOwner, const TJeuxCouleurs& AJeuxCouleurs,
                                   RefPtr<IFournisseurActionsAssistance> AFournisseur)
    : TVXSkinForm(AOwner), FJeuxCouleurs(AJeuxCouleurs) {
    SetName(u"FicheAssistance");
    BorderStyle = bsNone;
    SetClientSize(kLargeurFiche, 400);

    PanelEntete = PlacerAligne<TVXSkinPanel>(this, this, u"PanelEntete", alTop);
    PanelEntete->SetHeight(kHauteurEntete);
    PanelEntete->SetColor(FJeuxCouleurs.CouleurFoncee);
    // A press on the header moves the borderless window; the panel lets go
    // of the pointer so that the window system can follow it.
    PanelEntete->OnMouseDown = [this](TControl*, TMouseButton AButton, TShiftState, int, int) {
        if (AButton != mbLeft) return;
        ReleaseCapture();
        Perform(WM_SYSCOMMAND, SC_DRAGMOVE, 0);
    };
    // Room for the frame painted round the sections.
    SetPadding({1, 1, 1, 1});
    auto* bienvenue = PlacerAligne<TVXLabel>(this, PanelEntete, u"LabelBienvenue", alNone);
    bienvenue->SetCaption(ChargerChaineRessource(FicheAssistance_RS_Bienvenue));
    bienvenue->Font().SetSize(16);
    bienvenue->Font().SetStyle(TFontStyles{fsBold});
    bienvenue->Font().SetColor(clWhite);
    bienvenue->SetLeft(kMargeBoutonAssistance);
    bienvenue->SetTop(kHauteurEntete / 4);
    BtnFermer = new TVXFlatBoutonImage(this);
    BtnFermer->SetName(u"BtnFermer");
    BtnFermer->SetParent(PanelEntete);
    BtnFermer->SetDrawButtonFace(false);
    // The white glyph on the header's colour: on the default light face it
    // would be a white square.
    BtnFermer->SetFaceColor(PanelEntete->Color());
    BtnFermer->SetCaractereOrnafont(kGlypheFermer, clWhite);
    BtnFermer->SetBounds(kLargeurFiche - 28, 4, 24, 24);
    BtnFermer->OnClick = [this](TControl*) { Close(); };

    ActionsAssistance questions, reponses, services, footers;
    if (AFournisseur) {
        FImageEntete = GetImageRessource(AFournisseur->GetContexte());
        questions = AFournisseur->GetQuestions();
        reponses = AFournisseur->GetReponses();
        services = AFournisseur->GetServices();
        footers = AFournisseur->GetFooters();
    }
    if (auto* png = dynamic_cast<const TVXPngImage*>(FImageEntete)) {
        auto* image = new TVXFlatBoutonImage(this);
        image->SetName(u"ImageEntete");
        image->SetParent(PanelEntete);
        image->SetDrawButtonFace(false);
        // Without a face colour the picture's clear pixels would show the
        // unpainted buffer.
        image->SetFaceColor(PanelEntete->Color());
        PoserImage(image, png);
        image->SetBounds(0, 0, png->Width(), png->Height());
        FBoutonImageEntete = image;
    }

    const TColor faceBouton = TColor{0xF0F0F0};
    if (!questions.empty()) {
        PanelQuestions = Section(FicheAssistance_RS_EnCeMoment, kGlypheQuestions, 8, clBtnFace);
        for (std::size_t i = PremiereQuestionAssistance(questions.size()); i < questions.size();
             ++i)
            if (questions[i]->Visibilite() != GVAA_Invisible)
                FQuestions.push_back(Bouton(PanelQuestions, questions[i].get(), faceBouton,
                                            questions[i]->CaptionClr(), ftlBottom,
                                            TVXFlatBoutonImage::fsRoundRect));
    }
    PanelReponses = Section(FicheAssistance_RS_Reponses, kGlypheReponses, 12, clWhite);
    FColonnesReponses = ColonnesReponsesAssistance(reponses.size());
    for (const auto& a : reponses)
        if (a->Visibilite() != GVAA_Invisible)
            FReponses.push_back(Bouton(PanelReponses, a.get(), FJeuxCouleurs.CouleurFoncee, clWhite,
                                       ftlBottom, TVXFlatBoutonImage::fsRoundRect));
    PanelServices = Section(FicheAssistance_RS_Service, kGlypheServices, 12, clBtnFace);
    for (const auto& a : services)
        if (a->Visibilite() != GVAA_Invisible)
            FServices.push_back(Bouton(PanelServices, a.get(), faceBouton, kCouleurTitreAssistance,
                                       ftlRight, TVXFlatBoutonImage::fsRounded));

    PanelFooter = PlacerAligne<TVXSkinPanel>(this, this, u"PanelFooter", alTop);
    PanelFooter->SetColor(FJeuxCouleurs.CouleurSombre);
    auto* logo = new TVXFlatBoutonImage(this);
    logo->SetName(u"ImageLogo");
    logo->SetParent(PanelFooter);
    logo->SetDrawButtonFace(false);
    logo->SetFaceColor(PanelFooter->Color());
    // The cache's picture, drawn for the screen's resolution; the button's
    // own resource loading would take it for a strip of state images.
    FImageLogo = GetImageRessource(u"AssistanceLogoVelmont");
    PoserImage(logo, FImageLogo);
    FBoutonLogo = logo;
    // The image buttons first, then the links, each kind right-aligned.
    for (const TActionFooter::TypeCtrlFooter genre : {TActionFooter::cfFlat, TActionFooter::cfLien})
        for (const auto& a : footers) {
            auto* footer = dynamic_cast<TActionFooter*>(a.get());
            if (!footer || footer->CtrlFooter() != genre || a->Visibilite() == GVAA_Invisible)
                continue;
            TControl* controle = nullptr;
            if (genre == TActionFooter::cfFlat) {
                auto* b = new TFlatBoutonAssistance(this, a.get());
                b->SetParent(PanelFooter);
                b->SetDrawButtonFace(false);
                b->SetFaceColor(PanelFooter->Color());
                PoserImage(b, a->Image());
                b->Hint = a->Caption();
                b->ShowHint = true;
                controle = b;
            } else {
                auto* l = new TLabelLienAssistance(this, a.get());
                l->SetParent(PanelFooter);
                l->SetCaption(a->Caption());
                l->Font().SetColor(clWhite);
                l->Font().SetSize(9);
                l->FontChanged();
                controle = l;
            }
            controle->SetAlign(alRight);
            controle->SetEnabled(a->Visibilite() != GVAA_VisibleDisabled);
            FFooter.push_back(controle);
        }

    for (ActionsAssistance* liste : {&questions, &reponses, &services, &footers})
        for (auto& a : *liste) FActions.push_back(std::move(a));
    Disposer();
}

TFicheAssistance::~TFicheAssistance() = default;

void TFicheAssistance::Disposer() {
    // Measures of 96 DPI at the screen's resolution.
    const int titre = MulDiv(32, DpiCourant(), 96);
    const int grand = MulDiv(kHauteurBoutonGrand, DpiCourant(), 96);
    PlacerBoutons(PanelQuestions, FQuestions, static_cast<int>(kQuestionsAssistanceMax), grand,
                  titre);
    PlacerBoutons(PanelReponses, FReponses, FColonnesReponses, grand, titre);
    // Three lines of the services' text.
    TBitmap mesure;
    mesure.SetSize(1, 1);
    mesure.Canvas().Font.SetSize(10);
    mesure.Canvas().Font.SetStyle(TFontStyles{fsBold});
    PlacerBoutons(PanelServices, FServices, 3, 3 * mesure.Canvas().TextHeight(u"0"), titre);
    // The footer fits the logo, placed at its drawn size like the header's
    // picture.
    const int marge = MulDiv(kMargeBasBoutonAssistance, DpiCourant(), 96);
    const int coteLogo = FImageLogo ? FImageLogo->Height() : 0;
    if (FBoutonLogo && FImageLogo)
        FBoutonLogo->SetBounds(MulDiv(kMargeBoutonAssistance, DpiCourant(), 96), marge,
                               FImageLogo->Width(), coteLogo);
    PanelFooter->SetHeight(std::max(coteLogo, MulDiv(24, DpiCourant(), 96)) + 2 * marge);
    int hauteur = 0;
    for (TVXSkinPanel* p : {PanelEntete, PanelQuestions, PanelReponses, PanelServices, PanelFooter})
        if (p) {
            hauteur += p->Height();
            if (p->AlignWithMargins()) hauteur += p->Margins().Top + p->Margins().Bottom;
        }
    // The height alone: the width is the form's, scaled with it. The
    // padding keeps the frame's room.
    SetHeight(Height() - ClientHeight() + hauteur + Padding().Top + Padding().Bottom);
    // At the screen's resolution, inside the header (narrower than the
    // form by the frame's padding and its margins), so that the scaling does
    // not push it past the edge.
    const int coteFermer = MulDiv(24, DpiCourant(), 96), ecart = MulDiv(4, DpiCourant(), 96);
    BtnFermer->SetBounds(PanelEntete->ClientWidth() - coteFermer - ecart, ecart, coteFermer,
                         coteFermer);
    // The picture is drawn at the screen's resolution already: placed, not
    // scaled, left of the close button and centred on the header.
    if (FBoutonImageEntete) {
        const int w = FImageEntete->Width(), h = FImageEntete->Height();
        FBoutonImageEntete->SetBounds(ClientWidth() - MulDiv(40, DpiCourant(), 96) - w,
                                      (PanelEntete->Height() - h) / 2, w, h);
    }
}

void TFicheAssistance::DoShow() {
    HandleNeeded();
    const int largeur = MulDiv(kLargeurFiche, DpiCourant(), 96) + Width() - ClientWidth();
    TSizeConstraints contraintes = Constraints();
    contraintes.MinWidth = contraintes.MaxWidth = largeur;
    SetConstraints(contraintes);
    SetWidth(largeur);
    TVXSkinForm::DoShow();
}

void TFicheAssistance::PaintWindow(TCanvas& ACanvas) {
    TVXSkinForm::PaintWindow(ACanvas);
    ACanvas.Pen.Color = CouleurCadre();
    ACanvas.Brush.Style = bsClear;
    const TRect r = ClientRect();
    ACanvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

void TFicheAssistance::Resize() {
    TVXSkinForm::Resize();
    if (PanelFooter) Disposer();
}

}  // namespace vx
