#pragma once
// The operations journal: what the console did or met, one XML file that
// is rotated into numbered archives as it grows.
//
// Files, in one folder ("<data>/Journaux/JournalOperations/"):
//   JournalOperations.xml      the live journal
//   JournalOperations_<n>.xml  the archives (at most 49 kept)
//   JournalOperations.corrompu.xml  a live file that could not be read,
//                              set aside before a new journal started
//
// Live file (UTF-8):
//   <?xml version="1.0" encoding="UTF-8"?>
//   <ROOT>
//     <JOURNAUXPRECEDENTS INDICEMAX="n">   highest archive number used
//       <JOURNAL>JournalOperations_n.xml</JOURNAL>  most recent first
//     </JOURNAUXPRECEDENTS>
//     <EVENTS>                             oldest first
//       <EVENT [event's attributes, "metainfo"]>
//         <CATEGORIE>HIST</CATEGORIE>...   one per category, in order
//         <STATUT>0|1|2</STATUT>           information, warning, error
//         <MESSAGE>text</MESSAGE>
//         <DATE>2024-03-05T14:02:11.123+01:00</DATE>  local time ("Z" at 0)
//       </EVENT>
//     </EVENTS>
//   </ROOT>
// An archive has the same form without JOURNAUXPRECEDENTS.
//
// Every addition rewrites the live file whole, through a temporary file
// renamed over it, so that a crash leaves the last completed save. Once
// the live journal holds twice the step (500 entries, or half of them once
// the file reaches 512000 bytes), the step's oldest entries go to a new
// archive. Adding never raises; the journal is used on one thread.

#include <cstdint>
#include <functional>

#include "foundation/objects/ObjetInterfacable.h"
#include "updates/journal/I_CompteurJournalEvenements.h"
#include "updates/journal/I_SourceJournalEvenements.h"

namespace vx {

struct TLimitesJournalOperations {
    std::int32_t EvenementsParRotation = 500;
    std::int32_t NombreArchives = 50;  // the purge keeps one less
    std::int64_t TailleFichier = 512000;
};

// The time of an addition, in milliseconds since 1970-01-01 UTC.
using THorlogeJournal = std::function<std::int64_t()>;

class TAdminServeurJournalEvenement
    : public Implements<TObjetInterfacable, IAdminJournalEvenement, ISourceJournalEvenements,
                        ICompteurJournalEvenements> {
public:
    // The journal of the data folder's "Journaux".
    explicit TAdminServeurJournalEvenement(IDossierSpecial* ADossierSpecial);
    // AFolder holds the sub-folder ANomDossier; a first message, when
    // given, is added at once (category "HIST", status 0).
    TAdminServeurJournalEvenement(const String& ADossier, const String& APremierMessage,
                                  const String& ANomDossier, const String& AFormatArchive,
                                  const String& ANomFichier, TLimitesJournalOperations ALimites,
                                  THorlogeJournal AHorloge = nullptr);

    void AjouterEvenement(const TypeCategoriesJournal& ACategories, std::int32_t AStatut,
                          const String& AMessage) override;
    void AjouterEvenementJournal(const TypeCategoriesJournal& ACategories, std::int32_t AStatut,
                                 IEvenementJournal* AEvenement) override;
    void SetCompleteurEvenement(ICompleteurEvenementJournal* ACompleteur) override;
    void SetExtracteurJournal(IExtracteurJournalEvenement* AExtracteur) override;
    String GetNomFichier() override;
    String GetJournalXml(const TypeCategoriesJournal& ACategories,
                         std::int32_t AIndiceJournal) override;
    String GetExtractionJournal(const String& ADescripteur) override;
    RefPtr<IDOMElement> GetJournal(const TypeCategoriesJournal& ACategories,
                                   std::int32_t AIndiceJournal) override;
    String MarquerValeur(const String& AValeur) override;

    RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal& ACategories,
                                            std::int32_t AIndiceJournal) override;
    RefPtr<IDOMDocument> GetDocumentExtraction(const String& ADescripteur) override;
    // An archive's entries counted as its file is read, stopping at the
    // limit; -1 for the live journal (read from memory anyway) and for an
    // archive that is missing or cannot be read.
    std::int64_t CompterEntreesJournal(const TypeCategoriesJournal& ACategories,
                                       std::int32_t AIndiceJournal, std::int64_t ALimite) override;

    // The folder of the files, ending with "/".
    const String& Dossier() const { return FDossier; }

private:
    void Charger();
    bool ChargerFichier();
    void NouveauJournal();
    void Sauver();
    void Ajouter(const TypeCategoriesJournal& ACategories, std::int32_t AStatut, String AMessage,
                 IEvenementJournal* AEvenement);
    void Tourner();
    bool Purger(std::int32_t ALimite);
    // The page of a query, as a document of its own; nil when nothing.
    RefPtr<IDOMDocument> Interroger(const TypeCategoriesJournal& ACategories,
                                    std::int32_t AIndiceJournal);
    // The file of the archive listed at AIndice (1-based); empty when the
    // list is shorter or the file is missing.
    String FichierArchive(std::int32_t AIndice);
    String DateDuJour();

    String FDossier;
    String FFichier;
    String FFormatArchive;
    TLimitesJournalOperations FLimites;
    THorlogeJournal FHorloge;
    RefPtr<IDOMDocument> FDocument;
    RefPtr<IDOMElement> FEvenements;
    RefPtr<IDOMDocument> FDerniereRequete;
    RefPtr<ICompleteurEvenementJournal> FCompleteur;
    RefPtr<IExtracteurJournalEvenement> FExtracteur;
};

// Gives the common application this journal as its maker.
void DefinirFabriqueJournalOperations();

}  // namespace vx
