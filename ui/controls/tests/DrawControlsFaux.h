/*
 * Extends the real TDrawControl so that paints, mouse calls and lifecycle hooks leave entries in
 * public vectors a test can compare. Painting also sets the text rectangle to the whole bounds, so
 * cut captions can be worked out from the control's width.
 */
#pragma once
// A drawn control for the tests: it writes its caption in its bounds and
// notes each paint (on which canvas, hot or not) and each mouse call.

#include <string>
#include <vector>

#include "ui/controls/dessines/DrawControls.h"
#include "ui/window/CanvasEnregistreur.h"

namespace vx::tests {

class TControleFaux : public TDrawControl {
public:
    using TDrawControl::TDrawControl;

    struct TPeinture {
        TCanvas* Canvas;
        bool Hot;
        TPoint Position;
    };

    std::vector<TPeinture> Peintures;
    std::vector<std::string> Journal;
    bool LeverEnPeignant = false;
    int LargeurNaturelle = 30;

    void Dessiner() override {
        // Recorded before the optional throw, so a paint that fails still leaves its entry, with
        // the position in force at that moment.
        Peintures.push_back({GetCanvas(), Hot(), FPosition});
        if (LeverEnPeignant) throw std::runtime_error("peinture");
        FTextRect = GetBoundsRect();
        if (TCanvas* canvas = GetCanvas())
            canvas->TextRect(FTextRect, FTextRect.Left, FTextRect.Top, FCaption);
    }
    int MesurerLargeurNaturelle() override { return LargeurNaturelle; }
    bool MouseUp(TShiftState AShift, int X, int Y) override {
        Journal.push_back("MouseUp(" + std::to_string(X) + "," + std::to_string(Y) + ")");
        return TDrawControl::MouseUp(AShift, X, Y);
    }
    void MouseEnter() override { Journal.push_back("MouseEnter"); }
    void MouseLeave() override { Journal.push_back("MouseLeave"); }
    void CalculerTailleTexte() override { Journal.push_back("CalculerTailleTexte"); }
    void Initialiser() override { Journal.push_back("Initialiser"); }
    void Finaliser() override {
        if (JournalDestruction) JournalDestruction->push_back("Finaliser");
    }

    // Points to a journal owned by the test, since Journal is destroyed with the control and could
    // not be read after Finaliser.
    std::vector<std::string>* JournalDestruction = nullptr;
    using TDrawControl::FPreferredWidth;
};

}  // namespace vx::tests
