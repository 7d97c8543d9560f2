/*
 * Routes Tab, Enter and Escape from the calendar's month list and year field through one shared
 * function. Each field passes its calendar and its optional owner, then treats the result in its
 * own way: the list swallows a handled key, while the year field ignores the answer.
 */
#include "ui/controls/calendrier/CalendrierEntete.h"

#include "ui/controls/calendrier/CalendrierMois.h"
#include "ui/window/Touches.h"

namespace vx {

bool ToucheEnteteCalendrier(TVXCustomMonthCalendar* ACalendrier,
                            IProprietaireCalendrier* AProprietaire, WORD AKey) {
    switch (AKey) {
        case VK_TAB: {
            TComboCalendar* combo = ACalendrier->ComboMois();
            TSpinEditCalendar* spin = ACalendrier->SpinAnnee();
            // Any other case goes to the list, so Tab stays there while the year field is hidden.
            if (combo->Focused() && spin->Visible())
                spin->DonnerFocus();
            else
                VXComCtrls::DonnerFocus(combo);
            return true;
        }
        // Enter passes true and Escape false. Both count as handled even without an owner.
        case VK_RETURN:
        case VK_ESCAPE:
            // The owner frees the pop-up later (a posted message): nothing
            // here is gone when the key's handling goes on.
            if (AProprietaire) AProprietaire->FermerCalendrier(AKey == VK_RETURN);
            return true;
        default:
            return false;
    }
}

TComboCalendar::TComboCalendar(TVXCustomMonthCalendar* ACalendrier,
                               IProprietaireCalendrier* AProprietaire)
    : TVXCustomComboBox(ACalendrier), FCalendrier(ACalendrier), FProprietaire(AProprietaire) {}

// The base class sees the key first; zeroing it afterwards marks it as consumed for the caller.
void TComboCalendar::KeyDown(WORD& AKey, TShiftState AShift) {
    TVXCustomComboBox::KeyDown(AKey, AShift);
    if (ToucheEnteteCalendrier(FCalendrier, FProprietaire, AKey)) AKey = 0;
}

TSpinEditCalendar::TSpinEditCalendar(TVXCustomMonthCalendar* ACalendrier,
                                     IProprietaireCalendrier* AProprietaire)
    : TVXSpinEdit(ACalendrier), FCalendrier(ACalendrier), FProprietaire(AProprietaire) {}

void TSpinEditCalendar::ToucheSaisie(WORD AKey) {
    ToucheEnteteCalendrier(FCalendrier, FProprietaire, AKey);
}

}  // namespace vx
