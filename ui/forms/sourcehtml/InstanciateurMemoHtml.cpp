#include "ui/forms/sourcehtml/InstanciateurMemoHtml.h"

#include <memory>

#include "ui/controls/services/I_HTMLDebug.h"
#include "ui/forms/sourcehtml/FicheSourceHtml.h"
#include "ui/forms/sourcehtml/MemoHtmlDebug.h"

namespace vx {

namespace {

// A memo owned by its owner component, through the viewer's interface; the
// dialog makes a memo of its own each time it opens.
class TMemoHtmlInterface : public Implements<TObjetInterfacable, IHTMLMemoDebug> {
public:
    explicit TMemoHtmlInterface(TComponent* AOwner) : FMemo(new TVXHTMLMemoDebug(AOwner)) {
        // Without an owner nothing would free it.
        if (!AOwner) FPossede.reset(FMemo);
    }
    void AcceptSuggestion(const String& AText) override { FMemo->AcceptSuggestion(AText); }
    bool ShowSourceDialog(const String& AText, TRect& ARect, TApplyProc AApply) override {
        return MontrerSourceHtml(AText, ARect, std::move(AApply));
    }

private:
    TVXHTMLMemoDebug* FMemo;
    std::unique_ptr<TVXHTMLMemoDebug> FPossede;
};

class TInstanciateurMemoHtml : public Implements<TObjetInterfacable, IInstanciateurMemoDebugger> {
public:
    RefPtr<IHTMLMemoDebug> Instancier(TComponent* AOwner) override {
        return RefPtr<IHTMLMemoDebug>(Creer<TMemoHtmlInterface>(AOwner));
    }
};

}  // namespace

void InscrireMemoHtmlDebug() {
    GInstanciateurMemoDebugger =
        RefPtr<IInstanciateurMemoDebugger>(Creer<TInstanciateurMemoHtml>());
}

void RetirerMemoHtmlDebug() {
    GInstanciateurMemoDebugger = nullptr;
}

}  // namespace vx
