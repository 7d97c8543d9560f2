#pragma once
// The showcase of the HTML layout-tree debugger (--vitrine-debugger-html):
// a window, designed at 96 DPI, with an HTML viewer on the left and, on the
// right, the debugger window over it; the tree is loaded, one block is
// chosen (its details in the memo, its outline in the viewer) and the
// rectangle check has marked the node painted lower than measured. The
// tree takes the focus once shown (MontrerFocus, called by the capture).

#include "ui/window/controles/Fiche.h"

namespace vx {

class TVXHTMLViewer;
class TVXHtmlDebugger;

class TVitrineDebuggerHtml : public TForm {
public:
    explicit TVitrineDebuggerHtml(TComponent* AOwner);
    ~TVitrineDebuggerHtml() override;

    void MontrerFocus();

private:
    TVXHTMLViewer* FViewer = nullptr;
    TVXHtmlDebugger* FDebugger = nullptr;
};

}  // namespace vx
