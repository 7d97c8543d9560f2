#pragma once
// TVXScrollBar: the skinned scroll bar. It tells when a scroll begins and
// ends, and lets its owner refuse a change of position.
//
// Begin and end: the first line or page step, or the first move of the
// thumb, begins a scroll (OnBeginScroll); letting the thumb go, Home/End or
// the end code ends it (OnEndScroll). Line and page steps come in bursts
// without an end of their own (keys held, repeated clicks): each step
// restarts a 250 ms window timer (id 1), whose expiry ends the scroll.
//
// Veto: before a change of position reaches OnChange, OnBeforeChange may
// refuse it (AAccept := False): the bar then stays where it was.
//
// DefinirParametres sets range, position and page size in the one order
// the bar accepts whatever the values before.

#include <functional>

#include "ui/window/controles/BarreDefilement.h"

namespace vx {

using TOnBeforeChange = std::function<void(TControl* ASender, bool& AAccept)>;

class TVXScrollBar : public TScrollBar {
public:
    static constexpr std::uintptr_t kTimerDefilement = 1;
    static constexpr std::uint32_t kDelaiFinDefilement = 250;  // ms

    explicit TVXScrollBar(TComponent* AOwner);
    ~TVXScrollBar() override;

    TOnBeforeChange OnBeforeChange;
    TNotifyEvent OnBeginScroll;
    TNotifyEvent OnEndScroll;

    // A page size above AMax is dropped first, so that SetParams accepts
    // the new range; the new page size is kept when it fits under Max.
    void DefinirParametres(int AMin, int AMax, int APosition, int APageSize);
    bool DefilementEnCours() const { return FDefilementEnCours; }
    TScrollCode DernierCode() const { return FDernierCode; }

    void Dispatch(TMessage& AMessage) override;

protected:
    void CreateWnd() override;
    void DoScroll(TScrollCode AScrollCode, int& AScrollPos) override;
    void Change() override;
    virtual void DoDebutDefilement();
    virtual void DoFinDefilement();

private:
    void RelancerMinuterie();
    void ArreterMinuterie();

    TScrollCode FDernierCode = scEndScroll;
    std::uintptr_t FTimerDefilement = 0;
    bool FDefilementEnCours = false;
};

}  // namespace vx
