#pragma once
// TVXCustomCheckBoxGroupBox (TVXCheckBoxGroupBox): a group box whose title
// is a skinned check box, so that a whole group is switched on and off by
// its title.
//
// The check box (owned, at the box's top-left corner, over the caption's
// line) holds the caption; the frame's own caption is as many spaces as
// fit in the check box's width, so that the frame line stops under the
// check box instead of running through it. The check box's state, events
// and Tag are the box's CB… members.
//
//   auto* groupe = new TVXCheckBoxGroupBox(cadre);
//   groupe->SetParent(cadre);
//   groupe->SetCaption(u"Utiliser un serveur mandataire");
//   groupe->SetOnCBClick([groupe](TControl*) { ... groupe->CBChecked() ... });

#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/forms/conteneurs/GroupBox.h"

namespace vx {

class TVXCustomCheckBoxGroupBox : public TVXCustomGroupBox {
public:
    explicit TVXCustomCheckBoxGroupBox(TComponent* AOwner);
    ~TVXCustomCheckBoxGroupBox() override;

    // The check box's caption.
    const String& Caption() const;
    void SetCaption(String AValue);
    // Setting it is a click of the check box: OnCBClick fires.
    bool CBChecked() const;
    void SetCBChecked(bool AValue);
    TCheckBoxState CBState() const;
    void SetCBState(TCheckBoxState AState);
    bool CBAllowGrayed() const;
    void SetCBAllowGrayed(bool AValue);
    TNotifyEvent OnCBClick() const;
    void SetOnCBClick(TNotifyEvent AEvenement);
    // The box's Tag and the check box's.
    void SetTag(std::intptr_t ATag);
    // The check box's state without OnCBClick.
    void SetCBCheckedSansEvenement(bool AValue);
    // Only the check box's Enabled (the box keeps its own).
    void SetCBEnabled(bool AValue);
    TVXCheckBox* CheckBox() const { return FCheckBox; }

private:
    TVXCheckBox* FCheckBox;  // owned by the box
};

class TVXCheckBoxGroupBox : public TVXCustomCheckBoxGroupBox {
public:
    using TVXCustomCheckBoxGroupBox::TVXCustomCheckBoxGroupBox;
};

}  // namespace vx
