// The grid's requests to create, modify and delete rows and its notices of
// a deletion and of the end of an in-place entry, answered by the content
// within the list's options; and where the grid's hint, drag, request,
// expand, sort and search events are bound to the list.
//
// The grid raises these events from the window layer's dispatch, which
// hands what a handler raises to Application().HandleException: nothing
// here catches a content's exception for it.

#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

void TListeSelec::AccrocherEvenementsRequetes() {
    TVXSkinListe& g = *ListeChoix;
    g.SurAccederHint = [this](TComponent* S, std::int32_t C, std::int32_t L, const String& N,
                              std::int32_t& ASup) {
        return ListeChoixSurAccederHint(S, C, L, N, ASup);
    };
    g.SurForcerHint = [this](TComponent* S, std::int32_t L, const String& N) {
        return ListeChoixSurForcerHint(S, L, N);
    };
    g.OnHintTitre = [this](TComponent* S, std::int32_t C, std::int32_t R) {
        return ListeChoixHintTitre(S, C, R);
    };
    g.OnBoutonCumulHint = [this](std::uint32_t N, TypeBoutonCumul B) {
        return ListeChoixBoutonCumulHint(N, B);
    };

    g.SurRequeteCreation = [this](TComponent* S, TListCoord) {
        return ListeChoixSurRequeteCreation(S);
    };
    g.SurRequeteModification = [this](TComponent* S, TListCoord C) {
        return ListeChoixSurRequeteModification(S, C);
    };
    g.SurRequeteSuppression = [this](TComponent* S, TListCoord) {
        return ListeChoixSurRequeteSuppression(S);
    };
    g.SurSuppression = [this](TComponent* S) { ListeChoixSurSuppression(S); };
    g.SurTerminerEdition = [this](TComponent* S) { ListeChoixSurTerminerEdition(S); };

    g.OnDragCreate = [this](TControl* S, TListCoord O, TDragControlVelmont* D) {
        return ListeChoixDragCreate(S, O, D);
    };
    g.OnDragInfos = [this](TComponent* S, TDragControlVelmont* D, TDragState E, TListCoord O,
                           TListCoord C) { ListeChoixDragInfos(S, D, E, O, C); };
    g.OnDropInfos = [this](TComponent* S, TDragControlVelmont* D, TDropTargetInfo I, TListCoord O,
                           TListCoord C) { ListeChoixOnDropInfos(S, D, I, O, C); };
    g.OnDragTitle = [this](TComponent* S, std::int32_t C, std::int32_t R) {
        return ListeChoixDragTitle(S, C, R);
    };
    g.OnEndDrag = [this](TComponent* S, ICibleGlisser*, int, int) { ListeChoixEndDrag(S); };

    g.SurDeploiement = [this](TComponent* S, bool D) { ListeChoixSurDeploiement(S, D); };
    g.OnBoutonDeploiementClick = [this](TControl* S) { ListeChoixBoutonDeploiementClick(S); };
    g.OnBoutonCumulClick = [this](TComponent* S, std::uint32_t N, TypeBoutonCumul B,
                                  const TRect& R) { ListeChoixBoutonCumulClick(S, N, B, R); };

    g.SurAutoriserTri = [this](TComponent* S, std::int32_t X, std::int32_t Y, const String& N,
                               bool& A) { ListeChoixSurAutoriserTri(S, X, Y, N, A); };
    g.SurParseur = [this](TComponent* S, const String& C) { return ListeChoixSurParseur(S, C); };
}

void TListeSelec::AppliquerEvenementsRequetesOptions() {
    // A list without HTML cells keeps no handler into the list: the grid
    // then follows its own rules for links.
    if (AOption(cSelecAvecDocumentHtml)) {
        ListeChoix->OnHtmlBeforeBrowse = [this](TComponent* S, std::int32_t C, std::int32_t R,
                                                THtmlContent* L, bool& B) {
            ListeChoixHtmlBeforeBrowse(S, C, R, L, B);
        };
        ListeChoix->OnHtmlNodeMouseUp = [this](TComponent* S, const TNoeudsHtmlSouris& N) {
            ListeChoixHtmlNodeMouseUp(S, N);
        };
    } else {
        ListeChoix->OnHtmlBeforeBrowse = nullptr;
        ListeChoix->OnHtmlNodeMouseUp = nullptr;
    }
}

bool TListeSelec::ListeChoixSurRequeteCreation(TComponent* /*ASender*/) {
    if (AOption(cSelecLectureSeule) || !FContenu) return false;
    return FContenu->AutoriserCreation(this);
}

bool TListeSelec::ListeChoixSurRequeteModification(TComponent* /*ASender*/, TListCoord ACellule) {
    const std::int32_t colonne = GetColonneDeColonneGrille(ACellule.X);
    if (colonne < 0) return true;
    return EstCelluleEditable(colonne, ACellule.Y - ListeChoix->FixedRows());
}

bool TListeSelec::ListeChoixSurRequeteSuppression(TComponent* /*ASender*/) {
    if (AOption(cSelecLectureSeule) || !FContenu) return false;
    FTitreGlisser.clear();
    return FContenu->AutoriserSuppression(this, GetLignesSelectionnees(), FTitreGlisser);
}

void TListeSelec::ListeChoixSurSuppression(TComponent* /*ASender*/) {
    if (AOption(cSelecLectureSeule)) return;
    // The deletion closes the container's bracket itself, also the one a
    // drag out of the grid opened.
    FEditionGlisser = false;
    SupprimerLignes();
}

void TListeSelec::ListeChoixSurTerminerEdition(TComponent* /*ASender*/) {
    SignalerEdition(false);
    ListeChoix->RendreSelectionVisible();
}

}  // namespace vx
