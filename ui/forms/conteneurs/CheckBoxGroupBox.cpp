/*
 * Puts a check box in the place of a group box's title and hands the CB… members on to it. Most of
 * the work is plain forwarding; the caption, the Tag and the silent setter also touch the group
 * box itself.
 */
#include "ui/forms/conteneurs/CheckBoxGroupBox.h"

namespace vx {

TVXCustomCheckBoxGroupBox::TVXCustomCheckBoxGroupBox(TComponent* AOwner)
    : TVXCustomGroupBox(AOwner), FCheckBox(new TVXCheckBox(this)) {
    // The qualified call reaches the frame's own caption, since SetCaption of this class writes to
    // the check box.
    TControl::SetCaption(String());
    FCheckBox->SetParent(this);
    FCheckBox->SetCaption(Name());
    FCheckBox->SetBounds(0, 0, FCheckBox->Width(), FCheckBox->Height());
}

// The check box is a component of the box: its owner frees it.
TVXCustomCheckBoxGroupBox::~TVXCustomCheckBoxGroupBox() = default;

const String& TVXCustomCheckBoxGroupBox::Caption() const {
    return FCheckBox->Caption();
}

void TVXCustomCheckBoxGroupBox::SetCaption(String AValue) {
    FCheckBox->SetCaption(std::move(AValue));
    // The width is read once the check box has its new text. At 50 pixels, with a space of 4, the
    // frame gets 12 spaces; a space measured as 0 gives none instead of a division by zero.
    const int espace = LargeurTexte(u" ");
    const int nombre = espace > 0 ? FCheckBox->Width() / espace : 0;
    TControl::SetCaption(String(static_cast<std::size_t>(nombre), u' '));
}

bool TVXCustomCheckBoxGroupBox::CBChecked() const {
    return FCheckBox->Checked();
}
void TVXCustomCheckBoxGroupBox::SetCBChecked(bool AValue) {
    FCheckBox->SetChecked(AValue);
}
TCheckBoxState TVXCustomCheckBoxGroupBox::CBState() const {
    return FCheckBox->State();
}
void TVXCustomCheckBoxGroupBox::SetCBState(TCheckBoxState AState) {
    FCheckBox->SetState(AState);
}
bool TVXCustomCheckBoxGroupBox::CBAllowGrayed() const {
    return FCheckBox->AllowGrayed;
}
void TVXCustomCheckBoxGroupBox::SetCBAllowGrayed(bool AValue) {
    FCheckBox->AllowGrayed = AValue;
}
TNotifyEvent TVXCustomCheckBoxGroupBox::OnCBClick() const {
    return FCheckBox->OnClick;
}

void TVXCustomCheckBoxGroupBox::SetOnCBClick(TNotifyEvent AEvenement) {
    FCheckBox->OnClick = std::move(AEvenement);
}

void TVXCustomCheckBoxGroupBox::SetTag(std::intptr_t ATag) {
    Tag = ATag;
    FCheckBox->Tag = ATag;
}

void TVXCustomCheckBoxGroupBox::SetCBCheckedSansEvenement(bool AValue) {
    FCheckBox->SetCheckedSansEvenement(AValue);
    Invalidate();
}

void TVXCustomCheckBoxGroupBox::SetCBEnabled(bool AValue) {
    FCheckBox->SetEnabled(AValue);
}

}  // namespace vx
