#pragma once
// The vocabulary of the kit's debugging: a control that takes part
// describes itself in small HTML fragments sorted by kind (IInfoDebug) and
// offers named commands (ICommandesDebug); a debug window gathers and
// shows them.
//
//   auto infos = std::make_unique<TypeDicoDebug>();
//   infos->AppendOrSetValueDbg(dgInfos, u"Taille " + RectVersTexte(BoundsRect()));
//   infos->MergeAndFreeDico(infosDuParent);  // joined with "<br>"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/window/controles/Controle.h"

namespace vx {

class TObject;

enum TypeDebugGenerique : std::uint8_t {
    dgErreur,
    dgRecommande,
    dgInfosColonnes,
    dgInfosMenu,
    dgInfos
};

// HTML fragments by kind; the caller that receives one owns it.
class TypeDicoDebug : public std::map<TypeDebugGenerique, String> {
public:
    // A kind that already has a text gets the new one after "<br>".
    void AppendOrSetValueDbg(TypeDebugGenerique ADbg, StringView AValue);
    // Every pair of ANew joins this one as above; ANew is then freed.
    // Nothing when ANew is null.
    void MergeAndFreeDico(std::unique_ptr<TypeDicoDebug>& ANew);
};

struct TDbgCommand {
    using TCmdProc = std::function<void(const TDbgCommand& ACmd)>;
    String Name;  // shown to the developer
    TCmdProc Execute;
    TNotifyEvent Event;
    std::int32_t Tag = 0;
    TObject* Data = nullptr;  // not owned
};

class TDbgCommandList : public std::vector<TDbgCommand> {
public:
    // Commands that differ by a parameter share one handler and tell
    // themselves apart by their tag.
    void AddCommand(StringView AName, TDbgCommand::TCmdProc AExecute, std::int32_t ATag,
                    TObject* AData = nullptr);
};

class IInfoDebug : public IInterface {
public:
    static constexpr TGUID IID = Guid("{F5184480-4CA9-4F10-9080-C198C66A1602}");
    // A new dictionary describing the control.
    virtual std::unique_ptr<TypeDicoDebug> GetInfosDebug() = 0;
};

class ICommandesDebug : public IInterface {
public:
    static constexpr TGUID IID = Guid("{D1C61374-9EB3-4179-8008-1CEA370231E3}");
    virtual TDbgCommandList GetCommandesDebug() = 0;
};

// The two debug interfaces answered, uncounted, for an object that is not
// reference counted itself (a control) and offers GetCommandesDebug and
// GetInfosDebug. The owner holds one as a member and answers its own
// QueryInterface with Repondre.
template <class T>
class TInterfacesDebugDe : public ICommandesDebug, public IInfoDebug {
public:
    explicit TInterfacesDebugDe(T& AObjet) : FObjet(AObjet) {}
    HRESULT Repondre(const TGUID& AIid, void** AObjet) {
        if (AIid == ICommandesDebug::IID || AIid == IInterface::IID) {
            *AObjet = static_cast<ICommandesDebug*>(this);
            return S_OK;
        }
        if (AIid == IInfoDebug::IID) {
            *AObjet = static_cast<IInfoDebug*>(this);
            return S_OK;
        }
        *AObjet = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override {
        return Repondre(AIid, AObjet);
    }
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }
    TDbgCommandList GetCommandesDebug() override { return FObjet.GetCommandesDebug(); }
    std::unique_ptr<TypeDicoDebug> GetInfosDebug() override { return FObjet.GetInfosDebug(); }

private:
    T& FObjet;
};

// "(left,top) (right,bottom)".
String RectVersTexte(const TRect& ARect);
// The text as an error line of a debug view (bold red).
String TexteErreurDebug(StringView AText);
// "#F188: name" for an icon-font glyph ("#0041:" for any other
// character); empty for no character.
String CodeEtNomGlyphe(Char ACar);

}  // namespace vx
