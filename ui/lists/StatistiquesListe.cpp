/*
 * Turns the selected cells into the results the statistics pages read: a table of the cells that
 * carry a value, a list of display texts, and groups with their size, colour and member positions.
 * GenererStats copies the cells, then Recalculer rebuilds the rest in a fixed order: the table,
 * the distinct values and texts, the width or unit of the group keys (which needs both), and last
 * the groups, sorted by size. CalculerFonctions reads nothing but the table, so it can be asked
 * again for another kind, column or level without a recomputation.
 */
#include "ui/lists/StatistiquesListe.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/DateFormat.h"

namespace vx {

namespace {

// A key of the table's order: kind, then column, then level.
bool AvantDans(const TLigneData& A, const TLigneData& B) {
    // The order is read from the cell in FValue, not from the row's FType, FColonne and FLevel, so
    // FValue must be filled before Ajouter is called.
    if (A.FValue.FDrawCell != B.FValue.FDrawCell) return A.FValue.FDrawCell < B.FValue.FDrawCell;
    if (A.FValue.FCellPos.X != B.FValue.FCellPos.X)
        return A.FValue.FCellPos.X < B.FValue.FCellPos.X;
    return A.FValue.Level < B.FValue.Level;
}

bool EstTempsOuDuree(TypeDrawCell AType) {
    return AType == dwTime || AType == dwDuree;
}

// Grey and inactive ticks count as ticked. Any other state gives an empty key in Recalculer, so
// the cell lands in the "<vide>" group.
bool EstCoche(TypeCocheSelec ACoche) {
    switch (ACoche) {
        case csCocheVerteAvecCadre:
        case csCocheGriseAvecCadre:
        case csCocheVerteInactiveAvecCadre:
        case csCocheGriseInactiveAvecCadre:
            return true;
        default:
            return false;
    }
}

enum class TUniteDate : std::uint8_t { Jour, Mois, Annee };
enum class TUniteHeure : std::uint8_t { Seconde, Minute, Heure };

}  // namespace

void TXiStatsData::Ajouter(const TLigneData& ALigne) {
    // After the equal rows already there, so that arrivals keep their order.
    const auto place = std::upper_bound(FLignes.begin(), FLignes.end(), ALigne, AvantDans);
    // Inserting can move the rows already stored, so a pointer or reference to a row does not
    // outlive a call to Ajouter.
    FLignes.insert(place, ALigne);
    // The kind is used directly as an index, without a bound check: it must stay below
    // kNombreTypesCellule.
    ++FNombreParType[ALigne.FValue.FDrawCell];
}

void TXiStatsData::Vider() {
    FLignes.clear();
    FNombreParType.fill(0);
}

// Decides which cells enter the table; CalculerFonctions refuses the other kinds.
bool EstTypeNumerique(TypeDrawCell AType) {
    switch (AType) {
        case dwNombre:
        case dwDate:
        case dwTime:
        case dwDuree:
        case dwValTexte:
            return true;
        default:
            return false;
    }
}

// Narrower than EstTypeNumerique: dates, times and durations carry a value, but each of their
// cells weighs 1 in its group.
bool EstTypeSomme(TypeDrawCell AType) {
    return AType == dwNombre || AType == dwValTexte;
}

bool EstTypeTexte(TypeDrawCell AType) {
    switch (AType) {
        case dwTexte:
        case dwTel:
        case dwMail:
        case dwLink:
            return true;
        default:
            return false;
    }
}

// A column of 0 or less means all columns, and a negative level all levels. The whole table is
// scanned, whatever the filters.
bool CalculerFonctions(const TXiStatsData& ATable, TypeDrawCell AType, std::int32_t AColonne,
                       std::int32_t ANiveau, TFuncResult& AResultat) {
    // Done before any return, so a caller that ignores a false result still reads five zeros.
    AResultat.fill(TypeInfosCell::CreateNombre(0, 0));
    if (!EstTypeNumerique(AType)) return false;

    double somme = 0;
    std::int64_t heures = 0;
    std::int64_t minutes = 0;
    std::int32_t n = 0;
    // These point into the table's rows, which must not change until the results are copied out
    // below.
    const TypeInfosCell* mini = nullptr;
    const TypeInfosCell* maxi = nullptr;
    const TypeInfosCell* derniere = nullptr;
    for (const TLigneData& ligne : ATable.Lignes()) {
        const TypeInfosCell& c = ligne.FValue;
        if (c.FDrawCell != AType) continue;
        if (AColonne > 0 && c.FCellPos.X != AColonne) continue;
        if (ANiveau >= 0 && c.Level != ANiveau) continue;
        const double v = c.FValue;
        if (EstTempsOuDuree(AType)) {
            // Days whole, hours and minutes apart: adding fractions of days
            // would drift by a minute over a long column.
            somme += std::trunc(v);
            // With 1.25 and 0.75 days, somme is 1 and heures is 6 + 18 = 24, so the total comes to
            // exactly 2 days.
            const Calendrier::TypeHeure h = Calendrier::DecoderHeure(v);
            heures += h.Heure;
            minutes += h.Minute;
        } else {
            somme += v;
        }
        // The comparisons are strict: among equal values, the first row in table order gives the
        // minimum and the maximum.
        if (mini == nullptr || v < mini->FValue) mini = &c;
        if (maxi == nullptr || v > maxi->FValue) maxi = &c;
        derniere = &c;
        ++n;
    }
    // The kind may exist in the table and still have no row in this column or level. Leaving here
    // also protects the division by n and the three pointers.
    if (n == 0) return false;

    double total = somme;
    if (EstTempsOuDuree(AType))
        total += static_cast<double>(heures) / 24.0 + static_cast<double>(minutes) / 1440.0;
    const double moyenne = total / n;

    // Minimum and maximum are copies of real cells and keep their format; the count, sum and
    // average are new cells.
    AResultat[ftMin] = *mini;
    AResultat[ftMax] = *maxi;
    AResultat[ftCnt] = TypeInfosCell::CreateNombre(n, 0);
    switch (AType) {
        case dwNombre:
            AResultat[ftSum] = TypeInfosCell::CreateNombre(total, 2);
            AResultat[ftAvg] = TypeInfosCell::CreateNombre(moyenne, 2);
            break;
        case dwDate:
            // A sum of dates is no date: the zero date, which a date cell
            // shows as an empty text.
            AResultat[ftSum] = TypeInfosCell::CreateDate(0, DateFormat::kAnnee4Chiffres);
            // Unlike the sum, an average of dates is a date, written in the format of the last row
            // kept.
            AResultat[ftAvg] = TypeInfosCell::CreateDate(moyenne, derniere->FDateFormat);
            break;
        case dwTime:
            // A sum of times of day is replaced by time zero, as for dates; the average is still
            // computed from the real total.
            AResultat[ftSum] = TypeInfosCell::CreateTime(0);
            AResultat[ftAvg] = TypeInfosCell::CreateTime(moyenne);
            break;
        case dwDuree:
            AResultat[ftSum] = derniere->FAvecFormatDuree
                                   ? TypeInfosCell::CreateDureeAvecFormat(
                                         total, derniere->FIOutilDuree, derniere->FFormatDuree)
                                   : TypeInfosCell::CreateDuree(total, derniere->FIOutilDuree);
            AResultat[ftAvg] = TypeInfosCell::CreateDuree(moyenne, derniere->FIOutilDuree);
            break;
        case dwValTexte:
            // The unit is that of the last row kept: values are added as they stand, with no
            // conversion between units.
            AResultat[ftSum] = TypeInfosCell::CreateValTexte(total, derniere->FSuffix, u"", 2);
            AResultat[ftAvg] = TypeInfosCell::CreateValTexte(moyenne, derniere->FSuffix, u"", 2);
            break;
        default:
            break;
    }
    return true;
}

// Negative puts ALeft first: with 8 and 5 the result is -1. The tolerance follows the smaller
// magnitude: near 3e12 it is about 3, so two sums 2 apart are equal. A key missing from the
// dictionary makes at() throw.
int TDoubleComparer::Compare(const String& ALeft, const String& ARight) const {
    const double g = FDico->at(ALeft).FValue;
    const double d = FDico->at(ARight).FValue;
    const double tolerance = std::max(1e-12 * std::min(std::fabs(g), std::fabs(d)), 1e-12);
    if (std::fabs(g - d) <= tolerance) return 0;
    return d < g ? -1 : 1;
}

TGenStatsObject::TGenStatsObject() = default;

void TGenStatsObject::GenererStats(std::int32_t ANiveau,
                                   const std::vector<TypeInfosCell>* ACellules) {
    FNiveau = ANiveau;
    // A null list changes the level only: the cells and results of the previous call stay as they
    // were.
    if (ACellules == nullptr) return;
    FCellules = *ACellules;
    Recalculer();
}

void TGenStatsObject::Vider() {
    FPositionsParGroupe.clear();
    FCellules.clear();
}

void TGenStatsObject::Recalculer() {
    // All the results are emptied before the test on the cells, so an empty selection leaves
    // nothing from the previous one.
    FPositionsParGroupe.clear();
    FGroupes.clear();
    FTextes.Clear();
    FTableStats.Vider();
    if (FCellules.empty()) return;

    for (const TypeInfosCell& cellule : FCellules) {
        // The table takes the cells of every level; FNiveau is applied later, when
        // CalculerFonctions is called.
        if (!EstTypeNumerique(cellule.FDrawCell)) continue;
        TLigneData ligne;
        ligne.FColonne = cellule.FCellPos.X;
        ligne.FLevel = cellule.Level;
        ligne.FType = cellule.FDrawCell;
        ligne.FValue = cellule;
        // The conversion touches the row's copy; FCellules keeps the cells as received.
        ligne.FValue.ConvertToStat();
        FTableStats.Ajouter(ligne);
    }

    // Distinct values and texts at the level asked. The texts are counted
    // only up to the point where they are grouped by their first letter.
    TypeEnsemble<double> valeurs;
    // The set stops growing at kMaxTextesDistincts, since its exact size no longer matters from
    // there.
    TypeEnsemble<String> textes;
    for (const TypeInfosCell& cellule : FCellules) {
        if (FNiveau >= 0 && cellule.Level != FNiveau) continue;
        if (EstTypeNumerique(cellule.FDrawCell))
            valeurs.Add(cellule.FValue);
        else if (EstTypeTexte(cellule.FDrawCell) && textes.Count() < kMaxTextesDistincts)
            textes.Add(cellule.TexteCalcule(iceStat));
    }

    // Zero means no bands: each number is then grouped by its own text. The date and time units
    // likewise start at the finest.
    double largeur = 0;
    TUniteDate uniteDate = TUniteDate::Jour;
    TUniteHeure uniteHeure = TUniteHeure::Seconde;
    for (std::size_t k = 0; k < kNombreTypesCellule; ++k) {
        const auto type = static_cast<TypeDrawCell>(k);
        if (FTableStats.NombreParType(type) == 0) continue;
        TFuncResult f;
        switch (type) {
            case dwNombre:
            case dwValTexte:
                if (CalculerFonctions(FTableStats, type, 0, FNiveau, f)) {
                    // Bands are used when there are more than 30 distinct values and they exceed
                    // half the count. With 40 distinct values in 50 cells from 0 to 200, 40 / 50
                    // is 0.8 and the width is 200 / 10 = 20.
                    const double d = valeurs.Count();
                    const double n = f[ftCnt].FValue;
                    if (d > kMaxTextesDistincts && d / n > 0.5)
                        largeur = (f[ftMax].FValue - f[ftMin].FValue) / std::min(d, 10.0);
                }
                break;
            case dwDate:
                if (CalculerFonctions(FTableStats, type, 0, FNiveau, f)) {
                    const Calendrier::TypeDate d1 = Calendrier::DecoderDate(f[ftMin].FValue);
                    const Calendrier::TypeDate d2 = Calendrier::DecoderDate(f[ftMax].FValue);
                    // From November to the next February the gap is 2 + 12 - 11 = 3 months and the
                    // days are kept; to March it is 4 and the months are used. Years take over
                    // when the year numbers differ by more than 2.
                    if (d2.Annee - d1.Annee > 2)
                        uniteDate = TUniteDate::Annee;
                    else if (d2.Mois + 12 * (d2.Annee - d1.Annee) - d1.Mois > 3)
                        uniteDate = TUniteDate::Mois;
                }
                break;
            case dwTime:
                if (CalculerFonctions(FTableStats, type, 0, FNiveau, f)) {
                    const Calendrier::TypeHeure h1 = Calendrier::DecoderHeure(f[ftMin].FValue);
                    const Calendrier::TypeHeure h2 = Calendrier::DecoderHeure(f[ftMax].FValue);
                    // From 8:50 to 9:10 the hours differ by 1, but the gap is 60 + 10 - 50 = 20
                    // minutes, so the minute is used.
                    if (h2.Heure - h1.Heure > 2)
                        uniteHeure = TUniteHeure::Heure;
                    else if (60 * (h2.Heure - h1.Heure) + h2.Minute - h1.Minute > 2)
                        uniteHeure = TUniteHeure::Minute;
                }
                break;
            case dwDuree:
                // Durations come after times in the kinds' order: with both,
                // times group by the hour.
                uniteHeure = TUniteHeure::Heure;
                break;
            default:
                break;
        }
    }

    const bool parPremiereLettre = textes.Count() >= kMaxTextesDistincts;
    // The key is the text alone, so cells of different kinds with the same key share one group,
    // whose FType is that of the first.
    std::map<String, TGroupedValues> groupes;
    const std::int32_t nombre = static_cast<std::int32_t>(FCellules.size());
    for (std::int32_t j = 0; j < nombre; ++j) {
        const TypeInfosCell& c = FCellules[j];
        // The same level filter as the distinct values and the units: level
        // 0 asked means level 0, not every level.
        if (FNiveau >= 0 && c.Level != FNiveau) continue;
        if (c.FDrawCell == dwHtml) continue;

        // Fresh texts: the cells may come with texts cached for another
        // state of their fields.
        const String affichage = c.TexteCalcule(iceDefault);
        // Blank texts are left out, but a kept text is stored untrimmed.
        if (!Trim(affichage).empty()) FTextes.Append(affichage);

        String cle;
        switch (c.FDrawCell) {
            case dwTexte:
                cle = c.TexteCalcule(iceStat);
                if (parPremiereLettre && !cle.empty()) cle = cle.substr(0, 1);
                break;
            case dwNombre:
            case dwValTexte:
                if (largeur > 0) {
                    // With a width of 20, 47 gives k = 2 and the band from 40 to 60. floor also
                    // keeps negatives in order: -5 gives k = -1, from -20 to 0. A value on a bound
                    // belongs to the band that starts there.
                    const double k = std::floor(c.FValue / largeur);
                    cle = Format(u"%.1f < X < %.1f", {k * largeur, (k + 1) * largeur});
                } else {
                    cle = c.TexteCalcule(iceStat);
                }
                break;
            case dwDate:
                // A date of zero or less keeps an empty key and joins "<vide>". Times have no such
                // test, since 0 is midnight.
                if (c.FValue > 0) {
                    const Calendrier::TypeDate d = Calendrier::DecoderDate(c.FValue);
                    switch (uniteDate) {
                        case TUniteDate::Annee:
                            cle = IntToStr(d.Annee);
                            break;
                        case TUniteDate::Mois:
                            // Months count from 1, the array of names from 0.
                            cle = ParametresFormat().ShortMonthNames[d.Mois - 1];
                            break;
                        case TUniteDate::Jour:
                            cle = IntToStr(d.Jour);
                            break;
                    }
                }
                break;
            case dwTime: {
                const Calendrier::TypeHeure h = Calendrier::DecoderHeure(c.FValue);
                switch (uniteHeure) {
                    case TUniteHeure::Heure:
                        cle = IntToStr(h.Heure);
                        break;
                    case TUniteHeure::Minute:
                        cle = IntToStr(h.Minute);
                        break;
                    case TUniteHeure::Seconde:
                        cle = IntToStr(h.Seconde);
                        break;
                }
                break;
            }
            case dwCoche:
                if (EstCoche(c.FTypeCoche)) cle = u"X";
                break;
            default:
                cle = c.TexteCalcule(iceStat);
                break;
        }
        if (cle.empty()) cle = u"<vide>";

        // Three cells of 10 under one key make a group of 30 if they are numbers, but of 3 if they
        // are texts.
        const double apport = EstTypeSomme(c.FDrawCell) ? c.FValue : 1.0;
        auto [groupe, nouveau] = groupes.try_emplace(cle);
        if (nouveau) {
            groupe->second.FCaption = cle;
            groupe->second.FValue = apport;
            groupe->second.FType = c.FDrawCell;
        } else {
            groupe->second.FValue += apport;
        }
        // The position is an index into FCellules, not into the table or the texts, so it must be
        // used with GetCellules.
        FPositionsParGroupe[cle].Add(j);
    }

    std::vector<String> cles;
    cles.reserve(groupes.size());
    for (const auto& [cle, groupe] : groupes) cles.push_back(cle);
    // The comparer keeps a pointer to groupes, which must stay alive and unchanged during the
    // sort.
    const TDoubleComparer comparateur = TDoubleComparer::CreateDico(groupes);
    // The keys leave the map in key order, and the stable sort keeps that order between groups of
    // equal value.
    std::stable_sort(cles.begin(), cles.end(), [&](const String& A, const String& B) {
        return comparateur.Compare(A, B) < 0;
    });
    FGroupes.reserve(cles.size());
    for (std::size_t p = 0; p < cles.size(); ++p) {
        TGroupedValues groupe = groupes.at(cles[p]);
        // Colours follow the rank after sorting and start again after the palette's last: the
        // eleventh group has the colour of the first.
        groupe.FColor = kPaletteStats[p % kPaletteStats.size()];
        FGroupes.push_back(std::move(groupe));
    }
}

// Returned by reference so that callers can install the object as well as read it. The static is
// created on the first call, which avoids depending on the order in which globals are initialised.
RefPtr<IInstanciateurStatistiquesListe>& InstanciateurStatsGlobal() {
    static RefPtr<IInstanciateurStatistiquesListe> instanciateur;
    return instanciateur;
}

}  // namespace vx
