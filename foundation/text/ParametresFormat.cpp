/*
 * Builds the French and invariant settings and holds the process-wide current one. The current
 * settings are an immutable object behind a shared pointer: DefinirParametresFormat swaps the
 * pointer under the mutex and never edits the object. ParametresFormat can therefore hand out a
 * plain reference that is read without the lock.
 */
#include "foundation/text/ParametresFormat.h"

#include <memory>
#include <mutex>
#include <vector>

namespace vx {

// The AM and PM texts are not set and stay empty.
TFormatSettings TFormatSettings::Francais() {
    TFormatSettings f;
    f.Locale = "fr_FR";
    f.DecimalSeparator = u',';
    // A no-break space, which does not compare equal to an ordinary blank.
    f.ThousandSeparator = u'\u00A0';
    f.DateSeparator = u'/';
    f.TimeSeparator = u':';
    f.ShortDateFormat = u"dd/MM/yyyy";
    f.LongDateFormat = u"dddd d MMMM yyyy";
    f.ShortTimeFormat = u"hh:mm";
    f.LongTimeFormat = u"hh:mm:ss";
    f.CurrencyString = u"€";
    // Form 3 puts the symbol after the amount with a blank between, as in "5 €".
    f.CurrencyFormat = 3;
    f.NegCurrFormat = 8;
    f.CurrencyDecimals = 2;
    f.ListSeparator = u';';
    f.ShortMonthNames = {u"janv.", u"févr.", u"mars",  u"avr.", u"mai",  u"juin",
                         u"juil.", u"août",  u"sept.", u"oct.", u"nov.", u"déc."};
    f.LongMonthNames = {u"janvier", u"février", u"mars",      u"avril",   u"mai",      u"juin",
                        u"juillet", u"août",    u"septembre", u"octobre", u"novembre", u"décembre"};
    f.ShortDayNames = {u"dim.", u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam."};
    f.LongDayNames = {u"dimanche", u"lundi",    u"mardi", u"mercredi",
                      u"jeudi",    u"vendredi", u"samedi"};
    return f;
}

// The currency layout and decimals are not set here, so the member defaults apply: form 0, symbol
// first, and 2 decimals.
TFormatSettings TFormatSettings::Invariant() {
    TFormatSettings f;
    f.Locale = "en_US_POSIX";
    f.DecimalSeparator = u'.';
    f.ThousandSeparator = u',';
    f.DateSeparator = u'/';
    f.TimeSeparator = u':';
    f.ShortDateFormat = u"MM/dd/yyyy";
    f.LongDateFormat = u"dddd, dd MMMMM yyyy";
    f.ShortTimeFormat = u"HH:mm";
    f.LongTimeFormat = u"HH:mm:ss";
    f.TimeAMString = u"AM";
    f.TimePMString = u"PM";
    f.CurrencyString = u"\u00A4";
    f.ListSeparator = u',';
    f.ShortMonthNames = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                         u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    f.LongMonthNames = {u"January",   u"February", u"March",    u"April",
                        u"May",       u"June",     u"July",     u"August",
                        u"September", u"October",  u"November", u"December"};
    f.ShortDayNames = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
    f.LongDayNames = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                      u"Thursday", u"Friday", u"Saturday"};
    return f;
}

namespace {
std::mutex gVerrou;
// Returns the shared pointer itself, by reference, so callers must hold gVerrou while they use it.
// The French settings are built on the first call.
std::shared_ptr<const TFormatSettings>& Courant() {
    static std::shared_ptr<const TFormatSettings> p =
        std::make_shared<const TFormatSettings>(TFormatSettings::Francais());
    return p;
}
}  // namespace

// A reference kept by the caller goes on showing the settings of that moment; call again to see a
// later change.
const TFormatSettings& ParametresFormat() {
    std::lock_guard verrou(gVerrou);
    return *Courant();
}

void DefinirParametresFormat(const TFormatSettings& AParametres) {
    // Copied before the lock is taken, which keeps the copying of the strings out of the locked
    // section.
    auto nouveau = std::make_shared<const TFormatSettings>(AParametres);
    std::lock_guard verrou(gVerrou);
    // The previous object is kept alive: references handed out earlier stay valid.
    static std::vector<std::shared_ptr<const TFormatSettings>> anciens;
    // Stored before the pointer is replaced, so if this throws the current settings are unchanged.
    // Entries are never removed: each call keeps one more object.
    anciens.push_back(Courant());
    Courant() = std::move(nouveau);
}

}  // namespace vx
