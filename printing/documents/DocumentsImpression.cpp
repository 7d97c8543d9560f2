/*
 * Groups the pages of a report into named documents and keeps a page range over them. Each
 * accepted page goes into its named document and into one combined document, both built on a
 * sorted set of page numbers that copies its storage only when written. A page number already held
 * by a listed document is refused before anything is stored. The range setters clamp against the
 * pages recorded so far, so pages must be added before a range is chosen.
 */
#include "printing/documents/DocumentsImpression.h"

#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/NomFichier.h"
#include "printing/ChainesImpression.h"

namespace vx {

// Must run before any write to FItems: it makes the storage unshared and leaves at least one free
// slot at FCount. The vector's size is the capacity, and entries from FCount on are spare. Full
// storage grows to 8, then by half: 8, 12, 18, 27.
void TypeEnsemblePages::PreparerEcriture() {
    if (!FItems) {
        FItems = std::make_shared<TypeArrayOfPages>();
    } else if (FItems.use_count() > 1) {
        FItems = std::make_shared<TypeArrayOfPages>(*FItems);
    }
    if (FCount == static_cast<std::int32_t>(FItems->size())) {
        const std::size_t longueur = FCount < 8 ? 8 : static_cast<std::size_t>(FCount + FCount / 2);
        FItems->resize(longueur);
    }
}

// With pages 2, 5, 9 and 6 sought, 5 moves bas to 2, then 9 moves haut to 1; the loop ends and
// position 2 is where 6 belongs.
bool TypeEnsemblePages::Dichotomy(const TPage& APage, std::int32_t& APosition,
                                  std::int32_t ADebut) const {
    std::int32_t bas = std::max(ADebut, 0), haut = FCount - 1;
    while (bas <= haut) {
        const std::int32_t milieu = bas + (haut - bas) / 2;
        const TPage& page = (*FItems)[static_cast<std::size_t>(milieu)];
        if (page == APage) {
            APosition = milieu;
            return true;
        }
        if (page < APage) {
            bas = milieu + 1;
        } else {
            haut = milieu - 1;
        }
    }
    APosition = bas;
    return false;
}

bool TypeEnsemblePages::Add(const TPage& APage) {
    std::int32_t position = FCount;
    // A page beyond the last one is appended without a search, the usual case when pages arrive in
    // order.
    if (FCount > 0 && !((*FItems)[static_cast<std::size_t>(FCount - 1)] < APage)) {
        if (Dichotomy(APage, position)) return false;
    }
    // Done after the duplicate test, so a refused page never copies shared storage.
    PreparerEcriture();
    // Runs from the end down so no page is overwritten before it has moved: adding 3 to 1, 2, 4
    // moves 4 to index 3 and frees index 2.
    for (std::int32_t i = FCount; i > position; --i) {
        (*FItems)[static_cast<std::size_t>(i)] = (*FItems)[static_cast<std::size_t>(i - 1)];
    }
    (*FItems)[static_cast<std::size_t>(position)] = APage;
    ++FCount;
    return true;
}

bool TypeEnsemblePages::Contains(const TPage& APage) const {
    std::int32_t position = 0;
    return FCount > 0 && Dichotomy(APage, position);
}

TypeArrayOfPages TypeEnsemblePages::Items() const {
    if (FCount == 0) return {};
    // Stops at FCount to leave out the spare slots.
    return TypeArrayOfPages(FItems->begin(), FItems->begin() + FCount);
}

// With 3 pages, -1 gives index 2 and -4 gives -1, which raises. The reference may dangle once a
// page is added, since the storage can be replaced.
const TPage& TypeEnsemblePages::operator[](std::int32_t APosition) const {
    const std::int32_t position = APosition < 0 ? FCount + APosition : APosition;
    if (position < 0 || position >= FCount) {
        throw ERangeError(String(u"Erreur de vérification d'étendue"));
    }
    return (*FItems)[static_cast<std::size_t>(position)];
}

bool TDocument::AjouterPage(std::int32_t ANumeroPage, TPrinterOrientation AOrientation) {
    return FPages.Add(TPage::Create(ANumeroPage, AOrientation));
}

String TDocument::NomEnAscii() const {
    return NomFichierAscii(FNom);
}

TListeDocuments::TListeDocuments() : FDocumentUnique(std::make_unique<TDocument>()) {}

TListeDocuments::~TListeDocuments() {
    Clear();
}

// The combined document is emptied, not replaced, so references to it stay valid; pointers
// obtained from GetValeur do not.
void TListeDocuments::Clear() {
    FListeDocuments.clear();
    FDocumentUnique->Pages().Clear();
    FNumeroPremierePage = 0;
    FNumeroDernierePage = 0;
}

bool TListeDocuments::AjouterPage(
    StringView ANom, std::int32_t ANumeroPage, TPrinterOrientation AOrientation,
    bool AAvecCadreAdresse, const TypeListe<TypeDestinataireImpressionCourrier>& ADestinataire) {
    if (FNumeroPremierePage == 0) FNumeroPremierePage = 1;
    String nom = Trim(ANom);
    if (nom.empty()) nom = ChargerChaineRessource(ChainesImpression_RS_DocumentSansNom);
    const TPage page = TPage::Create(ANumeroPage, AOrientation);
    // Page numbers are unique across all documents, so a repeat under another name is refused too,
    // and the recipients stay unchanged.
    for (const auto& document : FListeDocuments) {
        if (document->Pages().Contains(page)) return false;
    }
    TDocument* document = nullptr;
    // A name seen earlier gets its page in the existing document, even when others were created in
    // between.
    for (const auto& existant : FListeDocuments) {
        if (existant->Nom() == nom) {
            document = existant.get();
            break;
        }
    }
    if (document == nullptr) {
        FListeDocuments.push_back(std::make_unique<TDocument>());
        document = FListeDocuments.back().get();
        document->SetNom(nom);
    }
    const bool ajoutee = document->AjouterPage(ANumeroPage, AOrientation);
    // The latest page's recipients and address frame setting replace those of the whole document.
    document->SetDestinataires(ADestinataire);
    document->SetAvecCadreAdresse(AAvecCadreAdresse);
    FDocumentUnique->AjouterPage(ANumeroPage, AOrientation);
    if (ANumeroPage > FNumeroDernierePage) FNumeroDernierePage = ANumeroPage;
    return ajoutee;
}

// With 5 pages, -2 becomes 1 and 9 becomes 5. With none, the second test brings the result down to
// 0.
std::int32_t TListeDocuments::Borner(std::int32_t AValue) const {
    if (AValue <= 0) AValue = 1;
    const std::int32_t total = NombrePagesTotal();
    if (AValue > total) AValue = total;
    return AValue;
}

// The bound just set wins and drags the other along: with range 1 to 3, a first page of 4 gives 4
// to 4.
void TListeDocuments::SetPremierePage(std::int32_t AValue) {
    FNumeroPremierePage = Borner(AValue);
    if (FNumeroDernierePage < FNumeroPremierePage) FNumeroDernierePage = FNumeroPremierePage;
}

void TListeDocuments::SetDernierePage(std::int32_t AValue) {
    FNumeroDernierePage = Borner(AValue);
    if (FNumeroPremierePage > FNumeroDernierePage) FNumeroPremierePage = FNumeroDernierePage;
}

std::int32_t TListeDocuments::NombrePagesTotal() const {
    std::int32_t total = 0;
    for (const auto& document : FListeDocuments) total += document->Pages().Count();
    return total;
}

std::int32_t TListeDocuments::NombrePagesDocumentCourant() const {
    return FListeDocuments.empty() ? 0 : FListeDocuments.back()->Pages().Count();
}

TDocument* TListeDocuments::GetValeur(std::int32_t APosition) const {
    if (APosition < 0 || APosition >= Count()) return nullptr;
    return FListeDocuments[static_cast<std::size_t>(APosition)].get();
}

}  // namespace vx
