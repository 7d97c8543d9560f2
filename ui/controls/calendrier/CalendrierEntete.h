#pragma once
// The two fields of the month calendar's header band: the month list and
// the year field. Both send Tab from one to the other, and, in a pop-up
// calendar, hand Enter (close accepting the day) and Escape (close without)
// to the date edit that owns it.

#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/SpinEdit.h"

namespace vx {

class TVXCustomMonthCalendar;
class IProprietaireCalendrier;

// The header's keys, shared by both fields: Tab moves the focus to the
// other field, Enter and Escape close the pop-up through its owner. True
// when the key was one of them.
bool ToucheEnteteCalendrier(TVXCustomMonthCalendar* ACalendrier,
                            IProprietaireCalendrier* AProprietaire, WORD AKey);

class TComboCalendar : public TVXCustomComboBox {
public:
    // AProprietaire: the owning date edit, nullptr for a calendar on a form.
    TComboCalendar(TVXCustomMonthCalendar* ACalendrier, IProprietaireCalendrier* AProprietaire);

protected:
    // Tab, Enter and Escape are consumed here.
    void KeyDown(WORD& AKey, TShiftState AShift) override;

private:
    TVXCustomMonthCalendar* FCalendrier;
    IProprietaireCalendrier* FProprietaire;
};

class TSpinEditCalendar : public TVXSpinEdit {
public:
    TSpinEditCalendar(TVXCustomMonthCalendar* ACalendrier, IProprietaireCalendrier* AProprietaire);
    // The inner edit's Tab, Enter and Escape; the edit then handles them as usual.
    void ToucheSaisie(WORD AKey) override;

private:
    TVXCustomMonthCalendar* FCalendrier;
    IProprietaireCalendrier* FProprietaire;
};

}  // namespace vx
