/*
 * Loads and saves the settings of a report and of a printable element as entries of a property
 * tree, and sets the values they start with. The constructors give the defaults, then LireProps
 * lays the stored values over them key by key, leaving a setting alone when its key is absent.
 * EcrireProps writes the same keys in the same kinds of value, so a key renamed or retyped on one
 * side must change on the other too. Some fields are neither read nor written and keep what the
 * constructor or the caller gave them.
 */
#include "printing/options/OptionsRapport.h"

#include <algorithm>

#include "foundation/text/ChainesBase.h"

namespace vx {

namespace {

// ANoeud may itself hold dots: the node "RenduTitre.Police" with the key "Nom" gives
// "RenduTitre.Police.Nom".
String Chemin(StringView ANoeud, StringView ACle) {
    return String(ANoeud) + u"." + String(ACle);
}

// AValeur is assigned only once the conversion has succeeded, so an absent key or a conversion
// that throws leaves the previous value in place.
template <class T, class F>
void Lire(const TProprietes& P, StringView ACle, T& AValeur, F AConvertir) {
    TypeValeurProp v;
    if (P.ChercherValeur(ACle, v)) AValeur = AConvertir(v);
}

bool EnBool(const TypeValeurProp& V) {
    return V.VersBoolean();
}
double EnDouble(const TypeValeurProp& V) {
    return V.VersDouble();
}

// Splits on the CR LF pair only; a lone CR or LF stays inside its line. A text ending with the
// pair gives a last empty line, while an empty text gives no line at all.
std::vector<String> Lignes(StringView ATexte) {
    std::vector<String> lignes;
    if (ATexte.empty()) return lignes;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = ATexte.find(u"\r\n", debut);
        lignes.emplace_back(
            ATexte.substr(debut, fin == StringView::npos ? StringView::npos : fin - debut));
        if (fin == StringView::npos) break;
        // Steps over both characters of the separator. When the pair ends the text, debut equals
        // the length, which substr still accepts, and the next turn adds the empty last line.
        debut = fin + 2;
    }
    return lignes;
}

// Puts the separator between the lines and none after the last, since Lignes would read a trailing
// one as an extra empty line.
String Joindre(const std::vector<String>& ALignes) {
    String texte;
    for (std::size_t i = 0; i < ALignes.size(); ++i) {
        if (i > 0) texte += u"\r\n";
        texte += ALignes[i];
    }
    return texte;
}

}  // namespace

// The three keys are independent: a node that holds only "Nom" changes the name and keeps both
// sizes.
void LirePolice(const TProprietes& P, StringView ANoeud, TPoliceImpression& APolice) {
    Lire(P, Chemin(ANoeud, u"TailleSouhaitee"), APolice.TailleSouhaitee,
         [](const TypeValeurProp& V) { return V.VersInteger(); });
    Lire(P, Chemin(ANoeud, u"TailleMin"), APolice.TailleMin,
         [](const TypeValeurProp& V) { return V.VersInteger(); });
    Lire(P, Chemin(ANoeud, u"Nom"), APolice.Nom,
         [](const TypeValeurProp& V) { return V.VersString(); });
}

void EcrirePolice(TProprietes& P, StringView ANoeud, const TPoliceImpression& APolice) {
    P.Affecter(Chemin(ANoeud, u"TailleSouhaitee"),
               TypeValeurProp::DepuisInteger(APolice.TailleSouhaitee));
    P.Affecter(Chemin(ANoeud, u"TailleMin"), TypeValeurProp::DepuisInteger(APolice.TailleMin));
    P.Affecter(Chemin(ANoeud, u"Nom"), TypeValeurProp::DepuisString(APolice.Nom));
}

// These values stand until LireProps finds a stored one. The loop covers the four sides, numbered
// 0 to 3 in TMarges.
TOptionsRapport::TOptionsRapport() {
    for (int i = 0; i < 4; ++i) MargesPage.SetValeur(i, 1.0);
    TaillesEnteteEtPied.SetHaut(0.5);
    TaillesEnteteEtPied.SetBas(0.5);
    MargePiedPage.SetVertical(0.3);
    GouttieresMassicotage.SetHorizontal(1.0);
    GouttieresMassicotage.SetVertical(1.0);
}

// The bounds are applied to the int before it is narrowed to eight bits: 300 becomes 240, whereas
// narrowing first would turn it into 44, which lies within the bounds and would pass unnoticed.
void TOptionsRapport::SetZoomApercu(TPrinterOrientation AOrientation, int AZoom) {
    FZoomApercu[AOrientation] = static_cast<TypeZoom>(std::clamp<int>(AZoom, kZoomMin, kZoomMax));
}

// The establishment's name is tested through EnteteGauche. Each name needs both its switch and a
// text that is more than blanks; the date, the page number and the temporary version each suffice
// alone.
bool TOptionsRapport::EnTetePagePresente() const {
    return AvecDate || AvecPage || (AvecBase && !Trim(NomBase).empty()) ||
           (AvecNomEtab && !Trim(EnteteGauche).empty()) || VersionTemporaireOrigineClientServeur;
}

void TOptionsRapport::LireProps(const TProprietes& P) {
    // Any stored number other than poPortrait is read as landscape, so the field cannot receive a
    // value outside the two orientations.
    Lire(P, u"Orientation", Orientation, [](const TypeValeurProp& V) {
        return V.VersInteger() == poPortrait ? poPortrait : poLandscape;
    });
    Lire(P, u"Page.Entete.NomBase", AvecBase, EnBool);
    Lire(P, u"Page.Entete.Photo", AvecPhoto, EnBool);
    Lire(P, u"Page.Entete.NomEtablissement", AvecNomEtab, EnBool);
    Lire(P, u"Page.Entete.NumPage", AvecPage, EnBool);
    Lire(P, u"Page.Entete.Date", AvecDate, EnBool);
    double valeur = 0;
    struct Marge {
        const char16_t* Cle;
        int Index;
    };
    for (const Marge& m : {Marge{u"Page.Marges.Haut", 1}, Marge{u"Page.Marges.Bas", 3},
                           Marge{u"Page.Marges.Gauche", 0}, Marge{u"Page.Marges.Droite", 2}}) {
        // The side's current margin is loaded first, so that a missing key writes the same margin
        // back and not the one left by the previous side.
        valeur = MargesPage.Valeur(m.Index);
        Lire(P, m.Cle, valeur, EnDouble);
        MargesPage.SetValeur(m.Index, valeur);
    }
    // A stored text replaces the whole list of lines; an empty one leaves the footer without
    // lines.
    Lire(P, u"Page.Pied", Pied, [](const TypeValeurProp& V) { return Lignes(V.VersString()); });
    Lire(P, u"Page.AvecPied", AvecPied, EnBool);
    LirePolice(P, u"PolicePied", PolicePied);
    TypeValeurProp v;
    // Goes through the setter so that a stored zoom is bounded like any other: 500 is taken as 240
    // and 5 as 20.
    if (P.ChercherValeur(u"ZoomApercu.Portrait", v)) SetZoomApercu(poPortrait, v.VersInteger());
    if (P.ChercherValeur(u"ZoomApercu.Paysage", v)) SetZoomApercu(poLandscape, v.VersInteger());
}

void TOptionsRapport::EcrireProps(TProprietes& P) const {
    P.Affecter(u"Orientation", TypeValeurProp::DepuisInteger(Orientation));
    P.Affecter(u"Page.AvecPied", TypeValeurProp::DepuisBoolean(AvecPied));
    P.Affecter(u"Page.Pied", TypeValeurProp::DepuisString(Joindre(Pied)));
    P.Affecter(u"Page.Entete.NomBase", TypeValeurProp::DepuisBoolean(AvecBase));
    P.Affecter(u"Page.Entete.Photo", TypeValeurProp::DepuisBoolean(AvecPhoto));
    P.Affecter(u"Page.Entete.NomEtablissement", TypeValeurProp::DepuisBoolean(AvecNomEtab));
    P.Affecter(u"Page.Entete.NumPage", TypeValeurProp::DepuisBoolean(AvecPage));
    P.Affecter(u"Page.Entete.Date", TypeValeurProp::DepuisBoolean(AvecDate));
    P.Affecter(u"Page.Marges.Haut", TypeValeurProp::DepuisDouble(MargesPage.Haut()));
    P.Affecter(u"Page.Marges.Bas", TypeValeurProp::DepuisDouble(MargesPage.Bas()));
    P.Affecter(u"Page.Marges.Gauche", TypeValeurProp::DepuisDouble(MargesPage.Gauche()));
    P.Affecter(u"Page.Marges.Droite", TypeValeurProp::DepuisDouble(MargesPage.Droite()));
    EcrirePolice(P, u"PolicePied", PolicePied);
    P.Affecter(u"ZoomApercu.Portrait", TypeValeurProp::DepuisInteger(FZoomApercu[poPortrait]));
    P.Affecter(u"ZoomApercu.Paysage", TypeValeurProp::DepuisInteger(FZoomApercu[poLandscape]));
}

TRenduTitre::TRenduTitre() {
    Police.TailleSouhaitee = 12;
    MargeTitre.SetVertical(0.1);
    MargeSousTitre.SetVertical(0.1);
}

// The members are built before this body runs, so RenduTitre already has its own defaults. Only
// the fonts of the text and of the notes get the minimum size of 3 here.
TOptionsImprimable::TOptionsImprimable() {
    GouttieresBlocs.SetHorizontal(1.0);
    GouttieresBlocs.SetVertical(1.0);
    MargesTexte.SetHaut(0.05);
    MargesTexte.SetBas(0.05);
    MargesTexte.SetGauche(0.04);
    MargesTexte.SetDroite(0.04);
    Police.TailleMin = 3;
    PoliceCommentaire.TailleMin = 3;
    MargeCommentaire.SetVertical(0.05);
}

void TOptionsImprimable::LireProps(const TProprietes& P) {
    // A number outside the enumeration, such as 7, resets the choice to impRenvoisAucun; only a
    // missing key keeps the current one. The test comes before the cast so that no unnamed value
    // enters the field.
    Lire(P, u"GestionRenvois", GestionRenvois, [](const TypeValeurProp& V) {
        const int valeur = V.VersInteger();
        return valeur >= impRenvoisAucun && valeur <= impRenvoisCumulesALaFin
                   ? static_cast<TypeGestionRenvoisImp>(valeur)
                   : impRenvoisAucun;
    });
    LirePolice(P, u"Police", Police);
    Lire(P, u"EstRenvoisParBloc", EstRenvoisParBloc, EnBool);
    LirePolice(P, u"RenduTitre.Police", RenduTitre.Police);
    LirePolice(P, u"PoliceCommentaire", PoliceCommentaire);
    Lire(P, u"Entete.IdentModeleEnteteEtablissement", IdentModeleEnteteEtab,
         [](const TypeValeurProp& V) { return V.VersCardinal(); });
    // Only a value stored unsigned is a footer model's number; any other
    // kind is left aside rather than stopping the read.
    TypeValeurProp v;
    if (P.ChercherValeur(u"Pied.IdentModelePied", v) && v.TypeProp == TypeTypeProp::tvCardinal) {
        IdentModelePied = v.VersCardinal();
    }
}

void TOptionsImprimable::EcrireProps(TProprietes& P) const {
    P.Affecter(u"GestionRenvois", TypeValeurProp::DepuisInteger(GestionRenvois));
    EcrirePolice(P, u"Police", Police);
    P.Affecter(u"EstRenvoisParBloc", TypeValeurProp::DepuisBoolean(EstRenvoisParBloc));
    EcrirePolice(P, u"RenduTitre.Police", RenduTitre.Police);
    EcrirePolice(P, u"PoliceCommentaire", PoliceCommentaire);
    P.Affecter(u"Entete.IdentModeleEnteteEtablissement",
               TypeValeurProp::DepuisCardinal(IdentModeleEnteteEtab));
    // Must stay an unsigned value: LireProps ignores this key when it is stored in another kind.
    P.Affecter(u"Pied.IdentModelePied", TypeValeurProp::DepuisCardinal(IdentModelePied));
}

}  // namespace vx
