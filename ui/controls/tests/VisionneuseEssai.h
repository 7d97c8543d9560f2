#pragma once
// The fixture of the viewer's tests: a viewer of 420 × 300 at (10, 10) in
// a shown borderless form, with the substitution fonts registered.

#include <gtest/gtest.h>

#include <QPoint>
#include <memory>
#include <vector>

#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {

class TestVisionneuse : public TestReglagesRestaures {
protected:
    TestVisionneuse() {
        EXPECT_TRUE(InscrirePolicesSubstitution());
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 700, 500);
        V = new TVXHTMLViewer(Forme.get());
        V->SetParent(Forme.get());
        V->SetBounds(10, 10, 420, 300);
        Forme->Show();
        Pomper();
    }
    ~TestVisionneuse() override {
        Forme.reset();
        Pomper();
    }

    // What the viewer asked and told about its in-place edits: the texts
    // it asked to accept, with the answer the test gives, and the changes.
    struct TSuiviEditions {
        std::vector<String> Demandes;
        int Changes = 0;
        bool Accepter = true;
    };
    void SuivreEditions(TSuiviEditions& ASuivi) {
        V->OnCanEdit = [&ASuivi](auto*, THtmlInLine*, bool& AAccept, const String& AText) {
            ASuivi.Demandes.push_back(AText);
            AAccept = ASuivi.Accepter;
        };
        V->OnInlineChanged = [&ASuivi](auto*, THtmlInLine*) { ++ASuivi.Changes; };
    }

    // A client point of the viewer from a document point.
    QPoint Client(TPoint ADoc) const { return {ADoc.X, ADoc.Y - V->VertScrollBar().Position()}; }

    std::unique_ptr<TForm> Forme;
    TVXHTMLViewer* V = nullptr;
    quint64 FInstant = 100000;
};

}  // namespace vx::tests
