#pragma once
// The developer tools an HTML viewer opens without depending on them: the
// layout-tree debugger window and the HTML source dialog. Both live above
// the controls; their factories are stored in the two variables below at
// start-up by the code that owns the forms, and released at exit. While a
// variable is empty the corresponding tool does nothing.
//
//   GInstanciateurMemoDebugger = RefPtr<IInstanciateurMemoDebugger>(
//       Creer<TInstanciateurMemoDebugger>());

#include <functional>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"

namespace vx {

class TComponent;
class TControl;
class TCustomForm;
class THtmlContent;

// Called by the source dialog with the edited text when the user applies.
using TApplyProc = std::function<void(const String& AText)>;

// The HTML source memo and its modal dialog.
class IHTMLMemoDebug : public IInterface {
public:
    static constexpr TGUID IID = Guid("{9B870640-D837-4F84-99FE-58C6053ABB33}");

    // Inserts a chosen suggestion at the caret.
    virtual void AcceptSuggestion(const String& AText) = 0;
    // Opens the modal dialog on AText at ARect (an empty rect: the dialog's
    // own placement) and stores its last bounds back into ARect. AApply may
    // be empty: nothing to apply to.
    virtual bool ShowSourceDialog(const String& AText, TRect& ARect, TApplyProc AApply) = 0;

protected:
    ~IHTMLMemoDebug() = default;
};

// The layout-tree debugger window of one viewer.
class IHtmlTVDebugger : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6BFAF9DA-1192-424D-8B28-1A8D20311E52}");

    // Selects the tree node of a node of the viewer's document.
    virtual void SelectNode(THtmlContent* AContent) = 0;
    // (Re)builds the tree from the viewer's document.
    virtual void LoadTree() = 0;
    // The debugger's form; the viewer shows, places and frees it.
    virtual TCustomForm* GetForm() = 0;

protected:
    ~IHtmlTVDebugger() = default;
};

class IInstanciateurTVDebugger : public IInterface {
public:
    static constexpr TGUID IID = Guid("{ED2BD2A0-EC5E-4477-9F08-759355C4A3E5}");

    // A debugger for the viewer AControl, its form owned by the viewer's
    // form (or the main form when the viewer has none).
    virtual RefPtr<IHtmlTVDebugger> Instancier(TControl* AControl) = 0;

protected:
    ~IInstanciateurTVDebugger() = default;
};

class IInstanciateurMemoDebugger : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5924B7BC-FC78-4B02-BFE2-5B5CC76D3977}");

    // A source memo owned by AOwner (freed with it).
    virtual RefPtr<IHTMLMemoDebug> Instancier(TComponent* AOwner) = 0;

protected:
    ~IInstanciateurMemoDebugger() = default;
};

// Set once at start-up, released at exit; empty: the tool does nothing.
extern RefPtr<IInstanciateurTVDebugger> GInstanciateurTVDebugger;
extern RefPtr<IInstanciateurMemoDebugger> GInstanciateurMemoDebugger;

}  // namespace vx
