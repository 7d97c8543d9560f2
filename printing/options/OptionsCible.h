#pragma once
// The settings of each kind of output target (printer, image, PDF, postal
// mail), read from and written to a property tree by key so that a user's
// choices are kept between runs. Reading takes a key only when it is there
// (a missing key keeps the current value); a key of another type stops the
// read with the tree's error, the values read before it kept.

#include <vector>

#include "printing/options/MargesImpression.h"
#include "serialisation/proprietes/Proprietes.h"

namespace vx {

// The kind of a report's target.
enum TypeCibleRapport : std::uint8_t {
    impCibleAucune,
    impCibleImprimante,
    impCibleMail,
    impCiblePDF,
    impCibleICAL,
    impCiblePublication,
    impCibleMaileva,
    impCibleSignatureElectronique
};
inline constexpr int kNbTypesCibleRapport = 8;

class TOptionsCible {
public:
    virtual ~TOptionsCible() = default;

    virtual void LireProps(const TProprietes& AProprietes);
    virtual void EcrireProps(TProprietes& AProprietes) const;
    // ASource must be of this class or a descendant (EArgumentException
    // otherwise).
    virtual void Assign(const TOptionsCible& ASource);

    TMarges MargesNonImprimable;
    bool UnDocumentParRessource = false;
    bool DeclencherAlerteCible = false;
    int LimiteAlerteCible = 0;
};

class TOptionsCibleImprimante : public TOptionsCible {
public:
    // The non-printable margins are those of the current printer.
    TOptionsCibleImprimante();

    void LireProps(const TProprietes& AProprietes) override;
    void EcrireProps(TProprietes& AProprietes) const override;
    void Assign(const TOptionsCible& ASource) override;
    // The printer's physical offsets, in centimetres rounded up to the
    // tenth of a millimetre, on both sides; 0 without default printer.
    void CalculerMargesNonImprimable();

    int NbCopies = 1;
    std::int16_t FormatPapier = 0;
    bool CopiesTriees = false;
    std::int16_t Qualite = 0;
    std::vector<String> FormatPapierDisponible;
    // The paper number of each name of FormatPapierDisponible.
    std::vector<std::int16_t> IdentifiantsPapierDisponible;
    bool NoirEtBlanc = false;
    bool LisibiliteNoirEtBlanc = false;
};

class TOptionsCibleImage : public TOptionsCible {
public:
    TOptionsCibleImage() { RenduImage.FormatDocument = impPersonnalise; }

    // The image keys are looked for under an "ImageHTML" node when there is
    // one; they are always written in the node itself.
    void LireProps(const TProprietes& AProprietes) override;
    void EcrireProps(TProprietes& AProprietes) const override;

    TRenduImage RenduImage;
};

class TOptionsCibleAvecProtectionPDF : public TOptionsCibleImage {
public:
    // The stored password ("PDFMdP") is enciphered; a stored value that
    // does not decipher is taken as the password itself and replaced in
    // the tree by its enciphered form. Only the enciphered form is ever
    // written.
    void LireProps(const TProprietes& AProprietes) override;
    void EcrireProps(TProprietes& AProprietes) const override;
    void Assign(const TOptionsCible& ASource) override;
    // Reads and, for a password stored as it was typed, writes it back
    // enciphered in the tree.
    void LirePropsEtProteger(TProprietes& AProprietes);

    bool PDFModifiable = false;
    bool PDFImprimable = true;
    bool PDFProtegeParMdp = false;
    bool AutorisePDFImprimable = true;
    String PDFMotDePasse;
    bool InclurePolices = false;

protected:
    // True when the password read was not enciphered.
    bool FMotDePasseEnClairLu = false;
};

class TOptionsCiblePDF : public TOptionsCibleAvecProtectionPDF {
public:
    TOptionsCiblePDF() {
        RenduImage.FormatDocument = impA4;
        RenduImage.UniteDocumentPersonnalise = imgMillimetre;
    }

    void LireProps(const TProprietes& AProprietes) override;
    void EcrireProps(TProprietes& AProprietes) const override;
    void Assign(const TOptionsCible& ASource) override;

    String Repertoire;
    bool OuvertureDossier = false;
    bool OuvertureFichier = false;
    bool ConfirmationRepertoire = true;
};

class TOptionsCibleMaileva : public TOptionsCibleImage {
public:
    TOptionsCibleMaileva() { RenduImage.FormatDocument = impA4; }
};

// The enciphered text form of a PDF password.
String ChiffrerMotDePassePDF(StringView AMotDePasse);

}  // namespace vx
