#include "ui/lists/ParseurListe.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/text/CasseLocale.h"
#include "foundation/text/Chaine.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/DateFormat.h"
#include "foundation/traces/HorodatageTraces.h"

namespace vx {

namespace {

// Values read from a typed text and values computed by the screens differ
// in their last bits (12h30 is 12/24 + 30/1440 days, a cell's 12.5/24).
bool ValeursEgales(double A, double B) {
    return std::fabs(A - B) <= 1e-9 * std::max(1.0, std::fabs(B));
}

bool EstValeur(TypeDrawCell AType) {
    return AType == dwNombre || AType == dwTime || AType == dwDuree || AType == dwValTexte;
}

// At most one candidate per method, in the order the methods were first met.
class TCandidats {
public:
    bool Vide() const { return FListe.empty(); }

    bool AvecPoidsMaximal() const {
        return std::any_of(FListe.begin(), FListe.end(),
                           [](const TMatchParse& c) { return c.Ponderation == 4; });
    }

    void Noter(const TMatchParse& ACandidat) {
        for (TMatchParse& garde : FListe) {
            if (garde.Methode != ACandidat.Methode) continue;
            const bool meilleur = ACandidat.Profondeur > garde.Profondeur ||
                                  (ACandidat.Profondeur == garde.Profondeur &&
                                   (ACandidat.Distance < garde.Distance ||
                                    (ACandidat.Distance == garde.Distance && !garde.Avant)));
            if (meilleur) {
                const std::uint8_t poids = garde.Ponderation;
                garde = ACandidat;
                garde.Ponderation = poids;
            }
            return;
        }
        FListe.push_back(ACandidat);
    }

    // The nearest candidate wins; on equal footing the earlier one stays,
    // unless neither looks before the other.
    TMatchParse Choisir(TMatchParse AReponse, std::size_t ANombreCellules) const {
        AReponse.Ponderation = 0;
        AReponse.Distance = 2.0 * static_cast<double>(ANombreCellules);
        for (const TMatchParse& c : FListe) {
            const bool differentes = c.Distance != AReponse.Distance;
            if (c.Distance < AReponse.Distance ||
                (AReponse.Profondeur >= 1 && AReponse.Profondeur < c.Profondeur) ||
                (differentes && AReponse.Ponderation < c.Ponderation) ||
                (!differentes && !AReponse.Avant && !c.Avant))
                AReponse = c;
        }
        return AReponse;
    }

private:
    std::vector<TMatchParse> FListe;
};

TMatchParse Candidat(TypeMethodeParseur AMethode, std::uint8_t APoids, std::int32_t ARang,
                     double ADistance, std::int32_t AProfondeur, bool AAvant, TypeDrawCell AType) {
    return {AMethode, APoids, ARang, ADistance, AProfondeur, AAvant, AType};
}

// True when ACellule begins with ATape (a candidate apStartsWith). With
// AProximite, a cell that differs gives apOrd at the first differing
// character; a cell that is only the beginning of the typed text gives
// nothing.
bool ComparerTextes(StringView ACellule, StringView ATape, bool AProximite, std::int32_t ARang,
                    TypeDrawCell AType, TCandidats& ACandidats) {
    if (ACellule.empty() || ATape.empty()) return false;
    if (ACellule.starts_with(ATape)) {
        ACandidats.Noter(Candidat(apStartsWith, 4, ARang, 0, 0, false, AType));
        return true;
    }
    if (!AProximite) return false;
    const std::size_t n = std::min(ACellule.size(), ATape.size());
    std::size_t p = 0;
    while (p < n && ACellule[p] == ATape[p]) ++p;
    if (p == n) return false;
    const int ecart = static_cast<int>(ATape[p]) - static_cast<int>(ACellule[p]);
    ACandidats.Noter(Candidat(apOrd, 4, ARang, std::abs(ecart), static_cast<std::int32_t>(p + 1),
                              ATape[p] < ACellule[p], AType));
    return false;
}

// The date a text typed in a date column stands for: the missing month and
// year are those of the first dated row of the range, else of today. 0 when
// the text is not a date, or not a valid one.
TDateTime DateCible(StringView ATape, std::span<const TypeInfosCell> ACellules, int APremier,
                    int ADernier) {
    std::uint16_t annee = 0, mois = 0, jour = 0;
    if (!DateFormat::DecouperDateSaisie(ATape, annee, mois, jour)) return 0;
    TDateTime reference = std::floor(HorodatageTraces::Maintenant());
    for (int i = APremier; i <= ADernier; ++i) {
        const TypeInfosCell& c = ACellules[static_cast<std::size_t>(i)];
        if (c.FDrawCell == dwDate && c.FValue > 0) {
            reference = c.FValue;
            break;
        }
    }
    const Calendrier::TypeDate r = Calendrier::DecoderDate(reference);
    int a = annee, m = mois;
    if (m == 0) m = r.Mois;
    if (a == 0)
        a = r.Annee;
    else if (a < 100)
        a += 2000;
    if (!Calendrier::DateValide(a, m, jour)) return 0;
    return Calendrier::EncoderDate(a, m, jour);
}

}  // namespace

TMatchParse ParserListe(StringView AChaine, std::span<const TypeInfosCell> ACellules,
                        std::int32_t APremier, std::int32_t ADernier, TypeDrawCell ATypeColonne) {
    TMatchParse reponse;
    const int nombre = static_cast<int>(ACellules.size());
    const int premier = std::max(APremier, 0);
    const int dernier = std::min(ADernier, nombre - 1);

    String tape = TypeInfosCell::FormeRecherche(AChaine);
    if (tape.size() > kLongueurMaxRecherche) {
        std::size_t l = kLongueurMaxRecherche;
        // Never half a surrogate pair.
        if (tape[l - 1] >= 0xD800 && tape[l - 1] <= 0xDBFF) --l;
        tape.resize(l);
    }
    const TypeInfosCell cible = TypeInfosCell::CreateDepuisTexte(tape);
    const bool cibleValeur = EstValeur(cible.FDrawCell);
    // A duration's suffix holds its minutes: only a value with a unit has one.
    const String uniteCible = cible.FDrawCell == dwValTexte ? cible.FSuffix : String();
    const TDateTime dateCible =
        ATypeColonne == dwDate ? DateCible(tape, ACellules, premier, dernier) : 0;

    TCandidats candidats;
    int dernierMemeType = -1;
    for (int i = premier; i <= dernier; ++i) {
        const TypeInfosCell& c = ACellules[static_cast<std::size_t>(i)];
        const double v = c.FValue, t = cible.FValue;
        bool fin = false;
        switch (ATypeColonne) {
            case dwNombre:
            case dwTime:
            case dwDuree:
                if (ValeursEgales(v, t)) {
                    candidats.Noter(Candidat(apValeur, 4, i, 0, 0, false, c.FDrawCell));
                    fin = true;
                } else if (v < t) {
                    if (cibleValeur) dernierMemeType = i;
                } else {
                    if (candidats.Vide())
                        candidats.Noter(
                            Candidat(apValeurPresque, 3, i, v - t, 0, true, c.FDrawCell));
                    fin = true;
                }
                break;
            case dwDate: {
                // A text that is no date never matches a row by date: an
                // undated row is not the answer to "abc".
                if (dateCible <= 0) break;
                const double jourCellule = std::floor(v);
                if (jourCellule == dateCible) {
                    candidats.Noter(Candidat(apValeur, 4, i, 0, 0, false, c.FDrawCell));
                    fin = true;
                } else if (jourCellule > dateCible) {
                    if (candidats.Vide())
                        candidats.Noter(
                            Candidat(apValeurPresque, 3, i, v - dateCible, 0, true, c.FDrawCell));
                    fin = true;
                }
                break;
            }
            case dwValTexte:
                if (!ValeursEgales(v, t) && v > t) {
                    if (candidats.Vide())
                        candidats.Noter(
                            Candidat(apValeurTextePresque, 3, i, v - t, 0, true, c.FDrawCell));
                    fin = true;
                } else if (ValeursEgales(v, t) && uniteCible.empty()) {
                    candidats.Noter(Candidat(apValeur, 4, i, 0, 0, false, c.FDrawCell));
                    fin = true;
                } else {
                    if (ValeursEgales(v, t))
                        fin = ComparerTextes(TypeInfosCell::FormeRecherche(c.FSuffix), uniteCible,
                                             true, i, c.FDrawCell, candidats);
                    if (!fin && cibleValeur) dernierMemeType = i;
                }
                break;
            default:
                fin = ComparerTextes(c.ToString(iceParseur), tape, true, i, c.FDrawCell, candidats);
                break;
        }
        if (fin) break;
        if (c.FDrawCell == cible.FDrawCell) dernierMemeType = i;
    }

    if (!candidats.AvecPoidsMaximal()) {
        for (int i = premier; i <= dernier; ++i) {
            const TypeInfosCell& c = ACellules[static_cast<std::size_t>(i)];
            if (ComparerTextes(c.ToString(iceParseur), tape, false, i, c.FDrawCell, candidats))
                break;
        }
        if (candidats.Vide() && dernierMemeType >= 0)
            candidats.Noter(
                Candidat(apPire, 1, dernierMemeType, nombre, 0, true,
                         ACellules[static_cast<std::size_t>(dernierMemeType)].FDrawCell));
    }
    return candidats.Choisir(reponse, ACellules.size());
}

}  // namespace vx
