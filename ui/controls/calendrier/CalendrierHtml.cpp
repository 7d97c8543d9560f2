// The month as an HTML table: a row of weekday names, then six weeks. Each
// day's cell carries its serial number as identifier, which is how a point
// of the drawing is brought back to a day.

#include <cmath>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/time/Calendrier.h"
#include "ui/controls/calendrier/CalendrierMois.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/html/HTMLUtils.h"

namespace vx {

namespace {

// Days that cannot be chosen, and the names of forbidden weekdays.
constexpr TColor kCouleurBloquee{0xE2E2E2};
// Days of the neighbouring months, and today's frame.
constexpr TColor kCouleurHorsMois{0x776E6B};
// Past days, when a personalisation greys them.
constexpr TColor kFondPasse{0xF8F8F8};

// The index wraps round the week: with APremier at 1 the columns read 1, 2, 3, 4, 5, 6, 0.
// PremierJourAffiche has to start on that same weekday for the names to stand over their days.
String LigneNomsJours(TbsDaysOfWeek APremier, TbsDaysOfWeeks AInterdits) {
    const TFormatSettings& p = ParametresFormat();
    String ligne = u"<tr>";
    for (int i = 0; i < 7; ++i) {
        const auto b = static_cast<TbsDaysOfWeek>((i + APremier) % 7);
        const String& nom = p.ShortDayNames[b];
        if (AInterdits.Contient(b))
            ligne += Format(u"<td style=\"color: %d;\">%s</td>",
                            {static_cast<int>(kCouleurBloquee.Valeur()), nom});
        else
            ligne += Format(u"<td style=\"color: black;\">%s</td>", {nom});
    }
    return ligne + u"</tr>";
}

}  // namespace

// Builds 42 cells whatever the month's length, counting on from the first displayed day. Each cell
// settles its colours in order, and later steps may replace what earlier ones set.
String TVXCustomMonthCalendar::ConstruireHTML() const {
    const Calendrier::TypeDate courant = Calendrier::DecoderDate(FDate);
    const TDateTime premierDuMois = Calendrier::EncoderDate(courant.Annee, courant.Mois, 1);
    const int joursDansMois = Calendrier::JoursDansMois(courant.Annee, courant.Mois);
    const TDateTime premier = PremierJourAffiche();
    const TDateTime maintenant = Maintenant();
    // Dropping the time of day lets today compare equal to a cell, which stands for a whole day.
    const TDateTime aujourdhui = std::floor(maintenant);

    String html = u"<table style=\"width: 100%; text-align: center;\">";
    html += LigneNomsJours(FFirstDayOfWeek, FRegles.JoursInterdits);
    for (int semaine = 0; semaine < 6; ++semaine) {
        html += u"<tr>";
        for (int j = 0; j < 7; ++j) {
            const TDateTime jour = premier + semaine * 7 + j;
            // Position relative to the shown month: three days before the 1st gives -2, and in a
            // month of 30 days the next 1st gives 31, both outside. The printed number is
            // therefore decoded from the date itself.
            const int n = static_cast<int>(jour - premierDuMois) + 1;
            const bool dansMois = n >= 1 && n <= joursDansMois;
            const int numero = Calendrier::DecoderDate(jour).Jour;

            // Colours and style start afresh for each cell, so nothing carries over from the day
            // before.
            TColorsArray couleurs = VXHTMLUtils::InitCouleursAucune();
            TColor fond = clNone;
            TFontStyles style;
            // The lookup needs an exact key, so a marked date must be stored without a time part
            // to be found.
            const auto marque = FDatesMarquees.find(jour);
            const TypeStyleDateMarquees* m =
                marque != FDatesMarquees.end() ? &marque->second : nullptr;

            if (FPasseGrise && jour < maintenant)
                fond = kFondPasse;
            else if (FContourClair)
                couleurs[fcsFrame] = CouleurClaireJeu();

            const bool bloque = DateBloquee(jour);
            int bordure = 0;
            // A blocked day ignores its mark; for the others, the mark's frame replaces the light
            // one.
            if (!bloque && m) {
                couleurs[fcsFrame] = m->CouleurCadre;
                bordure = m->Bordure;
            }

            // The first match wins: selected, blocked, marked, then neighbouring month. The
            // selection also replaces the past-day background, but a blocked day is not shown as
            // selected even when it is FDate.
            if (jour == FDate && !bloque) {
                couleurs[fcsFont] = clHighlightText;
                fond = clHighlight;
            } else if (bloque) {
                couleurs[fcsFont] = kCouleurBloquee;
            } else if (m) {
                couleurs[fcsFont] = m->CouleurPolice;
                style = m->Style;
                // The mark keeps its own font colour outside the month; only the italic is added.
                if (!dansMois) style.Inclure(fsItalic);
            } else if (!dansMois) {
                couleurs[fcsFont] = kCouleurHorsMois;
                style.Inclure(fsItalic);
            }

            // Coming last, today's frame colour wins over a mark's, while the border width the
            // mark gave stays.
            if (jour == aujourdhui && !FPasseGrise) couleurs[fcsFrame] = kCouleurHorsMois;

            const String texteJour = IntToStr(numero);
            // The background goes on an inner box with a margin of one pixel, which keeps the fill
            // off the cell's frame.
            const String boite =
                fond == clNone
                    ? Format(u"<div style=\"margin: 1px;\">%s</div>", {texteJour})
                    : Format(u"<div style=\"margin: 1px; background-color:%s;\">%s</div>",
                             {VXHTMLUtils::CouleurVersCSS(fond), texteJour});
            html += Format(u"<td id=\"%d\" border=\"%d\" style=\"%s %s\">%s</td>",
                           {static_cast<int>(jour), bordure, VXHTMLUtils::CouleursVersCSS(couleurs),
                            VXHTMLUtils::StyleFonteVersCSS(style), boite});
        }
        html += u"</tr>";
    }
    return html + u"</table>";
}

}  // namespace vx
