#pragma once
// TDocumentImprime: what the print preview and the pages-to-print dialog
// exchange. The preview fills the pages and the copies before showing the
// dialog and reads the choice back once it has closed.

namespace vx {

struct TDocumentImprime {
    int FNombrePage = 0;    // pages of the document (the caller's)
    int FPremierePage = 0;  // first page to print
    int FDernierePage = 0;  // last page to print
    int FPageCourante = 0;  // page shown in the preview (the caller's)
    int FNombreCopie = 0;   // copies, given and read back
    // The administrator closed the dialog by "Imprimer".
    bool FImprimerDepuisConfig = false;
};

}  // namespace vx
