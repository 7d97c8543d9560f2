/*
 * Shows a journal of events one page at a time in a grid, with buttons to move between pages, read
 * again or send the journal to support. The pager FPages is the shared state: the columns keep a
 * reference to it and fetch the entry of a row whenever a cell is asked for. Show stores the
 * source and defines the pager; that first reading and those of the buttons then go through
 * LireSousAttente, which may put up a wait window and ends with Remplir. Remplir sets the row
 * count, measures the texts, lays out the columns and updates the buttons, in that order. A modal
 * form and a dialog box each host the same frame, and fill it before they are displayed.
 */
#include "console/journal/FrameJournalDesEvenements.h"

#include <algorithm>
#include <memory>
#include <set>

#include "console/dialogues/BoutonsFiche.h"
#include "console/journal/PieceJointeJournalEvenement.h"
#include "console/miseajour/FrameConfigMaj.h"
#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"
#include "support/dialogue/FicheCourrierAssistance.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/patience/VXFichePatience.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/InfosZoneLibre.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/html/HTMLUtils.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/window/MetriquesSysteme.h"
#include "updates/journal/EntreeJournal.h"

namespace vx {

namespace {

constexpr int kHauteurBoutons = 32;
constexpr int kLargeurBoutonNavigation = 28;
constexpr int kLargeurIndex = 40;
constexpr int kLargeurBoutonAssistance = 32;
// The modal form's client area at 96 DPI before it takes the columns' width.
constexpr int kLargeurFicheModale = 720;
// Stays as it is when the form is shown: only the width is fitted to the columns.
constexpr int kHauteurFicheModale = 460;

// A flat button of the bottom band: a picture or a glyph, its hint.
TVXFlatBoutonImage* BoutonPlat(TComponent* AOwner, TWinControl* AParent, StringView ANom,
                               TAlign AAlign, int ALargeur, const String& AHint) {
    auto* b = PlacerAligne<TVXFlatBoutonImage>(AOwner, AParent, ANom, AAlign);
    b->SetWidth(ALargeur);
    b->Hint = AHint;
    b->ShowHint = true;
    return b;
}

// Tells a column object which part of an entry it displays, so that one class serves the four
// columns.
enum TypeColListeEvenements { colDate, colNiveau, colCategorie, colMessage };

// A column reading the page's entry of each row (rows count from 1, the
// newest entry first).
class TInfoColonneListeEvenements : public TInfoColonne {
public:
    TInfoColonneListeEvenements(const TPaginationJournal& APages, TypeColListeEvenements AGenre,
                                const String& ANom, const String& ATitre, std::int32_t ALargeur)
        : TInfoColonne(ANom, ALargeur, ATitre), FPages(APages), FGenre(AGenre) {
        DefinirTitres(ATitre, ATitre);
    }

    // Returns false, with AInfos untouched, when the page has no entry under that number;
    // HintCellule relies on this to answer an empty hint.
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        IDOMNode* e = FPages.Entree(ANumero);
        if (!e) return false;
        switch (FGenre) {
            case colDate:
                AInfos = TypeInfosCell::CreateStd(EntreeJournal::Date(e), taLeftJustify, u"");
                break;
            case colNiveau: {
                const int n = EntreeJournal::Niveau(e);
                // A negative level has no picture and no hint to look up, so the cell is left
                // blank.
                if (n < 0) {
                    AInfos = TypeInfosCell::CreateStd(u"", taLeftJustify, u"");
                    break;
                }
                AInfos = TypeInfosCell::CreateImage(EntreeJournal::ImageNiveau(n), taCenter,
                                                    EntreeJournal::HintNiveau(n), vaCenter, u"",
                                                    taLeftJustify);
                // The whole cell gives the level's hint, not only its picture.
                AInfos.FHint = EntreeJournal::HintNiveau(n);
                break;
            }
            case colCategorie:
                AInfos = TypeInfosCell::CreateStd(EntreeJournal::Categorie(e), taLeftJustify, u"");
                break;
            case colMessage: {
                const String m = EntreeJournal::Message(e);
                // The cell gets the message flattened to one line, while the hint keeps the full
                // text with its line breaks.
                AInfos = TypeInfosCell::CreateStd(EntreeJournal::MessageSurUneLigne(m),
                                                  taLeftJustify, HintMessage(m));
                break;
            }
        }
        return true;
    }

    // The whole message; an HTML page marked so that the hint renders it.
    static String HintMessage(const String& AMessage) {
        // The marker is searched in a capitalised copy, so "<!doctype html" is found too, anywhere
        // in the message. The text handed on is the original one.
        if (MajusculesAscii(AMessage).find(u"<!DOCTYPE HTML") != String::npos)
            return VXHTMLUtils::AjouterMarqueurHTML(AMessage, kLargeurHintHtmlJournal);
        return AMessage;
    }

private:
    // Shifts only a to z and leaves accented letters alone, which is enough for a marker written
    // in ASCII.
    static String MajusculesAscii(const String& A) {
        String r = A;
        for (auto& c : r)
            if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        return r;
    }

    // Refers to the pager of the frame: the column sees a new page without being told, and must
    // not be used once the frame's members are gone.
    const TPaginationJournal& FPages;
    TypeColListeEvenements FGenre;
};

// Titre refers to the resource and not to its text, so the title is loaded when the frame creates
// its columns and not when this table is initialised.
struct TDescriptionColonne {
    TypeColListeEvenements Genre;
    const char16_t* Nom;
    const ChaineRessource& Titre;
    std::int32_t Largeur;
};
// The order here is the order in which the columns are added, and LargeurTotaleColonnes walks the
// same table. DisposerColonnes names the columns itself, so a column added here must be added
// there as well.
const TDescriptionColonne kColonnes[] = {
    {colDate, kColonneJournalDate, FrameJournal_RS_Date, 120},
    {colNiveau, kColonneJournalNiveau, FrameJournal_RS_Niveau, 30},
    {colCategorie, kColonneJournalCategorie, FrameJournal_RS_Categorie, 60},
    {colMessage, kColonneJournalMessage, FrameJournal_RS_Message, 500},
};

}  // namespace

TFrameJournalDesEvenements::TFrameJournalDesEvenements(TComponent* AOwner)
    : TVXSkinFrame(AOwner), FInterfaceur(Creer<TInterfaceurListe>(nullptr)) {
    SetName(u"FrameJournalDesEvenements");
    SetBounds(0, 0, 720, 420);

    PanelBoutons = PlacerAligne<TVXSkinPanel>(this, this, u"PanelBoutons", alBottom);
    PanelBoutons->SetHeight(kHauteurBoutons);
    BtnAssistance =
        BoutonPlat(this, PanelBoutons, u"BtnAssistance", alLeft, kLargeurBoutonAssistance,
                   ChargerChaineRessource(FrameJournal_RS_Assistance));
    // One picture for every state.
    BtnAssistance->SetButtonStates(bs1Etat);
    BtnAssistance->SetImageRessource(kImageEnvoyerJournalSav);
    BtnAssistance->OnClick = [this](TControl*) { BtnAssistanceClick(); };
    BtnRafraichir = PlacerAligne<TVXButton>(this, PanelBoutons, u"BtnRafraichir", alRight);
    BtnRafraichir->SetCaption(ChargerChaineRessource(FrameJournal_RS_Rafraichir));
    BtnRafraichir->OnClick = [this](TControl*) { BtnRafraichirClick(); };

    // Not aligned, because Resize centres it in the band. Its starting width is 2 * 28 + 40 + 24 =
    // 120.
    PanelNavigation = PlacerAligne<TVXSkinPanel>(this, PanelBoutons, u"PanelNavigation", alNone);
    PanelNavigation->SetBounds(0, 0, 2 * kLargeurBoutonNavigation + kLargeurIndex + 24,
                               kHauteurBoutons);
    BtnPrecedent =
        BoutonPlat(this, PanelNavigation, u"BtnPrecedent", alLeft, kLargeurBoutonNavigation,
                   ChargerChaineRessource(FrameJournal_RS_Precedents));
    BtnPrecedent->SetCaractereOrnafont(kGlyphePrecedentJournal, clNone);
    BtnPrecedent->OnClick = [this](TControl*) { BtnPrecedentClick(); };
    LabelIndex = PlacerAligne<TVXLabel>(this, PanelNavigation, u"LabelIndex", alLeft);
    LabelIndex->SetAutoSize(false);
    LabelIndex->SetWidth(kLargeurIndex);
    LabelIndex->SetAlignment(taCenter);
    LabelIndex->SetLayout(tlCenter);
    BtnSuivant = BoutonPlat(this, PanelNavigation, u"BtnSuivant", alLeft, kLargeurBoutonNavigation,
                            ChargerChaineRessource(FrameJournal_RS_Suivants));
    BtnSuivant->SetCaractereOrnafont(kGlypheSuivantJournal, clNone);
    BtnSuivant->OnClick = [this](TControl*) { BtnSuivantClick(); };

    // Row number and key are the same value in both directions: the list is flat, and the pager is
    // addressed by row number.
    FInterfaceur->ServirLignesPlates(
        [](std::int32_t ALigne) { return static_cast<std::uint32_t>(ALigne); },
        [](std::uint32_t ACle) { return static_cast<std::int32_t>(ACle); });
    ListeEvenements = new TVXSkinListe(this);
    ListeEvenements->SetName(u"ListeEvenements");
    ListeEvenements->SetParent(this);
    ListeEvenements->SetAlign(alClient);
    ListeEvenements->SetFixedCols(0);
    for (const TDescriptionColonne& c : kColonnes)
        ListeEvenements->AjouterColonne(std::make_unique<TInfoColonneListeEvenements>(
            FPages, c.Genre, c.Nom, ChargerChaineRessource(c.Titre), c.Largeur));
    ListeEvenements->SetInterfaceur(RefPtr<IInterfaceurListe>(FInterfaceur.get()));
    // The level's and the message's hints show even where the cell is whole.
    // A column's natural width is its own: measuring every cell of a page
    // of a thousand entries would cost more than reading the page.
    ListeEvenements->OnCalcColWidth = [this](TComponent*, std::int32_t ACol, std::int32_t& AWidth,
                                             bool&) {
        if (TAbstractInfoColonne* c = ListeEvenements->Grille()->GetColonneGrille(ACol))
            AWidth = c->LargeurDefaultAuDPI();
    };
    ListeEvenements->SurForcerHint = [](TComponent*, std::int32_t, const String& ANom) {
        return ANom == kColonneJournalNiveau || ANom == kColonneJournalMessage;
    };
    // Puts the frame in its empty state before any Show: no rows, the text for an empty list, and
    // the navigation and support buttons disabled.
    Remplir();
}

TFrameJournalDesEvenements::~TFrameJournalDesEvenements() {
    // The list is a component owned by the frame and not one of its members, so it still exists
    // when FInterfaceur is released. Detaching it first leaves it nothing to call.
    ListeEvenements->SetInterfaceur(nullptr);
}

void TFrameJournalDesEvenements::Show(RefPtr<ISourceJournalEvenements> ASource,
                                      TypeCategoriesJournal ACategories,
                                      RefPtr<IInformationApplication> AInformation,
                                      RefPtr<ISessionsClientsHttp> ASessionsHttp,
                                      RefPtr<IAttente> AAttente) {
    // An empty descriptor means no filter on one: the other overload turns it into a false flag
    // for the pager.
    Show(std::move(ASource), std::move(ACategories), String(), std::move(AInformation),
         std::move(ASessionsHttp), std::move(AAttente));
}

void TFrameJournalDesEvenements::Show(RefPtr<ISourceJournalEvenements> ASource,
                                      TypeCategoriesJournal ACategories, const String& ADescripteur,
                                      RefPtr<IInformationApplication> AInformation,
                                      RefPtr<ISessionsClientsHttp> ASessionsHttp,
                                      RefPtr<IAttente> AAttente) {
    // Copied and not moved, since the same source is moved into FPages below. FSource then serves
    // the support mail and tells whether there is a journal at all.
    FSource = ASource;
    FInformation = std::move(AInformation);
    FSessionsHttp = std::move(ASessionsHttp);
    FAttente = std::move(AAttente);
    // With exactly one category every row would repeat it, so the column is hidden; with none or
    // several in the set it shows. This has to precede Actualiser, whose layout skips hidden
    // columns.
    ListeEvenements->SetColonneVisibleParNom(kColonneJournalCategorie, ACategories.size() != 1);
    FPages.Definir(std::move(ASource), std::move(ACategories), !ADescripteur.empty(), ADescripteur);
    Actualiser();
}

// Runs one action of the pager and then refills the list. While the action runs, the pager calls
// back as it reads, and the callback decides whether the wait has become long enough for a window.
template <class F>
void TFrameJournalDesEvenements::LireSousAttente(F&& AAction) {
    if (FSource) {
        // Making and showing a window costs more than reading a page of
        // the local journal: only a reading that lasts gets one, from the
        // next journal asked for. The window goes when the reading is over,
        // whatever it met.
        const std::int64_t debut = VXTickCount::TickCount64();
        // Declared before the guard below, hence destroyed after it: the callback, which holds a
        // reference to this variable, is removed while the variable still exists.
        RefPtr<IProgression> attente;
        FPages.DefinirSurLecture([this, debut, &attente] {
            // Leaves at once if the window is already up or the delay has not yet passed, so one
            // reading creates one window at most.
            if (attente || VXTickCount::TickCount64() - debut < kDelaiAttenteLectureJournal) return;
            attente = CreerAttente({VXPOInfinie}, ChargerChaineRessource(FrameJournal_RS_Lecture));
            attente->Afficher();
            // Counts the windows really shown, not the readings.
            ++FAttentes;
        });
        // Removes the callback on every way out, an exception included. Left in place, it would
        // refer to locals of a finished call.
        struct TFinLecture {
            TPaginationJournal& Pages;
            ~TFinLecture() { Pages.DefinirSurLecture(nullptr); }
        } fin{FPages};
        AAction();
        if (attente) attente->Masquer();
    } else {
        AAction();
    }
    // Reached with or without a source, so the rows and the buttons match the pager after each
    // action.
    Remplir();
}

void TFrameJournalDesEvenements::Actualiser() {
    LireSousAttente([this] { FPages.Actualiser(); });
}

void TFrameJournalDesEvenements::MesurerColonnes() {
    // Measured on the texts rather than by painting every cell: a page
    // holds up to a thousand entries.
    FLargeursContenu.clear();
    TVelmontListe* grille = ListeEvenements->Grille();
    // Remembered as the mark of the resolution measured at: DisposerColonnes measures again when
    // the grid's margin no longer equals it.
    FMargeMesure = grille->GetMargeCellule();
    TCanvas* canvas = grille->GetCanvasControle();
    // The widths were cleared above, so without a canvas DisposerColonnes falls back on the
    // columns' default widths.
    if (!canvas) return;
    // The canvas belongs to the grid: its font is saved here and put back once the titles are
    // measured.
    const TFont ancienne = canvas->Font;
    // Both side margins and 2 more: a margin of 4 gives 10.
    const int marges = 2 * FMargeMesure + 2;
    canvas->Font = grille->Font();
    // Every date reads in one form whose digits share one width: the first
    // readable one stands for all.
    int date = 0;
    // A set, so that each distinct category is measured once, however many rows carry it.
    std::set<String> categories;
    for (std::size_t r = 1; r <= FPages.Nombre(); ++r) {
        IDOMNode* e = FPages.Entree(r);
        if (date == 0) {
            const String texte = EntreeJournal::Date(e);
            // The text for an unreadable date does not have the common form, so the search goes on
            // with the next row. If no date is readable, the width stays 0 and the title decides.
            if (!texte.empty() && texte != kDateJournalIllisible) date = canvas->TextWidth(texte);
        }
        categories.insert(EntreeJournal::Categorie(e));
    }
    int categorie = 0;
    for (const String& c : categories) categorie = std::max(categorie, canvas->TextWidth(c));
    // The titles are bold.
    canvas->Font.SetStyle(TFontStyles{fsBold});
    date = std::max(date, canvas->TextWidth(ChargerChaineRessource(FrameJournal_RS_Date)));
    categorie =
        std::max(categorie, canvas->TextWidth(ChargerChaineRessource(FrameJournal_RS_Categorie)));
    canvas->Font = ancienne;
    FLargeursContenu[kColonneJournalDate] = date + marges;
    FLargeursContenu[kColonneJournalCategorie] = categorie + marges;
}

void TFrameJournalDesEvenements::DisposerColonnes() {
    // Every column but "Message" takes its own width, widened to its widest
    // text (the date whole with its seconds, the longest category), and
    // "Message" what the grid has left, never less than its own.
    // Measured at another resolution (the frame scaled since): again.
    TVelmontListe* grille = ListeEvenements->Grille();
    // Needed on a resize, which comes here without passing through Remplir.
    if (FMargeMesure != grille->GetMargeCellule()) MesurerColonnes();
    // The list spreads its width over the columns (from their own widths,
    // OnCalcColWidth: no cell is painted for it), which gives the width
    // the columns have together.
    ListeEvenements->AjusterLargeursColonnes();
    // Taken before any width is changed below, because those changes would alter the sum that is
    // being shared out.
    const int total = LargeurTotaleColonnes();
    int autres = 0;
    for (const char16_t* nom :
         {kColonneJournalDate, kColonneJournalNiveau, kColonneJournalCategorie}) {
        // A hidden column is left out of the sum, just as LargeurTotaleColonnes leaves it out of
        // the total.
        if (!ListeEvenements->EstColonneVisibleParNom(nom)) continue;
        TAbstractInfoColonne* c = ListeEvenements->GetColonneParNom(nom);
        int largeur = c ? c->LargeurDefaultAuDPI() : 0;
        const auto contenu = FLargeursContenu.find(nom);
        // MesurerColonnes records only the date and the category, so the level column is not found
        // in the map and keeps its default width.
        if (contenu != FLargeursContenu.end()) largeur = std::max(largeur, contenu->second);
        ListeEvenements->SetLargeurColonneParNom(nom, largeur);
        autres += largeur;
    }
    TAbstractInfoColonne* message = ListeEvenements->GetColonneParNom(kColonneJournalMessage);
    const int minimum = message ? message->LargeurDefaultAuDPI() : 0;
    // With a default of 500 and 240 taken by the others, a total of 900 gives 660 to the message.
    // A total of 700 would leave 460, so it takes 500 and the columns exceed the view.
    ListeEvenements->SetLargeurColonneParNom(kColonneJournalMessage,
                                             std::max(minimum, total - autres));
}

void TFrameJournalDesEvenements::Remplir() {
    ListeEvenements->SetNombreLignes(static_cast<std::int32_t>(FPages.Nombre()), 0, 0);
    // The empty list says so.
    ListeEvenements->SetZoneLibre(FPages.Nombre() == 0,
                                  ChargerChaineRessource(FrameJournal_RS_AucunEvenement));
    // Measured on each refill, as the new page may hold other categories; the layout that follows
    // reads the widths recorded here.
    MesurerColonnes();
    DisposerColonnes();
    ListeEvenements->Invalidate();
    const bool page = FSource && FPages.Disponible();
    // The pager counts pages from 0 and the label from 1: page 0 shows "1". Without a source or an
    // available page the label is empty.
    LabelIndex->SetCaption(page ? String(Utf8VersUtf16(std::to_string(FPages.Page() + 1)))
                                : String());
    BtnPrecedent->SetEnabled(page && FPages.PrecedentPossible());
    BtnSuivant->SetEnabled(page && FPages.SuivantPossible());
    // Depends on the source alone, so the journal can still be sent when no page of it is
    // available.
    BtnAssistance->SetEnabled(static_cast<bool>(FSource));
}

// Only moves the pager: LireSousAttente then refills the list and decides again which of the two
// navigation buttons stays enabled.
void TFrameJournalDesEvenements::BtnPrecedentClick() {
    LireSousAttente([this] { FPages.Precedent(); });
}

void TFrameJournalDesEvenements::BtnSuivantClick() {
    LireSousAttente([this] { FPages.Suivant(); });
}

void TFrameJournalDesEvenements::BtnRafraichirClick() {
    LireSousAttente([this] { FPages.Recommencer(); });
}

void TFrameJournalDesEvenements::BtnAssistanceClick() {
    if (!FSource) return;
    // The attachment is built on the source itself and not on the page displayed, so the mail does
    // not depend on where the user has browsed to.
    TypePiecesJointesCourrierAssistance pieces{
        RefPtr<IPieceJointeCourrierAssistance>(Creer<TPieceJointeJournalEvenement>(FSource))};
    LancerCourrierAssistance(FInformation, FSessionsHttp, FAttente, {}, pieces, objSansBaseJointe);
}

// Asks the column directly, without the grid painting anything. Rows count from 1; an unknown
// column or a row without an entry gives an empty text.
String TFrameJournalDesEvenements::HintCellule(StringView AColonne, std::size_t ALigne) const {
    TAbstractInfoColonne* c = ListeEvenements->GetColonneParNom(AColonne);
    if (!c) return {};
    TListKlxDrawState etat{};
    TypeInfosCell infos;
    if (!c->GetInfosCell(static_cast<std::uint32_t>(ALigne), etat, infos)) return {};
    return infos.FHint;
}

// Adds the current widths of the visible columns. The modal form takes its own width from it, and
// DisposerColonnes the space to share out.
int TFrameJournalDesEvenements::LargeurTotaleColonnes() const {
    int total = 0;
    for (const TDescriptionColonne& c : kColonnes)
        if (ListeEvenements->EstColonneVisibleParNom(c.Nom))
            total += ListeEvenements->GetLargeurColonneParNom(c.Nom);
    return total;
}

void TFrameJournalDesEvenements::Resize() {
    TVXSkinFrame::Resize();
    // The constructor sets the bounds of the frame before it creates the panels, and the list
    // comes last, so a resize during construction may find any of them still missing.
    if (!PanelNavigation || !PanelBoutons) return;
    // The buttons grow with the resolution: the panel follows them, with
    // room for their margins.
    const int largeur = BtnPrecedent->Width() + LabelIndex->Width() + BtnSuivant->Width() +
                        3 * (BtnPrecedent->Height() / 2);
    // With buttons 28 wide and 32 high and a label of 40, the width is 28 + 40 + 28 + 3 * 16 =
    // 144. In a band of 720 the panel then starts at (720 - 144) / 2 = 288.
    if (PanelNavigation->Width() != largeur) PanelNavigation->SetWidth(largeur);
    PanelNavigation->SetLeft((PanelBoutons->Width() - PanelNavigation->Width()) / 2);
    // The message column must follow the new width, so the columns are laid out again.
    if (ListeEvenements) DisposerColonnes();
}

TFicheModaleJournalEvenements::TFicheModaleJournalEvenements(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FrameJournal_RS_TitreMaj), 1) {
    SetName(u"FicheModaleJournalEvenements");
    BorderStyle = bsSizeable;
    SetClientSize(kLargeurFicheModale, kHauteurFicheModale);
    PanelBas = CreerPanneauAligne(this, u"PanelBas", alBottom);
    PanelBas->SetHeight(kHauteurBandeauBoutons);
    BtnFermer = PlacerAligne<TVXButton>(this, PanelBas, u"BtnFermer", alRight);
    BtnFermer->SetCaption(ChargerChaineRessource(FichesConsole_RS_Fermer));
    // The modal result is all this button needs to close the form, which is why it has no click
    // handler.
    BtnFermer->ModalResult = mrCancel;
    Cadre = new TFrameJournalDesEvenements(this);
    Cadre->SetParent(this);
    Cadre->SetAlign(alClient);
}

// Fills the frame first, because the column widths that size the form are known only once the page
// has been read and laid out.
TModalResult TFicheModaleJournalEvenements::Show(RefPtr<ISourceJournalEvenements> ASource,
                                                 TypeCategoriesJournal ACategories,
                                                 RefPtr<IInformationApplication> AInformation,
                                                 RefPtr<ISessionsClientsHttp> ASessionsHttp,
                                                 RefPtr<IAttente> AAttente) {
    Cadre->Show(std::move(ASource), std::move(ACategories), std::move(AInformation),
                std::move(ASessionsHttp), std::move(AAttente));
    // The list's columns whole, with its frame and its vertical bar.
    const int horsColonnes = Cadre->ListeEvenements->Width() -
                             Cadre->ListeEvenements->ClientWidth() +
                             GetSystemMetrics(SM_CXVSCROLL) + 4;
    // Columns of 740 with a border of 2 and a scroll bar of 17 give 740 + 2 + 17 + 4 = 763.
    // Reserving the bar keeps it from covering the last column.
    SetClientSize(Cadre->LargeurTotaleColonnes() + horsColonnes, ClientHeight());
    return ShowModal();
}

void AfficherJournalEvenements(const String& ATitre, RefPtr<ISourceJournalEvenements> ASource,
                               TypeCategoriesJournal ACategories,
                               RefPtr<IInformationApplication> AInformation,
                               RefPtr<ISessionsClientsHttp> ASessionsHttp,
                               RefPtr<IAttente> AAttente) {
    // Owns the frame from its creation, so the frame is freed even if reading the journal or
    // creating the box raises. Declared before the box, it is also destroyed after it.
    TComponent gardien(nullptr);
    auto* cadre = new TFrameJournalDesEvenements(&gardien);
    cadre->Show(std::move(ASource), std::move(ACategories), std::move(AInformation),
                std::move(ASessionsHttp), std::move(AAttente));
    std::unique_ptr<TVXBoiteDeDialogueGenerale> boite(CreerVXForm<TVXBoiteDeDialogueGenerale>(
        VXControlsUtils::GetFormePremierPlan(), TVXBDBoutons{VXBFermer}, ATitre, cadre));
    // Comes after the frame has been filled, so the box adjusts to a frame whose columns are
    // already laid out.
    boite->AjusterTaille(true);
    boite->Afficher(true);
}

// Shows nothing by itself: it registers the function that the update settings call to open the
// journal. It has to run before that opener is needed.
void InscrireJournalMajConsole() {
    DefinirOuvreurJournalMaj(
        [](const RefPtr<IClientSvcMaj>& AClient, const TypeCategoriesJournal& ACategories) {
            // The update client is itself the source of the journal: the new RefPtr refers to the
            // same object through its journal interface.
            AfficherJournalEvenements(ChargerChaineRessource(FrameJournal_RS_TitreMaj),
                                      RefPtr<ISourceJournalEvenements>(AClient.get()), ACategories);
        });
}

}  // namespace vx
