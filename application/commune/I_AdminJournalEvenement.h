#pragma once
// The console's operations journal, as the common application registers it.
// The journal itself (its files and their rotation) belongs to the update
// and journal layer above this one, which gives the common application its
// maker at start-up; until then no journal is registered.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "serialisation/dom/InterfacesDOM.h"

namespace vx {

class IDossierSpecial;
// An entry's event object (declared by the journal's layer).
class IEvenementJournal;

// The categories of an entry ("HIST", "SECURITE", "BASE", "TRACE"...).
using TypeCategoriesJournal = std::vector<String>;

// Entry statuses.
inline constexpr std::int32_t kStatutJournalInformation = 0;
inline constexpr std::int32_t kStatutJournalAvertissement = 1;
inline constexpr std::int32_t kStatutJournalErreur = 2;

// Sees each new entry before it is written.
class ICompleteurEvenementJournal : public IInterface {
public:
    static constexpr TGUID IID = Guid("{4B1D7E23-9C60-4F8A-A2D5-7E31C0B94F16}");
    // The new entry's element, before its categories and texts are added.
    virtual void CompleterEvenement(IDOMElement* AEvenement) = 0;
    // May change the message that will be written.
    virtual void CompleterMessage(String& AMessage) = 0;

protected:
    ~ICompleteurEvenementJournal() = default;
};

// Makes an extraction's text from the live journal file.
class IExtracteurJournalEvenement : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C5A02F81-36E4-4B7D-9F18-D2B6E0A74C39}");
    virtual String ExtraireJournal(const String& AFichierJournal, const String& ADescripteur) = 0;

protected:
    ~IExtracteurJournalEvenement() = default;
};

class IAdminJournalEvenement : public IInterface {
public:
    static constexpr TGUID IID = Guid("{24A6FF4A-5EB8-4B68-8A9A-7972CABB2CAF}");
    // Adding never raises: a failure leaves the journal as it was.
    virtual void AjouterEvenement(const TypeCategoriesJournal& ACategories, std::int32_t AStatut,
                                  const String& AMessage) = 0;
    // The message is the event's; the entry carries the event's XML form.
    virtual void AjouterEvenementJournal(const TypeCategoriesJournal& ACategories,
                                         std::int32_t AStatut, IEvenementJournal* AEvenement) = 0;
    virtual void SetCompleteurEvenement(ICompleteurEvenementJournal* ACompleteur) = 0;
    virtual void SetExtracteurJournal(IExtracteurJournalEvenement* AExtracteur) = 0;
    // The live journal file.
    virtual String GetNomFichier() = 0;
    // The entries of the categories (all without categories) of journal
    // AIndiceJournal (0 the live one, n the n-th most recent archive), as
    // XML text; empty when the query gives nothing.
    virtual String GetJournalXml(const TypeCategoriesJournal& ACategories,
                                 std::int32_t AIndiceJournal) = 0;
    // Empty without an extractor.
    virtual String GetExtractionJournal(const String& ADescripteur) = 0;
    // The same query as an element (nil when it gives nothing).
    virtual RefPtr<IDOMElement> GetJournal(const TypeCategoriesJournal& ACategories,
                                           std::int32_t AIndiceJournal) = 0;
    // "<*" + AValeur + "*>".
    virtual String MarquerValeur(const String& AValeur) = 0;

protected:
    ~IAdminJournalEvenement() = default;
};

using TFabriqueAdminJournalEvenement =
    std::function<RefPtr<IAdminJournalEvenement>(IDossierSpecial* ADossiers)>;
// The maker of the operations journal (an empty function: none); returns
// the one replaced.
TFabriqueAdminJournalEvenement DefinirFabriqueAdminJournalEvenement(
    TFabriqueAdminJournalEvenement AFabrique);
// The journal for these folders, or nothing when no maker is given.
RefPtr<IAdminJournalEvenement> CreerAdminJournalEvenement(IDossierSpecial* ADossiers);

}  // namespace vx
