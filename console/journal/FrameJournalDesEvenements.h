#pragma once
// TFrameJournalDesEvenements: a journal source shown as a paged list, the
// newest entry first (TPaginationJournal gathers the pages). Date, level,
// category and message of each entry; the category column is hidden when
// one category alone is asked. The message's hint shows it whole (an HTML
// message rendered). "Précédents" and "Suivants" move one page, and
// "Rafraîchir" starts again from the live journal.
//
//   auto* cadre = new TFrameJournalDesEvenements(boite);
//   cadre->Show(source, {u"HIST"}, info, sessions, attente);
//
// AfficherJournalEvenements shows it in a resizable dialog,
// TFicheModaleJournalEvenements in a modal form of its own. A reading of
// a page that lasts shows a wait window (made only once the reading has
// taken kDelaiAttenteLectureJournal, checked before each journal is
// asked for: a quick reading makes none); a page with no entry shows the
// list's message "Aucun événement".
// UI thread only.

#include <map>

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/services/I_Attente.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "updates/journal/PaginationJournal.h"

namespace vx {

class TInterfaceurListe;
class TVXButton;
class TVXFlatBoutonImage;
class TVXLabel;
class TVXSkinListe;
class TVXSkinPanel;

VX_RESOURCESTRING(FrameJournal_RS_Date, u"Date");
VX_RESOURCESTRING(FrameJournal_RS_Niveau, u"Niv.");
VX_RESOURCESTRING(FrameJournal_RS_Categorie, u"Catégorie");
VX_RESOURCESTRING(FrameJournal_RS_Message, u"Message");
VX_RESOURCESTRING(FrameJournal_RS_Precedents, u"Précédents");
VX_RESOURCESTRING(FrameJournal_RS_Suivants, u"Suivants");
VX_RESOURCESTRING(FrameJournal_RS_Rafraichir, u"Rafraîchir");
VX_RESOURCESTRING(FrameJournal_RS_TitreMaj, u"Journal des événements");
VX_RESOURCESTRING(FrameJournal_RS_Assistance,
                  u"Envoyer le journal d'évènements à l'assistance d'VELMONT");
VX_RESOURCESTRING(FrameJournal_RS_Lecture, u"Lecture du journal des événements");
VX_RESOURCESTRING(FrameJournal_RS_AucunEvenement, u"Aucun événement");

// The columns' internal names.
inline constexpr const char16_t* kColonneJournalDate = u"Date";
inline constexpr const char16_t* kColonneJournalNiveau = u"Niveau";
inline constexpr const char16_t* kColonneJournalCategorie = u"Categorie";
inline constexpr const char16_t* kColonneJournalMessage = u"Message";

// Milliseconds (VXTickCount) a reading lasts before its wait window shows.
inline constexpr std::int64_t kDelaiAttenteLectureJournal = 300;
// The width given to an HTML message's hint.
inline constexpr int kLargeurHintHtmlJournal = 700;
// The pictures of the levels (EntreeJournal::ImageNiveau) and of the
// support button, and the icon-font glyphs of the page buttons.
inline constexpr const char16_t* kImageEnvoyerJournalSav = u"EnvoyerJournalSav";
inline constexpr char16_t kGlyphePrecedentJournal = 59862;
inline constexpr char16_t kGlypheSuivantJournal = 59861;

class TFrameJournalDesEvenements : public TVXSkinFrame {
public:
    explicit TFrameJournalDesEvenements(TComponent* AOwner);
    ~TFrameJournalDesEvenements() override;

    // Keeps the source and what the support button needs, hides the
    // category column for a single category, and shows the live journal's
    // page.
    void Show(RefPtr<ISourceJournalEvenements> ASource, TypeCategoriesJournal ACategories,
              RefPtr<IInformationApplication> AInformation = {},
              RefPtr<ISessionsClientsHttp> ASessionsHttp = {}, RefPtr<IAttente> AAttente = {});
    // The same over an extraction of the source: a non-empty ADescripteur
    // shows, on one page, what the source extracts for it instead of the
    // live journal's page; an empty one pages through the journals.
    void Show(RefPtr<ISourceJournalEvenements> ASource, TypeCategoriesJournal ACategories,
              const String& ADescripteur, RefPtr<IInformationApplication> AInformation,
              RefPtr<ISessionsClientsHttp> ASessionsHttp, RefPtr<IAttente> AAttente);
    // Reads the current page again, under a wait window.
    void Actualiser();

    void BtnPrecedentClick();
    void BtnSuivantClick();
    void BtnRafraichirClick();
    // A support request with the journal attached.
    void BtnAssistanceClick();

    const TPaginationJournal& Pages() const { return FPages; }
    // The hint of a cell of the row ALigne (from 1); empty when it has none.
    String HintCellule(StringView AColonne, std::size_t ALigne) const;
    // The sum of the visible columns' widths.
    int LargeurTotaleColonnes() const;
    // Lays the columns out: "Message" takes the width the others leave
    // (at least its own), the others keep theirs, widened to their widest
    // cell of the page.
    void DisposerColonnes();
    // How many wait windows the readings showed so far (only the readings
    // that lasted show one).
    int NombreAttentes() const { return FAttentes; }

    TVXSkinListe* ListeEvenements = nullptr;
    TVXSkinPanel* PanelBoutons = nullptr;
    TVXSkinPanel* PanelNavigation = nullptr;
    TVXFlatBoutonImage* BtnAssistance = nullptr;
    TVXFlatBoutonImage* BtnPrecedent = nullptr;
    TVXLabel* LabelIndex = nullptr;
    TVXFlatBoutonImage* BtnSuivant = nullptr;
    TVXButton* BtnRafraichir = nullptr;

protected:
    void Resize() override;

private:
    void Remplir();
    // The widest cell of each column but "Message", on the page shown.
    void MesurerColonnes();
    // AAction (a reading of the pages), under a wait window once it lasts,
    // then Remplir.
    template <class F>
    void LireSousAttente(F&& AAction);

    TPaginationJournal FPages;
    RefPtr<ISourceJournalEvenements> FSource;
    RefPtr<IInformationApplication> FInformation;
    RefPtr<ISessionsClientsHttp> FSessionsHttp;
    RefPtr<IAttente> FAttente;
    RefPtr<TInterfaceurListe> FInterfaceur;
    int FAttentes = 0;
    std::map<String, int> FLargeursContenu;
    // The cells' margin when they were measured: it follows the resolution.
    int FMargeMesure = 0;
};

// The viewer in a modal form of its own, titled "Journal des événements",
// with its button "Fermer"; the frame is made with the form.
class TFicheModaleJournalEvenements : public TVXSkinForm {
public:
    explicit TFicheModaleJournalEvenements(TComponent* AOwner);

    // Gives the arguments to the frame, makes the form as wide as the
    // list's columns and shows it modally.
    TModalResult Show(RefPtr<ISourceJournalEvenements> ASource, TypeCategoriesJournal ACategories,
                      RefPtr<IInformationApplication> AInformation = {},
                      RefPtr<ISessionsClientsHttp> ASessionsHttp = {},
                      RefPtr<IAttente> AAttente = {});

    TFrameJournalDesEvenements* Cadre = nullptr;
    TVXSkinPanel* PanelBas = nullptr;
    TVXButton* BtnFermer = nullptr;
};

// The frame in a resizable dialog titled ATitre, modal.
void AfficherJournalEvenements(const String& ATitre, RefPtr<ISourceJournalEvenements> ASource,
                               TypeCategoriesJournal ACategories,
                               RefPtr<IInformationApplication> AInformation = {},
                               RefPtr<ISessionsClientsHttp> ASessionsHttp = {},
                               RefPtr<IAttente> AAttente = {});

// Makes the update settings frame's journal button open this viewer on the
// update client (DefinirOuvreurJournalMaj).
void InscrireJournalMajConsole();

}  // namespace vx
