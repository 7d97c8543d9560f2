#pragma once
// TViewerContraintesMDP: the rules a password must follow, shown beside
// every password edit as "Le mot de passe doit :" and one line per rule,
// each marked, once a password was checked, with a green tick (met) or a
// red cross (not met).
//
// The view keeps nothing: Afficher rebuilds the whole document from the
// lines it is given, in the order of TLigneAAfficher whatever order the
// lines were added in.
//
//   TLignesAAfficher lignes{{TLigneAAfficher::Taille, true},
//                           {TLigneAAfficher::MajMin, false}};
//   vue->Afficher(8, lignes, true);    // a tick, then a cross
//
// Unmarked lines keep an empty first column as wide as a mark (22 px), so
// the texts do not move when the marks appear. The layout is capped at the
// width of the parent the view is aligned in (at its own width when it is
// placed by hand, as in a message box), and the view's height follows
// its text.

#include <cstdint>
#include <map>

#include "foundation/core/ChaineRessource.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"

namespace vx {

VX_RESOURCESTRING(ViewerContraintesMotDePasse_RS_Titre, u"Le mot de passe doit :");
VX_RESOURCESTRING(ViewerContraintesMotDePasse_RS_Taille, u"contenir au moins %d caractères");
VX_RESOURCESTRING(ViewerContraintesMotDePasse_RS_Chiffre,
                  u"contenir au moins un caractère numérique");
VX_RESOURCESTRING(ViewerContraintesMotDePasse_RS_Lettre, u"contenir au moins une lettre");
VX_RESOURCESTRING(ViewerContraintesMotDePasse_RS_Special,
                  u"contenir au moins un caractère spécial \r\n(ni lettre, ni chiffre)");
VX_RESOURCESTRING(ViewerContraintesMotDePasse_RS_MajMin,
                  u"mélanger des minuscules et des majuscules");
VX_RESOURCESTRING(ViewerContraintesMotDePasse_RS_Login,
                  u"être différent du nom et de l'identifiant");
VX_RESOURCESTRING(ViewerContraintesMotDePasse_RS_MotDePasseDifferent,
                  u"être différent du mot de passe actuel");

// One rule line, in display order.
enum class TLigneAAfficher : std::uint8_t {
    Taille,
    Chiffre,
    Lettre,
    Special,
    MajMin,
    Login,
    NouveauMDP
};

// The lines to show (absent: not shown), each with whether its rule is met.
using TLignesAAfficher = std::map<TLigneAAfficher, bool>;

// The pictures of the marks (resources looked up by the HTML engine).
inline constexpr const char16_t* kImageRegleRespectee = u"CocheVerte";
inline constexpr const char16_t* kImageRegleNonRespectee = u"CocheCroixRouge";

class TViewerContraintesMDP : public TVXHTMLViewer {
public:
    explicit TViewerContraintesMDP(TComponent* AOwner);

    // Rebuilds and shows the rules; ATailleMinMotDePasse fills the length
    // line's text. AAvecCoches: draw the marks.
    void Afficher(std::int32_t ATailleMinMotDePasse, const TLignesAAfficher& ALignes,
                  bool AAvecCoches);

    // The document Afficher gives the view.
    static String ConstruireHtml(std::int32_t ATailleMinMotDePasse, const TLignesAAfficher& ALignes,
                                 bool AAvecCoches);
    // The text of a line.
    static String TexteLigne(TLigneAAfficher ALigne, std::int32_t ATailleMinMotDePasse);
};

}  // namespace vx
