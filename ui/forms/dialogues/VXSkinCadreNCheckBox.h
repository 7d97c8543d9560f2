#pragma once
// TFrameNCheckBox: the content of the boxes that ask more than a text and
// a row of buttons. From the top: an HTML viewer with the message (bold
// title, text, bold question title, question), a panel of check boxes,
// radio buttons and choice buttons (TButtonChoix) stacked in their order,
// and one check box at the bottom ("Ne plus poser la question").
//
//   cadre->SetTexte(kTexteMessage, u"Supprimer 3 fichiers ?");
//   cadre->AjouterControle(caseACocher, 1, u"archives", -1);  // indented once
//   cadre->AjusterPanel();
//   cadre->Reconstruire();
//
// The texts are plain text, escaped for HTML, except the message text
// when DisplayHTML is set: that one is inserted as mark-up, so DisplayHTML
// is only for fixed templates written by the program, never for a text
// that comes from a server, a file or a user.
//
// Ownership: the frame owns the controls added to it (their Owner); the
// list of names only refers to them. The frame never grows above
// Constraints.MaxHeight (450 px at 96 DPI): a longer message scrolls in
// the viewer.

#include <array>
#include <vector>

#include "foundation/core/Exception.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TVXHTMLViewer;
class TVXSkinPanel;
class TVXCheckBox;

VX_RESOURCESTRING(VXSkinCadreNCheckBox_RS_PasUneCase,
                  u"« %s » n'est ni une case à cocher ni un bouton radio");

// A control asked as a check box or radio button is neither.
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};

// A choice button of the check-box panel; it keeps its natural width at
// the left of the panel.
class TButtonChoix : public TVXButton {
public:
    using TVXButton::TVXButton;
    // The width its caption gives it, taken before it is aligned.
    int LargeurNaturelle() const { return FLargeurNaturelle; }
    void MesurerLargeurNaturelle() { FLargeurNaturelle = Width(); }

private:
    int FLargeurNaturelle = 0;
};

// The five texts of the frame, in the order of the message.
enum TTexteNCheckBox : int {
    kTitreMessage,
    kTexteMessage,
    kTitreQuestion,
    kTexteQuestion,
    kTexteCheckBoxBas
};

class TFrameNCheckBox : public TVXFrame {
public:
    explicit TFrameNCheckBox(TComponent* AOwner);
    ~TFrameNCheckBox() override;

    TVXHTMLViewer* HTMLViewer() const { return FHTMLViewer; }
    TVXSkinPanel* PanelCheckBox() const { return FPanelCheckBox; }
    TVXCheckBox* CheckBoxBas() const { return FCheckBoxBas; }

    const String& Texte(int AIndex) const;
    // Stores the trimmed value and rebuilds when it changed; an index
    // outside the five texts only rebuilds.
    void SetTexte(int AIndex, StringView AValeur);
    bool DisplayHTML() const { return FDisplayHTML; }
    // Read at the next rebuild.
    void SetDisplayHTML(bool AValeur) { FDisplayHTML = AValeur; }

    // Places AControle (a check box, radio button or choice button owned
    // by the frame) in the panel, indented by ANiveau left margins, and
    // registers it under ANom (its caption when ANom is empty), at
    // APosition when that is a place of the list, else at the end.
    void AjouterControle(TControl* AControle, int ANiveau, const String& ANom, int APosition);
    // The control registered under ANom (case ignored); nullptr when none.
    TControl* Controle(StringView ANom) const;
    // The registered controls in display order.
    std::vector<TControl*> Controles() const;
    int NbControlesVisibles() const;
    // The name of the AIeme visible control (from 0); empty when none.
    String NomIemeControleVisible(unsigned AIeme) const;

    // Choice buttons back to their natural width, then the controls
    // stacked and the panel as high as them.
    void AjusterPanel();
    // The bottom check box, the viewer's HTML and size, and the three
    // parts stacked.
    void Reconstruire();
    // The HTML the viewer is given from the texts now.
    String ConstruireHTML() const;

private:
    struct TEntree {
        String Nom;
        TControl* Controle;
    };

    TVXHTMLViewer* FHTMLViewer = nullptr;
    TVXSkinPanel* FPanelCheckBox = nullptr;
    TVXCheckBox* FCheckBoxBas = nullptr;
    std::array<String, 5> FTextes;
    std::vector<TEntree> FControles;
    bool FDisplayHTML = false;
};

}  // namespace vx
