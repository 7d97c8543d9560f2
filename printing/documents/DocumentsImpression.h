#pragma once
// Which pages of a report make which document (the letter of one person,
// say), with each page's orientation and each document's recipients. The
// targets print or save one document per resource from it, number pages
// within each document and restrict printing to a page range.

#include <memory>
#include <vector>

#include "foundation/containers/TypeListe.h"
#include "printing/documents/DestinatairesImpression.h"
#include "printing/imprimantes/ListeImprimantes.h"

namespace vx {

struct TPage {
    std::int32_t FNumeroPage = 0;
    TPrinterOrientation FOrientation = poPortrait;

    void Init() { *this = TPage{}; }
    static TPage Create(std::int32_t ANumero, TPrinterOrientation AOrientation) {
        return TPage{ANumero, AOrientation};
    }
    // Pages compare by number only.
    friend bool operator==(const TPage& A, const TPage& B) {
        return A.FNumeroPage == B.FNumeroPage;
    }
    friend auto operator<=>(const TPage& A, const TPage& B) {
        return A.FNumeroPage <=> B.FNumeroPage;
    }
};

using TypeArrayOfPages = std::vector<TPage>;

// Pages sorted by number, each number once. Copies share their storage
// until one of them changes.
class TypeEnsemblePages {
public:
    // False when a page of that number is there already.
    bool Add(const TPage& APage);
    // Halving search from ADebut; the position found, or where to insert.
    bool Dichotomy(const TPage& APage, std::int32_t& APosition, std::int32_t ADebut = 0) const;
    bool Contains(const TPage& APage) const;
    bool IsEmpty() const { return FCount == 0; }
    // Count 0, storage kept.
    void Clear() { FCount = 0; }
    std::int32_t Count() const { return FCount; }
    // The pages in order.
    TypeArrayOfPages Items() const;
    // A negative position counts from the end (-1: the last page); raises
    // ERangeError outside.
    const TPage& operator[](std::int32_t APosition) const;
    std::int32_t Capacite() const { return FItems ? static_cast<std::int32_t>(FItems->size()) : 0; }
    bool PartageStockage(const TypeEnsemblePages& A) const { return FItems && FItems == A.FItems; }

private:
    void PreparerEcriture();

    std::int32_t FCount = 0;
    std::shared_ptr<TypeArrayOfPages> FItems;
};

class TDocument {
public:
    const String& Nom() const { return FNom; }
    void SetNom(String ANom) { FNom = std::move(ANom); }
    bool AvecCadreAdresse() const { return FAvecCadreAdresse; }
    void SetAvecCadreAdresse(bool A) { FAvecCadreAdresse = A; }
    const TypeEnsemblePages& Pages() const { return FPages; }
    TypeEnsemblePages& Pages() { return FPages; }
    const TypeListe<TypeDestinataireImpressionCourrier>& Destinataires() const {
        return FDestinataires;
    }
    void SetDestinataires(const TypeListe<TypeDestinataireImpressionCourrier>& A) {
        FDestinataires = A;
    }

    bool AjouterPage(std::int32_t ANumeroPage, TPrinterOrientation AOrientation);
    // The name made safe for a file name.
    String NomEnAscii() const;

private:
    String FNom;
    bool FAvecCadreAdresse = false;
    TypeEnsemblePages FPages;
    TypeListe<TypeDestinataireImpressionCourrier> FDestinataires;
};

class TListeDocuments {
public:
    TListeDocuments();
    ~TListeDocuments();
    TListeDocuments(const TListeDocuments&) = delete;
    TListeDocuments& operator=(const TListeDocuments&) = delete;

    void Clear();
    // Records a page closed by the report under the document ANom (blank:
    // "DocumentSansNom"); False when a page of that number is recorded.
    bool AjouterPage(StringView ANom, std::int32_t ANumeroPage, TPrinterOrientation AOrientation,
                     bool AAvecCadreAdresse,
                     const TypeListe<TypeDestinataireImpressionCourrier>& ADestinataire);
    // The page range, kept within 1..total, first ≤ last.
    void SetPremierePage(std::int32_t AValue);
    void SetDernierePage(std::int32_t AValue);
    std::int32_t NumeroPremierePage() const { return FNumeroPremierePage; }
    std::int32_t NumeroDernierePage() const { return FNumeroDernierePage; }

    std::int32_t NombrePagesTotal() const;
    std::int32_t NombrePagesDocumentCourant() const;
    std::int32_t Count() const { return static_cast<std::int32_t>(FListeDocuments.size()); }
    // Null outside 0..Count-1.
    TDocument* GetValeur(std::int32_t APosition) const;
    // Every page of every document.
    TDocument& DocumentUnique() const { return *FDocumentUnique; }

private:
    std::int32_t Borner(std::int32_t AValue) const;

    std::vector<std::unique_ptr<TDocument>> FListeDocuments;
    std::unique_ptr<TDocument> FDocumentUnique;
    std::int32_t FNumeroPremierePage = 0;
    std::int32_t FNumeroDernierePage = 0;
};

}  // namespace vx
