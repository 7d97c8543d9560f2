/*
 * Runs a report: the printables draw block after block into recorded pages, which are framed,
 * numbered, handed to the target and, when asked, archived. Lancer drives GenererPages, Generer
 * and ImprimerSource; the last takes blocks with GetBloc, returns them with ReleaseBloc and opens
 * pages with NouvellePage. These steps share the free positions, the page zone and the current
 * printable, so their order matters: zones are computed before a page is prepared, and a page is
 * closed before the next printable becomes current. LibererPages ends a run, on success as on
 * failure.
 */
#include "printing/rapport/Rapport.h"

#include <algorithm>
#include <ctime>
#include <initializer_list>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/ParametresFormat.h"
#include "printing/ChainesImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/rapport/CibleMaileva.h"

namespace vx {

namespace {

constexpr const char16_t* kNoeudOptionsRapport = u"OptionsRapport";

// Numbers start at 1: the first registered printable is saved under "Imprimable1".
String NoeudImprimable(int ANumero) {
    return u"Imprimable" + IntToStr(ANumero);
}

// Targets of these kinds work without recorded pages: Lancer and CreerArchives do not generate any
// for them.
bool SansPages(TypeCibleRapport AType) {
    return AType == impCibleICAL || AType == impCiblePublication;
}

// "dd/mm/yyyy hh:mm" with the user's separators.
String DateHeureCourante() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm t{};
    localtime_r(&maintenant, &t);
    const TFormatSettings& f = ParametresFormat();
    auto deux = [](int v) {
        String s = IntToStr(v);
        return s.size() < 2 ? u"0" + s : s;
    };
    // The C library counts months from 0 and years from 1900, so tm_mon 2 and tm_year 124 give
    // "03" and "2024". Only the year is written without padding.
    return deux(t.tm_mday) + f.DateSeparator + deux(t.tm_mon + 1) + f.DateSeparator +
           IntToStr(t.tm_year + 1900) + u" " + deux(t.tm_hour) + f.TimeSeparator + deux(t.tm_min);
}

}  // namespace

TRapport::TRapport()
    : FReservationRectsNumeroPage(std::make_unique<TReservationRectsNumeroPage>()),
      FRepartiteurBloc(std::make_unique<TRepartiteurBloc>()),
      FOptions(std::make_unique<TOptionsRapport>()) {}

TRapport::~TRapport() {
    // The printables unregister themselves as they go: free a copy.
    const std::vector<TImprimable*> imprimables = FImprimables;
    for (TImprimable* imprimable : imprimables) delete imprimable;
    // The printables, which hold plain pointers to the sources, are gone by now. Below, each
    // canvas goes before the metafile it records into.
    FSourcesImprimable.clear();
    FListeCanevasPages.clear();
    FListePages.clear();
    FCanvasTampon.reset();
    FMetafileTampon.reset();
    LibererConvertisseur();
    FCibleCourante = nullptr;
    FListeCibles.Vider();
}

void TRapport::SetCibleRapport(TCibleRapport* ACibleRapport, TypeCibleRapport ATypeCibleRapport) {
    FCibleCourante = ACibleRapport;
    FTypeCibleCourante = ATypeCibleRapport;
}

// The index returned is the one GetSource takes; it holds until the list is emptied or replaced.
int TRapport::AjouterSourceImprimable(std::unique_ptr<TSourceImprimable> ASourceImprimable) {
    FSourcesImprimable.push_back(std::move(ASourceImprimable));
    return static_cast<int>(FSourcesImprimable.size()) - 1;
}

// The printables keep a plain pointer to their current source, so it is cleared before the sources
// are freed.
void TRapport::ViderSourcesImprimable() {
    for (TImprimable* imprimable : FImprimables) imprimable->SetSourceCourante(nullptr);
    FSourcesImprimable.clear();
}

TSourceImprimable* TRapport::GetSource(int ANum) const {
    if (ANum < 0 || ANum >= NbSources()) return nullptr;
    return FSourcesImprimable[static_cast<std::size_t>(ANum)].get();
}

TImprimable* TRapport::GetImprimable(int ANum) const {
    if (ANum < 0 || ANum >= NbImprimables()) return nullptr;
    return FImprimables[static_cast<std::size_t>(ANum)];
}

// The buffer page used for repeated copies comes first, then the last page. Null without pages,
// and also once ValiderGenerationPage has emptied the canvas slots; callers have to test for it.
TCanvas* TRapport::CanvasCourant() const {
    if (FCanvasTampon) return FCanvasTampon.get();
    if (FListeCanevasPages.empty()) return nullptr;
    return FListeCanevasPages.back().get();
}

// ----- Running

bool TRapport::Lancer() {
    if (FCibleCourante == nullptr)
        throw EExceptionImpression(
            ChargerChaineRessource(ChainesImpression_RS_ImpressionImpossible));
    // The sources that hand over to another once printed.
    std::vector<TSourceImprimable*> remplacantes;
    // The replacements are asked for while the old sources still exist; remplacer frees those
    // later.
    for (const auto& source : FSourcesImprimable)
        if (auto* un = dynamic_cast<ISourceDestinataireCourrier*>(source.get()))
            remplacantes.push_back(un->SourceApresImpression());
    // Takes ownership of the replacements, skipping the null ones, and frees every old source,
    // including those that offered no replacement. It runs whether or not the printing failed, so
    // the replacements end up owned in both cases.
    auto remplacer = [&] {
        std::vector<std::unique_ptr<TSourceImprimable>> nouvelles;
        for (TSourceImprimable* s : remplacantes)
            if (s != nullptr) nouvelles.emplace_back(s);
        remplacantes.clear();
        ViderSourcesImprimable();
        FSourcesImprimable = std::move(nouvelles);
    };
    bool resultat = false;
    try {
        try {
            // Pages already recorded, by a preview for instance, are printed as they are instead
            // of being generated again.
            if (FListePages.empty() && !SansPages(FTypeCibleCourante)) {
                GenererPages();
                ValiderGenerationPage();
            }
            resultat = FCibleCourante->Executer();
        } catch (...) {
            remplacer();
            throw;
        }
        remplacer();
        // Only a run that the target reports as successful is archived. This has to come before
        // LibererPages, which clears the documents the archives are built from.
        if (resultat && EstImpressionArchivee()) {
            if (FProgression) {
                TVXPatienceOptions options = FProgression->GetOptions();
                options.Inclure(VXPOChiffreProgression);
                FProgression->SetOptions(options);
                FProgression->SetTitre(
                    ChargerChaineRessource(ImpressionMecanisme_RS_CreationCourrierEnvoyes));
            }
            CreerArchives();
        }
    } catch (...) {
        LibererPages();
        throw;
    }
    LibererPages();
    return resultat;
}

void TRapport::GenererPages() {
    if (FCibleCourante == nullptr)
        throw EExceptionImpression(
            ChargerChaineRessource(ChainesImpression_RS_ImpressionImpossible));
    // The target prepares itself before it is asked for a converter, and the converter must be in
    // place before Generer, since CalculerZonesPage takes its resolution from it. On success the
    // pages stay recorded and the caller frees them through LibererPages; on failure they are
    // freed here and the exception goes on.
    FCibleCourante->PreparerGeneration();
    LibererConvertisseur();
    FConvertisseur = FCibleCourante->CreerConvertisseur();
    ConvertisseurUnitesCourant = FConvertisseur.get();
    FGenerationEnCours = true;
    try {
        Generer(false);
    } catch (...) {
        FGenerationEnCours = false;
        LibererPages();
        LibererConvertisseur();
        throw;
    }
    FGenerationEnCours = false;
}

void TRapport::LibererConvertisseur() {
    // The current converter is cleared only when it is this report's own, and before the object is
    // freed, so no pointer to a freed converter remains and one installed by others is left in
    // place.
    if (ConvertisseurUnitesCourant == FConvertisseur.get()) ConvertisseurUnitesCourant = nullptr;
    FConvertisseur.reset();
}

void TRapport::Generer(bool AEnTeteSeul) {
    // Opens a single page for the first printable, if there is one, without drawing any element or
    // numbering anything.
    if (AEnTeteSeul) {
        if (!FImprimables.empty()) {
            FImprimableCourant = FImprimables.front();
            if (FImprimableCourant->ModelesEntetePiedPerimes())
                FImprimableCourant->CreerModelesEntetePied();
        }
        CalculerZonesPage();
        NouvellePage(true);
        FImprimableCourant = nullptr;
        return;
    }
    FReservationRectsNumeroPage->Vider();
    // NouvellePage writes the orientation of each printable into the options, so the values from
    // before the run are kept and put back at the end, also after an exception.
    FSauvegardeOrientation = FOptions->Orientation;
    const TSize papier = FTaillePapier;
    const TPrinterOrientation orientation = FOptions->Orientation;
    auto restaurer = [&] {
        FTaillePapier = papier;
        FOptions->Orientation = orientation;
    };
    try {
        TBlocImpression* bloc = nullptr;
        // These variables pass from one printable and source to the next. contenu: the last block
        // was kept. debutPage: nothing has been kept on the current page yet. modeRenvois: the
        // block is for footnotes. pageAnnulee: the last page opened was removed again.
        bool contenu = true, debutPage = true, modeRenvois = false, pageAnnulee = false;
        bool imprime = false;
        if (!FSourcesImprimable.empty()) {
            for (std::size_t i = 0; i < FSourcesImprimable.size(); ++i) {
                try {
                    // The call stands to the left of the "or" on purpose: with imprime first, a
                    // source that had printed something would keep the following ones from being
                    // run at all.
                    imprime = ImprimerSource(FSourcesImprimable[i].get(), bloc, contenu, debutPage,
                                             modeRenvois, pageAnnulee) ||
                              imprime;
                } catch (const EAbortImpressionSource&) {
                    // This source only is given up.
                    if (bloc != nullptr) ReleaseBloc(bloc, false);
                }
            }
        } else {
            imprime = ImprimerSource(nullptr, bloc, contenu, debutPage, modeRenvois, pageAnnulee);
        }
        if (bloc != nullptr) ReleaseBloc(bloc, false);
        // Nothing drawn by any source counts as an error of its own, so an empty report does not
        // reach the target.
        if (!imprime) throw EExceptionImpressionAucuneDonnee();
        // The last page is still open, as pages are otherwise closed when something follows them.
        // After a cancelled page there is nothing to close. Numbering comes next because a page
        // enters the documents list only when TerminerPage closes it.
        if (!FListePages.empty() && !pageAnnulee && (!debutPage || contenu)) TerminerPage();
        NumeroterPages();
        FReservationRectsNumeroPage->Vider();
    } catch (...) {
        restaurer();
        throw;
    }
    restaurer();
}

bool TRapport::ImprimerSource(TSourceImprimable* ASource, TBlocImpression*& ABloc, bool& AContenu,
                              bool& ADebutPage, bool& AModeRenvois, bool& APageAnnulee) {
    bool resultat = false;
    // The loop walks a copy, so a printable registered during the run does not disturb it.
    const std::vector<TImprimable*> imprimables = FImprimables;
    for (std::size_t n = 0; n < imprimables.size(); ++n) {
        TImprimable* imp = imprimables[n];
        // The previous page is closed while FImprimableCourant is still the printable that filled
        // it, because TerminerPage draws that printable's own footer. If the next printable goes
        // on with the same page, FPagesTerminees prevents a second frame.
        if (!FListePages.empty() && !APageAnnulee) TerminerPage();
        FImprimableCourant = imp;
        imp->SetSourceCourante(ASource);
        // A printable that refuses the source is passed over before Initialiser, so Terminer is
        // not called for it either.
        if (!imp->AccepteSource(ASource)) continue;
        imp->Initialiser();
        imp->EnDebutDImpression = true;
        try {
            const TGouttieres* gouttieres =
                imp->Options() ? &imp->Options()->GouttieresBlocs : nullptr;
            auto nouvellePageDebut = [&] {
                if (ABloc != nullptr) ReleaseBloc(ABloc, false);
                AContenu = false;
                ADebutPage = true;
                AModeRenvois = false;
                NouvellePage(true);
            };
            // How a printable starts: the first one of the report opens the first page; without a
            // source, each one gets a new page; with a source, only its first printable does, if
            // the source wants it. Otherwise it continues on the current page, unless something is
            // already there and its orientation differs.
            if (FListePages.empty()) {
                NouvellePage(true);
                // NouvellePage leaves the first page unprepared, so it is done here. The order
                // counts: CalculerZonesPage drops the buffer page that PreparerNouvellePage
                // creates, and sets the zone it works from.
                CalculerZonesPage();
                PreparerNouvellePage();
            } else if (ASource == nullptr || (ASource->NouvellePageAuDebut && n == 0)) {
                nouvellePageDebut();
            } else if (!ADebutPage && imp->GetOrientation() != FOptions->Orientation) {
                nouvellePageDebut();
            }
            if (n == 0 && ASource != nullptr)
                ASource->PremiereEnPaysage = imp->GetOrientation() == poLandscape;

            while (imp->ATravail()) {
                std::uint8_t drapeaux = 0;
                TSize taille = imp->GetTailleBloc(ADebutPage, AModeRenvois, drapeaux);
                // An element to be ignored is skipped before any block is taken, so it uses no
                // room. In footnote mode, or with no element left, the flag has no effect.
                if ((drapeaux & kBlocIgnorer) != 0 && !AModeRenvois && !imp->EstTermine()) {
                    AContenu = false;
                    imp->ElementSuivant();
                    continue;
                }
                auto prendre = [&] {
                    ABloc = GetBloc(gouttieres, taille, (drapeaux & kBlocAGauche) != 0);
                };
                // The size is asked for again after the page change, because the printable is now
                // first on its page and its page header may have reduced the zone. The flags are
                // refreshed with it.
                auto pageSuivante = [&] {
                    if (ABloc != nullptr) ReleaseBloc(ABloc, false);
                    NouvellePage(false);
                    ADebutPage = true;
                    AModeRenvois = imp->RenvoisSurNouvellePage();
                    taille = imp->GetTailleBloc(ADebutPage, AModeRenvois, drapeaux);
                    prendre();
                };
                prendre();
                // Only footnotes are left, they want a new page, and this page is still empty: the
                // block is given back untouched and taken again at footnote size, which avoids
                // leaving an empty page behind.
                if (imp->EstTermine() && ADebutPage && imp->RenvoisSurNouvellePage()) {
                    if (ABloc != nullptr) ReleaseBloc(ABloc, true);
                    AModeRenvois = true;
                    taille = imp->GetTailleBloc(ADebutPage, true, drapeaux);
                    prendre();
                } else if (!ADebutPage &&
                           (ABloc == nullptr || (drapeaux & kBlocNouvellePage) != 0)) {
                    pageSuivante();
                }
                if (ABloc == nullptr) {
                    // Too large for a fresh page: the whole zone.
                    taille = DecoupageRegulierDeLaPage(1, 1, gouttieres);
                    prendre();
                }
                if (ABloc != nullptr && imp->Options() != nullptr)
                    ABloc->Canvas()->Font.SetName(imp->Options()->Police.Nom);
                // Applies when this flag is the only one set: with a minimum of 120 pixels and a
                // block 80 high, the element moves to the next page instead of being cramped at
                // the bottom of this one.
                if (ABloc != nullptr && drapeaux == kBlocHauteurMinimale && !ADebutPage &&
                    imp->HauteurMinimaleBloc(*ABloc) > ABloc->Rect().Hauteur())
                    pageSuivante();
                if (ABloc == nullptr) {
                    // Not even the whole zone of a fresh page: looping would
                    // never end.
                    if (ADebutPage)
                        throw EExceptionImpressionImpossibleEspace(
                            ChargerChaineRessource(ChainesImpression_RS_EspaceRestreint));
                    continue;
                }
                if (AModeRenvois) {
                    imp->ImprimerRenvois(*ABloc,
                                         !(imp->Options() && imp->Options()->EstRenvoisParBloc));
                    AContenu = true;
                } else if (imp->EstTermine()) {
                    AContenu = true;
                } else {
                    try {
                        // False means that nothing was drawn; the block is then released as
                        // untouched and the next element takes the same place.
                        AContenu = imp->ImprimerBloc(*ABloc, ADebutPage);
                    } catch (const EExceptionImpressionErreur&) {
                        // That element only is left out.
                        AContenu = false;
                    }
                    // Moves on after a failed element as well, otherwise the loop would try the
                    // same one forever.
                    imp->ElementSuivant();
                }
                imp->EnDebutDImpression = false;
                if (AContenu) {
                    resultat = true;
                    ADebutPage = false;
                    // Must come before ReleaseBloc, which sets ABloc to null. A printable that
                    // sets the flag keeps the full height it reserved, even if it drew less.
                    if ((drapeaux & kBlocGarderLigneLibre) == 0) AppliquerBlocAdaptatif(*ABloc);
                    ReleaseBloc(ABloc, false);
                } else {
                    ReleaseBloc(ABloc, true);
                }
            }
            // Happens when a page was opened and none of the elements tried on it drew anything.
            // AnnulerDernierePage removes it and puts back the free positions from before it was
            // opened.
            APageAnnulee = ADebutPage && !AContenu;
            if (APageAnnulee) {
                // Ended on a fresh page with nothing on it: that page goes.
                AnnulerDernierePage();
                if (ABloc != nullptr) ReleaseBloc(ABloc, false);
                AContenu = true;
                if (!FListePages.empty()) ADebutPage = false;
            }
        } catch (...) {
            // Terminer runs on both ways out, so a printable can undo there what Initialiser set
            // up.
            imp->Terminer();
            throw;
        }
        imp->Terminer();
    }
    // In double-sided printing of several sources into one document, an odd page count is made
    // even so that the next source starts on a front side: after 3 pages a blank fourth is added
    // and the next source begins on page 5.
    if (FCibleCourante != nullptr && !FCibleCourante->Options().UnDocumentParRessource &&
        FOptions->GestionRectoVerso && FSourcesImprimable.size() > 1 && FListePages.size() % 2 == 1)
        NouvellePageBlanche();
    return resultat;
}

// ----- Blocks

TBlocImpression* TRapport::GetBloc(const TGouttieres* AGouttieres, const TSize& ATailleBloc,
                                   bool AForceAGauche) {
    // There is a single block object, handed out again by each call, so a second reservation
    // before ReleaseBloc is refused.
    if (FBlocEstReserve)
        throw EExceptionImpression(ChargerChaineRessource(ImpressionMecanisme_RS_BlocVerrouille));
    FAnciennePosBlocLibre = FPosBlocLibre;
    FAnciennePosLigneLibreY = FPosLigneLibreY;
    const int gh = AGouttieres != nullptr ? AGouttieres->HorizontalEnPixels() : 0;
    const int gv = AGouttieres != nullptr ? AGouttieres->VerticalEnPixels() : 0;
    const int droite = FOriginePage.X + FTaillePage.cx;
    const int bas = FOriginePage.Y + FTaillePage.cy;
    TRect c;
    // A gutter goes between blocks, not before the first of a row or column. In a zone 1000 wide
    // from 0, with a gutter of 10 and blocks of 490, the first spans 0 to 490 and the second 500
    // to 990; the third would end at 1490 and goes to the next row.
    c.Left = FPosBlocLibre.X + (FPosBlocLibre.X > FOriginePage.X ? gh : 0);
    c.Top = FPosBlocLibre.Y + (FPosBlocLibre.Y > FOriginePage.Y ? gv : 0);
    c.Right = c.Left + ATailleBloc.cx;
    c.Bottom = c.Top + ATailleBloc.cy;
    if (AForceAGauche || c.Right > droite || c.Bottom > bas) {
        c.Left = FOriginePage.X;
        c.Top = FPosLigneLibreY + (FPosLigneLibreY > FOriginePage.Y ? gv : 0);
        c.Right = c.Left + ATailleBloc.cx;
        c.Bottom = c.Top + ATailleBloc.cy;
        if (c.Right > droite || c.Bottom > bas) {
            // The positions have not moved, and -1 records that there is nothing to put back. The
            // caller gets null and decides whether to change page.
            FAnciennePosLigneLibreY = -1;
            return nullptr;
        }
        // Y is stored without the gutter because the next block of the row adds it again. With a
        // row ending at 200 and a gutter of 10, this block starts at 210 and its neighbour,
        // computed from 200, does too.
        FPosBlocLibre = {c.Right, FPosLigneLibreY};
        FPosLigneLibreY = c.Bottom;
    } else {
        FPosBlocLibre.X = c.Right;
        // The next row starts below the tallest block of this one.
        FPosLigneLibreY = std::max(FPosLigneLibreY, c.Bottom);
    }
    TCanvas* canvas = CanvasCourant();
    // The clip of the previous block would otherwise cut off what is drawn in this one.
    if (canvas != nullptr) canvas->AnnulerClip();
    FBloc.Reset(canvas, c);
    FBlocEstReserve = true;
    return &FBloc;
}

void TRapport::ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge) {
    FBlocEstReserve = false;
    // A block left untouched gives its room back, once: -1 marks that no earlier position is kept.
    // In the other case the room stays used and the saved position is dropped.
    if (AEstResteVierge && FAnciennePosLigneLibreY >= 0) {
        FPosBlocLibre = FAnciennePosBlocLibre;
        FPosLigneLibreY = FAnciennePosLigneLibreY;
    } else {
        FAnciennePosLigneLibreY = -1;
    }
    ABloc = nullptr;
}

void TRapport::AppliquerBlocAdaptatif(const TBlocImpression& ABloc) {
    // Moves the free line to where the drawing really ended, so the next row follows the content
    // and not the bottom of the reserved block.
    FPosLigneLibreY = ABloc.PremierPixelYLibre();
}

TSize TRapport::DecoupageRegulier(int ANbBlocsX, int ANbBlocsY, const TGouttieres* AGouttieres,
                                  const TSize& ATaille) {
    const int gh = AGouttieres != nullptr ? AGouttieres->HorizontalEnPixels() : 0;
    const int gv = AGouttieres != nullptr ? AGouttieres->VerticalEnPixels() : 0;
    const int nx = std::max(1, ANbBlocsX), ny = std::max(1, ANbBlocsY);
    // The gutters are taken off before dividing: 3 blocks in 1000 pixels with a gutter of 10 are
    // (1000 - 20) / 3 = 326 wide. Together with the gutters they take 998, and rounding down
    // ensures that the last one still fits.
    return {(ATaille.cx - (nx - 1) * gh) / nx, (ATaille.cy - (ny - 1) * gv) / ny};
}

TSize TRapport::DecoupageRegulierDeLaPage(int ANbBlocsX, int ANbBlocsY,
                                          const TGouttieres* AGouttieres) const {
    return DecoupageRegulier(ANbBlocsX, ANbBlocsY, AGouttieres, FTaillePage);
}

void TRapport::ReinitialiserPositions() {
    FPosBlocLibre = FOriginePage;
    FPosLigneLibreY = FOriginePage.Y;
    FAnciennePosLigneLibreY = -1;
}

// ----- Pages

void TRapport::NouvellePage(bool APremierePage) {
    FPremierePage = APremierePage;
    bool orientationChangee = false;
    if (FImprimableCourant != nullptr) {
        // At the start of a printable the page before has already been closed by ImprimerSource,
        // under the printable it belongs to.
        if (!FListePages.empty() && !FImprimableCourant->EnDebutDImpression) TerminerPage();
        const TPrinterOrientation orientation = FImprimableCourant->GetOrientation();
        orientationChangee = orientation != FOptions->Orientation;
        FOptions->Orientation = orientation;
        // The target learns the orientation before CreerPage, so the new page is recorded with it.
        if (FCibleCourante != nullptr) FCibleCourante->ChangerOrientation(orientation);
    }
    std::unique_ptr<TMetafile> page;
    std::unique_ptr<TMetafileCanvas> canvas;
    if (FCibleCourante != nullptr) FCibleCourante->CreerPage(page, canvas);
    if (!page || !canvas)
        throw EExceptionImpression(
            ChargerChaineRessource(ChainesImpression_RS_ImpressionImpossible));
    FListePages.push_back(std::move(page));
    FListeCanevasPages.push_back(std::move(canvas));
    // Saved before the zones and positions are reset below: AnnulerDernierePage needs them if this
    // page stays empty.
    FDernierePagePosBlocLibre = FPosBlocLibre;
    FDernierePagePosLigneLibreY = FPosLigneLibreY;
    // The zones depend on the orientation and on the footer height of the printable, so they are
    // computed again when either may have changed.
    if (orientationChangee ||
        (FImprimableCourant != nullptr && FImprimableCourant->EnDebutDImpression))
        CalculerZonesPage();
    if (FListePages.size() > 1) PreparerNouvellePage();
}

// Adds a page without preparing its zone or reserving a block on it; the orientation stays that of
// the page before.
void TRapport::NouvellePageBlanche() {
    if (!FListePages.empty()) TerminerPage();
    std::unique_ptr<TMetafile> page;
    std::unique_ptr<TMetafileCanvas> canvas;
    if (FCibleCourante != nullptr) FCibleCourante->CreerPage(page, canvas);
    if (!page || !canvas)
        throw EExceptionImpression(
            ChargerChaineRessource(ChainesImpression_RS_ImpressionImpossible));
    FListePages.push_back(std::move(page));
    FListeCanevasPages.push_back(std::move(canvas));
}

void TRapport::ValiderGenerationPage() {
    // Ends the recordings but keeps the emptied slots, so canvas numbers still match page numbers.
    // Nothing can be drawn on these pages afterwards, which is why the numbering is done earlier,
    // in Generer.
    for (auto& canvas : FListeCanevasPages) canvas.reset();
}

void TRapport::LibererPages() {
    // A run broken off inside a block leaves the reservation set; without this line the next
    // GetBloc would refuse to work.
    FBlocEstReserve = false;
    FCanvasTampon.reset();
    FMetafileTampon.reset();
    FListeCanevasPages.clear();
    FListePages.clear();
    FPagesTerminees = 0;
    LibererConvertisseur();
    if (FCibleCourante != nullptr) FCibleCourante->RestaurerParametres();
    FImprimableCourant = nullptr;
    if (FCibleCourante != nullptr) FCibleCourante->Documents().Clear();
}

void TRapport::AnnulerDernierePage() {
    if (FListePages.empty()) return;
    FListeCanevasPages.pop_back();
    FListePages.pop_back();
    // Without this limit, cancelling a closed third page would leave the count at 3, and
    // TerminerPage would take the next third page for one already closed.
    FPagesTerminees = std::min<int>(FPagesTerminees, static_cast<int>(FListePages.size()));
    if (FDernierePagePosLigneLibreY >= 0) {
        FPosBlocLibre = FDernierePagePosBlocLibre;
        FPosLigneLibreY = FDernierePagePosLigneLibreY;
    }
}

// ----- Preview

void TRapport::LancerApercu() {
    FEstApercu = true;
    if (FCibleCourante != nullptr) FCibleCourante->GenererApercu();
    ValiderGenerationPage();
}

void TRapport::LibererApercu() {
    FEstApercu = false;
    if (FCibleCourante != nullptr) FCibleCourante->LibererApercuCible();
}

void TRapport::SetRangePage(int APremierePage, int ADernierePage) {
    if (FCibleCourante == nullptr) return;
    FCibleCourante->Documents().SetPremierePage(APremierePage);
    FCibleCourante->Documents().SetDernierePage(ADernierePage);
}

// Pages are numbered from 1 here; a number out of range gives null.
TMetafile* TRapport::GetPageApercu(int ANum) const {
    if (ANum < 1 || ANum > NombrePages()) return nullptr;
    return FListePages[static_cast<std::size_t>(ANum - 1)].get();
}

TCanvas* TRapport::GetCanvasApercu(int ANum) const {
    if (ANum < 1 || ANum > static_cast<int>(FListeCanevasPages.size())) return nullptr;
    return FListeCanevasPages[static_cast<std::size_t>(ANum - 1)].get();
}

// ----- Progress

void TRapport::InitProgression(std::uint32_t AMax) {
    if (!FProgression) return;
    FProgression->SetValeurMin(0);
    // The value returns to 0 before the maximum changes, so an old value does not exceed a smaller
    // new maximum.
    FProgression->SetValeur(0);
    FProgression->SetValeurMax(static_cast<std::int32_t>(AMax));
}

void TRapport::Progresser(std::uint32_t AVariation) {
    if (!FProgression) return;
    // A request to stop becomes an exception here, before the bar advances; a printable that never
    // calls this cannot be interrupted by it.
    if (FProgression->Interrompu())
        throw EExceptionImpressionInterruption(
            ChargerChaineRessource(ImpressionUtil_RS_InterruptionImpression));
    FProgression->Avancer(static_cast<std::int32_t>(AVariation));
}

void TRapport::TitreInfoProgression(const String& ATextTitre) {
    if (FProgression) FProgression->SetTitre(ATextTitre);
}

void TRapport::MasquerProgression() {
    if (FProgression) FProgression->Masquer();
}

void TRapport::AfficherProgression() {
    if (FProgression) FProgression->Afficher();
}

// ----- Settings

bool TRapport::EcrireOptions(TProprietes& AProprietes) {
    // Any failure is reported as False instead of an exception; the nodes added before it stay in
    // AProprietes.
    try {
        auto options = std::make_shared<TProprietes>();
        FOptions->EcrireProps(*options);
        AProprietes.Ajouter(kNoeudOptionsRapport, TypeValeurProp::DepuisProprietes(options));
        for (std::size_t n = 0; n < FImprimables.size(); ++n) {
            auto noeud = std::make_shared<TProprietes>();
            FImprimables[n]->EcrireOptions(*noeud);
            AProprietes.Ajouter(NoeudImprimable(static_cast<int>(n) + 1),
                                TypeValeurProp::DepuisProprietes(noeud));
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool TRapport::LireOptions(const TProprietes& AProprietes) {
    const TProprietes* options =
        AProprietes.GetAvecException(kNoeudOptionsRapport).VersProprietes();
    if (options != nullptr) FOptions->LireProps(*options);
    // Settings are matched by position, so the printables must be created in the same order as
    // when they were saved. Unlike writing, a missing node raises.
    for (std::size_t n = 0; n < FImprimables.size(); ++n) {
        const TProprietes* noeud =
            AProprietes.GetAvecException(NoeudImprimable(static_cast<int>(n) + 1)).VersProprietes();
        if (noeud != nullptr) FImprimables[n]->LireOptions(*noeud);
    }
    return true;
}

TypeDestinataireMaileva TRapport::GetChampsIndividuMaileva(
    const TypeDestinataireImpressionCourrier&, int, bool) {
    return {};
}

// ----- Archives

void TRapport::CreerArchives() {
    if (FCibleCourante == nullptr) return;
    TListeDocuments& documents = FCibleCourante->Documents();
    if (FProgression) FProgression->SetValeurMax(documents.Count());
    if (documents.Count() == 0 && !SansPages(FTypeCibleCourante)) {
        GenererPages();
        ValiderGenerationPage();
    }
    TypeDictionnaireArchives dictionnaire;
    std::int64_t total = 0;
    // Read after the possible generation above, which fills the list.
    const std::int32_t nombre = documents.Count();
    for (std::int32_t i = 0; i < nombre; ++i) {
        TDocument* document = documents.GetValeur(i);
        std::unique_ptr<TBytesStream> flux = GenererStreamPDFDocument(*document, true);
        total += flux ? flux->GetSize() : 0;
        dictionnaire.push_back({std::move(flux), document->Destinataires()});
        if (FProgression) FProgression->Avancer(1);
        // Documents are archived in batches to limit how many PDFs are held in memory. The size is
        // tested after adding, so a document is never split and a batch may go over the limit:
        // with sizes of 0.6, 0.6 and 0.3 of it, the first two go together and the third alone.
        if (total > kTailleLotArchives || i == nombre - 1) {
            ArchiverDocuments(dictionnaire);
            dictionnaire.clear();
            total = 0;
        }
    }
    if (FCibleCourante->EstModeMaileva())
        if (auto* maileva = dynamic_cast<ICibleMaileva*>(FCibleCourante))
            maileva->TraiterArchives(FProgression.get());
}

// ----- Page frame

void TRapport::CalculerZonesPage() {
    const TOptionsRapport& o = *FOptions;
    const int hauteurEntete = o.EnTetePagePresente() ? o.PoliceEntete.TailleSouhaiteeEnPixels() : 0;
    const int hauteurPied = o.PolicePied.TailleSouhaiteeEnPixels();
    FOptions->TaillesEnteteEtPied.SetEnPixels(1, hauteurEntete);
    FOptions->TaillesEnteteEtPied.SetEnPixels(3, hauteurPied);

    TSize physique;
    // Must precede the reading of FTaillePage below, as the target may set it to its printable
    // area. A current target is required here.
    FCibleCourante->CalculerTaillesPage(physique);
    const TSize grille =
        FRepartiteurBloc->RepartirBlocs(o.NbRepetitionsPourMassicotage, o.Orientation);
    // With several copies per sheet, the layout is that of one copy: a sheet of 2000 by 1400 in a
    // 2 by 1 grid gives 1000 by 1400, and the page margins are divided likewise.
    const int nx = std::max(1, grille.cx), ny = std::max(1, grille.cy);
    const int w = physique.cx / nx, h = physique.cy / ny;
    const int mg = o.MargesPage.GaucheEnPixels() / nx, md = o.MargesPage.DroiteEnPixels() / nx;
    const int mh = o.MargesPage.HautEnPixels() / ny, mb = o.MargesPage.BasEnPixels() / ny;
    const TMarges& ni = FCibleCourante->Options().MargesNonImprimable;
    const int ng = ni.GaucheEnPixels(), nh = ni.HautEnPixels(), nd = ni.DroiteEnPixels(),
              nb = ni.BasEnPixels();
    int limiteDroite = w - std::max(md, nd);
    int limiteBas = h - std::max(mb, nb);
    TPoint origine;
    TSize taille;
    // In this mode positions count from the sheet's edge, otherwise from the edge of the printable
    // area. With a width of 1000, a left margin of 100 over 30 non-printable and a right one of 80
    // over 40, the origin is 100 here and 70 in the other case; the width is 820 in both, if the
    // target's area allows it.
    if (FCibleCourante->EstModeMaileva()) {
        origine = {std::max(0, std::max(mg, ng)), std::max(0, std::max(mh, nh))};
        taille = {limiteDroite - origine.X, limiteBas - origine.Y};
    } else {
        origine = {std::max(0, mg - ng), std::max(0, mh - nh)};
        limiteDroite -= origine.X + ng;
        limiteBas -= origine.Y + nh;
        taille = {std::min(FTaillePage.cx, limiteDroite), std::min(FTaillePage.cy, limiteBas)};
    }
    FCanvasTampon.reset();
    FMetafileTampon.reset();

    // Measures need a canvas at the target's resolution: a scratch one
    // before the first page exists.
    TMetafile brouillon;
    std::unique_ptr<TMetafileCanvas> canvasBrouillon;
    TCanvas* canvas = CanvasCourant();
    if (canvas == nullptr) {
        const int resolution = ConvertisseurUnitesCourant != nullptr
                                   ? ConvertisseurUnitesCourant->PixelsPerInchPrinter().cy
                                   : TConvertisseurUnitesImp::kResolutionSansImprimante;
        canvasBrouillon = std::make_unique<TMetafileCanvas>(brouillon, resolution);
        canvas = canvasBrouillon.get();
    }
    int minimum = o.PolicePied.TailleMinEnPixels();
    if (minimum <= 0 && ConvertisseurUnitesCourant != nullptr)
        minimum = ConvertisseurUnitesCourant->PicasEnPixelsY(1);
    TDessinImp::SetHauteurCaracteres(*canvas, std::max(1, minimum));
    FHauteurPiedDePagePersonnalise =
        FImprimableCourant != nullptr
            ? FImprimableCourant->HauteurPiedPersonnalise(*canvas, origine.X + taille.cx)
            : 0;
    const int copyright =
        o.AvecCopyright
            ? canvas->TextHeight(ChargerChaineRessource(ImpressionMecanisme_RS_Copyright))
            : 0;
    const int lignes = o.AvecPied ? hauteurPied * static_cast<int>(o.Pied.size()) : 0;
    FHauteurReelPiedPage =
        std::max(hauteurPied, copyright + lignes + FHauteurPiedDePagePersonnalise +
                                  o.MargePiedPage.VerticalEnPixels());
    origine.Y += hauteurEntete;
    taille.cy -= hauteurEntete + FHauteurReelPiedPage;
    FOriginePage = origine;
    FTaillePage = taille;
    // Kept apart because a printable's page header may move the working zone; each new page and
    // each page frame starts again from these values.
    FOriginePourNouvellePage = origine;
    FTaillePourNouvellePage = taille;
    ReinitialiserPositions();
}

void TRapport::PreparerNouvellePage() {
    // With two copies or more, the page is drawn once into a buffer, which CanvasCourant then
    // prefers to the real page; RepeterPourMassicotage copies it at the end.
    if (FOptions->NbRepetitionsPourMassicotage >= 2 && FCibleCourante != nullptr)
        FCibleCourante->CreerPage(FMetafileTampon, FCanvasTampon);
    FOriginePage = FOriginePourNouvellePage;
    FTaillePage = FTaillePourNouvellePage;
    ReinitialiserPositions();
    if (FImprimableCourant == nullptr) return;
    // Reserves the whole zone so that the printable can draw its page header. If the header moves
    // the origin from 40 to 100, the positions are reset after it and the first block starts at
    // 100.
    TBlocImpression* bloc = GetBloc(nullptr, FTaillePage, false);
    try {
        FImprimableCourant->NotifierModeles();
        FImprimableCourant->PreparerPage();
        if (bloc != nullptr)
            FImprimableCourant->DessinerEntetePage(*bloc, FOriginePage, FTaillePage);
        ReinitialiserPositions();
    } catch (...) {
        ReleaseBloc(bloc, false);
        throw;
    }
    ReleaseBloc(bloc, false);
}

std::pair<String, String> TRapport::TextesEntete() {
    const TOptionsRapport& o = *FOptions;
    String page;
    if (o.AvecPage) {
        TListeDocuments& documents = FCibleCourante->Documents();
        std::int32_t numero = 0;
        // The number is the page count of the current document, so it restarts with each resource
        // when each has its own document. TerminerPage records the page before asking for this
        // text, so the count includes it.
        if (FCibleCourante->Options().UnDocumentParRessource) {
            if (TDocument* dernier = documents.GetValeur(documents.Count() - 1))
                numero = dernier->Pages().Count();
        } else {
            numero = documents.DocumentUnique().Pages().Count();
        }
        page = ChargerChaineRessource(ChainesImpression_RS_Page) + u" " + IntToStr(numero);
    }
    const String date = o.AvecDate ? DateHeureCourante() : String();
    const String base = o.AvecBase ? o.NomBase : String();
    String droite = date;
    // Joins the parts that are present in the order date, page, base, with a dash only between two
    // of them. The pair returned holds the right-hand text first.
    for (const String* partie : std::initializer_list<const String*>{&page, &base}) {
        if (partie->empty()) continue;
        droite = droite.empty() ? *partie : droite + u" - " + *partie;
    }
    return {droite, o.AvecNomEtab ? o.EnteteGauche : String()};
}

void TRapport::TerminerPage() {
    const int nombre = static_cast<int>(FListePages.size());
    // Several paths lead here for the same page; the count makes sure it is recorded and framed
    // only once.
    if (nombre == 0 || FPagesTerminees >= nombre) return;
    FPagesTerminees = nombre;
    FCibleCourante->PageTerminee(static_cast<std::uint32_t>(nombre));
    TCanvas* canvas = CanvasCourant();
    if (canvas == nullptr) return;
    // The frame lies outside the blocks: no clip a printable left applies.
    canvas->AnnulerClip();
    const TOptionsRapport& o = *FOptions;
    {
        // The inner scope must end before RepeterPourMassicotage: the font saved here may belong
        // to the buffer canvas, which that call frees.
        TFontSauvegarde police(canvas->Font);
        // The frame is placed around the full zone, not around the one a printable's page header
        // has reduced.
        FOriginePage = FOriginePourNouvellePage;
        FTaillePage = FTaillePourNouvellePage;
        const int gauche = FOriginePage.X, droite = FOriginePage.X + FTaillePage.cx;
        if (o.EnTetePagePresente()) {
            if (!o.PoliceEntete.Nom.empty()) canvas->Font.SetName(o.PoliceEntete.Nom);
            if (o.PoliceEntete.TailleSouhaitee > 0)
                TDessinImp::SetHauteurCaracteres(*canvas, o.PoliceEntete.TailleSouhaiteeEnPixels());
            const auto [texteDroite, texteGauche] = TextesEntete();
            const TRect rect{gauche, FOriginePage.Y - o.TaillesEnteteEtPied.HautEnPixels(), droite,
                             FOriginePage.Y};
            TDessinImp::EcrireTextesDroiteEtGaucheAjustes(*canvas, rect, texteDroite, texteGauche,
                                                          o.PoliceEntete.TailleMinEnPixels(),
                                                          taLeftJustify);
        }
        int y = FOriginePage.Y + FTaillePage.cy + FHauteurReelPiedPage;
        TDessinImp::FixerPolice(canvas->Font, o.PolicePied.Nom,
                                std::max(1, o.PolicePied.TailleMin));
        canvas->Font.SetColor(clBlack);
        canvas->Font.SetStyle({});
        if (o.AvecCopyright) {
            const String texte = ChargerChaineRessource(ImpressionMecanisme_RS_Copyright);
            const int hauteur = canvas->TextHeight(texte);
            canvas->FondOpaque = false;
            canvas->TextOut(droite - canvas->TextWidth(texte), y - hauteur, texte);
            y -= hauteur;
        }
        const bool avecLignes =
            o.VersionTemporaireOrigineClientServeur ||
            ((FImprimableCourant == nullptr || FImprimableCourant->AvecPiedDePage()) && o.AvecPied);
        const int n = static_cast<int>(o.Pied.size());
        if (avecLignes && n > 0) {
            const int l = o.PolicePied.TailleSouhaiteeEnPixels();
            TDessinImp::SetHauteurCaracteres(*canvas, l);
            for (int i = 0; i < n; ++i) {
                // The last line ends at y: with y at 1000 and two lines of 20, the first spans 960
                // to 980 and the second 980 to 1000.
                const TRect ligne{gauche, y - l * (n - i), droite, y - l * (n - i - 1)};
                TDessinImp::EcrireTexte(*canvas, ligne, o.Pied[static_cast<std::size_t>(i)],
                                        taLeftJustify, taCenter, true, u".");
            }
        }
        if (FHauteurPiedDePagePersonnalise > 0 && FImprimableCourant != nullptr) {
            if (avecLignes && n > 0) y -= n * o.PolicePied.TailleSouhaiteeEnPixels();
            FImprimableCourant->DessinerPiedPersonnalise(
                *canvas, {gauche, y - FHauteurPiedDePagePersonnalise, droite, y});
        }
    }
    // Comes after the frame, so every copy carries the header and footer too.
    RepeterPourMassicotage();
    if (o.DebugRectCanvas) {
        TCanvas* page = CanvasCourant();
        if (page != nullptr) {
            const TColor pinceau = page->Brush.Color;
            page->Pen.Color = clRed;
            page->Pen.Width = 5;
            page->Brush.Style = bsClear;
            page->Rectangle(page->ClipRect());
            page->Brush.Color = pinceau;
        }
    }
}

void TRapport::RepeterPourMassicotage() {
    if (!FMetafileTampon) return;
    // Releasing the buffer makes CanvasCourant return the real page, on which the copies are
    // drawn.
    std::unique_ptr<TMetafile> tampon = std::move(FMetafileTampon);
    FCanvasTampon.reset();
    const TSize surface = FCibleCourante->GetTailleZoneImprimable();
    const TSize grille = FRepartiteurBloc->RepartirBlocs(FOptions->NbRepetitionsPourMassicotage,
                                                         FOptions->Orientation);
    FOriginePage = {0, 0};
    FTaillePage = surface;
    const TSize taille{surface.cx / std::max(1, grille.cx), surface.cy / std::max(1, grille.cy)};
    ReinitialiserPositions();
    TCanvas* page = CanvasCourant();
    if (page == nullptr) return;
    // GetBloc lays out the copies and ends the loop with null. On 1001 by 700 in a 2 by 1 grid,
    // copies of 500 by 700 go to 0 and 500; the third fits neither beside them nor below.
    while (TBlocImpression* bloc = GetBloc(nullptr, taille, false)) {
        page->Draw(bloc->Rect().Left, bloc->Rect().Top, *tampon);
        ReleaseBloc(bloc, false);
    }
}

// Done last because totals are known only once all pages exist. Numbers restart in each document,
// while the canvas and the reserved place are found by the report-wide number: if a document holds
// pages 4 and 5 of the report, page 5 shows "2/2", or "2" without the total.
void TRapport::NumeroterPages() {
    if (FReservationRectsNumeroPage->Count() == 0 || FCibleCourante == nullptr) return;
    const TReservationRectsNumeroPage& r = *FReservationRectsNumeroPage;
    TListeDocuments& documents = FCibleCourante->Documents();
    for (std::int32_t d = 0; d < documents.Count(); ++d) {
        const TypeArrayOfPages pages = documents.GetValeur(d)->Pages().Items();
        const int n = static_cast<int>(pages.size());
        for (int j = 0; j < n; ++j) {
            const int numero = pages[static_cast<std::size_t>(j)].FNumeroPage;
            const TRect rect = r.GetRectPageNumero(numero);
            // Pages without a reserved place or an open canvas are skipped, and so is a document's
            // only page unless the option asks for its number.
            TCanvas* canvas = GetCanvasApercu(numero);
            if (rect.EstVide() || canvas == nullptr || (n == 1 && !r.AvecPageDeDocumentUnique))
                continue;
            TFontSauvegarde police(canvas->Font);
            TDessinImp::FixerPolice(canvas->Font, r.Police.Nom, r.Police.TailleSouhaitee);
            canvas->Font.SetStyle(r.Style);
            String texte =
                r.AvecPageTotale ? IntToStr(j + 1) + u"/" + IntToStr(n) : IntToStr(j + 1);
            if (r.LibellePage) texte = TReservationRectsNumeroPage::StrPage() + u" " + texte;
            TDessinImp::EcrireTexteAjuste(*canvas, rect, texte, 1, r.Alignment(), taCenter, false,
                                          u".");
        }
    }
}

}  // namespace vx
