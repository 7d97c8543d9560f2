/*
 * Takes a complete PDF held in memory, sets its producer and author, encrypts it when asked and
 * returns the rewritten bytes; APdf itself is not changed.
 */
#include "printing/rapport/ProtectionQpdf.h"

// Smart pointers of qpdf as std::shared_ptr only.
#define POINTERHOLDER_TRANSITION 4
#include <memory>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace vx {

std::string FinaliserPdf(const std::string& APdf, const std::string& AProducteur,
                         const TProtectionPdf& AProtection) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    // The name serves only in qpdf's messages. qpdf reads objects from this buffer on demand,
    // without a copy, so APdf has to stay alive until write() is done.
    pdf.processMemoryFile("document.pdf", APdf.data(), APdf.size());
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    // The Info dictionary is optional in a PDF; without one, a new one is attached to the trailer
    // first, or the two keys below would have nowhere to go.
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(AProducteur));
    info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(AProducteur));
    QPDFWriter ecrivain(pdf);
    ecrivain.setOutputMemory();
    ecrivain.setStaticID(false);
    if (AProtection.Proteger) {
        // 128-bit AES; only reading out for accessibility stays allowed
        // besides printing when asked.
        ecrivain.setR4EncryptionParametersInsecure(
            AProtection.MotDePasseUtilisateur.c_str(), AProtection.MotDePasseProprietaire.c_str(),
            /*allow_accessibility*/ true, /*allow_extract*/ false, /*allow_assemble*/ false,
            /*allow_annotate_and_form*/ false, /*allow_form_filling*/ false,
            /*allow_modify_other*/ false, AProtection.Impression ? qpdf_r3p_full : qpdf_r3p_none,
            /*encrypt_metadata*/ true, /*use_aes*/ true);
    }
    // The output mode and the encryption must be set before this call, and the buffer is fetched
    // only after it.
    ecrivain.write();
    std::shared_ptr<Buffer> tampon = ecrivain.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(tampon->getBuffer()), tampon->getSize());
}

}  // namespace vx
