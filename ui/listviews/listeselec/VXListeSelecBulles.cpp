// The grid's hints over the selection list: a cell's (only when its text
// does not fit, unless the content forces it), a title's, a grouping row
// button's. Every text comes from the content.

#include <cstdlib>

#include "foundation/entities/FragmentSgml.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/html/HTMLUtils.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

// What an HTML text reads as, for measuring it.
String TexteLisibleHtml(const String& ATexte) {
    if (!VXHTMLUtils::EstTexteHTML(ATexte)) return VXHTMLUtils::HTMLVersTexte(ATexte);
    int largeur = 0;
    return VXHTMLUtils::HTMLVersTexte(VXHTMLUtils::RetirerMarqueurHTML(ATexte, largeur, 0));
}

}  // namespace

String TListeSelec::HintTexteSimple(const String& ATexte) {
    // The grid's hint window reads a text starting with the HTML marker as
    // mark-up; a plain cell's text (data from anywhere) is escaped and
    // marked again, so that it shows exactly as written.
    if (!VXHTMLUtils::EstTexteHTML(ATexte)) return ATexte;
    return VXHTMLUtils::AjouterMarqueurHTML(FragmentSgml::TexteEnHtml(ATexte), 0);
}

String TListeSelec::ListeChoixSurAccederHint(TComponent* /*ASender*/, std::int32_t AColonne,
                                             std::int32_t ALigne, const String& /*ANomCol*/,
                                             std::int32_t& ALargeurSup) {
    if (!FContenu) return {};
    const std::int32_t ligne = ALigne - 1;
    const std::int32_t rang = ColonneGrilleEnRang(AColonne) - 1;
    if (rang < -1 || rang >= FColonnesAffichees.Count()) return {};
    const std::int32_t colonne = rang < 0 ? -1 : FColonnesAffichees[rang];
    bool force = false;
    String texte = FContenu->GetHintCellule(this, colonne, ligne, force);
    auto options = TypeOptionsAffichageCellule::Create(FMoteurListe, ligne, false);
    if (!FContenu->GetOptionsAffichageCellule(this, colonne, ligne, options))
        return HintTexteSimple(texte);

    std::int32_t premiere = colonne;
    const std::int32_t largeur = GetLargeurCelluleFusionnee(ligne, premiere, options);
    // A fixed width is stored negative.
    ALargeurSup = largeur - std::abs(GetLargeurCourante(colonne));
    // The text is drawn inside the cell's margins.
    const std::int32_t place = largeur - FMoteurListe->GetMargeCellule();
    if (options.FAfficherEnHtml) {
        if (!force && GetTailleTexte(TexteLisibleHtml(texte)).X <= place) return {};
        return texte;
    }
    // An empty answer would let the grid read the cell's drawn text on its
    // own, marker and all: the escaped text goes, and the grid hides it
    // when it fits.
    if (VXHTMLUtils::EstTexteHTML(texte)) return HintTexteSimple(texte);
    if (!force && GetTailleTexte(texte).X <= place) return {};
    return texte;
}

bool TListeSelec::ListeChoixSurForcerHint(TComponent* /*ASender*/, std::int32_t ANumLigne,
                                          const String& ANomCol) {
    if (!FContenu) return false;
    // The grid names the column; the check column is the content's -1.
    std::int32_t colonne = -1;
    if (!(EstListeCoches() && ANomCol == kNomColonneCoche)) {
        colonne = GetNumeroColonneParNom(ANomCol);
        if (colonne < 0 || !FColonnes.Contains(colonne)) return false;
    }
    bool force = false;
    FContenu->GetHintCellule(this, colonne, ANumLigne - 1, force);
    return force;
}

std::int32_t TListeSelec::LigneTitreDeLigneGrille(std::int32_t ALigneGrille) const {
    // The creation line stands between the titles and the data.
    const std::int32_t creation = AOption(cSelecAvecLigneNouveau) ? 1 : 0;
    return ALigneGrille - ListeChoix->FixedRows() + creation;
}

String TListeSelec::ListeChoixHintTitre(TComponent* /*ASender*/, std::int32_t ACol,
                                        std::int32_t ARow) {
    if (!FContenu) return {};
    const std::int32_t colonne = GetColonneDeColonneGrille(ACol);
    if (colonne < 0) return {};
    return FContenu->GetHintTitre(this, colonne, LigneTitreDeLigneGrille(ARow));
}

String TListeSelec::ListeChoixBoutonCumulHint(std::uint32_t ANumero, TypeBoutonCumul ABouton) {
    if (!FContenu) return {};
    std::int32_t ligne = -1;
    FContenu->NumeroEnLigne(ANumero, ligne);
    return FContenu->GetHintBoutonCumul(this, ligne, ABouton);
}

}  // namespace vx
