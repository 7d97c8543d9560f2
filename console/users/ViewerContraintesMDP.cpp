#include "console/users/ViewerContraintesMDP.h"

#include "foundation/text/Format.h"

namespace vx {

namespace {

constexpr TLigneAAfficher kOrdreLignes[] = {TLigneAAfficher::Taille,    TLigneAAfficher::Chiffre,
                                            TLigneAAfficher::Lettre,    TLigneAAfficher::Special,
                                            TLigneAAfficher::MajMin,    TLigneAAfficher::Login,
                                            TLigneAAfficher::NouveauMDP};

// The layout is bounded by the width only: the view takes the text's height.
constexpr int kHauteurMax = 65535;

}  // namespace

TViewerContraintesMDP::TViewerContraintesMDP(TComponent* AOwner) : TVXHTMLViewer(AOwner) {
    // A short list beside an edit: nothing to select or scroll.
    RemoveScroll = true;
    SelectText = false;
}

String TViewerContraintesMDP::TexteLigne(TLigneAAfficher ALigne,
                                         std::int32_t ATailleMinMotDePasse) {
    switch (ALigne) {
        case TLigneAAfficher::Taille:
            return Format(ChargerChaineRessource(ViewerContraintesMotDePasse_RS_Taille),
                          {ATailleMinMotDePasse});
        case TLigneAAfficher::Chiffre:
            return ChargerChaineRessource(ViewerContraintesMotDePasse_RS_Chiffre);
        case TLigneAAfficher::Lettre:
            return ChargerChaineRessource(ViewerContraintesMotDePasse_RS_Lettre);
        case TLigneAAfficher::Special:
            return ChargerChaineRessource(ViewerContraintesMotDePasse_RS_Special);
        case TLigneAAfficher::MajMin:
            return ChargerChaineRessource(ViewerContraintesMotDePasse_RS_MajMin);
        case TLigneAAfficher::Login:
            return ChargerChaineRessource(ViewerContraintesMotDePasse_RS_Login);
        case TLigneAAfficher::NouveauMDP:
            return ChargerChaineRessource(ViewerContraintesMotDePasse_RS_MotDePasseDifferent);
    }
    return {};
}

String TViewerContraintesMDP::ConstruireHtml(std::int32_t ATailleMinMotDePasse,
                                             const TLignesAAfficher& ALignes, bool AAvecCoches) {
    String html =
        Format(u"<div>%s</div>", {ChargerChaineRessource(ViewerContraintesMotDePasse_RS_Titre)});
    html += u"<table>";
    for (const TLigneAAfficher ligne : kOrdreLignes) {
        const auto trouvee = ALignes.find(ligne);
        if (trouvee == ALignes.end()) continue;
        const String texte = TexteLigne(ligne, ATailleMinMotDePasse);
        if (AAvecCoches) {
            const String image =
                Format(u"<img style=\"margin-left: 3px; margin-right: 3px;\" resourceid=\"%s\"/>",
                       {trouvee->second ? kImageRegleRespectee : kImageRegleNonRespectee});
            html += u"<tr><td style=\"vertical-align: top;\">" + image + u"</td><td>" + texte +
                    u"</td></tr>";
        } else {
            html += u"<tr><td style=\"width: 22px;\"></td><td>" + texte + u"</td></tr>";
        }
    }
    html += u"</table>";
    return html;
}

void TViewerContraintesMDP::Afficher(std::int32_t ATailleMinMotDePasse,
                                     const TLignesAAfficher& ALignes, bool AAvecCoches) {
    // Aligned in a parent, the view takes the parent's width (the column
    // beside the edits); placed by hand, its own.
    const int largeur = Parent() && Align() != alNone ? Parent()->ClientWidth() : Width();
    SetTailleMax(largeur, kHauteurMax);
    SetHTMLString(ConstruireHtml(ATailleMinMotDePasse, ALignes, AAvecCoches));
}

}  // namespace vx
