/*
 * Shows the journal viewer three times over sources that answer from memory. Each viewer gets its
 * own source and category list from Construire, then asks that source for one page at a time by
 * index. The main source writes the page as XML text, filtered by category, and parses it into a
 * DOM document; the other source has no document to give. Only the first viewer is remembered,
 * since it alone receives the focus.
 */
#include "app/demo/VitrineJournal.h"

#include <string>

#include "app/demo/CacheImagesVitrine.h"
#include "app/demo/SectionsVitrine.h"
#include "console/journal/FrameJournalDesEvenements.h"
#include "foundation/text/Utf.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "ui/grid/panneau/VXSkinListe.h"

namespace vx {

namespace {

// A live journal of a few entries of each level and category, and two
// archives of 300 entries (the live journal and the first archive make
// page 1, the second archive page 2).
class TSourceJournalVitrine : public Implements<TObjetInterfacable, ISourceJournalEvenements> {
public:
    RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal& ACategories,
                                            std::int32_t AIndice) override {
        RefPtr<IDOMDocument> d = CreerDocumentDOM();
        // Index 0 is the live journal, 1 and 2 the archives. Outside that range the caller gets an
        // empty document, not null.
        if (AIndice < 0 || AIndice > 2) return d;
        const auto retenue = [&](const char16_t* ACategorie) {
            // An empty list means no filter, so every entry is kept.
            if (ACategories.empty()) return true;
            for (const String& c : ACategories)
                if (c == ACategorie) return true;
            return false;
        };
        std::string xml = "<ROOT><JOURNALPRECEDENT>";
        // The two flags tell whether a neighbouring index exists: 0 gives false then true, 1 gives
        // true twice, 2 gives true then false.
        xml += AIndice > 0 ? "true" : "false";
        xml += "</JOURNALPRECEDENT><JOURNALSUIVANT>";
        xml += AIndice < 2 ? "true" : "false";
        xml += "</JOURNALSUIVANT><EVENTS>";
        const auto entree = [&](const std::string& ADate, const char16_t* ACategorie, int AStatut,
                                const std::string& AMessage) {
            if (!retenue(ACategorie)) return;
            // The message goes into the XML as it is, so its text must already be escaped; a bare
            // & or < would break the document.
            xml += "<EVENT><DATE>" + ADate + "</DATE><CATEGORIE>" + Utf16VersUtf8(ACategorie) +
                   "</CATEGORIE><STATUT>" + std::to_string(AStatut) + "</STATUT><MESSAGE>" +
                   AMessage + "</MESSAGE></EVENT>";
        };
        if (AIndice == 0) {
            entree("2026-12-29T08:00:00", u"HIST", 0, "Démarrage du service de mise à jour");
            // The two character references become a carriage return and a line feed once parsed,
            // which makes this a two-line message.
            entree("2026-12-29T08:00:05", u"SECURITE", 1,
                   "Connexion refusée depuis 192.0.2.7&#13;&#10;mot de passe erroné");
            entree("2026-12-29T09:12:40", u"HIST", 2,
                   "Téléchargement de la version 2024.1.2.5 impossible : délai dépassé");
            // This date is deliberately not one, to show how the viewer copes with it. With the
            // "HIST" filter the live journal keeps four of its five entries, this one included.
            entree("date illisible", u"HIST", 0, "Entrée à la date illisible");
            entree("2026-12-29T10:30:00Z", u"HIST", 0, "Installation de la version 2024.1.2.5");
        } else {
            // Archive 1 is dated the 20th and archive 2 the 10th, so a higher index is older. All
            // entries are "HIST": a filter without it leaves both archives empty.
            for (int i = 0; i < 300; ++i)
                entree("2026-11-" + std::string(AIndice == 1 ? "20" : "10") + "T12:00:00", u"HIST",
                       0,
                       "Archive " + std::to_string(AIndice) + ", entrée " + std::to_string(i + 1));
        }
        xml += "</EVENTS></ROOT>";
        d->LoadXML(Utf8VersUtf16(xml));
        return d;
    }
    RefPtr<IDOMDocument> GetDocumentExtraction(const String&) override {
        return CreerDocumentDOM();
    }
};

// A journal that holds nothing yet.
class TSourceJournalVide : public Implements<TObjetInterfacable, ISourceJournalEvenements> {
public:
    RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal&, std::int32_t) override {
        return nullptr;
    }
    RefPtr<IDOMDocument> GetDocumentExtraction(const String&) override { return nullptr; }
};

// Without ASource, the viewer gets a fresh TSourceJournalVitrine. The frame is parented and
// aligned before Show hands it the source and the categories.
TFrameJournalDesEvenements* Construire(TWinControl* AZone, TypeCategoriesJournal ACategories,
                                       RefPtr<ISourceJournalEvenements> ASource = nullptr) {
    auto* cadre = new TFrameJournalDesEvenements(AZone);
    cadre->SetParent(AZone);
    cadre->SetAlign(alClient);
    cadre->Show(
        ASource ? ASource : RefPtr<ISourceJournalEvenements>(Creer<TSourceJournalVitrine>()),
        std::move(ACategories));
    return cadre;
}

}  // namespace

TVitrineJournal::TVitrineJournal(TComponent* AOwner) : TForm(AOwner) {
    // The levels' pictures.
    AssurerCacheImagesVitrine();
    TWinControl* fiche = HabillerVitrine(*this, u"Vitrine du journal des événements",
                                         u"Journal des événements", kLargeur, kHauteur);
    DisposerSectionsParDeux(
        *this, fiche, kLargeur, kHauteur,
        {{u"Toutes les catégories",
          [this](TWinControl* AZone) { FPremier = Construire(AZone, {}); }},
         {u"La seule catégorie HIST", [](TWinControl* AZone) { Construire(AZone, {u"HIST"}); }},
         {u"Un journal vide", [](TWinControl* AZone) {
              Construire(AZone, {u"HIST", u"SECURITE"},
                         RefPtr<ISourceJournalEvenements>(Creer<TSourceJournalVide>()));
          }}});
}

void TVitrineJournal::MontrerFocus() {
    if (FPremier) FPremier->ListeEvenements->SetFocus();
}

}  // namespace vx
