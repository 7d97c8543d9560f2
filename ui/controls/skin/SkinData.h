#pragma once
// The skin data of a window, and how skinned controls receive it.
//
// A skinned window shows one colour set, and every skinned control inside
// it paints with that set. TVXSkinData carries the set; the skin manager
// owns the skin data objects and writes their sets. Each skinned control
// owns a TVXCustomSkinnable holder and implements ISkinnable by
// delegating to it. The holder finds the skin data of its nearest skinned
// parent, passes its own down to its skinned descendants (through plain
// containers), and tells its control when skin data arrives.
//
// How a skinned control takes part:
//   1. its constructor makes the holder (with itself as control) and sets
//      OnInitialiseSkinData to one of its own methods;
//   2. it implements ISkinnable by delegating to the holder, and frees it;
//   3. its SetParent calls InitSiNecessaire after the inherited one when
//      its ComponentState is empty (the holder's ApresSetParent);
//   4. one that paints a background calls Init before the painting while
//      it is not IsInitialized (the holder's AvantMessage, in Dispatch).

#include <functional>

#include "foundation/core/Guid.h"
#include "ui/drawing/couleurs/TypeJeuCouleur.h"
#include "ui/window/controles/Controle.h"

namespace vx {

class TVXSkinData : public TComponent {
public:
    // Both sets start as "NEUTRE".
    explicit TVXSkinData(TComponent* AOwner);

    const TJeuxCouleurs& JeuCouleurs() const { return FJeuCouleurs; }
    // Kept for the windows that show a second set; nothing here changes it.
    const TJeuxCouleurs& JeuCouleursSecondaire() const { return FJeuCouleursSecondaire; }
    // The only writer of the set (the skin manager calls it).
    void AffecterJeuCouleurs(const TJeuxCouleurs& AJeu) { FJeuCouleurs = AJeu; }

private:
    TJeuxCouleurs FJeuCouleurs;
    TJeuxCouleurs FJeuCouleursSecondaire;
};

using TEventInitSkinData = std::function<void(TVXSkinData* AVXSkinData)>;

class ISkinnable {
public:
    static constexpr TGUID IID = Guid("{ADFAF31E-B697-40A4-917B-A68180A263C9}");
    virtual TVXSkinData* GetVXSkinData() = 0;
    virtual void SetVXSkinData(TVXSkinData* ASkinData) = 0;
    virtual bool IsInitialized() = 0;
    virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
    virtual void SetOnInitialiseSkinData(TEventInitSkinData AEvent) = 0;
    virtual bool GetUseSkinFont() = 0;
    virtual void SetUseSkinFont(bool AValue) = 0;
    virtual void ResetSkinData(bool ATraiteControleFils) = 0;

protected:
    ~ISkinnable() = default;
};

// The skinned interface of a control (nullptr when it has none).
inline ISkinnable* SkinnableDe(TControl* AControl) {
    return dynamic_cast<ISkinnable*>(AControl);
}

// The skin-data holder a skinned control owns. The skin data is not owned.
class TVXCustomSkinnable {
public:
    explicit TVXCustomSkinnable(TControl* AControl) : FControl(AControl) {}
    TVXCustomSkinnable(const TVXCustomSkinnable&) = delete;
    TVXCustomSkinnable& operator=(const TVXCustomSkinnable&) = delete;

    TVXSkinData* GetVXSkinData() const { return FVXSkinData; }
    // Stores it, passes it to the skinned descendants, then tells the
    // control; nothing when it is the one in use, no event for nil.
    void SetVXSkinData(TVXSkinData* ASkinData);
    TEventInitSkinData GetOnInitialiseSkinData() const { return FOnInitialiseSkinData; }
    void SetOnInitialiseSkinData(TEventInitSkinData AEvent) {
        FOnInitialiseSkinData = std::move(AEvent);
    }
    // True at design time, otherwise when skin data is assigned.
    bool IsInitialized() const;
    // Takes the skin data of the nearest initialised skinned parent; False
    // (and nothing changed) when there is none.
    bool Init();
    void InitSiNecessaire() {
        if (!IsInitialized()) Init();
    }
    // Step 3 of a skinned control, after its inherited SetParent.
    void ApresSetParent() {
        if (FControl->ComponentState() == 0) InitSiNecessaire();
    }
    // Step 4 of a skinned control, before it handles AMessage: the window
    // layer erases the background while it paints.
    void AvantMessage(const TMessage& AMessage) {
        if ((AMessage.Msg == WM_ERASEBKGND || AMessage.Msg == WM_PAINT) && !IsInitialized()) Init();
    }
    bool GetUseSkinFont() const { return FUseSkinFont; }
    void SetUseSkinFont(bool AValue) { FUseSkinFont = AValue; }
    // True: nil for the whole skinned subtree; False: only this reference.
    void ResetSkinData(bool ATraiteControleFils);

protected:
    TControl* FControl;

private:
    TVXSkinData* FVXSkinData = nullptr;
    TEventInitSkinData FOnInitialiseSkinData;
    bool FUseSkinFont = true;
};

// IsInitialized of a holder that may be nil (False then).
inline bool IsInitialized(const TVXCustomSkinnable* AHolder) {
    return AHolder && AHolder->IsInitialized();
}

class TOutilSkinnable {
public:
    TOutilSkinnable() = delete;
    // The skin data AControl paints with: its own when it is skinned and
    // initialised, else its nearest initialised skinned parent's.
    static bool ChercherSkinData(TControl* AControl, TVXSkinData*& ASkinData);

private:
    friend class TVXCustomSkinnable;
    // The nearest initialised skinned parent's skin data (design time: may
    // be nil with True).
    static bool ChercherSkinDataParent(TControl* AControl, TVXSkinData*& ASkinData);
    // Down through plain containers to each skinned descendant, which
    // passes it on itself.
    static void PropagerSkinData(TControl* AControl, TVXSkinData* ASkinData);
};

// The ISkinnable operations delegated to a holder (which may already be
// gone while the control is being destroyed), for a control's class body.
#define VX_DELEGUER_SKINNABLE(Holder)                                                 \
    TVXSkinData* GetVXSkinData() override {                                           \
        return (Holder) ? (Holder)->GetVXSkinData() : nullptr;                        \
    }                                                                                 \
    void SetVXSkinData(TVXSkinData* ASkinData) override {                             \
        if (Holder) (Holder)->SetVXSkinData(ASkinData);                               \
    }                                                                                 \
    bool IsInitialized() override {                                                   \
        return ::vx::IsInitialized(Holder);                                           \
    }                                                                                 \
    TEventInitSkinData GetOnInitialiseSkinData() override {                           \
        return (Holder) ? (Holder)->GetOnInitialiseSkinData() : TEventInitSkinData{}; \
    }                                                                                 \
    void SetOnInitialiseSkinData(TEventInitSkinData AEvent) override {                \
        if (Holder) (Holder)->SetOnInitialiseSkinData(std::move(AEvent));             \
    }                                                                                 \
    bool GetUseSkinFont() override {                                                  \
        return (Holder) ? (Holder)->GetUseSkinFont() : true;                          \
    }                                                                                 \
    void SetUseSkinFont(bool AValue) override {                                       \
        if (Holder) (Holder)->SetUseSkinFont(AValue);                                 \
    }                                                                                 \
    void ResetSkinData(bool ATraiteControleFils) override {                           \
        if (Holder) (Holder)->ResetSkinData(ATraiteControleFils);                     \
    }

}  // namespace vx
