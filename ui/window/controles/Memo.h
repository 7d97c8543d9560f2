#pragma once
// TMemo: a multi-line edit over Qt's native plain-text edit. Keys go
// through the control's key pipeline first, as for TEdit. The text is kept
// by the control too: it survives the window's re-creation.
//
// Text: lines are joined by CR LF, whatever separates them natively (a new
// paragraph, or the line break Shift+Return types); SetText takes CR LF,
// a lone CR or a lone LF as a line end. Positions and lengths (SelStart,
// SelLength, MaxLength) count UTF-16 units of that text, a line end two.
//
// Keys: Return always makes a new line (the form's default button does
// not take it); Tab moves to the next control unless WantTabs, when it
// types a tab; Escape reaches the control's KeyPress before the form's
// cancel button.
//
//   auto* memo = new TMemo(this);
//   memo->SetScrollBars(ssVertical);
//   memo->SetText(u"Première ligne\r\nSeconde ligne");
//   memo->SetSel(memo->Longueur(), 0);   // caret at the end
//   memo->LineScroll(memo->LineCount()); // the last line in view

#include <algorithm>

#include "ui/window/controles/ControleFenetre.h"

class QPlainTextEdit;

namespace vx {

enum TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);

    String Text() const;
    void SetText(String ATexte);
    // The text's length in UTF-16 units, CR LF counting two.
    int Longueur() const { return static_cast<int>(Caption().size()); }
    // What the user may type or paste at most (0: no limit); a text set by
    // the program is kept whole.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int ALongueur) { FMaxLength = std::max(0, ALongueur); }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool A);
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool A);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool A);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle A);

    // Selection, in positions of Text().
    int SelStart() const;
    int SelLength() const;
    // Selects ALength units from AStart and brings the caret into view.
    void SetSel(int AStart, int ALength);
    void SelectAll() { SetSel(0, Longueur()); }

    // Lines of the text (a text without a line end is one line).
    int LineCount() const;
    // The first line shown at the top, counted in lines as laid out (a
    // wrapped line counts as many as it takes).
    int FirstVisibleLine() const;
    // Scrolls by ALignes laid-out lines (up when negative), within the text.
    void LineScroll(int ALignes);

    TNotifyEvent OnChange;

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    void Dispatch(TMessage& AMessage) override;

private:
    QPlainTextEdit* Edition() const;
    void AppliquerReglages(QPlainTextEdit& AEdition) const;
    // What the user added beyond MaxLength is taken back.
    void Limiter(QPlainTextEdit& AEdition, int APosition, int AAjoutes);

    int FMaxLength = 0;
    bool FReadOnly = false;
    bool FWantTabs = false;
    bool FWordWrap = true;
    TScrollStyle FScrollBars = ssNone;
    // Set while the program gives the native edit its text.
    bool FEcritParProgramme = false;
};

}  // namespace vx
