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
// AfficherJournalEvenements shows it in a resizable dialog.
// UI thread only.

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/services/I_Attente.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "updates/journal/PaginationJournal.h"

namespace vx {

class TInterfaceurListe;
class TVXButton;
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

// The columns' internal names.
inline constexpr const char16_t* kColonneJournalDate = u"Date";
inline constexpr const char16_t* kColonneJournalNiveau = u"Niveau";
inline constexpr const char16_t* kColonneJournalCategorie = u"Categorie";
inline constexpr const char16_t* kColonneJournalMessage = u"Message";

// The width given to an HTML message's hint.
inline constexpr int kLargeurHintHtmlJournal = 700;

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
    // Reads the current page again.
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

    TVXSkinListe* ListeEvenements = nullptr;
    TVXSkinPanel* PanelBoutons = nullptr;
    TVXSkinPanel* PanelNavigation = nullptr;
    TVXButton* BtnAssistance = nullptr;
    TVXButton* BtnPrecedent = nullptr;
    TVXLabel* LabelIndex = nullptr;
    TVXButton* BtnSuivant = nullptr;
    TVXButton* BtnRafraichir = nullptr;

protected:
    void Resize() override;

private:
    void Remplir();

    TPaginationJournal FPages;
    RefPtr<ISourceJournalEvenements> FSource;
    RefPtr<IInformationApplication> FInformation;
    RefPtr<ISessionsClientsHttp> FSessionsHttp;
    RefPtr<IAttente> FAttente;
    RefPtr<TInterfaceurListe> FInterfaceur;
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
