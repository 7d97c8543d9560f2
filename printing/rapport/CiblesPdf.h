#pragma once
// Targets that record pages at a document size of their own (A5, A4, A3
// or a custom size) rather than at a printer's page: the image target,
// base of the PDF ones, sends nothing; the PDF generator writes one
// document's pages as a PDF, to a file or into a stream; the PDF target
// asks where to save, writes one file (or one per document) and opens it
// or its folder.
//
// The PDF writer (TPDFVelmont) draws the page recordings through Qt's PDF
// writer, then sets the document's metadata and protection with libqpdf:
// a protected document gets a random owner password of its own, an
// optional user password (Windows-1252 bytes), printing allowed or not,
// changing, copying, forms and assembly denied, accessibility allowed.

#include <QBuffer>
#include <memory>

#include "printing/rapport/Rapport.h"
#include "ui/window/DocumentPdf.h"

namespace vx {

VX_RESOURCESTRING(ChainesImpression_RS_TxtCibleGenerationImage, u"Génération en cours...");
VX_RESOURCESTRING(ChainesImpression_RS_CreationFichierPDF, u"Création des fichiers PDF");
VX_RESOURCESTRING(ChainesImpression_RS_VerifiezOuverturePDF,
                  u"Vérifiez qu'il n'est pas déjà ouvert par un autre programme.");
VX_RESOURCESTRING(ChainesImpression_RS_Creation, u"Création de");
VX_RESOURCESTRING(ChainesImpression_RS_Impossible, u"impossible");
VX_RESOURCESTRING(CiblesPdf_RS_PasDeLancer, u"TCibleRapportGenerationPDF ne gère pas Lancer");
VX_RESOURCESTRING(CiblesPdf_RS_ErreurGenerationPdf, u"Erreur lors de la génération PDF : ");
VX_RESOURCESTRING(CiblesPdf_RS_EcritureImpossible, u"Écriture de \"%0:s\" impossible : %1:s");

// A failure of the PDF writer (a file that cannot be written, a document
// that cannot be protected).
class EExceptionPDF : public Exception {
public:
    using Exception::Exception;
};

class TPDFVelmont {
public:
    static constexpr int kLongueurMotDePasseProprietaire = 10;
    static constexpr int kResolutionPages = 600;

    TPDFVelmont() = default;

    bool SortieFichier = true;
    bool ImpressionAutorisee = true;
    // When False the document is protected.
    bool ModificationAutorisee = false;
    // The path of the file, without or with ".pdf".
    String Filename;
    // Empty: none.
    String UserPassword;
    int CompteurPages = 0;

    void ModeSortie(bool AVersFichier);
    // The document goes into AFlux (added at its position).
    void SortieFlux(TBytesStream* AFlux);

    // Cleans the file name, draws a new owner password.
    void DebutDocument();
    // A page of ATaillePoints points; the recording, of ATaillePixels
    // pixels at kResolutionPages, is drawn over the whole page.
    void DessinerPage(const TMetafile& APage, TSize ATaillePixels, TSize ATaillePoints);
    // Writes the document (file or stream); raises EExceptionPDF.
    void FinDocument();
    // Drops a started document.
    void Abandonner();
    bool DocumentCommence() const { return FDocument != nullptr; }
    // The owner password of the last document started.
    const std::string& OwnerPassword() const { return FOwnerPassword; }

    // The document's bytes with Producer and Author "Velmont" and the
    // protection asked.
    static QByteArray Finaliser(const QByteArray& APdf, bool AProteger, bool AImpression,
                                const std::string& AMotDePasseUtilisateur,
                                const std::string& AMotDePasseProprietaire);
    // Ten characters from [0-9A-Z], from the system's random source.
    static std::string TirerMotDePasseProprietaire();

private:
    TBytesStream* FFlux = nullptr;
    QByteArray FOctets;
    QBuffer FTampon;
    std::unique_ptr<TDocumentPdf> FDocument;
    std::string FOwnerPassword;
};

class TCibleRapportImage : public TCibleRapport {
public:
    explicit TCibleRapportImage(TRapport& ARapport);

    // True when a printer was there at construction: pages are then at its
    // resolution, else at 600 × 600.
    bool AvecImprimante = false;
    TOptionsCibleImage& OptionsImage() const { return static_cast<TOptionsCibleImage&>(Options()); }
    TSize Resolution() const { return FResolution; }
    // The document size in screen pixels, turned in landscape (except a
    // custom size).
    TSize TailleDocumentEcran() const;

    TSize GetTailleZoneImprimable() override;
    void CalculerTaillesPage(TSize& ATaille) override;
    std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override;
    void CreerPage(std::unique_ptr<TMetafile>& AMetafile,
                   std::unique_ptr<TMetafileCanvas>& ACanvas) override;
    void ActualiserParametres(bool& AFormatModifie) override;
    // Sends nothing.
    bool Executer() override { return false; }

protected:
    TCibleRapportImage(TRapport& ARapport, std::unique_ptr<TOptionsCible> AOptions);

private:
    TSize FResolution;
};

class TCibleRapportGenerationPDF : public TCibleRapportImage {
public:
    explicit TCibleRapportGenerationPDF(TRapport& ARapport);
    ~TCibleRapportGenerationPDF() override;

    TOptionsCiblePDF& GetOptionsPDF() const { return static_cast<TOptionsCiblePDF&>(Options()); }
    TPDFVelmont* Exporteur() const { return FExport.get(); }

    // Driven by code only: raises "TCibleRapportGenerationPDF ne gère pas
    // Lancer".
    bool Executer() override;
    virtual void AvantGeneration() {}
    // True when the failure is dealt with.
    virtual bool TraiterErreur(const Exception& AException);
    virtual void PreparerExport(bool AVersFichier);
    // One document's pages; False when it has none. AOptions bit 0: ASCII
    // hexadecimal streams (not made: streams stay Flate-compressed).
    bool GenererPDF(TDocument& ADocument, TBytesStream* AFlux, std::uint32_t AOptions);
    void LibererExport();

protected:
    TCibleRapportGenerationPDF(TRapport& ARapport, std::unique_ptr<TOptionsCible> AOptions);
    std::unique_ptr<TPDFVelmont> FExport;
};

class TCibleRapportPDF : public TCibleRapportGenerationPDF {
public:
    explicit TCibleRapportPDF(TRapport& ARapport);

    bool Executer() override;
    void PreparerExport(bool AVersFichier) override;
    // Deletes a file already at the exporter's path.
    void AvantGeneration() override;
    // The writer's failures: an error box and a "TRACE" journal entry.
    bool TraiterErreur(const Exception& AException) override;
};

}  // namespace vx
