#include "ui/forms/dialogues/VXSkinCadreNCheckBox.h"

#include <algorithm>

#include "foundation/text/ChainesBase.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/html/HTMLUtils.h"

namespace vx {

namespace {

// 96-DPI pixels.
constexpr int kLargeurCadre = 418, kHauteurCadre = 156;
constexpr int kRetraitCadre = 15;
constexpr int kHauteurMaxCadre = 450;
constexpr int kEcartCheckBoxBas = 15;
constexpr int kLargeurCibleCheckBoxBas = 91;

constexpr StringView kSeparateur = u"<br />";

int HauteurAvecMarges(const TControl* AControle) {
    const TMargins& m = AControle->Margins();
    return AControle->Height() + (AControle->AlignWithMargins() ? m.Top + m.Bottom : 0);
}

String EnGras(StringView ATexte) {
    return u"<div style=\"font-weight: bold;\">" + VXHTMLUtils::TexteLignesVersHTML(ATexte) +
           u"</div>";
}

String EnBloc(StringView AContenu) {
    return u"<div>" + String(AContenu) + u"</div>";
}

}  // namespace

TFrameNCheckBox::TFrameNCheckBox(TComponent* AOwner) : TVXFrame(AOwner) {
    const int ppi = CurrentPPI();
    auto dpi = [ppi](int AValeur) { return VXDPI::ValeurSelonDPIDonne(AValeur, ppi); };
    SetBounds(0, 0, dpi(kLargeurCadre), dpi(kHauteurCadre));
    SetPadding({dpi(kRetraitCadre), 0, 0, 0});
    SetParentColor(true);

    FHTMLViewer = new TVXHTMLViewer(this);
    FHTMLViewer->SetParent(this);
    FHTMLViewer->SetAlign(alTop);
    FHTMLViewer->SetAlignWithMargins(true);
    TMargins marges = FHTMLViewer->Margins();
    marges.Left = marges.Right = 0;
    FHTMLViewer->SetMargins(marges);
    FHTMLViewer->CursorEdit = crHandPoint;

    FPanelCheckBox = new TVXSkinPanel(this);
    FPanelCheckBox->SetParent(this);
    FPanelCheckBox->SetAlign(alTop);
    FPanelCheckBox->SetAlignWithMargins(true);
    marges = FPanelCheckBox->Margins();
    marges.Left = dpi(kRetraitCadre);
    marges.Right = marges.Bottom = 0;
    FPanelCheckBox->SetMargins(marges);
    FPanelCheckBox->SetParentColor(true);
    FPanelCheckBox->Hide();

    FCheckBoxBas = new TVXCheckBox(this);
    FCheckBoxBas->SetParent(this);
    FCheckBoxBas->SetAlign(alTop);
    FCheckBoxBas->SetAlignWithMargins(true);
    marges = FCheckBoxBas->Margins();
    marges.Left = marges.Right = 0;
    marges.Top = dpi(kEcartCheckBoxBas);
    FCheckBoxBas->SetMargins(marges);
    FCheckBoxBas->SetAutoSize(true);
    FCheckBoxBas->SetWordWrap(true);
    FCheckBoxBas->SetTargetWidth(kLargeurCibleCheckBoxBas);
    FCheckBoxBas->SetCaption(String());
    FCheckBoxBas->Hide();

    // The box gives the frame at most this height: a longer message scrolls.
    TSizeConstraints contraintes = Constraints();
    contraintes.MaxHeight = dpi(kHauteurMaxCadre);
    SetConstraints(contraintes);
}

TFrameNCheckBox::~TFrameNCheckBox() = default;

const String& TFrameNCheckBox::Texte(int AIndex) const {
    static const String vide;
    if (AIndex < 0 || AIndex >= static_cast<int>(FTextes.size())) return vide;
    return FTextes[static_cast<std::size_t>(AIndex)];
}

void TFrameNCheckBox::SetTexte(int AIndex, StringView AValeur) {
    if (AIndex >= 0 && AIndex < static_cast<int>(FTextes.size())) {
        String valeur = Trim(AValeur);
        String& texte = FTextes[static_cast<std::size_t>(AIndex)];
        if (valeur == texte) return;
        texte = std::move(valeur);
    }
    Reconstruire();
}

void TFrameNCheckBox::AjouterControle(TControl* AControle, int ANiveau, const String& ANom,
                                      int APosition) {
    FPanelCheckBox->HandleNeeded();
    FPanelCheckBox->Show();
    AControle->SetAlignWithMargins(true);
    const TMargins actuelles = AControle->Margins();
    AControle->SetMargins({std::max(0, ANiveau) * actuelles.Left, 0, 0, actuelles.Bottom});
    AControle->SetAlign(alTop);
    AControle->SetParent(FPanelCheckBox);

    TEntree entree{ANom.empty() ? AControle->Caption() : ANom, AControle};
    if (APosition >= 0 && APosition < static_cast<int>(FControles.size()))
        FControles.insert(FControles.begin() + APosition, std::move(entree));
    else
        FControles.push_back(std::move(entree));
}

TControl* TFrameNCheckBox::Controle(StringView ANom) const {
    for (const TEntree& e : FControles)
        if (SameText(e.Nom, ANom)) return e.Controle;
    return nullptr;
}

std::vector<TControl*> TFrameNCheckBox::Controles() const {
    std::vector<TControl*> controles;
    controles.reserve(FControles.size());
    for (const TEntree& e : FControles) controles.push_back(e.Controle);
    return controles;
}

int TFrameNCheckBox::NbControlesVisibles() const {
    return static_cast<int>(std::count_if(FControles.begin(), FControles.end(),
                                          [](const TEntree& e) { return e.Controle->Visible(); }));
}

String TFrameNCheckBox::NomIemeControleVisible(unsigned AIeme) const {
    unsigned rang = 0;
    for (const TEntree& e : FControles) {
        if (!e.Controle->Visible()) continue;
        if (rang++ == AIeme) return e.Nom;
    }
    return String();
}

void TFrameNCheckBox::AjusterPanel() {
    for (const TEntree& e : FControles) {
        auto* bouton = dynamic_cast<TButtonChoix*>(e.Controle);
        if (!bouton) continue;
        TMargins marges = bouton->Margins();
        marges.Right =
            std::max(0, FPanelCheckBox->Width() - marges.Left - bouton->LargeurNaturelle());
        bouton->SetMargins(marges);
    }
    const std::vector<TControl*> controles = Controles();
    FPanelCheckBox->SetHeight(VXControlsUtils::EmpilerControles(controles));
}

String TFrameNCheckBox::ConstruireHTML() const {
    String html;
    auto ajouter = [&html](const String& APartie) {
        if (!html.empty()) html += kSeparateur;
        html += APartie;
    };
    if (!FTextes[kTitreMessage].empty()) ajouter(EnGras(FTextes[kTitreMessage]));
    if (!FTextes[kTexteMessage].empty())
        ajouter(EnBloc(FDisplayHTML ? FTextes[kTexteMessage]
                                    : VXHTMLUtils::TexteLignesVersHTML(FTextes[kTexteMessage])));
    if (!FTextes[kTitreQuestion].empty()) ajouter(EnGras(FTextes[kTitreQuestion]));
    if (!FTextes[kTexteQuestion].empty())
        ajouter(EnBloc(VXHTMLUtils::TexteLignesVersHTML(FTextes[kTexteQuestion])));
    return html;
}

void TFrameNCheckBox::Reconstruire() {
    HandleNeeded();
    FCheckBoxBas->SetVisible(!FTextes[kTexteCheckBoxBas].empty());
    FCheckBoxBas->SetCaption(FTextes[kTexteCheckBoxBas]);

    const String html = ConstruireHTML();
    FHTMLViewer->SetVisible(!html.empty());
    if (FHTMLViewer->Visible()) {
        const TMargins& m = FHTMLViewer->Margins();
        int hauteur = Constraints().MaxHeight - m.Top - m.Bottom;
        if (FCheckBoxBas->Visible()) hauteur -= HauteurAvecMarges(FCheckBoxBas);
        if (FPanelCheckBox->Visible()) hauteur -= HauteurAvecMarges(FPanelCheckBox);
        FHTMLViewer->SetTailleMax(FHTMLViewer->Width(), std::max(1, hauteur));
        FHTMLViewer->SetHTMLString(html);
        FHTMLViewer->SetTailleMax(0, 0);
    }
    const std::vector<TControl*> parties{FHTMLViewer, FPanelCheckBox, FCheckBoxBas};
    VXControlsUtils::EmpilerControles(parties);
}

}  // namespace vx
